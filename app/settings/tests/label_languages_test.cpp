// The field labels per language: the language lists and choosers, the edits
// of a language's labels and pick lists, the reset to the reference texts,
// the addition of a language copied from another and the deletion of a local
// one, over a small field-label database; and the form that shows them.
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "platform/testing/test_application.h"
#include "settings/label_languages_form.h"
#include "settings/label_languages_model.h"
#include "settings/language_choice.h"
#include "settings/language_table.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Windows locale identifiers: French (France), English (United Kingdom), German (Switzerland) and
// English (United States). The low byte holds the language, so 0x0807 shares 07 with the other
// German locales and 0x0809 shares 09 with the American one.
constexpr int kFrench = 0x040C, kBritish = 0x0809, kSwiss = 0x0807, kUs = 0x0409;

// Google Test builds a new fixture for each test, so each one starts from its own directory and
// database and may change rows freely. The helpers open their own connection to read, so they see
// what was really written to the file and not what a model holds in memory.
class LabelDatabase : public ::testing::Test {
protected:
    // Builds a reference list and a users' list with the same content. French has five rows and
    // British English three, the English ones lacking the table TAB and its field; the counts
    // expected in the tests rest on these numbers.
    void SetUp() override
    {
        platform::test_support::app();
        file = dir.filePath(QStringLiteral("Pravelo.fbt"));
        platform::SqlConnection c(file);
        // Must come before open, as the file does not exist yet in the new directory.
        c.setCreateIfMissing(true);
        c.open();
        // Both tables get the same columns in the same order, which the INSERT ... SELECT * below
        // relies on. The primary key includes the language, so a field has one row per language,
        // and NOCASE makes "fra" and "FRA" the same key.
        for (const char* table : {"FieldList_Orvo", "FieldList_Users"})
            c.execute(QStringLiteral("CREATE TABLE %1 (TableName TEXT NOT NULL COLLATE NOCASE, FieldName TEXT NOT "
                                     "NULL COLLATE NOCASE, Language TEXT NOT NULL COLLATE NOCASE, KeyLanguage INTEGER, "
                                     "Label TEXT, Ordre SMALLINT, Description TEXT, PickList MEMO, CreateDate DATETIME, "
                                     "UpdateDate DATETIME, PRIMARY KEY (TableName, FieldName, Language))")
                          .arg(QLatin1String(table)));
        c.execute(QStringLiteral("CREATE TABLE LanguagesTable (KeyLanguage INTEGER NOT NULL PRIMARY KEY, "
                                 "Language TEXT NOT NULL)"));
        c.execute(QStringLiteral("CREATE TABLE NameEntity (IDEntity INTEGER NOT NULL, DisplayLabel TEXT, Langue TEXT, "
                                 "TypeEntity SMALLINT)"));
        // French and British English references; the users' list a copy.
        const QString insert = QStringLiteral("INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, "
                                              "Label, Ordre, Description, PickList) VALUES (?,?,?,?,?,?,?,?)");
        // In the LISTETABLES rows the field name is a table's name and the label its title, for
        // example CI shown as "Circuits". The other rows are the fields to translate. CreateDate
        // and UpdateDate are left null, so a date found later comes from an edit.
        const QList<QVariantList> rows{
            {"LISTETABLES", "CI", "FRA", kFrench, "Circuits", 1, "", ""},
            {"LISTETABLES", "TAB", "FRA", kFrench, "Tableaux", 2, "", ""},
            {"CI", "Longueur", "FRA", kFrench, "Longueur", 10, "", ""},
            {"CI", "AmeCable", "FRA", kFrench, "Ame", 19, "", "Cuivre\nAluminium\nAutre"},
            {"TAB", "RepTab", "FRA", kFrench, "Repère", 7, "", ""},
            {"LISTETABLES", "CI", "ENG", kBritish, "Circuits", 1, "", ""},
            {"CI", "Longueur", "ENG", kBritish, "Length", 10, "", ""},
            {"CI", "AmeCable", "ENG", kBritish, "Conductor", 19, "", "Copper\nAluminium\nOther"},
        };
        for (const QVariantList& r : rows)
            c.execute(insert, r);
        c.execute(QStringLiteral("INSERT INTO FieldList_Users SELECT * FROM FieldList_Orvo"));
        c.execute(QStringLiteral("INSERT INTO LanguagesTable VALUES (?, 'FRA'), (?, 'ENG')"), {kFrench, kBritish});
        // Two names of the same entity, one per language, so that a copied or deleted language can
        // be followed in this table too.
        c.execute(QStringLiteral("INSERT INTO NameEntity VALUES (1, 'Synoptique', 'FRA', 2), (1, 'Diagram', 'ENG', 2)"));
    }

    // Reads the first row without testing for the end, so the query must return one; SELECT
    // COUNT(*) does so even when nothing matches.
    int count(const QString& sql, const QVariantList& values = {})
    {
        platform::SqlConnection c(file, platform::TConnectMode::cmRead);
        c.open();
        platform::SqlRecordset rs = c.select(sql, values);
        return rs.value(0).toInt();
    }
    // Gives an empty string when no row matches, and also for a null or empty value. A comparison
    // with an empty string therefore does not prove that the row exists.
    QString text(const QString& sql, const QVariantList& values = {})
    {
        platform::SqlConnection c(file, platform::TConnectMode::cmRead);
        c.open();
        platform::SqlRecordset rs = c.select(sql, values);
        return rs.eof() ? QString() : rs.value(0).toString();
    }
    // Compares the field name without its table, which is enough here because no two fields of a
    // language share a name. The pointer leads into the given vector and is valid as long as that
    // vector lives. The callers use it unchecked, so the field must be present.
    static const TFieldLabelRow* find(const QVector<TFieldLabelRow>& rows, const QString& field)
    {
        for (const TFieldLabelRow& r : rows)
            if (r.FieldName == field)
                return &r;
        return nullptr;
    }

    QTemporaryDir dir;
    QString file;
};

TEST(LanguageChoosers, VariantsShareTheTwoLettersAndNeverTheLanguageItself)
{
    struct Case {
        const char* language;
        QVector<int> keys;
    };
    // The four results for DEU are the German locales other than 0x0407, its own. For DES, 0x0807
    // leaves the list and 0x0407 takes its place. Letter case has no effect, an unknown code gives
    // an empty list, and the order of the keys is compared too.
    const Case cases[] = {
        {"DEU", {0x0807, 0x0C07, 0x1007, 0x1407}},
        {"deu", {0x0807, 0x0C07, 0x1007, 0x1407}},
        {"DES", {0x0407, 0x0C07, 0x1007, 0x1407}},
        {"ZZZ", {}},
    };
    for (const Case& c : cases) {
        QVector<int> keys;
        for (const TLanguageChoice& v : VariantLocaleChoices(QString::fromLatin1(c.language), TLangues::Instance()))
            keys << v.key;
        EXPECT_EQ(keys, c.keys) << c.language;
    }
    // The English variants of ENU hold the British locale, not ENU.
    QVector<int> english;
    for (const TLanguageChoice& v : VariantLocaleChoices(QStringLiteral("ENU"), TLangues::Instance()))
        english << v.key;
    EXPECT_TRUE(english.contains(kBritish));
    EXPECT_FALSE(english.contains(kUs));
}

TEST_F(LabelDatabase, ReferenceLanguagesNameATwoLetterCodeWithoutItsCountry)
{
    {
        platform::SqlConnection c(file);
        c.open();
        // Shortens the code in the reference list alone; the key still says British English. The
        // name must then drop the country, while French, stored with three letters, keeps its full
        // name.
        c.execute(QStringLiteral("UPDATE FieldList_Orvo SET Language='EN' WHERE KeyLanguage=?"), {kBritish});
    }
    platform::SqlConnection c(file, platform::TConnectMode::cmRead);
    c.open();
    const QVector<TLanguageChoice> list = ReferenceLanguageChoices(c, TLangues::Instance());
    // Several rows per language give one choice each. The order is not that of the keys, as 0x0809
    // comes before 0x040C here; the names are in alphabetical order.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].key, kBritish);
    EXPECT_EQ(list[0].name, QStringLiteral("English"));
    EXPECT_EQ(list[1].key, kFrench);
    EXPECT_EQ(list[1].name, TLangues::Instance().GetNameFromLocaleID(kFrench));
    EXPECT_TRUE(list[1].name.contains(QLatin1Char(' ')));
}

TEST(LanguageChoosers, ChoosingTheListSelectsTheActiveLanguageAndOkGivesItsKey)
{
    platform::test_support::app();
    TChxLangueSrceFrm form({{"English (United Kingdom)", kBritish}, {"French (France)", kFrench}});
    // The active language is written in small letters while the list has "French (France)". The
    // button shows the text as received, but the search in the list must ignore case for the
    // French line to be selected below.
    form.InitialiseLangueActive(QStringLiteral("french (france)"), QStringLiteral("German (Switzerland)"));
    EXPECT_TRUE(form.RBLangueActive()->isChecked());
    EXPECT_EQ(form.RBLangueActive()->text(), QStringLiteral("Langue active (french (france))"));
    EXPECT_FALSE(form.ListChosen());
    // 0 means that the active language is to be used. It is the same value that AddLanguage takes
    // as its source key further down.
    EXPECT_EQ(form.ChosenKey(), 0);
    form.RBChxLangue()->setChecked(true);
    EXPECT_TRUE(form.ListChosen());
    EXPECT_EQ(form.ChosenKey(), kFrench);
    // Back to the active language: the list's choice is dropped.
    form.RBLangueActive()->setChecked(true);
    // A selection left in the list would contradict the checked button, so going back has to clear
    // it.
    EXPECT_TRUE(form.ListeLangues()->selectedItems().isEmpty());
}

TEST_F(LabelDatabase, TheInterfaceLanguageIsSelectedByItsCodeOrItsTwoLetters)
{
    TLabelLanguagesModel model(file, TLangues::Instance());
    // The first argument is the three-letter interface code and the second the two-letter label
    // language. Here the first one already matches the rows.
    ASSERT_TRUE(model.Open(QStringLiteral("FRA"), QStringLiteral("FR"))) << model.Messages().join('\n').toStdString();
    EXPECT_EQ(model.CurrentLanguageKey(), kFrench);
    ASSERT_EQ(model.Translated().size(), 2);
    bool britishOffered = false, swissOffered = false;
    for (const TLanguageChoice& c : model.SystemLanguages()) {
        britishOffered |= c.key == kBritish;
        swissOffered |= c.key == kSwiss;
    }
    EXPECT_FALSE(britishOffered); // translated already
    EXPECT_TRUE(swissOffered);

    // Only two-letter rows under the French key: the label language finds it.
    {
        platform::SqlConnection c(file);
        c.open();
        // After this no users' row holds "FRA" any more, so the first code finds nothing and the
        // second, "FR", has to find the key.
        c.execute(QStringLiteral("UPDATE FieldList_Users SET Language='FR' WHERE KeyLanguage=?"), {kFrench});
    }
    // A new model is opened because the rows changed after the first one had read them.
    TLabelLanguagesModel two(file, TLangues::Instance());
    ASSERT_TRUE(two.Open(QStringLiteral("FRA"), QStringLiteral("FR")));
    EXPECT_EQ(two.CurrentLanguageKey(), kFrench);
    // Its only variant stored under two letters: named without the country.
    for (const TLanguageChoice& c : two.Translated()) {
        if (c.key == kFrench) {
            EXPECT_EQ(c.name, NameBeforeBlank(TLangues::Instance().GetNameFromLocaleID(kFrench)));
        }
    }
    ASSERT_TRUE(two.SelectLanguage(kFrench));
    EXPECT_EQ(two.UserLanguage().ShortLanguageShort, QStringLiteral("FR"));
    EXPECT_TRUE(two.CanCreateForItem());
}

TEST_F(LabelDatabase, AMissingDatabaseIsToldAndListsNothing)
{
    // The name lies in the fixture's directory but nothing creates it, so Open must fail with a
    // message and leave the lists empty.
    TLabelLanguagesModel model(dir.filePath(QStringLiteral("absent.fbt")), TLangues::Instance());
    EXPECT_FALSE(model.Open(QStringLiteral("FRA"), QStringLiteral("FR")));
    EXPECT_EQ(model.Messages(), QStringList{QStringLiteral("La base de référence n'existe pas !")});
    EXPECT_TRUE(model.Translated().isEmpty());
}

TEST_F(LabelDatabase, PickListsKeepTheirCountAndOrderAndAreStoredTrimmed)
{
    TLabelLanguagesModel model(file, TLangues::Instance());
    ASSERT_TRUE(model.Open(QStringLiteral("FRA"), QStringLiteral("FR")));
    ASSERT_TRUE(model.SelectLanguage(kFrench));
    QString error;
    // The stored list has three values, so four are refused here and two just after. The values
    // are matched by position, and another count would shift or lose entries.
    EXPECT_FALSE(model.SetPickList("CI", "AmeCable", "Cuivre\nAluminium\nAutre\nOr", &error));
    EXPECT_EQ(error, QStringLiteral("Cette liste doit contenir 3 valeurs !"));
    EXPECT_FALSE(model.SetPickList("CI", "AmeCable", "Cuivre\nAluminium", &error));
    // Read back from the file to show that neither refusal wrote anything.
    EXPECT_EQ(text("SELECT PickList FROM FieldList_Users WHERE FieldName='AmeCable' AND KeyLanguage=?", {kFrench}),
              QStringLiteral("Cuivre\nAluminium\nAutre"));

    // Blanks and carriage returns around each value are removed, and the final line end does not
    // count as a fourth value. The three remaining values match the stored count and are joined by
    // single line feeds.
    EXPECT_TRUE(model.SetPickList("CI", "AmeCable", "  Cu \r\nAlu  \r\n Divers\r\n", &error)) << error.toStdString();
    EXPECT_EQ(text("SELECT PickList FROM FieldList_Users WHERE FieldName='AmeCable' AND KeyLanguage=?", {kFrench}),
              QStringLiteral("Cu\nAlu\nDivers"));
    // The date was null after SetUp, so a value here shows that saving the list also stamps the
    // row.
    EXPECT_FALSE(text("SELECT UpdateDate FROM FieldList_Users WHERE FieldName='AmeCable' AND KeyLanguage=?", {kFrench})
                     .isEmpty());
    // The English rows are untouched.
    EXPECT_EQ(text("SELECT PickList FROM FieldList_Users WHERE FieldName='AmeCable' AND KeyLanguage=?", {kBritish}),
              QStringLiteral("Copper\nAluminium\nOther"));
    // An empty list is not created here.
    EXPECT_FALSE(model.SetPickList("CI", "Longueur", "m", &error));
    EXPECT_EQ(text("SELECT PickList FROM FieldList_Users WHERE FieldName='Longueur' AND KeyLanguage=?", {kFrench}),
              QString());
}

TEST_F(LabelDatabase, ResetToReferenceAndComparisonWithIt)
{
    TLabelLanguagesModel model(file, TLangues::Instance());
    ASSERT_TRUE(model.Open(QStringLiteral("FRA"), QStringLiteral("FR")));
    ASSERT_TRUE(model.SelectLanguage(kBritish));
    // British English has rows in the reference list: it can be reset to them, and for the same
    // reason it does not count as a local language that may be deleted.
    EXPECT_TRUE(model.CanResetToReference());
    EXPECT_FALSE(model.CanDeleteLanguage());
    ASSERT_TRUE(model.SetLabel("CI", "Longueur", "Run length"));
    ASSERT_TRUE(model.SetPickList("CI", "AmeCable", "Cu\nAl\nOther"));
    const QVector<TFieldLabelRow> rows = model.Rows();
    // The result tells what differs: 2 for the label, 4 for the pick list, 0 for nothing, as
    // checked after the reset below.
    EXPECT_EQ(model.CompareWithReference(*find(rows, "Longueur")), 2);
    // ReferenceLabel takes no row, so it is read right after the comparison it belongs to and
    // before the next one.
    EXPECT_EQ(model.ReferenceLabel(), QStringLiteral("Length"));
    EXPECT_EQ(model.CompareWithReference(*find(rows, "AmeCable")), 4);

    // One row back, then all rows of a table.
    ASSERT_TRUE(model.UpdateFromReference("CI", "Longueur"));
    // The rows are fetched again because the earlier vector still holds the texts from before the
    // reset. The pick list of the other row must keep its edit, as one field alone was reset.
    EXPECT_EQ(find(model.Rows(), "Longueur")->Label, QStringLiteral("Length"));
    EXPECT_EQ(find(model.Rows(), "AmeCable")->PickList, QStringLiteral("Cu\nAl\nOther"));
    ASSERT_TRUE(model.UpdateAllFromReference("CI"));
    EXPECT_EQ(model.CompareWithReference(*find(model.Rows(), "AmeCable")), 0);
    // The French rows were not reset by the English ones.
    EXPECT_EQ(text("SELECT Label FROM FieldList_Users WHERE FieldName='Longueur' AND KeyLanguage=?", {kFrench}),
              QStringLiteral("Longueur"));
}

TEST_F(LabelDatabase, ANewLanguageCopiesTheSourceRowsAndNamesAndALocalOneIsDeleted)
{
    TLabelLanguagesModel model(file, TLangues::Instance());
    ASSERT_TRUE(model.Open(QStringLiteral("FRA"), QStringLiteral("FR")));
    ASSERT_TRUE(model.SelectLanguage(kFrench));
    QString error;
    // German (Switzerland) from the active language, French.
    ASSERT_TRUE(model.AddLanguage(kSwiss, 0, &error)) << error.toStdString();
    // The five French rows are copied under the new key and its code DES. The copied labels stay
    // in French until someone translates them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM FieldList_Users WHERE KeyLanguage=? AND Language='DES'", {kSwiss}), 5);
    EXPECT_EQ(text("SELECT Label FROM FieldList_Users WHERE KeyLanguage=? AND FieldName='Longueur'", {kSwiss}),
              QStringLiteral("Longueur"));
    EXPECT_EQ(text("SELECT DisplayLabel FROM NameEntity WHERE Langue='DES'"), QStringLiteral("Synoptique"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM LanguagesTable WHERE KeyLanguage=?", {kSwiss}), 1);
    // Adding a language also selects it, so the two questions below and the deletion apply to
    // Swiss German without another SelectLanguage.
    EXPECT_EQ(int(model.UserLanguage().KeyLanguage), kSwiss);
    for (const TLanguageChoice& c : model.SystemLanguages())
        EXPECT_NE(c.key, kSwiss);
    // The new language has rows in the users' list but none in the reference list, so there is
    // nothing to reset to and it may be deleted.
    EXPECT_FALSE(model.CanResetToReference());
    ASSERT_TRUE(model.CanDeleteLanguage());

    ASSERT_TRUE(model.DeleteLocalLanguage(&error)) << error.toStdString();
    // The language was written to three tables and must leave all three: the labels, the entity
    // names and the language list.
    EXPECT_EQ(count("SELECT COUNT(*) FROM FieldList_Users WHERE KeyLanguage=?", {kSwiss}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NameEntity WHERE Langue='DES'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LanguagesTable WHERE KeyLanguage=?", {kSwiss}), 0);
    // The selected language has just disappeared, so the selection falls back to the interface
    // language.
    EXPECT_EQ(int(model.UserLanguage().KeyLanguage), kFrench);
    // Once deleted, the language must be offered again, otherwise it could not be added a second
    // time.
    bool back = false;
    for (const TLanguageChoice& c : model.SystemLanguages())
        back |= c.key == kSwiss;
    EXPECT_TRUE(back);
    // Nothing else went.
    EXPECT_EQ(count("SELECT COUNT(*) FROM FieldList_Users"), 8);
}

TEST_F(LabelDatabase, TheInterfaceLanguageIsNeverDeleted)
{
    // French made local (no reference rows): still the interface language.
    {
        platform::SqlConnection c(file);
        c.open();
        // Without reference rows French meets the condition that made DES deletable in the test
        // before. What still protects it is that it is the interface language given to Open.
        c.execute(QStringLiteral("DELETE FROM FieldList_Orvo WHERE KeyLanguage=?"), {kFrench});
    }
    TLabelLanguagesModel model(file, TLangues::Instance());
    ASSERT_TRUE(model.Open(QStringLiteral("FRA"), QStringLiteral("FR")));
    ASSERT_TRUE(model.SelectLanguage(kFrench));
    EXPECT_FALSE(model.CanDeleteLanguage());
    // Called without an error text, and after CanDeleteLanguage, to show that the deletion checks
    // the rule itself and does not rely on its caller.
    EXPECT_FALSE(model.DeleteLocalLanguage());
    EXPECT_EQ(count("SELECT COUNT(*) FROM FieldList_Users WHERE KeyLanguage=?", {kFrench}), 5);
}

TEST_F(LabelDatabase, TheFormShowsALanguagesLabelsAndWritesAnEditedOne)
{
    TF_ModifLbPckl form(file, nullptr, QStringLiteral("FRA"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Localisation"));
    ASSERT_EQ(form.Languages()->count(), 2);
    // Each list item keeps its language key in UserRole. The form must open on French because of
    // the "FRA" it was given.
    EXPECT_EQ(form.Languages()->currentItem()->data(Qt::UserRole).toInt(), kFrench);
    EXPECT_EQ(form.Filter()->itemText(0), QStringLiteral("Tous les champs"));
    // "All fields" plus one entry for each of the two tables, Circuits and Tableaux.
    EXPECT_EQ(form.Filter()->count(), 3);
    // French has five rows, but the two LISTETABLES rows are titles and are not counted as fields
    // to translate.
    EXPECT_EQ(form.CountLabel()->text(), QStringLiteral("Liste des 3 champs à traduire"));

    // The English row of the length.
    for (int i = 0; i < form.Languages()->count(); ++i)
        if (form.Languages()->item(i)->data(Qt::UserRole).toInt() == kBritish)
            form.Languages()->setCurrentRow(i);
    QTableWidget* grid = form.Grid();
    // The row is searched by field name so that the test does not depend on the order of the grid.
    // If it stays at -1, the ASSERT below stops before a null item is used.
    int length = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, TF_ModifLbPckl::colField)->text() == QStringLiteral("Longueur"))
            length = r;
    ASSERT_GE(length, 0);
    EXPECT_EQ(grid->item(length, TF_ModifLbPckl::colLabel)->text(), QStringLiteral("Length"));
    EXPECT_TRUE(grid->item(length, TF_ModifLbPckl::colLabel)->flags() & Qt::ItemIsEditable);
    // A pick list has several lines and a fixed count, so its cell cannot be edited in place as
    // the label can.
    EXPECT_FALSE(grid->item(length, TF_ModifLbPckl::colPickList)->flags() & Qt::ItemIsEditable);

    // Changing the item's text stands for the user's edit: the table signals the change and the
    // form writes it at once, without a save step. The next line reads it through another
    // connection.
    grid->item(length, TF_ModifLbPckl::colLabel)->setText(QStringLiteral("Cable length"));
    EXPECT_EQ(text("SELECT Label FROM FieldList_Users WHERE KeyLanguage=? AND FieldName='Longueur'", {kBritish}),
              QStringLiteral("Cable length"));

    // The table filter shows the circuits' two rows.
    form.Filter()->setCurrentText(QStringLiteral("Circuits"));
    EXPECT_EQ(grid->rowCount(), 2);
    // With one table chosen, its name would be the same on all rows, so the column is hidden.
    EXPECT_TRUE(grid->isColumnHidden(TF_ModifLbPckl::colTable));
}

} // namespace

namespace {

// The shipped field labels: every translated pick list keeps the number of
// entries of its French row, so that a stored code shows the same entry in
// every language.
TEST(ShippedLabels, TranslatedPickListsHaveTheFrenchNumberOfEntries)
{
    platform::test_support::app();
    // Opened for reading, so that the test leaves the shipped database as it is.
    platform::SqlConnection c(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"),
                              platform::TConnectMode::cmRead);
    c.open();
    // The table is joined to itself: t is a translated row and f the French row of the same table
    // and field. Fields without a French row, or whose French pick list is empty or null, drop out
    // of the comparison.
    platform::SqlRecordset rs = c.select(QStringLiteral(
        "SELECT t.TableName, t.FieldName, t.Language, t.PickList, f.PickList FROM FieldList_Orvo t JOIN FieldList_Orvo f "
        "ON f.TableName = t.TableName AND f.FieldName = t.FieldName AND f.Language = 'FRA' WHERE t.Language <> 'FRA' "
        "AND f.PickList <> ''"));
    int compared = 0;
    for (; !rs.eof(); rs.next(), ++compared)
        EXPECT_EQ(rs.value(3).toString().split(QLatin1Char('\n')).size(),
                  rs.value(4).toString().split(QLatin1Char('\n')).size())
            << rs.value(0).toString().toStdString() << "." << rs.value(1).toString().toStdString() << " "
            << rs.value(2).toString().toStdString();
    // Without this check a query that returned no rows would pass, since the loop would then
    // compare nothing.
    EXPECT_GT(compared, 10);
    // The length of a circuit in English, as the quick-entry grid names it.
    EXPECT_EQ(c.select(QStringLiteral("SELECT Label FROM FieldList_Users WHERE TableName='CI' AND FieldName='Longueur' "
                                      "AND Language='ENG'"))
                  .value(0)
                  .toString(),
              QStringLiteral("Length"));
}

} // namespace
