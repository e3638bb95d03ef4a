// The document models and dossiers of the program database: kinds and their
// tables, the lists' filters, reading a model with its columns, the dossier
// printed when a project names none, and the names of attached files.
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "print/documents/attached_files.h"
#include "print/documents/document_model.h"
#include "print/documents/logfont_blob.h"
#include "print/documents/model_documents.h"
#include "projectwindow/mdi_child.h"
#include "services/folders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// A writable copy of the shipped program database, read by the model loaders.
struct ProgramDatabase : ::testing::Test {
    // Each test gets its own directory and copy, removed with the fixture, so a test may delete or
    // rewrite rows without spoiling the next one.
    QTemporaryDir dir;
    QString file;
    // Collects plain messages and errors alike, the latter with the prefix "error: ". A test that
    // expects a silent read checks that this list is still empty at its end.
    QStringList logged;
    void SetUp() override
    {
        platform::test_support::app();
        file = dir.filePath(QStringLiteral("Pravelo.fbt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), file));
        // QFile::copy carries the source's permissions over, so a database staged read-only would
        // give a read-only copy and the inserts of exec would fail.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        SetDocumentModelDatabase(file);
        // Both hooks are global and capture the fixture, so TearDown has to clear them before the
        // fixture is destroyed; otherwise a later message would write into a dead list.
        DocModelLog = [this](const QString& m) { logged << m; };
        DocModelShowError = [this](const QString& m) { logged << QStringLiteral("error: ") + m; };
    }
    void TearDown() override
    {
        SetDocumentModelDatabase(QString());
        DocModelLog = nullptr;
        DocModelShowError = nullptr;
    }
    // Opens a connection of its own for each call and lets it go on return, so the loaders, which
    // open the file themselves, read what was just written.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        platform::SqlConnection c(file);
        c.open();
        c.execute(sql, values);
    }
    // A model of a stored type with one name and a table parameter row.
    void addModel(int id, int type, const QString& code, const QString& language, int typeNomenclature = 0)
    {
        exec(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                            "FolioName, Position, VerouOrvo) VALUES (?, 0, ?, ?, 0, '', ?, 0)"),
             {id, type, code, id});
        exec(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES (?, ?, 2, ?)"),
             {id, language, QStringLiteral("Essai %1").arg(id)});
        exec(QStringLiteral("INSERT INTO ParamTableur (IDDoc, TypeNomenclature) VALUES (?, ?)"), {id, typeNomenclature});
    }
};

// Stored types run without a gap from 0 to 32, while kind codes leave out 18, 19 and 20. Types 0
// to 16 are therefore shifted by 1 and types 17 to 32 by 4: 16 gives 17, 17 gives 21 and 32 gives
// 36. Both directions are checked, because the database holds one numbering and the models carry
// the other.
TEST(ModelKinds, TheKindCodeSkipsEighteenToTwenty)
{
    const int cases[][2] = {{0, 1}, {1, 2}, {3, 4}, {16, 17}, {17, 21}, {21, 25}, {27, 31}, {32, 36}};
    for (const auto& c : cases) {
        EXPECT_EQ(KindCodeOfModelType(c[0]), c[1]) << c[0];
        EXPECT_EQ(ModelTypeOfKindCode(c[1]), c[0]) << c[1];
    }
    // The skipped codes have no stored type, and the answer is -1 rather than a neighbouring type.
    for (int k = 18; k <= 20; ++k)
        EXPECT_EQ(ModelTypeOfKindCode(k), -1);
    for (int t = 0; t <= 32; ++t) {
        const int k = KindCodeOfModelType(t);
        EXPECT_TRUE(k < 18 || k > 20) << t;
    }
    // The names are indexed by stored type, 0 to 32, hence 33 entries; index 16 is kind code 17.
    EXPECT_EQ(ModelTypeNames().size(), 33);
    EXPECT_EQ(ModelTypeNames().at(16), QStringLiteral("Cheminements"));
}

TEST(ModelKinds, CategoriesNameTheirTables)
{
    // The first number is a kind code, the second the category that selects the tables. Kind 4
    // goes to category 0, which has both a parameter table and a field table; kind 9 goes to
    // category 1, which has parameters only; kind 1 has no category, so -1 must give two empty
    // names.
    struct {
        int kind, category;
        const char *params, *fields;
    } cases[] = {{4, 0, "ParamTableur", "ChampsTableur"}, {9, 1, "ParamUnifGen", ""}, {10, 6, "ParamUnifTab", ""},
                 {12, 2, "ParamFichier", ""},             {14, 4, "ParamPrix", "ChampsPrix"}, {1, -1, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ModelTypeToCategory(c.kind), c.category) << c.kind;
        // Declared inside the loop so that an expected empty name cannot be confused with a name
        // left by the case before.
        QString p, f;
        GetDocParamTables(c.category, p, f);
        EXPECT_EQ(p, QString::fromLatin1(c.params));
        EXPECT_EQ(f, QString::fromLatin1(c.fields));
    }
}

// Type 13 is hidden whatever the settings. Switching all four studies off adds 17, 28, 19, 30, 31
// and 32; switching off arc flash alone adds just 30 and 31, so the other four come from the
// remaining three settings. The comparison is on the text, so the order in the list counts too.
TEST(ModelLists, TheHiddenTypesFollowTheSettings)
{
    EXPECT_EQ(GetModelTypesList({}), QStringLiteral("13"));
    TModelListSettings off;
    off.SelectiviteVisible = off.CoordinationVisible = off.ArcFlashActif = off.PertesJouleActif = false;
    EXPECT_EQ(GetModelTypesList(off), QStringLiteral("13,17,28,19,30,31,32"));
    TModelListSettings arc;
    arc.ArcFlashActif = false;
    EXPECT_EQ(GetModelTypesList(arc), QStringLiteral("13,30,31"));
    EXPECT_EQ(GetDocModelTypes(nullptr), QStringLiteral("0,1,2"));
}

TEST_F(ProgramDatabase, TheShippedCircuitModelReadsItsColumnsAndTemplate)
{
    TModeleDoc model;
    // The language is a Windows language identifier: 1036 is French, 2057 British English and 1031
    // German. The first argument is the model's id, which for this model happens to equal its kind
    // code, 4.
    ASSERT_TRUE(LoadDocModelLang(4, 1036, model));
    EXPECT_EQ(model.IdxModel, 4);
    EXPECT_EQ(model.ModelType, 4);
    EXPECT_EQ(model.Signature, QStringLiteral("CI"));
    EXPECT_EQ(model.TitreDocument, QStringLiteral("Circuits"));
    EXPECT_EQ(model.NomFdFolio, QStringLiteral("A4_Paysage.inf"));
    EXPECT_FALSE(model.ModePortrait);
    EXPECT_EQ(model.Params.SeparateurTable, 2);
    ASSERT_EQ(model.ColumnCount(), 12);
    EXPECT_EQ(model.LstChp[1].GlobalName, QStringLiteral("RepCir"));
    // LstChp is counted from 1: twelve columns occupy entries 1 to 12, and entry 13 is expected to
    // be blank. A loop starting at 0 would miss the last column.
    for (int i = 1; i <= model.ColumnCount(); ++i) {
        EXPECT_EQ(model.LstChp[i].TableSig, QStringLiteral("CI"));
        // A number above 0 shows that the stored field name was matched to a known field of its
        // table.
        EXPECT_GT(model.LstChp[i].No, 0) << model.LstChp[i].GlobalName.toStdString();
    }
    // The circuit's state closes the row.
    EXPECT_EQ(model.LstChp[12].GlobalName, QStringLiteral("EtatCir"));
    EXPECT_TRUE(model.LstChp[13].GlobalName.isEmpty());
    // English names.
    TModeleDoc english;
    ASSERT_TRUE(LoadDocModelLang(3, 2057, english));
    EXPECT_EQ(english.TitreDocument, QStringLiteral("Supplies"));
    EXPECT_TRUE(logged.isEmpty()) << logged.join(QLatin1Char('\n')).toStdString();
}

// The program's row is read first and the project's row for the same dossier is laid over it,
// column by column. The title follows the same condition: it comes from the project's NameDoc only
// when the project has a settings row for the dossier asked for. Dossier 7 has none, so it keeps
// "Plan" although NameDoc holds a French title for model 60.
TEST_F(ProgramDatabase, AProjectsOwnFileSettingsReplaceTheProgramsAndTitleTheDocument)
{
    // An external-file model (stored type 11, kind 12) with the program's settings.
    exec(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                        "FolioName, Position, VerouOrvo) VALUES (60, 0, 11, '', 0, '', 60, 0)"));
    exec(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES (60, 'FRA', 2, 'Plan')"));
    // The folder and the name are stored apart and joined by the read, giving "/prog/plan.pdf".
    exec(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, CheminFic, NomFic, Scale, NomGenerique, Extension) "
                        "VALUES (0, 60, '/prog', 'plan.pdf', 50, '', '')"));
    // The project's configuration database: its table holds fewer columns.
    platform::SqlConnection cfg(dir.filePath(QStringLiteral("afrcfg.cfg")));
    // The file does not exist yet, so opening it has to create it.
    cfg.setCreateIfMissing(true);
    cfg.open();
    // CheminFic, NomFic and Scale are absent on purpose: a project table of this shape must not
    // fail the read, and must leave those three values as the program's row set them.
    cfg.execute(QStringLiteral("CREATE TABLE ParamFichier (IDDossier INTEGER NOT NULL, IDDoc INTEGER NOT NULL, "
                               "AllwaysImpPgFichier BIT, NomGenerique TEXT(255), Extension TEXT(10))"));
    cfg.execute(QStringLiteral("CREATE TABLE NameDoc (IDDoc INTEGER NOT NULL, Langue TEXT(3) NOT NULL, "
                               "DisplayLabel TEXT(50))"));
    cfg.execute(QStringLiteral("INSERT INTO ParamFichier VALUES (0, 60, 1, '[proj]_plan', '.pdf'), (4, 60, 0, 'b', '.dxf')"));
    cfg.execute(QStringLiteral("INSERT INTO NameDoc VALUES (60, 'FRA', 'Plan du projet'), (60, 'ENG', 'Project plan')"));
    TMDIChild child;
    // The child only borrows the connection, which lives on the test's stack; the pointer is
    // cleared again at the end, before either object is destroyed.
    child.DB_CFG = &cfg;
    const struct {
        const char* what;
        const TProjectDocument* doc;
        bool programOnly;
        int dossier;
        const char* generic;
        bool always;
        const char* title;
    } cases[] = {
        {"the project's row", &child, false, 0, "[proj]_plan", true, "Plan du projet"},
        {"the dossier's copy", &child, false, 4, "b", false, "Plan du projet"},
        {"no row for that dossier", &child, false, 7, "", false, "Plan"},
        {"the program's alone", &child, true, 0, "", false, "Plan"},
        {"no project", nullptr, false, 0, "", false, "Plan"},
    };
    for (const auto& c : cases) {
        // A fresh model for each case, so no value can survive from the case before and pass for
        // one that was read.
        TModeleDoc model;
        ReadDocumentModel(c.doc, 60, QStringLiteral("FRA"), c.programOnly, c.dossier, model);
        EXPECT_EQ(model.IdxModel, 60) << c.what;
        EXPECT_EQ(model.NomGenerique, QString::fromLatin1(c.generic)) << c.what;
        EXPECT_EQ(model.AllwaysImpPg, c.always) << c.what;
        EXPECT_EQ(model.TitreDocument, QString::fromUtf8(c.title)) << c.what;
        // What the project's table does not hold stays the program's (its row is the model's own, dossier 0).
        EXPECT_EQ(model.Fichier, c.dossier == 0 ? QStringLiteral("/prog/plan.pdf") : QString()) << c.what;
        // The program's only row is for dossier 0. For dossier 4 the project's row has no Scale
        // column and the program has no row, so the value stays 0 instead of 50.
        EXPECT_EQ(model.Scale, c.dossier == 0 ? 50 : 0) << c.what;
    }
    // A project without the titles table keeps the model's title.
    cfg.execute(QStringLiteral("DROP TABLE NameDoc"));
    TModeleDoc model;
    // The settings and the titles are read independently: without NameDoc the pattern still comes
    // from the project, the title falls back to the model's name, and the missing table is not
    // logged.
    ReadDocumentModel(&child, 60, QStringLiteral("FRA"), false, 0, model);
    EXPECT_EQ(model.NomGenerique, QStringLiteral("[proj]_plan"));
    EXPECT_EQ(model.TitreDocument, QStringLiteral("Plan"));
    child.DB_CFG = nullptr;
    EXPECT_TRUE(logged.isEmpty()) << logged.join(QLatin1Char('\n')).toStdString();
}

// A dossier number that is not in the table, whether 0 or 77, is replaced by the dossier with the
// lowest Position. DossierModelIds makes the same replacement, so it can be asked for dossier 0
// directly.
TEST_F(ProgramDatabase, ADossierThatDoesNotExistPrintsTheFirstByPosition)
{
    EXPECT_EQ(DossierToPrint(0), 1);
    EXPECT_EQ(DossierToPrint(77), 1);
    // The power balance (12) follows the boards (5).
    EXPECT_EQ(DossierModelIds(0), QVector<int>({1, 2, 3, 5, 12, 4, 23, 20, 21, 22, 10, 11}));
    EXPECT_EQ(DossierName(1, QStringLiteral("FRA")), QStringLiteral("Dossier d'étude"));
    // A second dossier placed first is the one printed.
    exec(QStringLiteral("INSERT INTO Dossiers (ID, ACDCDoc, Position, VerouOrvo) VALUES (2, 0, 0, 0)"));
    // The rows are inserted against their positions, model 4 at 2 and model 1 at 1, so the
    // expected order 1, 4 proves that Position decides and not the order of insertion.
    exec(QStringLiteral("INSERT INTO ElemDossier (ID, IDDoc, Position) VALUES (2, 4, 2), (2, 1, 1)"));
    EXPECT_EQ(DossierToPrint(0), 2);
    EXPECT_EQ(DossierModelIds(0), QVector<int>({1, 4}));
    // Dossier 1 exists, so naming it still gives its own models although dossier 2 now comes
    // first.
    EXPECT_EQ(DossierModelIds(1), QVector<int>({1, 2, 3, 5, 12, 4, 23, 20, 21, 22, 10, 11}));
}

TEST_F(ProgramDatabase, ASpecialModelIsTheFirstOfItsKind)
{
    TModeleDoc cover;
    ASSERT_TRUE(LoadSpecialDocModel(1, 1036, cover));
    EXPECT_EQ(cover.IdxModel, 1);
    EXPECT_EQ(cover.NomFdFolio, QStringLiteral("A4_PageDeGarde.inf"));
    TModeleDoc list;
    ASSERT_TRUE(LoadSpecialDocModel(2, 1036, list));
    EXPECT_EQ(list.ModelType, 2);
    TModeleDoc none;
    // Kind code 19 lies in the gap left by 18 to 20, so no stored type can lead to it. The search
    // fails and leaves the id at -1, the mark of a model that was not found.
    EXPECT_FALSE(LoadSpecialDocModel(19, 1036, none));
    EXPECT_EQ(none.IdxModel, -1);
}

// The name is looked up under the three-letter code and then under the two-letter one: for 2057
// "ENG" finds nothing and "EN" does.
TEST_F(ProgramDatabase, ANameInTheTwoLetterCodeIsFoundOnTheSecondTry)
{
    addModel(50, 3, QStringLiteral("CI"), QStringLiteral("EN"));
    TModeleDoc model;
    EXPECT_TRUE(LoadDocModelLang(50, 2057, model));
    EXPECT_EQ(model.IdxModel, 50);
    // The same variable already holds model 50 from the successful read. A failed read must reset
    // its id to -1, or a caller would go on using the previous model.
    EXPECT_FALSE(LoadDocModelLang(50, 1036, model));
    EXPECT_EQ(model.IdxModel, -1);
}

TEST_F(ProgramDatabase, ALanguageTheModelsHaveNoNamesInReadsTheProgramsNames)
{
    // The fallback is a global function asked for a three-letter language code. TearDown does not
    // touch it, so the test puts a French one back itself before it ends.
    DocModelFallbackLanguage = [] { return QStringLiteral("FRA"); };
    TModeleDoc model;
    // German: no name in DEU nor DE, the French one.
    ASSERT_TRUE(LoadDocModelLang(4, 1031, model));
    EXPECT_EQ(model.TitreDocument, QStringLiteral("Circuits"));
    ASSERT_TRUE(LoadDocModelLang(1, 1031, model));
    EXPECT_EQ(model.TitreDocument, QStringLiteral("Page de garde"));
    // Without a fallback, none.
    DocModelFallbackLanguage = nullptr;
    // The database is unchanged since the successful read, so the failure comes from the missing
    // fallback alone.
    EXPECT_FALSE(LoadDocModelLang(1, 1031, model));
    DocModelFallbackLanguage = [] { return QStringLiteral("FRA"); };
}

// CodeTabAssoc holds one signature for each bill of materials type, and TypeNomenclature picks one
// by an index counted from 0. Index 3 in "NC,NP,NK,NR,..." is NR. The list has eight entries, 0 to
// 7, so index 8 is past its end and gives an empty signature, yet the model still loads.
TEST_F(ProgramDatabase, ABillOfMaterialsTakesTheEntryOfItsKindFromTheCommaList)
{
    const QString list = QStringLiteral("NC,NP,NK,NR,NN,NC,NA,NC");
    addModel(60, 12, list, QStringLiteral("FRA"), 3);
    addModel(61, 12, list, QStringLiteral("FRA"), 8);
    TModeleDoc model;
    ASSERT_TRUE(LoadDocModelLang(60, 1036, model));
    EXPECT_EQ(model.ModelType, 13);
    EXPECT_EQ(model.Signature, QStringLiteral("NR"));
    ASSERT_TRUE(LoadDocModelLang(61, 1036, model));
    EXPECT_TRUE(model.Signature.isEmpty());
}

// The table signature belongs to each column, not to the model as a whole: RepereProt is read from
// CONF although the model is tied to CI, and the columns before and after it stay with CI.
TEST_F(ProgramDatabase, AComplianceColumnOfACircuitTableReadsTheComplianceRecord)
{
    addModel(70, 3, QStringLiteral("CI"), QStringLiteral("FRA"));
    exec(QStringLiteral("INSERT INTO ChampsTableur (IDDoc, GlobalFieldName, ColWidth) VALUES "
                        "(70, 'RepCir', NULL), (70, 'RepereProt', 12), (70, 'Longueur', 0)"));
    TModeleDoc model;
    ASSERT_TRUE(LoadDocModelLang(70, 1036, model));
    ASSERT_EQ(model.ColumnCount(), 3);
    EXPECT_EQ(model.LstChp[1].TableSig, QStringLiteral("CI"));
    // A NULL width reads as 0, the same value as a width stored as 0.
    EXPECT_EQ(model.LstChp[1].WidthCol, 0);
    EXPECT_EQ(model.LstChp[2].TableSig, QStringLiteral("CONF"));
    EXPECT_GT(model.LstChp[2].No, 0);
    EXPECT_EQ(model.LstChp[2].WidthCol, 12);
    EXPECT_EQ(model.LstChp[3].TableSig, QStringLiteral("CI"));
}

TEST_F(ProgramDatabase, AFieldListLongerThanAModelHoldsIsCutAndLogged)
{
    addModel(80, 3, QStringLiteral("CI"), QStringLiteral("FRA"));
    {
        platform::SqlConnection c(file);
        c.open();
        // One transaction for the 300 inserts spares a commit for each row. The enclosing block
        // closes the connection before the model is loaded.
        c.beginTransaction();
        for (int i = 0; i < 300; ++i)
            c.execute(QStringLiteral("INSERT INTO ChampsTableur (IDDoc, GlobalFieldName, ColWidth) VALUES (80, ?, 0)"),
                      {i % 2 ? QStringLiteral("RepCir") : QStringLiteral("Longueur")});
        c.commit();
    }
    TModeleDoc model;
    ASSERT_TRUE(LoadDocModelLang(80, 1036, model));
    EXPECT_EQ(model.ColumnCount(), kMaxChamps);
    // Even values of i insert Longueur and odd ones RepCir, so column n, which comes from i = n -
    // 1, is Longueur when n is odd. The expected name therefore depends on kMaxChamps being odd;
    // with an even limit the last column kept would be RepCir.
    EXPECT_EQ(model.LstChp[kMaxChamps].GlobalName, QStringLiteral("Longueur"));
    // One message for the whole list, giving the number of fields found, not one for each field
    // dropped.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("300"))) << logged[0].toStdString();
}

// The second argument is a category, not a kind: 1 stands for ParamUnifGen and 0 for ParamTableur.
// Model 90 has a row in both tables, which shows that clearing one category leaves the other, and
// model 91 shows that only the given id is deleted.
TEST_F(ProgramDatabase, DeletingTheSettingsOfACategoryTouchesOnlyItsTables)
{
    exec(QStringLiteral("INSERT INTO ParamUnifGen (IDDoc, UnifType) VALUES (90, 1), (91, 2)"));
    exec(QStringLiteral("INSERT INTO ParamTableur (IDDoc) VALUES (90)"));
    platform::SqlConnection c(file);
    c.open();
    EXPECT_TRUE(DeleteDocElements(c, 1, 90));
    EXPECT_EQ(c.select(QStringLiteral("SELECT IDDoc FROM ParamUnifGen WHERE IDDoc IN (90, 91)")).rowCount(), 1);
    EXPECT_EQ(c.select(QStringLiteral("SELECT IDDoc FROM ParamTableur WHERE IDDoc=90")).rowCount(), 1);
    EXPECT_TRUE(DeleteDocElements(c, 0, 90));
    EXPECT_EQ(c.select(QStringLiteral("SELECT IDDoc FROM ParamTableur WHERE IDDoc=90")).rowCount(), 0);
    // A category without tables deletes nothing.
    EXPECT_TRUE(DeleteDocElements(c, 7, 90));
}

// A path that does not exist is an ordinary case, not an error: the loaders answer false or an
// empty list and neither hook is called.
TEST_F(ProgramDatabase, AMissingDatabaseFindsNothingAndSaysNothing)
{
    SetDocumentModelDatabase(dir.filePath(QStringLiteral("absent.fbt")));
    TModeleDoc model;
    EXPECT_FALSE(LoadDocModelLang(4, 1036, model));
    EXPECT_EQ(model.IdxModel, -1);
    EXPECT_TRUE(DossierModelIds(0).isEmpty());
    EXPECT_TRUE(logged.isEmpty());
}

// One row of the pattern table: the inputs of ExpandFileNamePattern and the path it must return.
// The model's name is not here because each case uses "Note".
struct PatternCase {
    const char *pattern, *extension, *project, *dist, *result;
};

// Markers are recognised in any letter case. A pattern without a folder is placed in the project's
// folder, while one that starts with a drive or a network share keeps its own. [Proj] is the
// project's file name without folder and extension, so "C:\Aff\Usine.afr" gives Usine. A project
// without a folder gives a bare name, and an empty pattern gives an empty result, not just the
// extension.
TEST(AttachedFiles, PatternsNameTheFileOfEachProjectAndDistribution)
{
    const PatternCase cases[] = {
        {"[proj]_[Dist]", ".pdf", "C:\\Aff\\Usine.afr", "TGBT", "C:\\Aff\\Usine_TGBT.pdf"},
        {"[Proj]_[DIST]", ".pdf", "/home/a/Usine.afr", "TD1", "/home/a/Usine_TD1.pdf"},
        {"D:\\plans\\[Proj]", ".dxf", "C:\\Aff\\Usine.afr", "", "D:\\plans\\Usine.dxf"},
        {"\\\\srv\\[Proj]", ".txt", "C:\\Aff\\Usine.afr", "", "\\\\srv\\Usine.txt"},
        {"[Proj]_[Mdl]", ".rtf", "Nouveau.afr", "", "Nouveau_Note.rtf"},
        {"", ".pdf", "C:\\Aff\\Usine.afr", "TGBT", ""},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(ExpandFileNamePattern(QString::fromLatin1(c.pattern), QString::fromLatin1(c.extension),
                                        QString::fromLatin1(c.project), QStringLiteral("Note"),
                                        QString::fromLatin1(c.dist)),
                  QString::fromLatin1(c.result))
            << c.pattern;
    // The reverse step puts markers back in place of the parts it recognises: Usine is the
    // project's base name and TGBT the distribution, so "Usine_TGBT" becomes "[Proj]_[Dist]" and
    // the extension is appended.
    EXPECT_EQ(CollapseFileNamePattern(QStringLiteral("Usine_TGBT"), QStringLiteral(".pdf"),
                                      QStringLiteral("C:\\Aff\\Usine.afr"), QString(), QStringLiteral("TGBT")),
              QStringLiteral("[Proj]_[Dist].pdf"));
}

// The return value tells how the file was settled: 0 for nothing to print, 1 for a fixed file, 2
// for the page that is always printed, 3 for a name built from a pattern. The last argument is set
// by the call, to 1 for the always printed page and to 2 for the .pdf pattern.
TEST(AttachedFiles, AFileModelWithoutPatternOrFileAnswersByItsAlwaysPrintedPage)
{
    TModeleDoc model;
    // Starts at a value that none of the checks expects, so a later match proves the call wrote
    // it.
    uint8_t kind = 9;
    EXPECT_EQ(ResolveAttachedFile(QStringLiteral("/a/b.afr"), model, QString(), kind), 0);
    model.AllwaysImpPg = true;
    EXPECT_EQ(ResolveAttachedFile(QStringLiteral("/a/b.afr"), model, QString(), kind), 2);
    EXPECT_EQ(kind, 1);
    // A fixed file wins over the patterns.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("plan.pdf")));
    // An empty file is enough here; only its name is compared, never its content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TModeleDoc fixed;
    fixed.DefiniAfr = true;
    fixed.Fichier = dir.filePath(QStringLiteral("plan.pdf"));
    fixed.NomGenerique = QStringLiteral("[Proj]");
    EXPECT_EQ(ResolveAttachedFile(QStringLiteral("/a/b.afr"), fixed, QString(), kind), 1);
    EXPECT_EQ(fixed.Fichier, dir.filePath(QStringLiteral("plan.pdf")));
    // A pattern: the name is built, whether or not the file is there.
    TModeleDoc generic;
    generic.NomGenerique = QStringLiteral("[Proj]_[Dist]");
    generic.Extension = QStringLiteral(".pdf");
    EXPECT_EQ(ResolveAttachedFile(QStringLiteral("/a/Usine.afr"), generic, QStringLiteral("TGBT"), kind), 3);
    // The built name is written back into the model, so Fichier is both an input, for a fixed
    // file, and an output, for a pattern.
    EXPECT_EQ(generic.Fichier, QStringLiteral("/a/Usine_TGBT.pdf"));
    EXPECT_EQ(kind, 2);
}

} // namespace

namespace {

// The blob is a fixed-size record, so its length is checked first and the face name second: a blob
// of the right size filled with zeros has no name and is refused as well.
TEST(LogFontBlobs, AFontGoesThroughItsBlobAndAShortOrNamelessBlobIsNone)
{
    platform::TLogFont f;
    f.Height = -16;
    f.Weight = 700;
    f.Italic = 1;
    f.FaceName = QStringLiteral("Liberation Sans");
    const QByteArray blob = LogFontToBlob(f);
    ASSERT_EQ(blob.size(), kLogFontBytes);
    const auto back = LogFontFromBlob(blob);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, f);
    // A negative height is the character height in pixels. At 96 pixels to the inch, 16 pixels
    // make 16 * 72 / 96 = 12 points.
    EXPECT_DOUBLE_EQ(LogFontPoints(*back), 12.0);
    // One byte short of the 92 bytes of a Windows LOGFONTW record.
    EXPECT_FALSE(LogFontFromBlob(blob.left(91)));
    EXPECT_FALSE(LogFontFromBlob(QByteArray(kLogFontBytes, '\0')));
    // A face of 32 units without its zero stops at the blob's end.
    f.FaceName = QString(40, QLatin1Char('A'));
    // The face field holds 32 UTF-16 units and the last is needed for the closing zero, so a name
    // of 40 letters comes back as 31.
    EXPECT_EQ(LogFontFromBlob(LogFontToBlob(f))->FaceName, QString(31, QLatin1Char('A')));
}

// The name, size and weight come out of the blobs, the colours out of their own columns. Heights
// -16 and -12 give 12 and 9 points, and weight 700 reads as bold.
TEST_F(ProgramDatabase, ATableModelPrintsInItsStoredFontsAndAnUnreadableOneInTheDefault)
{
    platform::TLogFont header;
    header.Height = -16;
    header.Weight = 700;
    header.FaceName = QStringLiteral("Liberation Serif");
    platform::TLogFont cells;
    cells.Height = -12;
    cells.FaceName = QStringLiteral("Liberation Mono");
    exec(QStringLiteral("UPDATE ParamTableur SET FontHeader=?, FontCells=?, FontHeaderColor=255, FontCellsColor=128 "
                        "WHERE IDDoc=4"),
         {LogFontToBlob(header), LogFontToBlob(cells)});
    TModeleDoc model;
    ASSERT_TRUE(LoadDocModelLang(4, 1036, model));
    EXPECT_EQ(model.Params.FontHeaderName, QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(model.Params.FontHeaderSize, 12.0);
    EXPECT_TRUE(model.Params.FontHeaderBold);
    EXPECT_EQ(model.Params.FontHeaderColor, 255u);
    EXPECT_EQ(model.Params.FontCellsName, QStringLiteral("Liberation Mono"));
    EXPECT_DOUBLE_EQ(model.Params.FontCellsSize, 9.0);
    EXPECT_FALSE(model.Params.FontCellsBold);
    // A damaged header blob: the default font, and no header colour; the cells keep theirs.
    exec(QStringLiteral("UPDATE ParamTableur SET FontHeader=? WHERE IDDoc=4"), {QByteArray(10, '\x01')});
    // The model is reused on purpose: the read has to succeed and also clear the header font and
    // colour left by the first one. The row still stores 255 as header colour, but the colour is
    // dropped together with the unreadable font. Header and cells are judged separately.
    ASSERT_TRUE(LoadDocModelLang(4, 1036, model));
    EXPECT_TRUE(model.Params.FontHeaderName.isEmpty());
    EXPECT_EQ(model.Params.FontHeaderColor, 0u);
    EXPECT_EQ(model.Params.FontCellsColor, 128u);
    EXPECT_EQ(model.Params.FontCellsName, QStringLiteral("Liberation Mono"));
}

} // namespace

namespace {

TEST_F(ProgramDatabase, TheBoardDiagramModelsOfTemplatesWithASourceTableAreLeftOutWhenAsked)
{
    // Three board-diagram models (kind 8, stored type 7): the first two on
    // templates that declare a source table ("1", then "o"), the third not.
    QTemporaryDir folios;
    // Writes a small template into the temporary folder. An empty value leaves the #TABSRC line
    // out altogether, which is how a template without a source table looks.
    const auto folio = [&](const char* name, const char* value) {
        QFile f(folios.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[GENERAL]\n#VERSION=4\n") + (*value ? QByteArray("#TABSRC=") + value + "\n" : ""));
    };
    folio("src1.inf", "1");
    folio("srco.inf", "o");
    folio("plain.inf", "");
    const QString before = Folders().RepFolios();
    // The template folder is shared by the whole program, so the previous one is kept and put back
    // at the end.
    Folders().SetRepFolios(folios.path() + QLatin1Char('/'));
    // Only these three models of the kind (the program ships its circuit sheets as one).
    exec(QStringLiteral("DELETE FROM Document WHERE ModelType=7"), {});
    int position = 100;
    for (const auto& [id, template_] : {std::pair{61, "src1.inf"}, std::pair{62, "srco.inf"}, std::pair{63, "plain.inf"}}) {
        exec(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                            "FolioName, Position, VerouOrvo) VALUES (?, 0, 7, '', 1, ?, ?, 0)"),
             {id, QString::fromLatin1(template_), position++});
        exec(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES (?, 'FRA', 2, ?)"),
             {id, QStringLiteral("Schéma %1").arg(id)});
    }
    EXPECT_TRUE(FolioDeclaresSourceTable(QStringLiteral("src1.inf")));
    EXPECT_TRUE(FolioDeclaresSourceTable(QStringLiteral("srco.inf")));
    EXPECT_FALSE(FolioDeclaresSourceTable(QStringLiteral("plain.inf")));
    // A template that cannot be found counts as declaring no source table, so its model is not
    // filtered out.
    EXPECT_FALSE(FolioDeclaresSourceTable(QStringLiteral("missing.inf")));

    TModeleDoc model;
    ASSERT_TRUE(FindDocModelOfType(nullptr, true, 8, model, false, QStringLiteral("FRA")));
    EXPECT_EQ(model.NomDoc, QStringLiteral("Schéma 61"));
    // With the flag set, models 61 and 62 are skipped because both "1" and "o" declare a source
    // table, and the search goes on to 63 instead of giving up at the first model of the kind.
    ASSERT_TRUE(FindDocModelOfType(nullptr, true, 8, model, true, QStringLiteral("FRA")));
    EXPECT_EQ(model.NomDoc, QStringLiteral("Schéma 63"));
    const QVector<TModeleDoc> all = GetListModelesDoc(nullptr, true, 8, false, QStringLiteral("FRA"));
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].NomDoc, QStringLiteral("Schéma 62"));
    const QVector<TModeleDoc> plain = GetListModelesDoc(nullptr, true, 8, true, QStringLiteral("FRA"));
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain[0].NomDoc, QStringLiteral("Schéma 63"));
    // A kind without models: nothing.
    EXPECT_FALSE(FindDocModelOfType(nullptr, true, 30, model, false, QStringLiteral("FRA")));
    // Kind 30 is a valid code with no model in the database, so the single search gives false and
    // the list is empty.
    EXPECT_TRUE(GetListModelesDoc(nullptr, true, 30, false, QStringLiteral("FRA")).isEmpty());
    Folders().SetRepFolios(before);
}

} // namespace

namespace {

TEST_F(ProgramDatabase, ColumnWidthsAreRewrittenOnlyWhereTheyChangedAndNoRowIsAdded)
{
    // A NULL width is prepared so that a column never given a width can be told apart from one
    // stored as 0.
    exec(QStringLiteral("UPDATE ChampsTableur SET ColWidth=NULL WHERE IDDoc=4 AND GlobalFieldName='Pose'"));
    // Reads the stored width over a new connection and gives -1 for NULL, which no stored width in
    // this test uses.
    const auto width = [this](const char* field) {
        platform::SqlConnection c(file);
        c.open();
        platform::SqlRecordset rs = c.select(
            QStringLiteral("SELECT ColWidth FROM ChampsTableur WHERE IDDoc=4 AND GlobalFieldName=?"),
            {QString::fromLatin1(field)});
        return rs.isNull(QStringLiteral("ColWidth")) ? -1 : rs.value(QStringLiteral("ColWidth")).toInt();
    };
    // Counts the rows of the whole table, not just this model's, so a row added under any id would
    // show.
    const auto rows = [this] {
        platform::SqlConnection c(file);
        c.open();
        return c.select(QStringLiteral("SELECT COUNT(*) AS N FROM ChampsTableur")).value(QStringLiteral("N")).toInt();
    };
    const int before = rows();
    // The kind code of the circuits' model is 4.
    ASSERT_TRUE(StoreColumnWidths(4, 4,
                                  {{QStringLiteral("repcir"), 600, true},      // forced, changed
                                   {QStringLiteral("zDesiCir"), 1450, true},   // forced, same
                                   {QStringLiteral("Cable"), 900, false},      // automatic: 0
                                   {QStringLiteral("Pose"), 300, false},       // NULL: rewritten
                                   {QStringLiteral("Inconnu"), 500, true}}));  // no row: none added
    // Field names match without regard to case: the width was given for "repcir" and the row is
    // RepCir.
    EXPECT_EQ(width("RepCir"), 600);
    EXPECT_EQ(width("zDesiCir"), 1450);
    // The flag marks a width set by hand. Without it the measured 900 is discarded and 0 is
    // stored, the value for an automatic width.
    EXPECT_EQ(width("Cable"), 0);
    EXPECT_EQ(width("Pose"), 0);
    // IBC was not in the list passed, so its stored width must stay as it was.
    EXPECT_EQ(width("IBC"), 600);
    EXPECT_EQ(rows(), before);
    // A model without stored columns, or a kind without field table: nothing.
    EXPECT_TRUE(StoreColumnWidths(999, 4, {{QStringLiteral("RepCir"), 100, true}}));
    // Kind 1 has no category and so no field table to write to, which is a refusal. An unknown
    // model of kind 4 has a table but no rows, which counts as success with nothing to do.
    EXPECT_FALSE(StoreColumnWidths(4, 1, {{QStringLiteral("RepCir"), 100, true}}));
    EXPECT_EQ(width("RepCir"), 600);
}

} // namespace

namespace {

// The models a circuit prints from its sheet, chosen from the shipped database.
TEST_F(ProgramDatabase, TheCircuitSheetModelIsTheFirstPrintingOneCircuitAFolio)
{
    const QString folios = Folders().RepFolios();
    // The choice depends on what each model's template says, so the shipped templates have to be
    // reachable before the search runs.
    Folders().SetRepFolios(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/"));
    // A model of the same kind before it whose template prints several circuits a folio.
    exec(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, FolioName, "
                        "Position, VerouOrvo) VALUES (70, 0, 7, 'CI', 0, 'A4_Portrait.inf', 0, 0)"));
    exec(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES "
                        "(70, 'FRA', 2, 'Plusieurs circuits')"));
    QStringList errors;
    // The result goes into a shared set read through CircuitPrintModels. Model 70 has Position 0
    // and so comes first, but its template holds several circuits, and the search must pass on to
    // model 23.
    InitModelDocsForCir(errors);
    Folders().SetRepFolios(folios);
    const TCircuitPrintModels& m = CircuitPrintModels();
    EXPECT_EQ(m.ImpEcran.IdxModel, 23);
    EXPECT_EQ(m.ImpEcran.TitreDocument, QStringLiteral("Fiches circuits"));
    EXPECT_EQ(m.Conformite.IdxModel, -1) << "no compliance model shipped";
    EXPECT_EQ(m.AFS_List.IdxModel, -1) << "the arc-flash study is not active";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// Source models chosen from templates written for the test: each model's
// template carries its side and current.
struct SourceModels : ProgramDatabase {
    QTemporaryDir folios;
    QString savedFolios;
    // The base has to be set up first: addSourceModel needs the copied database as well as the
    // template folder.
    void SetUp() override
    {
        ProgramDatabase::SetUp();
        savedFolios = Folders().RepFolios();
        Folders().SetRepFolios(folios.path() + QLatin1Char('/'));
    }
    // Restoring the folder here and not in the test bodies makes it happen even when an ASSERT
    // ends a test early.
    void TearDown() override
    {
        Folders().SetRepFolios(savedFolios);
        ProgramDatabase::TearDown();
    }
    // A model of a kind code whose template holds `general` in its section GENERAL.
    void addSourceModel(int id, int kind, const QString& general)
    {
        const QString name = QStringLiteral("Source%1.inf").arg(id);
        QFile f(folios.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[GENERAL]\n#VERSION=4\n%1\n[FRA]\n#TITLE=Essai\n").arg(general).toUtf8());
        // Closing flushes the text to disk before anything reads the template.
        f.close();
        exec(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                            "FolioName, Position, VerouOrvo) VALUES (?, 0, ?, 'SO', 0, ?, ?, 0)"),
             {id, ModelTypeOfKindCode(kind), name, id});
        exec(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES (?, 'FRA', 2, ?)"),
             {id, QStringLiteral("Source %1").arg(id)});
    }
};

// The kinds follow different rules. Among sheets of kind 8 the first match stays, so 81 holds
// against 82; among compliance pages of kind 33 a later match replaces an earlier one, so 88 wins
// over 87. Letter case is ignored for kinds 8 and 32 but not for 33, where "s" in model 89 is
// passed over and 90 is taken. No template gives DC backup, so that field stays at -1.
TEST_F(SourceModels, EachSideAndCurrentTakesItsFirstSheetAndTheHighVoltagePagesTheirLast)
{
    struct {
        int id, kind;
        const char* general;
    } const models[] = {
        {81, 8, "#TYPESRC=N\n#ACDCTYPE=1"},  // AC normal
        {82, 8, "#TYPESRC=N\n#ACDCTYPE=1"},  // a second one: the first stays
        {83, 8, "#TYPESRC=secours\n#ACDCTYPE=1"}, // AC backup, by its first letter
        {84, 8, "#TYPESRC=n\n#ACDCTYPE=2"},  // DC normal, either case
        {85, 8, "#TYPESRC=S\n#ACDCTYPE=x"},  // not a current: passed over
        {86, 8, "#TYPESRC=S"},               // no current: passed over
        {87, 33, "#TYPESRC=N"},
        {88, 33, "#TYPESRC=N"},              // replaces the first
        {89, 33, "#TYPESRC=s"},              // compliance sides are written exactly
        {90, 33, "#TYPESRC=S"},
        {91, 32, "#TYPESRC=n"},              // selectivity sides in either case
        {92, 32, "#TYPESRC=s"},
    };
    for (const auto& m : models)
        addSourceModel(m.id, m.kind, QString::fromLatin1(m.general));
    QStringList errors;
    InitModelDocsForSource(errors);
    const TSourcePrintModels& s = SourcePrintModels();
    const std::pair<const TModeleDoc*, int> expected[] = {
        {&s.SourceN, 81},       {&s.SourceS, 83},        {&s.Source_DCN, 84},     {&s.Source_DCS, -1},
        {&s.ConformiteHTN, 88}, {&s.ConformiteHTS, 90},  {&s.SelectiviteHTN, 91}, {&s.SelectiviteHTS, 92},
    };
    // The fields are compared through pointers, so a failure can name only the position in the
    // table above.
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(expected[i].first->IdxModel, expected[i].second) << "field " << i;
    EXPECT_EQ(s.SourceS.NomFdFolio, QStringLiteral("Source83.inf"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SourceModels, AnUnreadableTemplateIsToldAndPassedOverAndARerunClearsWhatIsGone)
{
    addSourceModel(81, 8, "#TYPESRC=N\n#ACDCTYPE=1");
    addSourceModel(82, 8, "#TYPESRC=S\n#ACDCTYPE=1");
    QStringList errors;
    InitModelDocsForSource(errors);
    ASSERT_EQ(SourcePrintModels().SourceN.IdxModel, 81);
    // The first template now stops before its parameters; the second is still read.
    QFile f(folios.filePath(QStringLiteral("Source81.inf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BEGIN\nDRAWMETAFILE 0,0\nEND\n[GENERAL]\n#VERSION=4\n#TYPESRC=N\n#ACDCTYPE=1\n");
    f.close();
    errors.clear();
    InitModelDocsForSource(errors);
    // The first run had put model 81 here. Since its template no longer reads, the field must go
    // back to -1 instead of keeping the old choice.
    EXPECT_EQ(SourcePrintModels().SourceN.IdxModel, -1);
    EXPECT_EQ(SourcePrintModels().SourceS.IdxModel, 82);
    ASSERT_EQ(errors.size(), 1);
    // The message carries the model's displayed name, "Source 81", not the template's file name.
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("ImportFromFile Source 81; "))) << errors[0].toStdString();
    // Without the program database every model is cleared.
    SetDocumentModelDatabase(dir.filePath(QStringLiteral("absent.fbt")));
    InitModelDocsForSource(errors);
    // SourceS is the field to look at, because the previous run left it filled with 82 while
    // SourceN was already empty.
    EXPECT_EQ(SourcePrintModels().SourceS.IdxModel, -1);
}

} // namespace

namespace {

// What a read gives of a model, for comparing two reads.
QStringList described(const QVector<TModeleDoc>& models)
{
    QStringList out;
    for (const TModeleDoc& m : models)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                   .arg(m.IdxModel)
                   .arg(m.NomDoc, m.NomFdFolio, m.Signature, m.TitreDocument)
                   .arg(m.ModelType)
                   .arg(m.ColumnCount())
                   .arg(m.ModePortrait);
    return out;
}

TEST_F(ProgramDatabase, ReadsInAScopeShareOneConnectionAndAnswerAsReadsAlone)
{
    const QString fra = QStringLiteral("FRA");
    // The reference is read before any scope exists; the reads inside a scope must give exactly
    // the same lines.
    const QStringList alone = described(GetListModelesDoc(nullptr, true, 8, false, fra));
    ASSERT_EQ(alone.size(), 5);
    TModeleDoc first;
    ASSERT_TRUE(LoadDocModelLang(alone.front().section(QLatin1Char('|'), 0, 0).toInt(), 1036, first, 0, true));
    EXPECT_EQ(TDocumentModelReadScope::Shared(), nullptr);
    {
        const TDocumentModelReadScope outer;
        platform::SqlConnection* shared = TDocumentModelReadScope::Shared();
        ASSERT_NE(shared, nullptr);
        // The scope only provides the connection; the file is opened by the first read that needs
        // it.
        EXPECT_FALSE(shared->isOpen());
        {
            const TDocumentModelReadScope inner;
            // A nested scope joins the outer one and gets the same connection, so functions that
            // open a scope can call one another freely.
            EXPECT_EQ(TDocumentModelReadScope::Shared(), shared);
            EXPECT_EQ(described(GetListModelesDoc(nullptr, true, 8, false, fra)), alone);
        }
        // The inner scope's end closes nothing.
        ASSERT_TRUE(shared->isOpen());
        EXPECT_EQ(shared->databaseName(), file);
        TModeleDoc again;
        ASSERT_TRUE(LoadDocModelLang(first.IdxModel, 1036, again, 0, true));
        EXPECT_EQ(described({again}), described({first}));
        EXPECT_TRUE(DocumentModelTablePresent());

        // A model another connection adds meanwhile is read.
        addModel(90, 7, QStringLiteral("CI"), fra);
        // Sharing the connection does not mean keeping results: the model was added with stored
        // type 7, which is kind 8, over a separate connection, and the next read counts it as the
        // sixth.
        EXPECT_EQ(GetListModelesDoc(nullptr, true, 8, false, fra).size(), 6);
        // Another file named: read there; missing: nothing read, nothing said.
        SetDocumentModelDatabase(dir.filePath(QStringLiteral("absent.fbt")));
        EXPECT_TRUE(GetListModelesDoc(nullptr, true, 8, false, fra).isEmpty());
        EXPECT_FALSE(DocumentModelTablePresent());
        const QString other = dir.filePath(QStringLiteral("Other.fbt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), other));
        SetDocumentModelDatabase(other);
        // The copy comes from the shipped database, without model 90, so the list is the original
        // five again and not the six of the first file.
        EXPECT_EQ(described(GetListModelesDoc(nullptr, true, 8, false, fra)), alone);
        // The same connection object has been moved to the other file, so the pointer stays valid
        // while the name behind it changes.
        EXPECT_EQ(shared->databaseName(), other);
        // The file removed under the open connection: nothing read any more.
        ASSERT_TRUE(QFile::remove(other));
        // On Unix a removed file stays readable through a connection that is still open, so the
        // reads have to notice that the path is gone and not trust the open connection.
        EXPECT_TRUE(GetListModelesDoc(nullptr, true, 8, false, fra).isEmpty());
        EXPECT_FALSE(LoadDocModelLang(first.IdxModel, 1036, again, 0, true));
        SetDocumentModelDatabase(file);
        // The scope recovers when the first file is named again, with model 90 still in it.
        EXPECT_EQ(GetListModelesDoc(nullptr, true, 8, false, fra).size(), 6);
    }
    // Only the end of the outermost scope takes the shared connection away; reads after it go on
    // alone.
    EXPECT_EQ(TDocumentModelReadScope::Shared(), nullptr);
    EXPECT_EQ(GetListModelesDoc(nullptr, true, 8, false, fra).size(), 6);
    EXPECT_TRUE(logged.isEmpty()) << logged.join(QLatin1Char('\n')).toStdString();
}

} // namespace
