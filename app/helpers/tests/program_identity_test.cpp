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

TEST(ProgramIdentity, ReadsTheBuildsVersionBlock)
{
    platform::test_support::app();
    InitProgramIdentity();
    EXPECT_EQ(ProgramVersion, QStringLiteral("5.16.0.21"));
    EXPECT_EQ(VersionKey, QStringLiteral("5.16"));
    EXPECT_EQ(VersionKey, QStringLiteral(FERLAN_VERSION_KEY));
    EXPECT_EQ(VersionMajor, 5);
    EXPECT_EQ(VersionBuild, 21);
    EXPECT_EQ(GetExeVersionInfo(vkCompanyName), QStringLiteral("Lumet"));
    EXPECT_EQ(GetExeVersionInfo(42), QString());
    EXPECT_EQ(GetFileVersionInfoStr(QStringLiteral("/etc/hostname"), vkFileVersion), QString());
    EXPECT_EQ(ProductRegKey, QStringLiteral("Software\\Lumet\\pravelo"));
}

} // namespace
