// The print languages listed from a program database's language table and
// its users' field labels, and the locale of a print language.
#include "catalogues/print_languages.h"
#include "platform/rtl/format_settings.h"
#include "platform/sql/sql_connection.h"

#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using platform::SqlConnection;

namespace {

// A database with the two tables and the rows given.
class PrintLanguages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db.setDatabaseName(dir.filePath(QStringLiteral("labels.fbt")));
        // The temporary folder is empty, so opening has to be allowed to make the file.
        db.setCreateIfMissing(true);
        db.open();
        db.executeScript(QStringLiteral(
            "CREATE TABLE LanguagesTable (KeyLanguage INTEGER PRIMARY KEY, Language TEXT);"
            "CREATE TABLE FieldList_Users (TableName TEXT, FieldName TEXT, Language TEXT, KeyLanguage INTEGER);"));
        // The last entry bears the same text that nameOf gives for a number it does not find, so
        // 9999 stands for a language that the tables hold but nobody can name.
        names = {{1036, QStringLiteral("Français (France)")},
                 {2057, QStringLiteral("English (United Kingdom)")},
                 {1031, QStringLiteral("Deutsch (Deutschland)")},
                 {3084, QStringLiteral("Français (Canada)")},
                 {9999, QStringLiteral("<inconnu>")}};
        // Names and text widths come from these functions instead of the system and a font, which
        // gives the same order and widths on any machine. The first one reads the fixture's map
        // when it is called.
        naming.nameOf = [this](int id) { return names.value(id, QStringLiteral("<inconnu>")); };
        naming.textWidth = [](const QString& s) { return int(s.size()) * 7; };
        naming.currentLcid = 1036;
    }
    void language(int key, const char* code)
    {
        db.execute(QStringLiteral("INSERT INTO LanguagesTable VALUES (?, ?)"), {key, QString::fromLatin1(code)});
    }
    // The code is bound before the key, the reverse of language(), because the columns stand in
    // that order.
    void labels(int key, const char* code)
    {
        db.execute(QStringLiteral("INSERT INTO FieldList_Users VALUES ('CIR', 'Repere', ?, ?)"),
                   {QString::fromLatin1(code), key});
    }
    QStringList listed(const TFieldListLanguages& l)
    {
        QStringList out;
        for (const TPrintLanguage& p : l.languages)
            out << p.name;
        return out;
    }

    QTemporaryDir dir;
    SqlConnection db;
    QHash<int, QString> names;
    TLanguageNaming naming;
};

TEST_F(PrintLanguages, LanguagesWithLabelsAreListedSortedAndUnknownOnesNever)
{
    language(1036, "FRA");
    language(2057, "ENG");
    language(9999, "XXX");
    labels(1036, "FRA");
    labels(2057, "ENG");
    labels(9999, "XXX");
    const auto list = GetFieldListLanguages(db, true, 2057, naming);
    ASSERT_TRUE(list);
    // Sorted by name and not by insertion: English was entered second and comes first, while 9999
    // is dropped despite its labels.
    EXPECT_EQ(listed(*list), (QStringList{QStringLiteral("English (United Kingdom)"), QStringLiteral("Français (France)")}));
    EXPECT_EQ(list->languages[0].id, 2057);
    // The position of the language asked for, 2057, in the sorted list.
    EXPECT_EQ(list->index, 0);
    // The widest name, the unknown one included, plus 5.
    EXPECT_EQ(list->maxWidth, int(QStringLiteral("English (United Kingdom)").size()) * 7 + 5);
}

TEST_F(PrintLanguages, ALanguageWithoutLabelsTakesTheNameOfItsPrefixUpToTheBlank)
{
    // Canadian French has no labels of its own; "FR%" finds the French ones
    // only: it is listed as "Français", and the French entry beside it.
    language(1036, "FRA");
    language(3084, "FRC");
    labels(1036, "FRA");
    const auto list = GetFieldListLanguages(db, true, 3084, naming);
    ASSERT_TRUE(list);
    // FRC has no labels, so its first two letters are tried and find those of FRA; "Français
    // (Canada)" is then cut at its first blank.
    EXPECT_EQ(listed(*list), (QStringList{QStringLiteral("Français"), QStringLiteral("Français (France)")}));
    // The wanted name is "Français" itself.
    EXPECT_EQ(list->index, 0);
}

TEST_F(PrintLanguages, ALanguageNoLabelResemblesIsLeftOutAndAskingForItGivesMinusOne)
{
    language(1036, "FRA");
    language(1031, "DEU");
    labels(1036, "FRA");
    const auto list = GetFieldListLanguages(db, true, 1031, naming);
    ASSERT_TRUE(list);
    // No label's language begins with DE, so German is dropped instead of being listed under a
    // shortened name.
    EXPECT_EQ(listed(*list), QStringList{QStringLiteral("Français (France)")});
    EXPECT_EQ(list->index, -1);
}

TEST_F(PrintLanguages, WithoutLanguageTableTheLabelsLanguagesAreListedAndMinusOneIsTheProgramsLanguage)
{
    labels(1036, "FRA");
    labels(2057, "ENG");
    // With false the language table is not consulted; it is empty here, and the list still has two
    // entries. The -1 is replaced by naming.currentLcid, 1036.
    const auto list = GetFieldListLanguages(db, false, -1, naming);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->languages.size(), 2);
    EXPECT_EQ(list->languages[list->index].id, 1036);
}

TEST_F(PrintLanguages, AnEmptyTableListsNothing)
{
    // The result itself is empty, not a list without entries, so a caller has to test it before
    // reading it.
    EXPECT_FALSE(GetFieldListLanguages(db, true, 1036, naming));
}

TEST(PrintLocale, TheUsersOwnLanguageTakesHisLocaleAndAnotherItsLanguages)
{
    // The hook is global; its old function is put back at the end of the test.
    const auto savedUser = UserDefaultLanguageID;
    UserDefaultLanguageID = [] { return 2057; };
    EXPECT_EQ(LanguageLocale(2057), QLocale::system());
    EXPECT_EQ(LanguageLocale(1031).language(), QLocale::German);
    {
        // ApplyLanguageLocale changes the locale in force, so the calls stay inside a scope that
        // keeps it from the tests that follow.
        platform::ThreadLocaleScope keep(QLocale::c());
        ApplyLanguageLocale(1036);
        EXPECT_EQ(platform::FormatSettings().DecimalSeparator, QLatin1Char(','));
        ApplyLanguageLocale(2057);
        // 2057 is the user's own language here, so the machine's own separator is expected,
        // whatever it is set to.
        EXPECT_EQ(platform::FormatSettings().DecimalSeparator, QLocale::system().decimalPoint().at(0));
        ApplyLanguageLocale(1031);
        EXPECT_EQ(QLocale().language(), QLocale::German);
    }
    UserDefaultLanguageID = savedUser;
}

} // namespace
