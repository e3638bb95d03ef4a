#include "helpers/program_identity.h"
#include "platform/version_info.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(TruncVersion, CutsPointsThenCommas)
{
    const struct {
        const char* in;
        int n;
        const char* out;
    } cases[] = {
        {"5.16.0.21", 2, "5.16"},
        {"5 . 16 . 0 . 21", 2, "5.16"},
        {"5, 16, 0, 21", 2, "5,16"},
        {"5.16", 3, "5.16"},
        {"5.16.0.21", 1, "5"},
        {"5.16.0.21", 4, "5.16.0.21"},
        {"", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncVersion(QString::fromLatin1(c.in), c.n), QString::fromLatin1(c.out)) << c.in;
}

TEST(DecodeVersion, StopsAtTheFirstPartThatIsNotANumber)
{
    int16_t a, b, c, d;
    DecodeVersion(QStringLiteral("5.16.0.21"), a, b, c, d);
    EXPECT_EQ((std::array<int16_t, 4>{a, b, c, d}), (std::array<int16_t, 4>{5, 16, 0, 21}));
    DecodeVersion(QStringLiteral("5.16"), a, b, c, d);
    EXPECT_EQ((std::array<int16_t, 4>{a, b, c, d}), (std::array<int16_t, 4>{5, 16, 0, 0}));
    DecodeVersion(QStringLiteral("5.16.x.4"), a, b, c, d);
    EXPECT_EQ((std::array<int16_t, 4>{a, b, c, d}), (std::array<int16_t, 4>{5, 16, 0, 0}));
    DecodeVersion(QStringLiteral("1.2.3.4.5"), a, b, c, d);
    EXPECT_EQ(d, 4);
}

// The version comes from the one place the build defines it (the project's
// version, written into the version block); nothing repeats the number.
TEST(ProgramIdentity, ReadsTheBuildsVersionBlock)
{
    platform::test_support::app();
    InitProgramIdentity();
    EXPECT_EQ(ProgramVersion, QStringLiteral(FERLAN_FILE_VERSION));
    EXPECT_EQ(VersionKey, QStringLiteral(FERLAN_VERSION_KEY));
    EXPECT_EQ(VersionKey, TruncVersion(QStringLiteral(FERLAN_FILE_VERSION), 2));
    int16_t major = 0, minor = 0, release = 0, build = 0;
    DecodeVersion(QStringLiteral(FERLAN_FILE_VERSION), major, minor, release, build);
    EXPECT_EQ(VersionMajor, FERLAN_FILE_VERSION_MAJOR);
    EXPECT_EQ(VersionMajor, major);
    EXPECT_EQ(VersionBuild, build);
    EXPECT_EQ(GetExeVersionInfo(vkCompanyName), QStringLiteral("Lumet"));
    EXPECT_EQ(GetExeVersionInfo(42), QString());
    EXPECT_EQ(GetFileVersionInfoStr(QStringLiteral("/etc/hostname"), vkFileVersion), QString());
    EXPECT_EQ(ProductRegKey, QStringLiteral("Software\\Lumet\\pravelo"));
}

} // namespace
