// The shipped program database read back, its validity check, the opening of
// the program's databases and the look-ups of labels and pick lists.
#include "catalogues/print_module.h"
#include "catalogues/record_dataset_module.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "controls/record_declarations.h"
#include "platform/dataset/field.h"
#include "controls/value_lists.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/testing/test_application.h"
#include "records/rec_cir.h"
#include "helpers/field_index_cache.h"
#include "platform/rtl/ini_file.h"

#include <QDir>
#include <QHash>
#include <tuple>
#include <typeinfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using platform::SqlConnection;

namespace {

// The stage folder is set at compile time, so these tests read the files as they are installed.
// The path keeps its closing slash, and callers add a file name directly.
QString stagedConfig()
{
    return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config/"));
}
QString stagedBase() { return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base/")); }
QString stagedFbt() { return stagedConfig() + QStringLiteral("Pravelo.fbt"); }

// A program database made in a test folder from a script.
QString makeDb(const QString& file, const QString& script)
{
    // The connection is closed before the path is returned, so the code under test opens the file
    // on its own connection.
    SqlConnection c(file);
    c.setCreateIfMissing(true);
    c.open();
    c.executeScript(script);
    c.close();
    return file;
}

// The column list shared by both label tables in the small test databases. The three key columns
// compare without regard to letter case, which in SQLite's NOCASE holds for ASCII letters only;
// the tests with accented names depend on that limit.
const char* kFieldListColumns =
    "(TableName TEXT COLLATE NOCASE, FieldName TEXT COLLATE NOCASE, Language TEXT "
    "COLLATE NOCASE, KeyLanguage INTEGER, Label TEXT, Ordre SMALLINT, Description TEXT, "
    "PickList TEXT, CreateDate DATETIME, UpdateDate DATETIME)";

} // namespace

// ---- The shipped program database ----

TEST(ShippedProgramDatabase, IsValidForThisProductAndVersion)
{
    // Checked first, so that an absent stage folder is reported as such and not as an invalid
    // database.
    ASSERT_TRUE(QFile::exists(stagedFbt()));
    EXPECT_TRUE(TPrintModule1::IsFBTValide(stagedFbt()));
    // Opened for reading, since the staged file is shared by many tests and must stay as it was
    // installed.
    SqlConnection c(stagedFbt(), platform::TConnectMode::cmRead);
    c.open();
    platform::SqlRecordset rs = c.select(QStringLiteral("SELECT Produit, NumVersion FROM DBInfos"));
    // One row exactly: a second product row would leave open which of them the validity check
    // reads.
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("PRAVELO"));
    EXPECT_EQ(rs.value(1).toInt(), 13);
    rs = c.select(QStringLiteral("SELECT KeyLanguage, Language FROM LanguagesTable"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0).toInt(), 1036);
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("FRA"));
}

TEST(ShippedProgramDatabase, HasEveryTableWithItsColumns)
{
    SqlConnection c(stagedFbt(), platform::TConnectMode::cmRead);
    c.open();
    // The columns expected at the start of each table, in their order.
    const QList<QPair<QString, QStringList>> tables = {
        {"FieldList_Orvo",
         {"TableName", "FieldName", "Language", "KeyLanguage", "Label", "Ordre", "Description", "PickList",
          "CreateDate", "UpdateDate"}},
        {"FieldList_Users",
         {"TableName", "FieldName", "Language", "KeyLanguage", "Label", "Ordre", "Description", "PickList",
          "CreateDate", "UpdateDate"}},
        {"LanguagesTable", {"KeyLanguage", "Language"}},
        {"DBInfos", {"Produit", "NumVersion"}},
        {"Metafiles_TABLE", {"ImageName", "IMG"}},
        {"Dossiers", {"ID", "ACDCDoc", "Position", "VerouOrvo"}},
        {"Document",
         {"IDDocument", "ACDCDoc", "ModelType", "CodeTabAssoc", "Orientation", "FolioName", "Data", "Position",
          "VerouOrvo"}},
        {"ElemDossier", {"ID", "IDDoc", "Position"}},
        {"NameEntity", {"IDEntity", "DisplayLabel", "Langue", "TypeEntity"}},
        {"Categories", {"IdCat", "CodeTabAssoc", "VerouOrvo"}},
        {"ChampsCat", {"IdCat", "GlobalFieldName", "Position"}},
        {"ModeleImportExport", {"ID"}},
        {"ElemImportExport", {"ID", "GlobalFieldName", "Position", "TableName"}},
        {"StylesFavoris", {"StyleName", "Position"}},
        {"ParamTableur", {"IDDoc", "TypBord", "TypVLine", "TypHLine"}},
        {"ChampsTableur", {"IDDoc", "GlobalFieldName", "ColWidth"}},
        {"ParamUnifGen", {"IDDoc"}},
        {"ParamUnifTab", {"IDDoc"}},
        {"ParamCourbesSel", {"IDDoc", "ImpCourbeVide"}},
        {"ParamFichier", {"IDDossier", "IDDoc", "CheminFic", "NomFic"}},
        {"ParamPrix", {"IDDoc"}},
        {"ChampsPrix", {"IDDoc", "GlobalFieldName", "ColWidth"}},
    };
    // The loop below finds tables that are absent; this count also finds one that was added
    // without being listed here.
    EXPECT_EQ(c.tableNames().size(), tables.size());
    for (const auto& [table, columns] : tables) {
        SCOPED_TRACE(table.toStdString());
        const QList<platform::SqlColumn> have = c.tableColumns(table);
        // A table may have more columns after the listed ones, but not fewer, and the check also
        // keeps have[i] within its range.
        ASSERT_GE(have.size(), columns.size());
        for (int i = 0; i < columns.size(); ++i)
            EXPECT_EQ(have[i].name, columns[i]);
    }
}

TEST(ShippedProgramDatabase, BothListsHoldTheSameKeysAndTexts)
{
    SqlConnection c(stagedFbt(), platform::TConnectMode::cmRead);
    c.open();
    // Both lists are read in key order so that their rows pair up. The dates, the description and
    // the language number are not compared.
    const QString q = QStringLiteral(
        "SELECT TableName, FieldName, Language, Label, Ordre, PickList FROM %1 "
        "ORDER BY TableName, FieldName, Language");
    platform::SqlRecordset a = c.select(q.arg(QStringLiteral("FieldList_Orvo")));
    platform::SqlRecordset b = c.select(q.arg(QStringLiteral("FieldList_Users")));
    // Two empty lists would agree as well, so at least one row is required.
    ASSERT_GT(a.rowCount(), 0);
    ASSERT_EQ(a.rowCount(), b.rowCount());
    // Watching the end of one list is enough, as the row counts were found equal.
    for (; !a.eof(); a.next(), b.next())
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(a.value(col), b.value(col))
                << a.value(0).toString().toStdString() << "/" << a.value(1).toString().toStdString();
}

// The record kinds' names (the exchange and field lists show them, and a
// name leads back to its kind): in each language every kind has its own; the
// supplies' kind reads as such.
TEST(ShippedProgramDatabase, EachRecordKindHasItsOwnNameInEachLanguage)
{
    SqlConnection c(stagedFbt(), platform::TConnectMode::cmRead);
    c.open();
    platform::SqlRecordset rs = c.select(QStringLiteral(
        "SELECT Language, FieldName, Label FROM FieldList_Users WHERE TableName = 'LISTETABLES' ORDER BY Language"));
    // Leads from a language to its names, and from a name to the kind that bears it.
    QHash<QString, QHash<QString, QString>> kindOfName;
    QHash<QString, QString> supplies;
    for (; !rs.eof(); rs.next()) {
        const QString language = rs.value(0).toString(), kind = rs.value(1).toString(), name = rs.value(2).toString();
        // Empty when the name is new in this language, so its first use passes; a second use
        // passes only for the same kind. A name shared by two kinds could not lead back to one of
        // them.
        const QString before = kindOfName[language].value(name);
        EXPECT_TRUE(before.isEmpty() || before == kind)
            << language.toStdString() << ": " << kind.toStdString() << " and " << before.toStdString() << " are both \""
            << name.toStdString() << "\"";
        kindOfName[language].insert(name, kind);
        if (kind == QLatin1String("GEN"))
            supplies.insert(language, name);
    }
    // Without rows the loop would have checked nothing.
    ASSERT_FALSE(kindOfName.isEmpty());
    EXPECT_EQ(supplies.value(QStringLiteral("FRA")), QStringLiteral("Sources"));
    EXPECT_EQ(supplies.value(QStringLiteral("ENG")), QStringLiteral("Supplies"));
}

TEST(ShippedProgramDatabase, EveryKeyIsADeclaredFieldNumberedAsDeclared)
{
    SqlConnection c(stagedFbt(), platform::TConnectMode::cmRead);
    c.open();
    // The work lists that may stand under WRK. They belong to no record, so a new one has to be
    // entered here or the test fails.
    const QStringList workLists = {"Selectivite", "CabMode", "CabModeCENELEC", "SchemaDC", "EspCabEnter",
                                   "ProtNeutreDisj", "ProtNeutreFus", "LES", "Lst_NoYes",
                                   // the terminal types offered by name
                                   "TypeBorne",
                                   // the circuits' attribute lists
                                   "MotorAttr1", "MotorAttr2a", "MotorAttr2b", "MotorAttr3a", "LightAttr1",
                                   "LightAttr2a", "LightAttr2b", "MiscAttr1", "MiscAttr2a", "MiscAttr2b",
                                   "SocketAttr1", "SocketAttr2", "HeatAttr1", "HeatAttr2", "BusTSysAttr1",
                                   "CapaAttr1", "CapaAttr2", "BoardAttr1", "TransfoAttr1", "SBusAttr1", "SBusAttr2", "InternAttr1",
                                   "InternAttr2a", "InternAttr2b", "InternAttr2c", "InternAttr2d",
                                   "InternAuxCdeAttr3a", "InternAuxCdeAttr3b", "InternAuxCdeAttr3c"};
    platform::SqlRecordset rs = c.select(QStringLiteral("SELECT TableName, FieldName, Ordre FROM FieldList_Orvo"));
    for (; !rs.eof(); rs.next()) {
        const QString table = rs.value(0).toString(), field = rs.value(1).toString();
        SCOPED_TRACE((table + "/" + field).toStdString());
        // These rows are no fields of a record and carry the order 0. Under DIC any name is
        // accepted, under WRK only those listed above.
        if (table == QLatin1String("WRK") || table == QLatin1String("DIC")) {
            EXPECT_TRUE(table == QLatin1String("DIC") || workLists.contains(field));
            EXPECT_EQ(rs.value(2).toInt(), 0);
            continue;
        }
        // The record kinds as the field lists name them: no field of a record.
        if (table == QLatin1String("LISTETABLES")) {
            EXPECT_EQ(rs.value(2).toInt(), 0);
            continue;
        }
        // The logos' captions: fields of the user's preferences, not of the record.
        if (table == QLatin1String("PRE") && field.startsWith(QLatin1String("DefaultLogo"))) {
            EXPECT_EQ(rs.value(2).toInt(), 0);
            continue;
        }
        // The signature alone does not settle the search: it goes on until a dataset with that
        // signature also has the field.
        TJvKprFerDataset* found = nullptr;
        for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
            if (ds->Signature.compare(table, Qt::CaseInsensitive) == 0 && ds->FindField(field)) {
                found = ds;
                break;
            }
        ASSERT_NE(found, nullptr);
        // Index() counts from 0 and the stored order from 1, which leaves 0 to the rows without a
        // record field. A field put in the middle of a dataset moves those after it, and their
        // stored orders must then be changed too.
        EXPECT_EQ(rs.value(2).toInt(), found->FindField(field)->Index() + 1);
    }
}

// One shipped list by table and field, with its number of entries and both ends; a line lost or
// added shows up in the count.
struct ShippedList {
    const char* table;
    const char* field;
    int entries;
    const char* first;
    const char* last;
};
// GoogleTest finds this function through the struct's namespace and prints the name in place of
// the struct's bytes.
void PrintTo(const ShippedList& l, std::ostream* os) { *os << l.table << "_" << l.field; }

class ShippedPickLists : public testing::TestWithParam<ShippedList> {};

TEST_P(ShippedPickLists, HoldTheirEntriesInCodeOrder)
{
    const ShippedList& l = GetParam();
    SqlConnection c(stagedFbt(), platform::TConnectMode::cmRead);
    c.open();
    TFieldLabels labels(c);
    const QStringList lines =
        PickListLines(labels.Lookup(TFieldList::flOrvo, TFieldColumn::fcPickList, QString::fromLatin1(l.table),
                                    QString::fromLatin1(l.field), true, QStringLiteral("FRA")));
    // Stops the test on a wrong count, because first() and last() must not be called on an empty
    // list.
    ASSERT_EQ(lines.size(), l.entries);
    EXPECT_EQ(lines.first(), QString::fromUtf8(l.first));
    EXPECT_EQ(lines.last(), QString::fromUtf8(l.last));
}

// Table and field together make the test's name, so a pair may appear once, and both must consist
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPickLists,
                         testing::Values(ShippedList{"CI", "ProtBase", 20, "Disj. Boitier moulé", "Fusible type gS"},
                                         ShippedList{"CI", "TypRecepteur", 12, "Moteur", "Associé Jdb"},
                                         ShippedList{"CI", "EtatCir", 6, "Conforme", "Non vérifié"},
                                         ShippedList{"CI", "CabContenu", 11, "3P+PE", "1P+PE"},
                                         ShippedList{"CI", "ModeCir", 3, "Normal", "Secours"},
                                         ShippedList{"CI", "AmeCable", 2, "Cuivre", "Aluminium"},
                                         ShippedList{"CONF", "PosThermique", 5, "Sur le circuit", "Par le variateur"},
                                         ShippedList{"TAB", "ErroneTab", 6, "Conforme", "Non vérifié"},
                                         ShippedList{"TAB", "ModeTab", 3, "Normal", "Secours"},
                                         ShippedList{"WRK", "Selectivite", 4, "Nulle", "Par courbes"},
                                         ShippedList{"WRK", "CabMode", 8, "Multiconducteur", "Câbles en nappe"},
                                         ShippedList{"WRK", "CabModeCENELEC", 8, "Multiconducteur", "Câbles en nappe"}),
                         [](const auto& info) { return std::string(info.param.table) + "_" + info.param.field; });

// One set of labels answers a long run of look-ups, across lists, languages
// (given in either case, of three letters or two, unknown ones too), columns and
// fields, as a set made afresh for each look-up does; a cleared set reads the
// lists again and sees a row changed meanwhile.
TEST(FieldLabelsLookups, AnswerAsAFreshSetForEachLookUp)
{
    // The test changes a row further down, so it works on a copy of the staged file.
    QTemporaryDir dir;
    const QString fbt = dir.filePath(QStringLiteral("Pravelo.fbt"));
    ASSERT_TRUE(QFile::copy(stagedFbt(), fbt));
    SqlConnection c(fbt);
    c.open();
    const TFieldList lists[] = {TFieldList::flOrvo, TFieldList::flUsers};
    // FRA comes first and last: the set must still answer it rightly after other languages,
    // spellings and an unknown code have gone through it.
    const char* languages[] = {"FRA", "FR", "fra", "Fr", "ENG", "EN", "XYZ", "FRA"};
    const TFieldColumn columns[] = {TFieldColumn::fcPickList, TFieldColumn::fcLabel, TFieldColumn::fcDescription};
    // One table name is given in small letters, and the last pair names a field without a row,
    // where both sets must agree as well.
    const std::pair<const char*, const char*> fields[] = {
        {"CI", "ProtBase"}, {"ci", "TypRecepteur"}, {"TAB", "ModeTab"}, {"WRK", "CabMode"}, {"CI", "Inconnu"}};
    // The reference answer: a set that has read nothing yet, used for one look-up and dropped.
    const auto fresh = [&c](TFieldList list, TFieldColumn column, const char* table, const char* field,
                            const char* language) {
        TFieldLabels once(c);
        return once.Lookup(list, column, QString::fromLatin1(table), QString::fromLatin1(field), true,
                           QString::fromLatin1(language));
    };
    TFieldLabels labels(c);
    // Goes through 8 languages, 2 lists, 5 fields and 3 columns, 240 look-ups, with the one set
    // that keeps what it has read. It returns the number of answers with text, so the caller can
    // tell real agreement from two empty answers.
    const auto run = [&] {
        int answered = 0;
        for (const char* language : languages)
            for (TFieldList list : lists)
                for (const auto& [table, field] : fields)
                    for (TFieldColumn column : columns) {
                        const QString got = labels.Lookup(list, column, QString::fromLatin1(table),
                                                          QString::fromLatin1(field), true, QString::fromLatin1(language));
                        EXPECT_EQ(got, fresh(list, column, table, field, language))
                            << language << " " << int(list) << " " << table << "." << field << " " << int(column);
                        answered += !got.isEmpty();
                    }
        return answered;
    };
    EXPECT_GT(run(), 20);
    // The lists change: a set that was cleared reads them again.
    c.execute(QStringLiteral("UPDATE FieldList_Orvo SET PickList = 'Un' || char(13) || char(10) || 'Deux' "
                             "WHERE TableName = 'CI' AND FieldName = 'ProtBase'"));
    labels.Clear();
    // The comparison with fresh sets is run again on the changed row, where an answer kept from
    // before would differ.
    EXPECT_GT(run(), 20);
    EXPECT_EQ(labels.Lookup(TFieldList::flOrvo, TFieldColumn::fcPickList, QStringLiteral("CI"),
                            QStringLiteral("ProtBase"), true, QStringLiteral("FRA")),
              QStringLiteral("Un\r\nDeux"));
    c.close();
}

TEST(ShippedCountries, NamesLeadToTheirThreeLetterCodes)
{
    platform::TIniFile ini(stagedConfig() + QStringLiteral("Countries.ini"), false);
    const QString toNative = QStringLiteral("CountryNameToNativeCountryName");
    const QString toCode = QStringLiteral("NativeCountryNameToISO3166");
    EXPECT_EQ(ini.ReadString(toNative, QStringLiteral("Allemagne"), {}), QStringLiteral("Germany"));
    // The default comes back, so France has no entry in this section; the next section knows it by
    // the same name.
    EXPECT_EQ(ini.ReadString(toNative, QStringLiteral("France"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(ini.ReadString(toCode, QStringLiteral("Germany"), {}), QStringLiteral("DEU"));
    // The second section takes the French name as well as the native one, so a name that was not
    // translated first still finds its code.
    EXPECT_EQ(ini.ReadString(toCode, QStringLiteral("Allemagne"), {}), QStringLiteral("DEU"));
    EXPECT_EQ(ini.ReadString(toCode, QStringLiteral("France"), {}), QStringLiteral("FRA"));
    EXPECT_EQ(ini.ReadString(toCode, QStringLiteral("Belgique"), {}), QStringLiteral("BEL"));
}

// Supply modes 1 to 3: the normal supply only, both supplies, the backup supply only.
TEST(ShippedProgramDatabase, SupplyModesInCodeOrder)
{
    SqlConnection c(stagedFbt(), platform::TConnectMode::cmRead);
    c.open();
    TFieldLabels labels(c);
    // The middle name differs between circuits and boards, so the row brings it along; the outer
    // two are the same.
    for (const auto& [table, field, both] : {std::tuple{"CI", "ModeCir", "Normal et secours"},
                                            std::tuple{"TAB", "ModeTab", "Normal-Secours"}}) {
        const QStringList lines = PickListLines(
            labels.Lookup(TFieldList::flOrvo, TFieldColumn::fcPickList, table, field, true, "FRA"));
        EXPECT_EQ(lines, QStringList({"Normal", QString::fromUtf8(both), "Secours"})) << table << field;
    }
}

TEST(ShippedProgramDatabase, ProtectionNamesInCodeOrder)
{
    SqlConnection c(stagedFbt(), platform::TConnectMode::cmRead);
    c.open();
    TFieldLabels labels(c);
    // The position in the list stands for the stored code, so a name put in the middle would
    // rename the protections after it. The gG fuse, for example, is at position 6, where the test
    // of the opened datasets looks for it too.
    const QStringList expected = {"Disj. Boitier moulé", "Disjonct. C",     "Disjonct. B",     "Disjonct. D",
                                  "Disjonct. Mot",       "Disjonct.+Th",    "Fusible gG",      "Fusible aM+Th",
                                  "Fusible gG+Th",       "Disj. Sans Th",   "Interrupteur",    "Sectionneur",
                                  "Contacteur",          "Coupure",         "Sans Prot.",      "Fusible aM",
                                  "Disj. Ouvert",        "Fusible type aR", "Fusible type gR", "Fusible type gS"};
    // Read from the users' list, while the table of shipped lists above reads the other one.
    EXPECT_EQ(
        PickListLines(labels.Lookup(TFieldList::flUsers, TFieldColumn::fcPickList, "CI", "ProtBase", true, "FRA")),
        expected);
}

// ---- Validity check of any program database file ----

struct FbtCase {
    const char* name;
    const char* script; // null: no file
    bool valid;
};
void PrintTo(const FbtCase& c, std::ostream* os) { *os << c.name; }

class FbtValidity : public testing::TestWithParam<FbtCase> {};

// The check has to answer true or false for whatever it finds at the path, with no exception and
// no file left behind.
TEST_P(FbtValidity, AnswersWithoutRaisingOrCreatingAFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Pravelo.fbt"));
    if (GetParam().script)
        makeDb(file, QString::fromLatin1(GetParam().script));
    EXPECT_EQ(TPrintModule1::IsFBTValide(file), GetParam().valid);
    // In the row without a script a check that opened the path with creation allowed would leave
    // an empty database there.
    EXPECT_EQ(QFile::exists(file), GetParam().script != nullptr);
}

// One row differs from a valid database in a single respect: product, number, row, table or file.
// The row with the mixed-case name declares its column NOCASE, and that name is accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, FbtValidity,
    testing::Values(FbtCase{"ThisProduct",
                            "CREATE TABLE DBInfos (Produit TEXT, NumVersion INTEGER);"
                            "INSERT INTO DBInfos VALUES ('PRAVELO', 13);",
                            true},
                    FbtCase{"LetterCaseOfTheStoredName",
                            "CREATE TABLE DBInfos (Produit TEXT COLLATE NOCASE, NumVersion INTEGER);"
                            "INSERT INTO DBInfos VALUES ('Pravelo', 13);",
                            true},
                    FbtCase{"OtherProduct",
                            "CREATE TABLE DBInfos (Produit TEXT, NumVersion INTEGER);"
                            "INSERT INTO DBInfos VALUES ('AUTRE', 13);",
                            false},
                    FbtCase{"OtherVersion",
                            "CREATE TABLE DBInfos (Produit TEXT, NumVersion INTEGER);"
                            "INSERT INTO DBInfos VALUES ('PRAVELO', 12);",
                            false},
                    FbtCase{"NoRow", "CREATE TABLE DBInfos (Produit TEXT, NumVersion INTEGER);", false},
                    FbtCase{"NoTable", "CREATE TABLE Autre (A TEXT);", false}, FbtCase{"MissingFile", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FbtValidityFile, NotADatabaseIsInvalid)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Pravelo.fbt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists but lacks SQLite's header, a case that comes to light when it is read and
    // not when its presence is tested.
    f.write("not a database at all, just some text in the file");
    // Closed here so that the text is on disk before the check reads it.
    f.close();
    EXPECT_FALSE(TPrintModule1::IsFBTValide(file));
}

// ---- Opening the program's databases ----

class OpenDataBaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Both paths end with a slash because file names are appended to them directly. The UPS
        // database lies in Base and the others in Config.
        cfg = dir.filePath(QStringLiteral("Config/"));
        base = dir.filePath(QStringLiteral("Base/"));
        // QFile::copy makes no folders, so they have to be there first.
        QDir().mkpath(cfg);
        QDir().mkpath(base);
        // Copies, so that a test may delete or alter a database without touching the staged one.
        for (const char* name : {"Pravelo.fbt", "Pravelo.cdb", "Pravelo.mdp", "Pravelo.pui", "Pravelo.clc"})
            ASSERT_TRUE(QFile::copy(stagedConfig() + name, cfg + name)) << name;
        ASSERT_TRUE(QFile::copy(stagedBase() + "Pravelo.ups", base + "Pravelo.ups"));
        // Filled by position: a change in the order of TDataModuleFolders' members has to be
        // followed here.
        module.Folders = TDataModuleFolders{true, cfg, base, cfg, false};
        // Messages are collected instead of shown, which lets a test check that opening gave none.
        module.ShowInformation = [this](const QString& text) { shown << text; };
    }
    QTemporaryDir dir;
    QString cfg, base;
    // Declared after dir and therefore destroyed before it: the module's connections are gone when
    // the folder is removed.
    TPrintModule1 module;
    QStringList shown;
};

TEST_F(OpenDataBaseTest, ShippedFilesOpenAndFillThePickLists)
{
    module.OpenDataBase();
    // A message would mean that a shipped file was found wanting.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(module.TranslateDataBase.isOpen());
    EXPECT_TRUE(module.PuisStdDataBase.isOpen());
    EXPECT_TRUE(module.ClasseConsoDataBase.isOpen());
    EXPECT_TRUE(module.ASIDatabase.isOpen());
    EXPECT_FALSE(module.CableDatabase.isOpen()); // opened by its users
    EXPECT_FALSE(module.SecReelIntAdmiDatabase.isOpen());
    EXPECT_EQ(module.FerlanDatabaseName, cfg + "Pravelo.fbt");
    EXPECT_EQ(module.ASIDataBaseName, base + "Pravelo.ups");
    EXPECT_TRUE(module.LanguagesTable());
    // The code keeps its three letters here, whereas the small database of LabelLookups turns it
    // into FR.
    EXPECT_EQ(module.FCurrentLanguageShort, QStringLiteral("FRA"));
    // The shipped UPS database holds the generic catalogue.
    EXPECT_EQ(module.ListeCataloguesASI(), QStringLiteral("Generic 2017\r"));

    // The datasets come from a free function and not from the module object, yet opening the
    // module fills their lists.
    TJvKprFerDataset* cirs = nullptr;
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Signature == QLatin1String("CI"))
            cirs = ds;
    ASSERT_NE(cirs, nullptr);
    // The pick list is an interface beside the field's base class; the cast gives null for a field
    // that does not offer it.
    auto* prot = dynamic_cast<IPickListField*>(cirs->FindField(QStringLiteral("ProtBase")));
    ASSERT_NE(prot, nullptr);
    ASSERT_EQ(prot->PickList().size(), 20);
    EXPECT_EQ(prot->PickList().at(6), QStringLiteral("Fusible gG"));
    module.CloseAll();
}

// The thermal position of a circuit is offered under the shipped names of the
// positions it may take, the circuit's own one shown.
TEST_F(OpenDataBaseTest, TheThermalPositionsOfferedCarryTheShippedNames)
{
    // The combo box below is a widget and needs the application object.
    platform::test_support::app();
    module.OpenDataBase();
    TJvKprFerDataset* conf = nullptr;
    // Datasets with this signature are searched for one that also has the field.
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Signature == QLatin1String("CONF") && ds->FindField(QStringLiteral("PosThermique")))
            conf = ds;
    ASSERT_NE(conf, nullptr);
    TRecCir rec{};
    // The circuit's own position; the combo has to show it under its name, "En aval", in both
    // cases.
    rec.PosThermique = 3;
    // The record has to be loaded before the combo is bound, or there would be no value to show.
    ASSERT_TRUE(SetCirConfRec(*conf, 1, rec));
    struct Case {
        const char* what;
        TLstMask allowed; // the positions the circuit may take
        QStringList items;
    };
    // Bit n of the mask stands for position n: 0x3E sets bits 1 to 5 and allows five positions,
    // 0x1C sets bits 2 to 4 and allows three.
    const Case cases[] = {
        {"every position", 0x3E,
         {"1 Sur le circuit", "2 En amont", "3 En aval", "4 Dispensé", "5 Par le variateur"}},
        // No device of its own and no drive upstream.
        {"without a device", 0x1C, {"2 En amont", "3 En aval", "4 Dispensé"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dataset takes the positions to hide, hence the complement of those allowed.
        ASSERT_TRUE(TJvKprFerDataset::SetLstMasque(conf->FindField(QStringLiteral("PosThermique")), ~c.allowed));
        // Source and combo are made anew for each case, so no entry is left from the mask before.
        // The combo is declared second and goes first, while its source still exists.
        platform::TDataSource source(conf);
        platform::TcxDBImageComboBox combo;
        combo.DataBinding().SetDataSource(&source);
        combo.DataBinding().SetDataField(QStringLiteral("PosThermique"));
        FillImageComboFromField(combo);
        QStringList items;
        for (const platform::TcxImageComboBoxItem& i : combo.Properties().Items.items())
            items << QStringLiteral("%1 %2").arg(i.Value.toString(), i.Description);
        EXPECT_EQ(items, c.items);
        // Position 3 is in both masks, so the shown text does not change with the shorter list.
        EXPECT_EQ(combo.Text(), QStringLiteral("En aval"));
    }
    module.CloseAll();
}

// Every field of every record dataset holds, after the opening, the pick list
// (and, for the small integers, the codes' order) that the labels give it read
// one by one; the fields of other types hold none.
TEST_F(OpenDataBaseTest, EveryFieldHoldsThePickListItsLabelsGive)
{
    {
        // Every list gets an order too, so that the coded fields' order is filled as well.
        SqlConnection c(cfg + QStringLiteral("Pravelo.fbt"));
        c.open();
        // The order of a list is read from the Description column; copying the pick list there
        // gives each filled list an order that can be told from an empty one.
        c.execute(QStringLiteral("UPDATE FieldList_Orvo SET Description = PickList WHERE PickList <> ''"));
        // Closed before the module opens the same file.
        c.close();
    }
    module.OpenDataBase();
    // Asked for after the opening, which is when the short language code is settled.
    const QString langue = module.PickListsLanguage(module.FCurrentLanguageShort);
    using platform::TFieldType;
    // The types whose fields are filled; a field of another type must have an empty list even if
    // it offers the interface.
    const auto pickType = [](TFieldType t) {
        switch (t) {
        case TFieldType::ftString:
        case TFieldType::ftWideString:
        case TFieldType::ftBoolean:
        case TFieldType::ftFloat:
        case TFieldType::ftSingle:
        case TFieldType::ftSmallint:
        case TFieldType::ftWord:
        case TFieldType::ftShortint:
        case TFieldType::ftByte: return true;
        default: return false;
        }
    };
    // The narrower group that also gets an order: texts, booleans and floating-point fields have a
    // list without one.
    const auto smallInteger = [](TFieldType t) {
        return t == TFieldType::ftSmallint || t == TFieldType::ftWord || t == TFieldType::ftShortint ||
               t == TFieldType::ftByte;
    };
    int filled = 0, ordered = 0;
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets()) {
        // TABA and KANA are looked up under the labels of TAB and KAN.
        const QString table = ds->Signature.compare(QLatin1String("TABA"), Qt::CaseInsensitive) == 0   ? QStringLiteral("TAB")
                              : ds->Signature.compare(QLatin1String("KANA"), Qt::CaseInsensitive) == 0 ? QStringLiteral("KAN")
                                                                                                         : ds->Signature;
        for (int i = 0; i < ds->FieldCount(); ++i) {
            platform::TField& f = ds->Field(i);
            SCOPED_TRACE((ds->Name + QLatin1Char('.') + f.FieldName).toStdString());
            auto* pick = dynamic_cast<IPickListField*>(&f);
            if (!pick)
                continue;
            // The supply's coefficients are written with the decimal separator after the filling.
            if (f.FieldName == QLatin1String("CoefDes") && ds->Signature == QLatin1String("GEN"))
                continue;
            if (!pickType(f.DataType())) {
                EXPECT_TRUE(pick->PickList().isEmpty());
                continue;
            }
            // The expected list is asked for one field at a time, a separate way to the texts that
            // the opening put into the datasets.
            const QStringList lines = PickListLines(module.ListOfField(false, table, true, langue, f.FieldName));
            EXPECT_EQ(pick->PickList(), lines);
            // Adds 1 for a list with entries, so that the totals at the end show how much was
            // really compared.
            filled += !lines.isEmpty();
            if (auto* codes = dynamic_cast<IBaseZeroField*>(&f); codes && smallInteger(f.DataType())) {
                // Without a pick list no order is looked up, and the field is expected to have
                // none.
                const QStringList order = lines.isEmpty() ? QStringList()
                                                          : PickListLines(module.OrdreOfList(table, f.FieldName, true, langue));
                EXPECT_EQ(codes->OrdreList(), order);
                ordered += !order.isEmpty();
            }
        }
    }
    // The shipped labels fill over a hundred lists, some of them of coded fields.
    EXPECT_GT(filled, 100);
    EXPECT_GT(ordered, 10);
    module.CloseAll();
}

// The module's datasets, built together (the declarations they share parsed once),
// are each the dataset its name makes alone: the same members, fields and formats.
TEST(ModuleRecordDatasets, EachIsTheDatasetItsNameMakesAlone)
{
    // Definitions and datasets run in parallel: entry i of one belongs to entry i of the other, so
    // the sizes are compared before the loop.
    const auto& defs = RecordDatasetDefinitions();
    const auto& datasets = PrintModuleRecordDatasets();
    ASSERT_EQ(datasets.size(), defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        TJvKprFerDataset& built = *datasets[i];
        SCOPED_TRACE(built.Name.toStdString());
        // The reference is built on its own from the name, apart from the shared set.
        const std::unique_ptr<TJvKprFerDataset> alone = CreateRecordDataset(QLatin1String(defs[i].name));
        ASSERT_TRUE(alone);
        EXPECT_EQ(built.Name, alone->Name);
        EXPECT_EQ(built.Signature, alone->Signature);
        EXPECT_EQ(built.DeclaredSize(), alone->DeclaredSize());
        // A dataset may have no record description; both must agree on that before either pointer
        // is followed.
        ASSERT_EQ(bool(built.RecordPas()), bool(alone->RecordPas()));
        if (built.RecordPas()) {
            EXPECT_EQ(built.RecordPas()->FRecName, alone->RecordPas()->FRecName);
            ASSERT_EQ(built.RecordPas()->Count(), alone->RecordPas()->Count());
            for (int m = 0; m < built.RecordPas()->Count(); ++m) {
                // Offsets and sizes are compared as well as names, since a slip in the shared
                // parsing could shift a member and leave its name right.
                const TEnreg &a = built.RecordPas()->at(m), &b = alone->RecordPas()->at(m);
                EXPECT_EQ(std::tie(a.Name, a.NameType, a.PascalType, a.Size, a.Len, a.Offset),
                          std::tie(b.Name, b.NameType, b.PascalType, b.Size, b.Len, b.Offset))
                    << m;
            }
        }
        ASSERT_EQ(built.FieldCount(), alone->FieldCount());
        for (int f = 0; f < built.FieldCount(); ++f) {
            const platform::TField &a = built.Field(f), &b = alone->Field(f);
            EXPECT_EQ(a.FieldName, b.FieldName) << f;
            EXPECT_EQ(a.DataType(), b.DataType()) << f;
            EXPECT_EQ(a.Size(), b.Size()) << f;
            // Applied to a reference, typeid gives the object's actual class, so two field classes
            // with the same data type are still told apart.
            EXPECT_EQ(typeid(a), typeid(b)) << f;
            const auto* na = dynamic_cast<const platform::TNumericField*>(&a);
            const auto* nb = dynamic_cast<const platform::TNumericField*>(&b);
            // Only numeric fields have a display format; for the others both casts give null and
            // the comparison is skipped.
            if (na && nb) {
                EXPECT_EQ(na->DisplayFormat, nb->DisplayFormat) << f;
            }
        }
    }
}

TEST_F(OpenDataBaseTest, OpeningCachesTheFieldPositionsOfTheRecordDatasets)
{
    // The positions are global and may hold values from an earlier opening; after the reset they
    // must come from this one.
    ResetFieldIndexes();
    module.OpenDataBase();
    // Stops the test on a negative position, which could not be used as an index below.
    ASSERT_GE(IdxFerCirsRepCir, 0);
    TJvKprFerDataset* cirs = nullptr;
    const auto& defs = RecordDatasetDefinitions();
    // Found by the definition's name, relying on the datasets standing in the order of the
    // definitions.
    for (size_t i = 0; i < defs.size(); ++i)
        if (QLatin1String(defs[i].name) == QLatin1String("FerCirs"))
            cirs = PrintModuleRecordDatasets()[i];
    ASSERT_NE(cirs, nullptr);
    // A cached position is worth something only if the field found there bears the name it was
    // cached for.
    EXPECT_EQ(cirs->Field(IdxFerCirsRepCir).FieldName, QStringLiteral("RepCir"));
    EXPECT_EQ(cirs->Field(IdxFerCirsCabContenu).FieldName, QStringLiteral("CabContenu"));
    EXPECT_GE(IdxCirConfStyleSpec, 0);
    // Leaves no cached positions to the tests that follow.
    ResetFieldIndexes();
}

TEST_F(OpenDataBaseTest, MissingProgramDatabaseFailsAndCreatesNoFile)
{
    ASSERT_TRUE(QFile::remove(cfg + "Pravelo.fbt"));
    EXPECT_THROW(module.OpenDataBase(), platform::EDatabaseError);
    // SQLite by itself makes a file that it does not find; an empty one left here would hide the
    // loss at the next start.
    EXPECT_FALSE(QFile::exists(cfg + "Pravelo.fbt"));
}

TEST_F(OpenDataBaseTest, MissingUpsDatabaseFailsAndCreatesNoFile)
{
    // The same rule for a database in the other folder, which is opened after the names have been
    // set up.
    ASSERT_TRUE(QFile::remove(base + "Pravelo.ups"));
    EXPECT_THROW(module.OpenDataBase(), platform::EDatabaseError);
    EXPECT_FALSE(QFile::exists(base + "Pravelo.ups"));
}

TEST_F(OpenDataBaseTest, ProgramDatabaseOfAnotherVersionIsRefused)
{
    {
        // The inner block ends the connection before the module opens the file.
        SqlConnection c(cfg + "Pravelo.fbt");
        c.open();
        c.execute(QStringLiteral("UPDATE DBInfos SET NumVersion = 12"));
    }
    // Caught by hand because the text of the message matters too; FAIL covers the case that
    // nothing is thrown.
    try {
        module.OpenDataBase();
        FAIL() << "no error";
    } catch (const EOpenFer& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Le fichier Pravelo.fbt n'est pas valide"));
    }
}

TEST_F(OpenDataBaseTest, UpsCatalogueNamesEndWithCarriageReturn)
{
    {
        SqlConnection c(base + "Pravelo.ups");
        c.open();
        // The shipped catalogue's own rows out of the way.
        c.execute(QStringLiteral("DELETE FROM UPSTable"));
        // Alpha is entered twice and must be listed once.
        c.execute(QStringLiteral("INSERT INTO UPSTable (ASI_Catalogue) VALUES ('Alpha'), ('Beta'), ('Alpha')"));
    }
    module.OpenDataBase();
    // The return stands after the last name too, so splitting the text there gives an empty last
    // part.
    EXPECT_EQ(module.ListeCataloguesASI(), QStringLiteral("Alpha\rBeta\r"));
    module.CloseAll();
}

TEST(DataModuleFolders, WithoutMainWindowOnlyTheProgramDatabaseIsSetUp)
{
    TPrintModule1 module;
    // Set alone, with the other members at their defaults. The path need not exist, because the
    // three calls below set names and open nothing.
    module.Folders.startupCFG = QStringLiteral("/start/cfg/");
    module.InitTranslateDataBase();
    module.InitPuisStdDataBase();
    module.InitASIDataBase();
    EXPECT_EQ(module.FerlanDatabaseName, QStringLiteral("/start/cfg/Pravelo.fbt"));
    EXPECT_EQ(module.TranslateDataBase.mode(), platform::TConnectMode::cmShareDenyNone);
    // The two other databases keep empty names.
    EXPECT_TRUE(module.PuiStdDatabaseName.isEmpty());
    EXPECT_TRUE(module.ASIDataBaseName.isEmpty());
}

// ---- Look-ups on a small program database ----

class LabelLookups : public testing::Test {
protected:
    void SetUp() override
    {
        const QString cols = QString::fromLatin1(kFieldListColumns);
        // French rows are stored under FR although the language table says FRA, so a look-up with
        // three letters has to fall back on two; English has its three letters in both places. The
        // two label tables give RepCir different texts, which shows which one was read.
        makeDb(dir.filePath("Pravelo.fbt"),
               "CREATE TABLE FieldList_Orvo " + cols + "; CREATE TABLE FieldList_Users " + cols +
                   "; CREATE TABLE LanguagesTable (KeyLanguage INTEGER, Language TEXT);"
                   "CREATE TABLE DBInfos (Produit TEXT, NumVersion INTEGER);"
                   "INSERT INTO DBInfos VALUES ('PRAVELO', 13);"
                   "INSERT INTO LanguagesTable VALUES (1036, 'FRA'), (2057, 'ENG');"
                   "INSERT INTO FieldList_Orvo (TableName, FieldName, Language, Label, PickList, Description) VALUES "
                   "('CI', 'RepCir', 'FR', 'Repère écran', '', ''),"
                   "('CI', 'RepCir', 'ENG', 'Mark screen', '', ''),"
                   "('CI', 'ProtBase', 'FR', 'Protection', 'A\r\nB\r\nC\r\n', '3\r\n1\r\n2'),"
                   "('CI', 'O''Brien', 'FR', 'Apostrophe', '', ''),"
                   "('CI', 'SchémaÉtat', 'FR', 'Accents', '', ''),"
                   "('CI', 'zZ_9', 'FR', 'Bornes', '', '');"
                   "INSERT INTO FieldList_Users (TableName, FieldName, Language, Label, PickList) VALUES "
                   "('CI', 'RepCir', 'FR', 'Repère imprimé', ''),"
                   "('CI', 'RepCir', 'ENG', 'Mark printed', ''),"
                   "('WRK', 'LES', 'FR', 'les', ''), ('WRK', 'LES', 'ENG', 'the', '');");
        // The slash is added because the file name is appended directly.
        module.Folders.startupCFG = dir.path() + "/";
        // Opens the program database alone, without the language set-up of OpenDataBase, so the
        // current language is set by hand.
        module.OpenTranslateDataBase();
        module.FCurrentLanguage = QStringLiteral("FRA");
    }
    QTemporaryDir dir;
    TPrintModule1 module;
};

// One look-up: the two switches that decide on the list and the language, the language and field
// asked for, and the text expected.
struct LookupCase {
    const char* name;
    bool printing;
    bool langueFixe;
    const char* language;
    const char* field;
    const char* expected;
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class LabelOfFieldCases : public LabelLookups, public testing::WithParamInterface<LookupCase> {};

TEST_P(LabelOfFieldCases, ReadTheListOfTheMoment)
{
    const LookupCase& c = GetParam();
    // While printing, labels come from the users' list instead of the screen's.
    module.InPrinting = c.printing;
    EXPECT_EQ(
        module.LabelOfField(false, "CI", c.langueFixe, QString::fromLatin1(c.language), QString::fromUtf8(c.field)),
        QString::fromUtf8(c.expected));
}

// With langueFixe false the language is first transposed to one that the users' list has, so FRA
// still finds the FR row. An unknown field gives an empty text, but an empty language gives back
// the field's name. "SCHÉMAétat" finds "SchémaÉtat" although the column's NOCASE leaves accented
// letters alone, so that match needs more than the column's comparison; letters without accents do
// not stand in for accented ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelOfFieldCases,
    testing::Values(LookupCase{"EmptyLanguageGivesTheFieldName", false, true, "", "RepCir", "RepCir"},
                    LookupCase{"ThreeLettersFallBackOnTwo", false, true, "FRA", "RepCir", "Repère écran"},
                    LookupCase{"TwoLetters", false, true, "FR", "RepCir", "Repère écran"},
                    LookupCase{"OtherLanguage", false, true, "ENG", "RepCir", "Mark screen"},
                    LookupCase{"PrintingReadsTheUsersList", true, true, "FRA", "RepCir", "Repère imprimé"},
                    LookupCase{"TransposedForTheUsersList", true, false, "FRA", "RepCir", "Repère imprimé"},
                    LookupCase{"FieldNameLetterCaseIgnored", false, true, "fr", "repcir", "Repère écran"},
                    LookupCase{"QuoteInTheName", false, true, "FR", "O'Brien", "Apostrophe"},
                    LookupCase{"AccentsLetterCaseIgnored", false, true, "FR", "SCHÉMAétat", "Accents"},
                    LookupCase{"AccentedNameAsStored", false, true, "fr", "SchémaÉtat", "Accents"},
                    LookupCase{"LettersNextToOtherSigns", false, true, "Fr", "Zz_9", "Bornes"},
                    LookupCase{"AsciiNameDoesNotMatchAnAccentedOne", false, true, "FR", "SCHEMAETAT", ""},
                    LookupCase{"MissingRowIsEmpty", false, true, "FRA", "Absent", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelLookups, FolioModeReadsTheUsersList)
{
    // The first argument chooses the users' list even though nothing is being printed.
    EXPECT_EQ(module.LabelOfField(true, "CI", true, "FR", "RepCir"), QStringLiteral("Repère imprimé"));
    EXPECT_EQ(module.LabelOfField(false, "CI", true, "FR", "RepCir"), QStringLiteral("Repère écran"));
}

TEST_F(LabelLookups, TransposeLanguage)
{
    module.OpenDataBase(); // languages set up; no main window: the other databases stay untouched
    EXPECT_TRUE(module.LanguagesTable());
    // The users' list has no "FRA" rows but "FR" ones: the program's list code becomes "FR".
    EXPECT_EQ(module.FCurrentLanguageShort, QStringLiteral("FR"));
    // Kept as it is, because the users' list has ENG rows.
    EXPECT_EQ(module.TransposeLanguage("ENG"), QStringLiteral("ENG"));
    // No rows under DEU, so the code is cut to its first two letters.
    EXPECT_EQ(module.TransposeLanguage("DEU"), QStringLiteral("DE"));
    EXPECT_EQ(module.TransposeLanguage("FR"), QStringLiteral("FR"));
    // Codes of two or four letters pass unchanged; the shortening is for those of three.
    EXPECT_EQ(module.TransposeLanguage("DEUT"), QStringLiteral("DEUT"));
    // The quote in the code must not break the query, and it counts as one of the two characters
    // kept.
    EXPECT_EQ(module.TransposeLanguage("D'E"), QStringLiteral("D'"));
}

TEST_F(LabelLookups, NoTranspositionWithoutLanguagesTable)
{
    // The table stays and loses its rows, and that already counts as having no language table. DEU
    // is then not shortened, unlike in the test before.
    module.TranslateDataBase.execute(QStringLiteral("DELETE FROM LanguagesTable"));
    module.OpenDataBase();
    EXPECT_FALSE(module.LanguagesTable());
    EXPECT_EQ(module.TransposeLanguage("DEU"), QStringLiteral("DEU"));
}

TEST_F(LabelLookups, LabelsOfFieldInEveryLanguage)
{
    EXPECT_EQ(module.LabelsOfFieldUSER("WRK", "LES"), (QStringList{"les", "the"}));
    // The other list has no such row, and the answer is then no value at all and not an empty
    // list.
    EXPECT_FALSE(module.LabelsOfFieldOrvo("WRK", "LES").has_value());
    EXPECT_EQ(module.GetTraductionsLES(), (QStringList{"les", "the"}));
}

TEST_F(LabelLookups, CurrentLangueFollowsExportAndPrinting)
{
    module.FCurrentLanguageShort = QStringLiteral("FR");
    EXPECT_EQ(module.CurrentLangue(), QStringLiteral("FR"));
    // The switches are set one on top of the other: printing overrides the current language, and
    // the export overrides printing, which is still on.
    module.InPrinting = true;
    module.PrinterLanguage = QStringLiteral("ENG");
    EXPECT_EQ(module.CurrentLangue(), QStringLiteral("ENG"));
    module.InImportExport = true;
    module.FLangueExport = QStringLiteral("DEU");
    EXPECT_EQ(module.CurrentLangue(), QStringLiteral("DEU"));
}

TEST_F(LabelLookups, SmallIntegerFieldGetsItsOrderListOnlyWithAPickList)
{
    // A dataset of its own, so the lists filled here do not reach the shared ones.
    std::unique_ptr<TJvKprFerDataset> cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    ASSERT_TRUE(cirs);
    platform::TField* protField = cirs->FindField(QStringLiteral("ProtBase"));
    platform::TField* other = cirs->FindField(QStringLiteral("TypRecepteur"));
    ASSERT_TRUE(protField && other);
    auto* otherOrdre = dynamic_cast<IBaseZeroField*>(other);
    ASSERT_NE(otherOrdre, nullptr);
    // A marker that tells an order left alone from one that was cleared.
    otherOrdre->SetOrdreList({"kept"});
    // The small database has a list for ProtBase and no row for TypRecepteur.
    module.InitPickLists(*cirs, QStringLiteral("FR"));
    EXPECT_EQ(dynamic_cast<IPickListField*>(protField)->PickList(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(dynamic_cast<IBaseZeroField*>(protField)->OrdreList(), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(otherOrdre->OrdreList(), QStringList{"kept"});
}

// ---- The shipped style library and manufacturer list ----

TEST(ShippedProgramFiles, StyleLibraryIsAHeaderOfVersion16)
{
    QFile f(stagedConfig() + "Pravelo.sty");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The length is given because the text holds zero bytes, at which it would otherwise end. The
    // 16 is 0x10, stored with its low byte first.
    EXPECT_EQ(f.readAll(), QByteArray("STY\0\x10\0\0\0", 8));
}

TEST(ShippedProgramFiles, ManufacturerListHoldsShortNamesDiziFirst)
{
    QFile f(stagedBase() + "Orvo.CST");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GT(bytes.size(), 0);
    // Entries have a fixed size of 7 bytes: a length and room for six characters. A remainder
    // would mean a cut or shifted list.
    ASSERT_EQ(bytes.size() % 7, 0);
    for (int at = 0; at < bytes.size(); at += 7) {
        // Read as unsigned, since a plain char may be signed and would turn a byte above 127 into
        // a negative length.
        const int length = static_cast<unsigned char>(bytes[at]);
        EXPECT_GE(length, 1);
        EXPECT_LE(length, 6);
    }
    // Length 4, four letters and two zero bytes to fill the entry. The literal is split after the
    // first byte because the D that follows is a hexadecimal digit and would be taken into the
    // escape.
    EXPECT_EQ(bytes.left(7), QByteArray("\x04"
                                        "DIZI\0\0",
                                        7));
}

// ---- Pick lists of printing and exchanges, pictures ----

class ChargeListeTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QString cols = QString::fromLatin1(kFieldListColumns);
        // The stored texts name the row they come from, so an answer shows which list was chosen.
        // One picture is stored empty on purpose.
        makeDb(dir.filePath("Pravelo.fbt"),
               "CREATE TABLE FieldList_Orvo " + cols + "; CREATE TABLE FieldList_Users " + cols +
                   "; CREATE TABLE Metafiles_TABLE (ImageName TEXT COLLATE NOCASE, IMG BLOB);"
                   "INSERT INTO Metafiles_TABLE VALUES ('Rang circuit', x'0102'), ('Vide', x'');"
                   "INSERT INTO FieldList_Orvo (TableName, FieldName, Language, PickList) VALUES "
                   "('WRK', 'CabMode', 'FR', 'wrk-cabmode'), ('WRK', 'CabModeCENELEC', 'FR', 'cenelec'),"
                   "('WRK', 'SchemaDC', 'FR', 'wrk-schemadc'), ('GEN', 'Schema', 'FR', 'gen-schema'),"
                   "('WRK', 'EspCabEnter', 'FR', 'buried'), ('CI', 'EspacemtCir', 'FR', 'in-air'),"
                   "('WRK', 'Selectivite', 'FR', 'sel'), ('WRK', 'ProtNeutreDisj', 'FR', 'neutre-fr'),"
                   "('WRK', 'ProtNeutreDisj', 'EN', 'neutre-en'), ('CI', 'ClasseConso', 'FR', 'from-list'),"
                   "('CI', 'RepCir', 'FR', 'repcir');");
        module.Folders.startupCFG = dir.path() + "/";
        // Sets the file's name without opening it; the picture test needs the connection closed at
        // its start.
        module.InitTranslateDataBase();
        module.FCurrentLanguageShort = QStringLiteral("FR");
    }
    // Asks for a list in French for a project with the given nature and buried values, the two
    // things on which the choice of some lists depends.
    QString load(int nature, int buried, const char* table, const char* field)
    {
        TChargeListeProject project{nature, buried};
        return module.ChargeListe(&project, QString::fromLatin1(table), QStringLiteral("FR"),
                                  QString::fromLatin1(field));
    }
    QTemporaryDir dir;
    TPrintModule1 module;
};

TEST_F(ChargeListeTest, ProjectDependentLists)
{
    module.OpenTranslateDataBase();
    // Nature 8 takes the general list of cable modes, while nature 1, or no project at all, takes
    // the CENELEC one. The field's name is matched in either letter case.
    EXPECT_EQ(load(8, 0, "CI", "CabMode"), QStringLiteral("wrk-cabmode"));
    EXPECT_EQ(load(1, 0, "CI", "cabmode"), QStringLiteral("cenelec"));
    EXPECT_EQ(module.ChargeListe(nullptr, "CI", "FR", "CabMode"), QStringLiteral("cenelec"));
    // Asked for under GEN, the list comes from the work lists for nature 8 and from GEN's own
    // Schema field for nature 2.
    EXPECT_EQ(load(8, 0, "GEN", "SchemaDC"), QStringLiteral("wrk-schemadc"));
    EXPECT_EQ(load(2, 0, "GEN", "SchemaDC"), QStringLiteral("gen-schema"));
    // The values 1 and 3 lead to the list for buried cables and 2 to the one for cables in air,
    // under whichever of the two field names it is asked for.
    EXPECT_EQ(load(0, 1, "CI", "EspacemtCir"), QStringLiteral("buried"));
    EXPECT_EQ(load(0, 3, "CI", "EspCabEnter"), QStringLiteral("buried"));
    EXPECT_EQ(load(0, 2, "CI", "EspacemtCir"), QStringLiteral("in-air"));
    // Found in the work lists although it was asked for under CI, whereas RepCir below is read
    // from CI itself.
    EXPECT_EQ(load(0, 0, "CI", "Selectivite"), QStringLiteral("sel"));
    EXPECT_EQ(load(0, 0, "CI", "RepCir"), QStringLiteral("repcir"));
    EXPECT_EQ(load(0, 0, "CI", "ProtNeutre"), QStringLiteral("neutre-fr"));
    // From here on the export language replaces the FR that load() passes, and the neutral's list
    // comes in English. ProtNeutre and PolProtS share that list.
    module.FLangueExport = QStringLiteral("EN");
    EXPECT_EQ(load(0, 0, "CI", "PolProtS"), QStringLiteral("neutre-en"));
    // This list has a French row alone, and its text is still found.
    EXPECT_EQ(load(0, 0, "CI", "ClasseConso"), QStringLiteral("from-list"));
    // Once the function is set, its answer takes the place of the stored list.
    module.ClassesConsoList = [] { return QStringLiteral("classes"); };
    EXPECT_EQ(load(0, 0, "CI", "ClasseConso"), QStringLiteral("classes"));
    module.CloseAll();
}

TEST_F(ChargeListeTest, PictureByNameLeavesTheConnectionAsFound)
{
    EXPECT_FALSE(module.TranslateDataBase.isOpen());
    // The closed connection is opened for the reading and closed again. The name matches in small
    // letters because its column is NOCASE.
    EXPECT_EQ(module.LoadMetafile("rang circuit"), QByteArray("\x01\x02", 2));
    EXPECT_FALSE(module.LoadMetafile("Inconnu").has_value());
    // An empty picture is answered like an unknown one, with no value.
    EXPECT_FALSE(module.LoadMetafile("Vide").has_value());
    EXPECT_FALSE(module.TranslateDataBase.isOpen());
    module.OpenTranslateDataBase();
    // A look-up that finds nothing must not close a connection that was already open before it.
    EXPECT_FALSE(module.LoadMetafile("Inconnu").has_value());
    EXPECT_TRUE(module.TranslateDataBase.isOpen());
    module.CloseAll();
}
