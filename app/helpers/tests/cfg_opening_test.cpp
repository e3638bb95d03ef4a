/*
 * Exercises the configuration file that lies beside a project's working copy: how it is named,
 * created from the model, opened, replaced when damaged and upgraded when old. The CfgOpening
 * fixture gives each test its own temporary folders, and its open() runs OpenProjectCfgDatabase on
 * a fake document, whose connection and flags are then checked along with the files on disk.
 * Dialogs are captured by a hook, so messages can be counted and read. Some tests change
 * process-wide settings, such as the CFG folder, and put the earlier value back. The last test
 * reads the shipped databases themselves.
 */
#include "catalogues/catalogue_databases.h"
#include "cfg_test_support.h"
#include "catalogues/project_cfg_database.h"
#include "document/cfg_side_files.h"
#include "catalogues/cfg_table_copies.h"
#include "helpers/fer_exceptions.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;
using platform::DialogTestHook;
using platform::SqlConnection;

namespace {

// FERLAN_STAGE_DIR is a string macro set by the build, so the tests need a staged program tree
// holding the model.
QString stagedModel() { return QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/bin/ModelAfr.cfg"); }

// The side files have fixed names that take just the folder from the working copy: x.afr leaves no
// trace in them. Two projects therefore need separate work folders to keep their side files apart.
TEST(CfgSideFiles, NamesLieBesideTheWorkingCopy)
{
    const QString w = QStringLiteral("/tmp/Work1/x.afr");
    EXPECT_EQ(GetCfgFileName(w), QStringLiteral("/tmp/Work1/afrcfg.cfg"));
    EXPECT_EQ(GetStyFileName(w), QStringLiteral("/tmp/Work1/afrsty.sty"));
    EXPECT_EQ(GetBibFileName(w), QStringLiteral("/tmp/Work1/afrbib.bib"));
    EXPECT_EQ(GetDevFileName(w), QStringLiteral("/tmp/Work1/afrDev.dev"));
    EXPECT_EQ(GetRapFileName(w), QStringLiteral("/tmp/Work1/afrrap.rap"));
    EXPECT_EQ(GetCsfFolder(w), QStringLiteral("/tmp/Work1/_csf"));
}

TEST(CfgSideFiles, ModelCopyNeverOverwritesAndFailsQuietly)
{
    platform::test_support::app();
    platform::ScopedDialogAnswers answers;
    QTemporaryDir dir;
    const QString w = dir.filePath(QStringLiteral("x.afr"));
    // An empty working name and a missing model both give an empty result, and the hook then shows
    // that neither raised a dialog.
    EXPECT_EQ(CopyModelCfgIfMissing(QString(), stagedModel()), QString());
    EXPECT_EQ(CopyModelCfgIfMissing(w, dir.filePath(QStringLiteral("none.cfg"))), QString());
    EXPECT_TRUE(DialogTestHook::shown().isEmpty());
    const QString made = CopyModelCfgIfMissing(w, stagedModel());
    EXPECT_EQ(made, GetCfgFileName(w));
    EXPECT_EQ(fileBytes(made), fileBytes(stagedModel()));
    // The extra table makes the copy differ from the model, so a second copy over it would change
    // the bytes compared below.
    makeDb(made, QStringLiteral("CREATE TABLE Mine (x INTEGER)"));
    const QByteArray mine = fileBytes(made);
    EXPECT_EQ(CopyModelCfgIfMissing(w, stagedModel()), made);
    EXPECT_EQ(fileBytes(made), mine);
}

TEST(CfgSideFiles, ConnectionModeFollowsTheFolder)
{
    QTemporaryDir dir;
    // The CFG folder is a process-wide setting, so it is saved here and put back at the end for
    // the tests that follow.
    const QString saved = Folders().GetRepCFG();
    Folders().SetFolder(QStringLiteral("CFG"), dir.path());
    // The path alone decides the mode: neither this file nor the one in /elsewhere exists, and no
    // connection is opened. A file inside the CFG folder is shared, one outside is opened for
    // reading and writing.
    EXPECT_EQ(OpenCfgConnection(dir.filePath(QStringLiteral("Pravelo.fbt")))->mode(),
              platform::TConnectMode::cmShareDenyNone);
    EXPECT_EQ(OpenCfgConnection(QStringLiteral("/elsewhere/afrcfg.cfg"))->mode(), platform::TConnectMode::cmReadWrite);
    FakeCfgDocument doc;
    // This file is never created, so the document's name cannot be used and the program's own
    // database is expected in its place.
    doc.name = dir.filePath(QStringLiteral("deleted.cfg"));
    EXPECT_EQ(GetCfgDatabaseName(&doc), ProgramDatabaseFileName());
    EXPECT_EQ(ProgramDatabaseFileName(), QDir(dir.path()).filePath(QStringLiteral("Pravelo.fbt")));
    Folders().SetFolder(QStringLiteral("CFG"), saved);
}

// Keeps the project and its working copy in separate folders, so a test can tell a file written
// beside the one from a file written beside the other. Neither project nor working copy is
// created, just their folders.
class CfgOpening : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        // A failed ASSERT in SetUp makes googletest skip the test body, so a missing model is
        // reported once here instead of as a string of later failures.
        ASSERT_TRUE(QFileInfo::exists(stagedModel()));
        project = dir.filePath(QStringLiteral("projects/Usine.afr"));
        QDir().mkpath(dir.filePath(QStringLiteral("projects")));
        QDir().mkpath(dir.filePath(QStringLiteral("work")));
        working = dir.filePath(QStringLiteral("work/Usine.tmp"));
        cfg = GetCfgFileName(working);
    }
    // Reads project, working and cfg at the time of the call, so a test may change them after
    // SetUp. The last argument is the folder that receives a damaged file when there is no project
    // path.
    void open(FakeCfgDocument& doc)
    {
        doc.name = cfg;
        bool inclus = false;
        OpenProjectCfgDatabase(doc, working, project, inclus, stagedModel(), dir.filePath(QStringLiteral("user")));
    }
    platform::ScopedDialogAnswers answers;
    QTemporaryDir dir;
    QString project, working, cfg;
};

TEST_F(CfgOpening, NewProjectGetsTheModel)
{
    FakeCfgDocument doc;
    open(doc);
    ASSERT_TRUE(doc.connection && doc.connection->isOpen());
    EXPECT_TRUE(doc.connection->tableExists(QStringLiteral("PertesJoule")));
    EXPECT_TRUE(doc.connection->tableExists(QStringLiteral("ParamFichier")));
    // A plain copy of the model already has the current tables, so it must not be reported as an
    // update.
    EXPECT_FALSE(doc.updated);
}

struct DamageCase {
    const char* name;
    int kind; // 0 garbage, 1 truncated, 2 Access database
};

// Joins the fixture with a parameter, so the one test body below runs once for each kind of
// damage.
class DamagedCfg : public CfgOpening, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedCfg, IsKeptBesideTheProjectAndReplacedByTheModel)
{
    // The 300 rows of 200 characters make about 60,000 bytes, so the file spans many pages and a
    // third of it is still a sizeable fragment.
    makeDb(cfg, QStringLiteral("CREATE TABLE Big (v TEXT(200));"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                               "INSERT INTO Big SELECT printf('%0200d', i) FROM n;"));
    QByteArray bytes = fileBytes(cfg);
    // Garbage keeps the length but loses the header; truncation keeps the header but loses most
    // pages. The Access case passes the length 20 explicitly because the literal starts with a
    // zero byte, and 2028 filler bytes bring it to 2048.
    if (GetParam().kind == 0)
        bytes.fill('\x13');
    else if (GetParam().kind == 1)
        bytes.truncate(bytes.size() / 3 + 10);
    else
        bytes = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2028, '\x7f');
    {
        // The inner scope closes the file, and so flushes it, before the opening below reads it.
        QFile f(cfg);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
    FakeCfgDocument doc;
    open(doc);
    const QString kept = dir.filePath(QStringLiteral("projects/Usine.afrcfg.bad"));
    // The copy must match the damaged bytes exactly, since it is what the user has left of the old
    // content.
    EXPECT_EQ(fileBytes(kept), bytes);
    ASSERT_EQ(DialogTestHook::shown().size(), 1);
    const auto& shown = DialogTestHook::shown().back();
    // Instruction and content are joined so that the check does not depend on which part of the
    // dialog carries the sentence.
    EXPECT_TRUE(
        (shown.instruction + shown.content).contains(QStringLiteral("Erreur de lecture du fichier de configuration")));
    EXPECT_TRUE((shown.instruction + shown.content).contains(QDir::toNativeSeparators(kept)));
    ASSERT_TRUE(doc.connection && doc.connection->isOpen());
    // Finding tables of the model shows that the new file is a copy of it and not just an empty
    // database.
    EXPECT_TRUE(doc.connection->tableExists(QStringLiteral("PertesJoule")));
    EXPECT_TRUE(doc.connection->tableExists(QStringLiteral("Armoire")));
}

// The lambda replaces the default numeric suffix by the case name, as in Files/DamagedCfg, ending
// in /Garbage. googletest accepts letters, digits and underscores there, and the names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Files, DamagedCfg,
                         ::testing::Values(DamageCase{"Garbage", 0}, DamageCase{"Truncated", 1},
                                           DamageCase{"AccessDatabase", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CfgOpening, DamagedCfgOfANewProjectIsKeptInTheUsersFolder)
{
    {
        QFile f(cfg);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(5000, 'g'));
    }
    // Without a project path there is no folder beside the project, so the copy goes to the user
    // folder and takes its base name from afrcfg.cfg: afrcfg.afrcfg.bad.
    project.clear();
    FakeCfgDocument doc;
    open(doc);
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("user/afrcfg.afrcfg.bad"))), QByteArray(5000, 'g'));
    // A second damage finds the first copy taken and numbers the next.
    doc.connection.reset();
    {
        QFile f(cfg);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QByteArray(4096, 'h'));
    }
    open(doc);
    // The number goes before the extension, and the different length and letter prove that this is
    // the second file and not the first one again.
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("user/afrcfg.afrcfg(2).bad"))), QByteArray(4096, 'h'));
}

TEST_F(CfgOpening, LockedCfgFailsAndStaysAsItIs)
{
    CopyModelCfgIfMissing(working, stagedModel());
    // Taken before the lock, so the comparison at the end covers everything the failed opening
    // might have done.
    const QByteArray before = fileBytes(cfg);
    // A second connection in exclusive mode stands for another program using the file; it must
    // stay open during the call below.
    SqlConnection holder(cfg, platform::TConnectMode::cmShareExclusive);
    holder.open();
    FakeCfgDocument doc;
    doc.name = cfg;
    bool inclus = false;
    // The wait of the connection is the default few seconds.
    EXPECT_THROW(OpenProjectCfgDatabase(doc, working, project, inclus, stagedModel()), platform::ESqlError);
    // A failed opening must leave the document without a connection, so no caller can go on with a
    // half-opened one.
    EXPECT_FALSE(doc.connection);
    ASSERT_EQ(DialogTestHook::shown().size(), 1);
    EXPECT_TRUE((DialogTestHook::shown().back().instruction + DialogTestHook::shown().back().content).contains(cfg));
    // The lock is released before the bytes are read back for comparison.
    holder.close();
    EXPECT_EQ(fileBytes(cfg), before);
    // A locked file is not a damaged one: it must be neither set aside as .bad nor replaced by the
    // model.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("projects/Usine.afrcfg.bad"))));
}

TEST_F(CfgOpening, OlderSchemaGetsTheModelsTablesAndKeepsItsOwn)
{
    // Stands for an old file: ParamFichier has two of its columns and one row, most model tables
    // are missing, and Mine is a table the model does not know.
    makeDb(cfg, QStringLiteral("CREATE TABLE ParamFichier (IDDossier INTEGER, IDDoc INTEGER);"
                               "INSERT INTO ParamFichier VALUES (4, 2);"
                               "CREATE TABLE Mine (v TEXT(3)); INSERT INTO Mine VALUES ('m');"));
    FakeCfgDocument doc;
    open(doc);
    EXPECT_TRUE(doc.updated);
    // The upgrade is visible in three ways: the version number, the columns added to a table that
    // existed, and the tables that were missing. The row counts then show that the old data
    // survived.
    EXPECT_EQ(doc.connection->userVersion(), 5);
    EXPECT_EQ(doc.connection->tableColumns(QStringLiteral("ParamFichier")).size(), 18); // with the file and folder columns
    EXPECT_EQ(doc.connection->tableColumns(QStringLiteral("NameDoc")).size(), 3);
    EXPECT_EQ(doc.connection->tableColumns(QStringLiteral("ImagesDoc")).size(), 31);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("ParamFichier")), 1);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("Mine")), 1);
    EXPECT_TRUE(doc.connection->tableExists(QStringLiteral("PertesJoule")));
}

TEST_F(CfgOpening, CableTablesAreCheckedWhenTheCatalogueIsKnown)
{
    QDir().mkpath(dir.filePath(QStringLiteral("Base")));
    const QString cdb = makeDb(dir.filePath(QStringLiteral("Base/Pravelo.cdb")), QLatin1String(kCableCatalogue));
    // The catalogue folder is process-wide too; the databases opened through it are closed after
    // the opening, before the rows are counted.
    SetCatalogueDatabasesFolder(QFileInfo(cdb).path());
    FakeCfgDocument doc;
    doc.newFile = true;
    open(doc);
    CloseCatalogueDatabases();
    EXPECT_EQ(rowCount(cfg, QStringLiteral("CablesTable")), 3);
    EXPECT_TRUE(doc.warnings.isEmpty());
}

TEST_F(CfgOpening, HostileFolderNamesReachNoSql)
{
    // Each name would upset SQL text built by joining strings: single and double quotes, a
    // statement end with a comment, the LIKE wildcards, and letters outside Latin. Paths must
    // therefore reach the database some other way.
    for (const QString& folder : {QStringLiteral("a'b\"c"), QStringLiteral("';DROP TABLE PertesJoule;--"),
                                  QStringLiteral("50%_x"), QStringLiteral("проект 工程")}) {
        const QString base = dir.filePath(folder);
        QDir().mkpath(base + QStringLiteral("/work"));
        QDir().mkpath(base + QStringLiteral("/Base"));
        const QString cdb = makeDb(base + QStringLiteral("/Base/Pravelo.cdb"), QLatin1String(kCableCatalogue));
        SetCatalogueDatabasesFolder(QFileInfo(cdb).path());
        // Both members are set again because open() reads them; cfg has to follow working or the
        // document would name the file of the previous round.
        working = base + QStringLiteral("/work/x.tmp");
        cfg = GetCfgFileName(working);
        FakeCfgDocument doc;
        doc.newFile = true;
        open(doc);
        // The folder name is added to the message, since the loop would otherwise not tell which
        // round failed.
        EXPECT_EQ(rowCount(cfg, QStringLiteral("CablesTable")), 3) << folder.toStdString();
        // The source catalogue must keep its three rows: copying from it must not alter it.
        EXPECT_EQ(rowCount(cdb, QStringLiteral("CablesTable")), 3);
        EXPECT_TRUE(hasTable(cfg, QStringLiteral("PertesJoule")));
    }
    CloseCatalogueDatabases();
}

} // namespace

namespace {

// Overrides the one setting the test needs and inherits the rest.
class ExclusiveServices : public TMainWindowServices {
public:
    bool MDBExclusive() const override { return true; }
};

TEST(CfgSideFiles, ProgramFolderDatabaseIsExclusiveWhenTheSettingIsOn)
{
    QTemporaryDir dir;
    const QString saved = Folders().GetRepCFG();
    Folders().SetFolder(QStringLiteral("CFG"), dir.path());
    ExclusiveServices services;
    TMainWindowServices* before = MainWindowServices();
    SetMainWindowServices(&services);
    // The mode is kept in a variable so that both settings are restored before the check. The
    // services object lives on the stack, so the global pointer must not outlast this test.
    const auto mode = OpenCfgConnection(dir.filePath(QStringLiteral("Pravelo.fbt")))->mode();
    SetMainWindowServices(before);
    Folders().SetFolder(QStringLiteral("CFG"), saved);
    EXPECT_EQ(mode, platform::TConnectMode::cmShareExclusive);
}

} // namespace

namespace {

TEST(ShippedDatabases, ModelAndMethodMapHaveTheirTables)
{
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR);
    SqlConnection model(stage + QStringLiteral("/bin/ModelAfr.cfg"), platform::TConnectMode::cmRead);
    model.open(true);
    EXPECT_GE(model.userVersion(), 1);
    const auto param = model.tableColumns(QStringLiteral("ParamFichier"));
    // ASSERT and not EXPECT: the indexed reads below would run past the end of a shorter list.
    ASSERT_EQ(param.size(), 18);
    EXPECT_EQ(param.first().name, QStringLiteral("IDDossier"));
    // The file and folder of a document, as in the program's documents database.
    EXPECT_EQ(param.at(2).name, QStringLiteral("CheminFic"));
    EXPECT_EQ(param.at(3).name, QStringLiteral("NomFic"));
    EXPECT_EQ(model.tableColumns(QStringLiteral("NameDoc")).size(), 3);
    EXPECT_EQ(param.last().name, QStringLiteral("PT_addCircuitOnApp"));
    const auto pj = model.tableColumns(QStringLiteral("PertesJoule"));
    ASSERT_EQ(pj.size(), 98);
    EXPECT_EQ(pj.at(0).name, QStringLiteral("Num"));
    EXPECT_EQ(pj.at(1).name, QStringLiteral("CirGUID"));
    EXPECT_EQ(pj.last().name, QStringLiteral("PuissanceJouleMoyenneAnneeMaxOptimisee"));
    // The shipped table must hold no rows, since each new project starts from a copy of this file.
    EXPECT_EQ(model.select(QStringLiteral("SELECT * FROM PertesJoule")).rowCount(), 0);
    SqlConnection map(stage + QStringLiteral("/share/ferlan/Config/mdp.map"), platform::TConnectMode::cmRead);
    map.open(true);
    const auto cols = map.tableColumns(QStringLiteral("Mapping_mdp"));
    ASSERT_EQ(cols.size(), 5);
    // Checks the type as well as the count, as the column must be read back as a boolean.
    EXPECT_EQ(cols.at(3).kind, platform::TFieldType::ftBoolean);
    EXPECT_EQ(map.select(QStringLiteral("SELECT * FROM Mapping_mdp")).rowCount(), 0);
}

} // namespace
