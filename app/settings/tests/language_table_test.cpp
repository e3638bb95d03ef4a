// The language table: its 58 rows with 0x041A twice, the look-ups by
// identifier and extension, and the interface languages found beside a program.
#include "platform/testing/test_application.h"
#include "settings/language_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Row positions are pinned as well as contents, so inserting, removing or reordering a row fails
// here even if look-ups still succeed. An identifier reads as a dollar sign and eight hexadecimal
// digits: row 20 gives $0000040C.
TEST(LanguageTable, FiftyEightRowsWithTheNeutralLocaleLast)
{
    const TLangues& t = TLangues::Instance();
    // Fatal on purpose: the fixed indexes below, up to 57, mean nothing with another count.
    ASSERT_EQ(t.GetCount(), 58);
    EXPECT_EQ(t.GetLCID(57), 0u);
    EXPECT_EQ(t.GetExt(20), "FRA");
    EXPECT_EQ(t.GetID(20), "$0000040C");
    EXPECT_EQ(t.GetID(15), "$00000C09");
    EXPECT_EQ(t.GetLangue(14).EnglishName, "English (United Kingdom)");
    EXPECT_EQ(t.GetLangue(20).CurrencyStr, QString::fromUtf8("€"));
    for (int i = 0; i < t.GetCount(); ++i)
        EXPECT_LE(t.GetExt(i).size(), 4) << i;
}

TEST(LanguageTable, LookUpsByIdentifierAndExtension)
{
    const TLangues& t = TLangues::Instance();
    EXPECT_EQ(t.IndexOf(0x041Au), 8); // the first of its two rows
    EXPECT_EQ(t.GetExtFromLocaleID(0x041A), "HRV");
    // The look-up by extension ignores case.
    EXPECT_EQ(t.IndexOf(QStringLiteral("fra")), t.IndexOf(QStringLiteral("FRA")));
    EXPECT_EQ(t.IndexOf(QStringLiteral("FRA")), 20);
    EXPECT_EQ(t.GetLocaleIDFromExt("deu"), 0x0407u);
    // Outside the table.
    EXPECT_EQ(t.GetNameFromLocaleID(0x0C0A), "<inconnu>");
    EXPECT_EQ(t.GetExtFromLocaleID(0x0C0A), QString());
    // An unknown extension gives 0, which is also the identifier of the last row, so 0 alone does
    // not tell a caller that the look-up failed.
    EXPECT_EQ(t.GetLocaleIDFromExt("XYZ"), 0u);
}

TEST(LanguageTable, NamesFromTheIdentifierAsText)
{
    const TLangues& t = TLangues::Instance();
    struct Case {
        const char* text;
        const char* name;
    };
    // A dollar sign introduces hexadecimal of either width tried here, and plain digits are
    // decimal: 1036 is 0x040C, hence French. "abc" has no dollar sign and is not read as
    // hexadecimal; 3082 is 0x0C0A, a valid number with no row.
    for (const Case& c : {Case{"$0000040C", "French (France)"}, Case{"1036", "French (France)"},
                          Case{"$0407", "German (Germany)"}, Case{"abc", "<inconnu>"}, Case{"3082", "<inconnu>"}})
        EXPECT_EQ(t.GetNameFromLCID(QString::fromLatin1(c.text)), QString::fromLatin1(c.name)) << c.text;
}

TEST(LanguageTable, EveryVariantOfATwoLetterLanguage)
{
    const TLangues& t = TLangues::Instance();
    struct Case {
        const char* ext;
        std::vector<int32_t> indexes;
    };
    for (const Case& c : {Case{"EN", {13, 14, 15}}, Case{"hr", {8, 47}}, Case{"FRA", {}}, Case{"ZZ", {}}}) {
        // The stale 99 shows that the list is emptied even when nothing matches and the call
        // returns false.
        std::vector<int32_t> found{99};
        EXPECT_EQ(t.IndexesOf(QString::fromLatin1(c.ext), found), !c.indexes.empty()) << c.ext;
        EXPECT_EQ(found, c.indexes) << c.ext;
    }
}

// A translation module (Qt's compiled form) with one message.
const char kModule[] = "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd\xa7\x00\x00\x00\x05\x64\x65"
                       "\x5f\x44\x45\x42\x00\x00\x00\x08\x00\x00\x56\xb9\x00\x00\x00\x00\x69\x00\x00\x00\x1d\x03"
                       "\x00\x00\x00\x04\x00\x4a\x00\x61\x08\x00\x00\x00\x00\x06\x00\x00\x00\x03\x4f\x75\x69\x07"
                       "\x00\x00\x00\x01\x43\x01\x88\x00\x00\x00\x02\x01\x01";

void Write(const QString& path, const QByteArray& bytes)
{
    // The file is closed when f goes out of scope, so the bytes are on disk before the caller
    // looks. A failed ASSERT leaves this helper only, not the test that called it.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(AvailableLanguages, FrenchAndTheModulesBesideTheProgram)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString program = d.filePath("Pravelo");
    Write(program, "program");
    EXPECT_EQ(GetLanguesDisponibles(program), QStringList{"FRA"});

    // The length is explicit because the module contains zero bytes; the 1 taken off is the
    // literal's terminating zero.
    const QByteArray module(kModule, sizeof(kModule) - 1);
    Write(d.filePath("Pravelo.DEU"), module);
    Write(d.filePath("Pravelo.ENG"), module);
    Write(d.filePath("Pravelo.fra"), module); // French again, another case
    Write(d.filePath("Pravelo.txt"), "not a module");
    Write(d.filePath("Autre.ITA"), module); // another program's
    // The result is in alphabetical order, not that of the writes, and French appears once
    // although a module for it also exists.
    EXPECT_EQ(GetLanguesDisponibles(program), (QStringList{"DEU", "ENG", "FRA"}));
}

TEST(AvailableLanguages, AProgramWithAnExtensionLooksForItsStem)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QDir d(dir.path());
    Write(d.filePath("Prog.exe"), "program");
    // The module replaces the program's extension instead of following it: Prog.ENU, not
    // Prog.exe.ENU. Prog.exe has the same stem and three letters too, yet is not taken for a
    // language.
    Write(d.filePath("Prog.ENU"), QByteArray(kModule, sizeof(kModule) - 1));
    EXPECT_EQ(GetLanguesDisponibles(d.filePath("Prog.exe")), (QStringList{"ENU", "FRA"}));
}

} // namespace
