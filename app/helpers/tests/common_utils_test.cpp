/*
 * Checks small helpers that turn text into numbers and back, read the registry, list a file's
 * version details and compact a database. Most of the cases are about odd input, where the helpers
 * differ in whether they return a default, a zero, an empty value or an exception. The registry
 * tests are kept in a temporary folder named by an environment variable, which the fixture sets
 * before a key is opened.
 */
#include "helpers/common_utils.h"
#include "platform/registry/registry.h"
#include "platform/rtl/format_settings.h"
#include "platform/sql/sqlite_compaction.h"
#include "platform/testing/test_application.h"
#include "platform/version_info.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(CommonUtils, AnySeparatorNumbers)
{
    platform::TFormatSettings fr = platform::TFormatSettings::invariant();
    // With a comma as the decimal separator, "2.5" is the foreign form and "2,5" the local one;
    // both must be read.
    fr.DecimalSeparator = QLatin1Char(',');
    platform::FormatSettingsScope scope(fr);
    EXPECT_DOUBLE_EQ(StrToFloatAnySep(QStringLiteral("2.5")), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatAnySep(QStringLiteral("2,5")), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatAnySep(QString()), 0);
    EXPECT_DOUBLE_EQ(StrToFloatAnySep(QStringLiteral("abc")), 0);
    EXPECT_EQ(AnsiDecimalToDot("2,5"), QByteArray("2.5"));
    EXPECT_EQ(FloatToAnsiDot(1.25), QByteArray("1.25"));
    // The default of 7 is for empty text; text that is not a number gives 0.
    EXPECT_EQ(StrToIntRounded("", 7), 7);
    EXPECT_EQ(StrToIntRounded("x", 7), 0);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(StrToIntRounded("2,5", 7), 2);
    EXPECT_EQ(StrToIntRounded("3.5", 7), 4);
    // Too large for an int, and treated like unreadable text.
    EXPECT_EQ(StrToIntRounded("1e20", 7), 0);
    EXPECT_EQ(StripParens(" ((12)) \t"), QByteArray("12"));
    EXPECT_EQ(ConcatAnsi3("a", "-", "b"), QByteArray("a-b"));
    // An empty middle part with both ends filled gives an empty result, not "ab". With one end
    // empty, the other comes back without the separator.
    EXPECT_EQ(ConcatAnsi3("a", "", "b"), QByteArray());
    EXPECT_EQ(ConcatAnsi3("a", "-", ""), QByteArray("a"));
    EXPECT_EQ(ConcatAnsi3("", "-", "b"), QByteArray("b"));
}

// Each test gets a new fixture and so a new folder, which keeps keys written by one test out of
// the next.
class RegistryReads : public ::testing::Test {
protected:
    void SetUp() override { qputenv("FERLAN_REGISTRY_DIR", m_dir.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("FERLAN_REGISTRY_DIR"); }
    static void write(platform::HKEY root, const QString& key, const QString& name, const QString& value)
    {
        platform::TRegistry reg(root);
        // The true creates the key if it is missing. A failed assertion leaves this function, not
        // the test that called it.
        ASSERT_TRUE(reg.OpenKey(key, true));
        reg.WriteString(name, value);
    }
    QTemporaryDir m_dir;
};

// The places are filled one after another, and each read shows which one wins: the 32-bit branch
// of the current user comes before the local machine.
TEST_F(RegistryReads, MultiLooksInTheThreePlacesInOrder)
{
    EXPECT_EQ(ReadRegStringMulti(QStringLiteral("Path"), QStringLiteral("Orvo\\Tool")), QString());
    write(platform::HKEY::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Orvo\\Tool"), QStringLiteral("Path"),
          QStringLiteral("lm"));
    EXPECT_EQ(ReadRegStringMulti(QStringLiteral("Path"), QStringLiteral("Orvo\\Tool")), QStringLiteral("lm"));
    write(platform::HKEY::HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\Wow6432Node\\Orvo\\Tool"),
          QStringLiteral("Path"), QStringLiteral("wow"));
    EXPECT_EQ(ReadRegStringMulti(QStringLiteral("Path"), QStringLiteral("Orvo\\Tool")), QStringLiteral("wow"));
    // An empty value counts as not found, so the search goes on and still gives "wow".
    write(platform::HKEY::HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\Orvo\\Tool"), QStringLiteral("Path"), QString());
    EXPECT_EQ(ReadRegStringMulti(QStringLiteral("Path"), QStringLiteral("Orvo\\Tool")), QStringLiteral("wow"));
}

// The stored integer 5 can be read as a number or as true. The ways to fail differ: an unknown
// kind such as 99 gives an invalid variant, a missing key gives a string variant even when an
// integer was asked for, and a value of the wrong type throws.
TEST_F(RegistryReads, ReadRegValueByKind)
{
    {
        platform::TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("K"), true));
        reg.WriteInteger(QStringLiteral("I"), 5);
        reg.WriteFloat(QStringLiteral("F"), 2.5);
        reg.WriteString(QStringLiteral("S"), QStringLiteral("t"));
    }
    const auto hkcu = platform::HKEY::HKEY_CURRENT_USER;
    EXPECT_EQ(ReadRegValue(hkcu, QStringLiteral("K"), QStringLiteral("I"), varInteger).toInt(), 5);
    EXPECT_EQ(ReadRegValue(hkcu, QStringLiteral("K"), QStringLiteral("I"), varBoolean).toBool(), true);
    EXPECT_DOUBLE_EQ(ReadRegValue(hkcu, QStringLiteral("K"), QStringLiteral("F"), varDouble).toDouble(), 2.5);
    EXPECT_EQ(ReadRegValue(hkcu, QStringLiteral("K"), QStringLiteral("S"), varString).toString(), QStringLiteral("t"));
    EXPECT_FALSE(ReadRegValue(hkcu, QStringLiteral("K"), QStringLiteral("S"), 99).isValid());
    const QVariant missingKey = ReadRegValue(hkcu, QStringLiteral("Nope"), QStringLiteral("S"), varInteger);
    EXPECT_EQ(missingKey.typeId(), QMetaType::QString);
    EXPECT_THROW(ReadRegValue(hkcu, QStringLiteral("K"), QStringLiteral("S"), varInteger),
                 platform::ERegistryException);
}

// Success is 0 even for a file without version details, which is recognised by the empty list. The
// old entries are gone by then, so the list does not keep results of an earlier call. A null list
// is the case that returns an error code.
TEST(CommonUtils, VersionListOfTheProgramAndOtherFiles)
{
    // applicationFilePath() needs the application object.
    platform::test_support::app();
    platform::TStringList list;
    list.Add(QStringLiteral("old"));
    EXPECT_EQ(GetVersionInfoList(QCoreApplication::applicationFilePath(), QStringLiteral("040C"), &list), 0);
    EXPECT_EQ(list.Values(QStringLiteral("FileVersion")), QStringLiteral(FERLAN_FILE_VERSION));
    EXPECT_EQ(list.IndexOfName(QStringLiteral("Comments")), -1);
    EXPECT_EQ(GetVersionInfoList(QStringLiteral("/etc/hostname"), QStringLiteral("040C"), &list), 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(GetVersionInfoList(QStringLiteral("/etc/hostname"), QStringLiteral("040C"), nullptr), E_FAIL_RESULT);
}

// Covers a source that does not exist and one that exists but is no database; callers can handle
// both through EDatabaseError.
TEST(CommonUtils, CompactionErrorsReachTheCaller)
{
    QTemporaryDir dir;
    EXPECT_THROW(CompactJetDatabase(dir.filePath(QStringLiteral("none.cdb")), dir.filePath(QStringLiteral("out.cdb")),
                                    QStringLiteral("pw")),
                 platform::EDatabaseError);
    QFile junk(dir.filePath(QStringLiteral("junk.cdb")));
    junk.open(QIODevice::WriteOnly);
    junk.write("this is not a database, only some text that is long enough to be read as a header block");
    // Closing writes the text out, so the compaction finds it in the file.
    junk.close();
    EXPECT_THROW(CompactJetDatabase(junk.fileName(), dir.filePath(QStringLiteral("out.cdb")), QString()),
                 platform::EDatabaseError);
}

} // namespace
