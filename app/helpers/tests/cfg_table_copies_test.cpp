/*
 * Runs the helpers that copy tables between the program's catalogues and a project's configuration
 * database, on real database files in a temporary folder. The fixture builds a cable catalogue and
 * a project holding one unrelated table, then each test damages one side, calls a helper with the
 * fake document and looks at the result. Results are read through rows and tables in the files,
 * through the messages the document collected, and through the exceptions thrown. The catalogue
 * folder has to be set before a helper runs, and the catalogues are closed again after each test.
 */
#include "catalogues/catalogue_databases.h"
#include "catalogues/database_open.h"
#include "cfg_test_support.h"
#include "document/cfg_side_files.h"
#include "catalogues/cfg_table_copies.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/table_copy.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;
using platform::SqlConnection;

namespace {

// Shared state of the tests: `cables` is the path of the catalogue, `cfg` that of the project, and
// `doc` holds a connection to the project that stays open for the whole test. The helpers
// therefore work on a file that is already in use, as they would with an open project.
class CfgTableCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The steps depend on each other: the catalogue file is made before its folder is
        // announced, the work folder before the project file in it, and the project file before
        // the document's connection opens it.
        platform::test_support::app();
        cables = makeDb(dir.filePath(QStringLiteral("Pravelo.cdb")), QLatin1String(kCableCatalogue));
        SetCatalogueDatabasesFolder(dir.path());
        cfg = dir.filePath(QStringLiteral("work/afrcfg.cfg"));
        QDir().mkpath(dir.filePath(QStringLiteral("work")));
        makeDb(cfg, QStringLiteral("CREATE TABLE Mine (v TEXT(3));"));
        doc.name = cfg;
        doc.connection = std::make_unique<SqlConnection>(cfg);
        doc.connection->open();
    }
    // Runs before the fixture's members are destroyed, so the catalogues are closed while the
    // temporary folder still exists.
    void TearDown() override { CloseCatalogueDatabases(); }
    // Brings the project to the complete state most tests start from. It copies the five catalogue
    // tables with the plain copy routine and not with the helpers under test, so a fault in those
    // cannot spoil the starting point.
    void copyAllFive()
    {
        SqlConnection source(cables, platform::TConnectMode::cmRead);
        for (const char* t : {"CablesTable", "CablesNormeTable", "ConstCablesTable", "CPRCables", "FRType"})
            platform::SelectIntoFile(source, QLatin1String(t), cfg);
    }
    platform::ScopedDialogAnswers answers;
    // Declared before `doc`, hence destroyed after it: the project connection is gone by the time
    // the folder and its files are removed.
    QTemporaryDir dir;
    QString cables, cfg;
    FakeCfgDocument doc;
};

TEST_F(CfgTableCopies, CompleteProjectCopiesNothing)
{
    copyAllFive();
    // Taken after the five copies, so a rewrite of the project file by the check would show even
    // if it left the same rows behind.
    const QByteArray before = fileBytes(cfg);
    CheckCableTables(&doc, cfg, doc.connection.get(), cctAll, false);
    EXPECT_TRUE(doc.warnings.isEmpty());
    EXPECT_EQ(fileBytes(cfg), before);
}

// The catalogue script declares no key on FRType, and ('GEN', 'FR') is the one row copied from it.
// The refused second insert thus shows that the check itself added a key, which a plain copy would
// not have brought.
TEST_F(CfgTableCopies, MissingFRTypeIsCopiedAndReported)
{
    copyAllFive();
    doc.connection->execute(QStringLiteral("DROP TABLE FRType"));
    CheckCableTables(&doc, cfg, doc.connection.get(), cctAll, false);
    EXPECT_EQ(doc.warnings, QStringList{MsgTableRecreee(QStringLiteral("FRType"))});
    EXPECT_EQ(rowCount(cfg, QStringLiteral("FRType")), 1);
    // Its key came after the copy.
    EXPECT_THROW(doc.connection->execute(QStringLiteral("INSERT INTO FRType VALUES ('GEN', 'FR')")),
                 platform::ESqlError);
}

// The message is no proof that the table exists: with no FRType in the catalogue to copy, the
// check neither throws nor creates the table, yet the document is told the same as after a
// successful copy.
TEST_F(CfgTableCopies, FRTypeMissingInTheCatalogueTooIsStillReported)
{
    copyAllFive();
    doc.connection->execute(QStringLiteral("DROP TABLE FRType"));
    {
        // The inner block ends this connection before the check turns to the same catalogue file.
        SqlConnection c(cables);
        c.open();
        c.execute(QStringLiteral("DROP TABLE FRType"));
    }
    CheckCableTables(&doc, cfg, doc.connection.get(), cctAll, false);
    EXPECT_EQ(doc.warnings, QStringList{MsgTableRecreee(QStringLiteral("FRType"))});
    EXPECT_FALSE(hasTable(cfg, QStringLiteral("FRType")));
}

// CablesTable is present here but cut down to ID 1. In an updated project that lacks CPRCables it
// is replaced as well, not just the missing table. The count tells replacing from appending: a
// full copy gives 3 rows, while adding the catalogue's rows to the one left would give 4.
TEST_F(CfgTableCopies, ConvertedProjectWithoutCprGetsTheCataloguesCableTable)
{
    copyAllFive();
    doc.connection->executeScript(QStringLiteral("DROP TABLE CPRCables; DELETE FROM CablesTable WHERE ID > 1;"));
    doc.updated = true;
    CheckCableTables(&doc, cfg, doc.connection.get(), cctAll, false);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("CablesTable")), 3);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("CPRCables")), 1);
    EXPECT_TRUE(doc.warnings.isEmpty()); // an updated project is not told
}

// The project starts with the table Mine alone. The selection asks for CablesNormeTable, and
// CablesTable comes along because it is required, while ConstCablesTable, neither selected nor
// required, stays absent. Mine is still there since tables are added to the project file, not the
// file replaced.
TEST_F(CfgTableCopies, MissingCablesTableIsCopiedWhateverTheSelection)
{
    CheckCableTables(&doc, cfg, doc.connection.get(), cctCablesNormeTable, false);
    EXPECT_TRUE(hasTable(cfg, QStringLiteral("CablesTable")));
    EXPECT_TRUE(hasTable(cfg, QStringLiteral("CablesNormeTable")));
    EXPECT_FALSE(hasTable(cfg, QStringLiteral("ConstCablesTable")));
    EXPECT_TRUE(hasTable(cfg, QStringLiteral("Mine")));
}

// Both calls run with `newFile` set. The first, with false as last argument, fills in all five
// tables silently; the second, with true, reports an update even for a new project. As the list
// was empty before the second call, the comparison with a single message covers that call alone.
TEST_F(CfgTableCopies, NewProjectIsNotToldButAResetIs)
{
    doc.newFile = true;
    CheckCableTables(&doc, cfg, doc.connection.get(), cctAll, false);
    EXPECT_TRUE(doc.warnings.isEmpty());
    for (const char* t : {"CablesTable", "CablesNormeTable", "ConstCablesTable", "CPRCables", "FRType"})
        EXPECT_TRUE(hasTable(cfg, QLatin1String(t))) << t;
    doc.connection->execute(QStringLiteral("DROP TABLE ConstCablesTable"));
    CheckCableTables(&doc, cfg, doc.connection.get(), cctConstCablesTable, true);
    EXPECT_EQ(doc.warnings, QStringList{MsgTableMiseAJour(QStringLiteral("ConstCablesTable"))});
}

// The project made by the fixture has no CablesTable either, so dropping the catalogue's leaves no
// source at all. This is the one missing table that stops the opening; compare FRType above, whose
// absence on both sides is merely reported.
TEST_F(CfgTableCopies, NoCablesTableAnywhereFailsTheOpening)
{
    {
        SqlConnection c(cables);
        c.open();
        c.execute(QStringLiteral("DROP TABLE CablesTable"));
    }
    // Caught by hand so the exact text can be compared. FAIL() is reached if nothing was thrown,
    // and an exception of another type passes the handler and fails the test too.
    try {
        CheckCableTables(&doc, cfg, doc.connection.get(), cctAll, false);
        FAIL();
    } catch (const ECableTableNotFound& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Table des câbles non trouvée dans la base"));
    }
}

// An exception from DropCfgTable does not mean that nothing happened. The drop fails because the
// table is absent, but the copy and the message still follow before the error reaches the caller.
TEST_F(CfgTableCopies, DropOfAMissingTableStillCopiesThenReports)
{
    copyAllFive();
    doc.connection->execute(QStringLiteral("DROP TABLE CablesNormeTable"));
    EXPECT_THROW(DropCfgTable(doc, QStringLiteral("CablesNormeTable"), cctCablesNormeTable), platform::ESqlError);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("CablesNormeTable")), 3);
    EXPECT_TRUE(doc.warnings.contains(MsgTableMiseAJour(QStringLiteral("CablesNormeTable"))));
}

// Deleting ID 2 leaves 2 rows. The catalogue's 3 come back because the old table is dropped first;
// appending to it would give 5.
TEST_F(CfgTableCopies, DropReplacesTheProjectsTable)
{
    copyAllFive();
    doc.connection->execute(QStringLiteral("DELETE FROM CablesTable WHERE ID = 2"));
    EXPECT_NO_THROW(DropCfgTable(doc, QStringLiteral("CablesTable"), cctCablesTable));
    EXPECT_EQ(rowCount(cfg, QStringLiteral("CablesTable")), 3);
}

// The opposite case to the missing table above: here the drop could succeed but the catalogue has
// nothing to copy. The user's table must then survive, because it could not be rebuilt from
// anywhere.
TEST_F(CfgTableCopies, FailedCopyOfADropLeavesTheOldTable)
{
    copyAllFive();
    {
        SqlConnection c(cables);
        c.open();
        c.execute(QStringLiteral("DROP TABLE ConstCablesTable"));
    }
    // Makes the project's table 2 rows long, one from the catalogue and one of its own, so the
    // count after the failure shows that the user's row was kept.
    doc.connection->execute(QStringLiteral("INSERT INTO ConstCablesTable VALUES (2, 'Mine')"));
    EXPECT_THROW(DropCfgTable(doc, QStringLiteral("ConstCablesTable"), cctConstCablesTable), platform::ESqlError);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("ConstCablesTable")), 2);
}

// The project keeps 2 of the 3 cables, so a save that went through is told from one that did not
// by the catalogue's row count.
TEST_F(CfgTableCopies, SaveAsDefaultIntoALockedCatalogueChangesNothing)
{
    copyAllFive();
    doc.connection->execute(QStringLiteral("DELETE FROM CablesTable WHERE ID = 3"));
    const QByteArray before = fileBytes(cables);
    SqlConnection holder(cables);
    holder.open();
    // The uncommitted update is what locks the catalogue against the save. It has to be undone
    // before the bytes are compared, and the same save then succeeds, so the failed attempt left
    // nothing behind that blocks a second one.
    holder.beginTransaction();
    holder.execute(QStringLiteral("UPDATE CablesTable SET Nom = 'x' WHERE ID = 1"));
    try {
        SaveCableTableAsDefault(doc, QStringLiteral("CablesTable"));
        FAIL();
    } catch (const platform::ESqlError& e) {
        EXPECT_TRUE(e.isLocked());
        EXPECT_TRUE(e.message().contains(cables)) << e.message().toStdString();
    }
    holder.rollback();
    holder.close();
    EXPECT_EQ(fileBytes(cables), before);
    SaveCableTableAsDefault(doc, QStringLiteral("CablesTable"));
    EXPECT_EQ(rowCount(cables, QStringLiteral("CablesTable")), 2);
}

// For receivers the labels with a positive IDEntity follow the project: the catalogue goes from
// one to two. On the negative side the catalogue keeps its own 'Perso', where the project has
// 'Autre' under -5. Classes, in the next test, are treated the other way round.
TEST_F(CfgTableCopies, SaveReceiversAsDefaultReplacesTheirLabels)
{
    const QString puis = makeDb(dir.filePath(QStringLiteral("Pravelo.pui")),
                                QStringLiteral("CREATE TABLE PuisStandard (IDRec INTEGER, Nom TEXT(20));"
                                               "INSERT INTO PuisStandard VALUES (1, 'Four');"
                                               "CREATE TABLE PuisStandardTrad (IDEntity INTEGER, Langue TEXT(3), "
                                               "Texte TEXT(50));"
                                               "INSERT INTO PuisStandardTrad VALUES (1, 'FRA', 'Four'), (-1, 'FRA', "
                                               "'Perso');"));
    doc.connection->executeScript(QStringLiteral(
        "CREATE TABLE PuisStandard (IDRec INTEGER, Nom TEXT(20));"
        "INSERT INTO PuisStandard VALUES (1, 'Four'), (2, 'Pompe');"
        "CREATE TABLE PuisStandardTrad (IDEntity INTEGER, Langue TEXT(3), Texte TEXT(50));"
        "INSERT INTO PuisStandardTrad VALUES (1, 'FRA', 'Four'), (2, 'FRA', 'Pompe'), (-5, 'FRA', 'Autre');"));
    SavePuisStandardAsDefault(doc);
    EXPECT_EQ(rowCount(puis, QStringLiteral("PuisStandard")), 2);
    SqlConnection c(puis);
    c.open();
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM PuisStandardTrad WHERE IDEntity > 0")).rowCount(), 2);
    EXPECT_EQ(
        c.select(QStringLiteral("SELECT * FROM PuisStandardTrad WHERE IDEntity < 0")).asString(QStringLiteral("Texte")),
        QStringLiteral("Perso"));
}

// For classes the negative IDEntity labels follow the project and the positive ones stay as the
// catalogue had them, so 'Classe A' is not overwritten by 'Classe A projet'.
TEST_F(CfgTableCopies, SaveClassesAsDefaultReplacesTheUsersLabelsOnly)
{
    const QString clc = makeDb(dir.filePath(QStringLiteral("Pravelo.clc")),
                               QStringLiteral("CREATE TABLE ClasseConso (IDRec INTEGER, Nom TEXT(20));"
                                              "INSERT INTO ClasseConso VALUES (1, 'A');"
                                              "CREATE TABLE ClasseConsoTrad (IDEntity INTEGER, Texte TEXT(50));"
                                              "INSERT INTO ClasseConsoTrad VALUES (1, 'Classe A'), (-1, 'Ancienne');"));
    doc.connection->executeScript(
        QStringLiteral("CREATE TABLE ClasseConso (IDRec INTEGER, Nom TEXT(20));"
                       "INSERT INTO ClasseConso VALUES (1, 'A'), (2, 'B');"
                       "CREATE TABLE ClasseConsoTrad (IDEntity INTEGER, Texte TEXT(50));"
                       "INSERT INTO ClasseConsoTrad VALUES (1, 'Classe A projet'), (-2, 'Nouvelle'), (-3, 'Autre');"));
    SaveClasseConsoAsDefault(doc);
    EXPECT_EQ(rowCount(clc, QStringLiteral("ClasseConso")), 2);
    SqlConnection c(clc);
    c.open();
    EXPECT_EQ(c.select(QStringLiteral("SELECT Texte FROM ClasseConsoTrad WHERE IDEntity > 0"))
                  .asString(QStringLiteral("Texte")),
              QStringLiteral("Classe A"));
    // The project's -2 and -3 have taken the place of the catalogue's -1; a merge would give 3
    // rows.
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM ClasseConsoTrad WHERE IDEntity < 0")).rowCount(), 2);
    // Its key came with the copy.
    EXPECT_THROW(c.execute(QStringLiteral("INSERT INTO ClasseConso VALUES (2, 'x')")), platform::ESqlError);
}

// A label belongs to a user receiver through the negated number: receiver 8 'Mien' has its label
// under -8. Resetting the user receivers must therefore remove the negative labels with them,
// while the two standard receivers and their positive labels stay, although the program's own file
// has just one.
TEST_F(CfgTableCopies, ResetOfUserReceiversKeepsTheStandardOnes)
{
    const QString puis = makeDb(dir.filePath(QStringLiteral("Pravelo.pui")),
                                QStringLiteral("CREATE TABLE PuisStandard (IDRec INTEGER, Nom TEXT(20));"
                                               "INSERT INTO PuisStandard VALUES (1, 'Four');"
                                               "CREATE TABLE UserPuisStandard (IDRec INTEGER, Nom TEXT(20));"
                                               "INSERT INTO UserPuisStandard VALUES (7, 'Défaut');"
                                               "CREATE TABLE PuisStandardTrad (IDEntity INTEGER, Texte TEXT(50));"));
    doc.connection->executeScript(
        QStringLiteral("CREATE TABLE PuisStandard (IDRec INTEGER, Nom TEXT(20));"
                       "INSERT INTO PuisStandard VALUES (1, 'Four'), (2, 'Pompe');"
                       "CREATE TABLE UserPuisStandard (IDRec INTEGER, Nom TEXT(20));"
                       "INSERT INTO UserPuisStandard VALUES (8, 'Mien'), (9, 'Autre');"
                       "CREATE TABLE PuisStandardTrad (IDEntity INTEGER, Texte TEXT(50));"
                       "INSERT INTO PuisStandardTrad VALUES (1, 'Four'), (2, 'Pompe'), (-8, 'Mien');"));
    ResetPuisStandardTables(&doc, 0);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("PuisStandard")), 2);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("UserPuisStandard")), 1); // the program's defaults
    SqlConnection c(cfg);
    c.open();
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM PuisStandardTrad WHERE IDEntity > 0")).rowCount(), 2);
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM PuisStandardTrad WHERE IDEntity < 0")).rowCount(), 0);
    // The reset hands the rebuilt tables to the document's own check, once.
    EXPECT_EQ(doc.puisChecks, 1);
}

TEST_F(CfgTableCopies, ResetWithoutAProgramTableKeepsTheProjectsTables)
{
    // The catalogue file exists and opens, so the failure comes from the table it lacks and not
    // from a missing file.
    const QString clc =
        makeDb(dir.filePath(QStringLiteral("Pravelo.clc")), QStringLiteral("CREATE TABLE Other (x INTEGER);"));
    doc.connection->executeScript(
        QStringLiteral("CREATE TABLE ClasseConso (IDRec INTEGER); INSERT INTO ClasseConso "
                       "VALUES (1); CREATE TABLE ClasseConsoTrad (IDEntity INTEGER);"));
    // The program has no ClasseConso to rebuild from: the drops are undone and the failure reported.
    EXPECT_THROW(ResetClasseConsoTables(&doc), platform::ESqlError);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("ClasseConso")), 1);
    EXPECT_TRUE(hasTable(cfg, QStringLiteral("ClasseConsoTrad")));
    // The document's check runs even though the reset ends in an exception.
    EXPECT_EQ(doc.classeChecks, 1);
}

// The table starts with 14 columns, so the four added ones take the places 14 to 17: TypeFav,
// PT_template, CheminFic and NomFic. Adding columns keeps the rows and, unlike recreating the
// table, is not reported.
TEST_F(CfgTableCopies, ParamFichierGetsItsMissingColumnsAndKeepsItsRows)
{
    doc.connection->executeScript(QStringLiteral(
        "CREATE TABLE ParamFichier (IDDossier INTEGER, IDDoc INTEGER, AllwaysImpPgFichier BIT, RevisionIndex TEXT(4), "
        "NomGenerique TEXT(255), Extension TEXT(10), NomGeneriqueAppExterne TEXT(255), ExtensionAppExterne TEXT(10), "
        "DefiniAFR BIT, PT_addautoTj BIT, PT_multiple BIT, PT_array BIT, PT_addCircuitSeparator BIT, "
        "PT_addCircuitOnApp BIT);"
        "INSERT INTO ParamFichier (IDDossier, IDDoc) VALUES (1, 1), (1, 2);"));
    CheckParamFichierTable(&doc, *doc.connection, QString());
    const auto cols = doc.connection->tableColumns(QStringLiteral("ParamFichier"));
    // Stops the test here if columns are missing, since the lines below index up to 17.
    ASSERT_EQ(cols.size(), 18);
    EXPECT_EQ(cols[16].name, QStringLiteral("CheminFic"));
    EXPECT_EQ(cols[17].name, QStringLiteral("NomFic"));
    EXPECT_EQ(cols[17].size, 255);
    EXPECT_EQ(cols[14].name, QStringLiteral("TypeFav"));
    EXPECT_EQ(cols[14].kind, platform::TFieldType::ftSmallint);
    EXPECT_EQ(cols[15].name, QStringLiteral("PT_template"));
    EXPECT_EQ(cols[15].size, 50);
    EXPECT_EQ(rowCount(cfg, QStringLiteral("ParamFichier")), 2);
    EXPECT_TRUE(doc.warnings.isEmpty());
}

TEST_F(CfgTableCopies, MissingParamFichierIsRecreatedFromTheModel)
{
    const QString model = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/bin/ModelAfr.cfg");
    // Tells a model file absent from the stage folder apart from a failure of the helper.
    ASSERT_TRUE(QFileInfo::exists(model));
    CheckParamFichierTable(&doc, *doc.connection, model);
    EXPECT_EQ(doc.connection->tableColumns(QStringLiteral("ParamFichier")).size(), 18);
    EXPECT_EQ(doc.warnings, QStringList{MsgTableRecreee(QStringLiteral("ParamFichier"))});
    // The same insert works once and is refused the second time: the recreated table has a
    // uniqueness rule as well as the model's columns.
    doc.connection->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc) VALUES (1, 1)"));
    EXPECT_THROW(doc.connection->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc) VALUES (1, 1)")),
                 platform::ESqlError);
}

} // namespace
