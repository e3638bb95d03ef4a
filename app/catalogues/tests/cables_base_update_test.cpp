// The project's cable table brought up to date from the program's.
#include "catalogues/cables_base_update.h"
#include "catalogues/cables_base_update_dialog.h"
#include "catalogues/catalogue_databases.h"
#include "projectwindow/mdi_child.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace fer {
namespace {

// FERLAN_STAGE_DIR has to be a string literal defined by the build, because QStringLiteral takes
// its argument at compile time.
QString StagedConfig()
{
    return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config"));
}

// Gives each test its own folder in which the program's cable database and the project's file
// start as copies of the same Pravelo.cdb. Whatever differs between the two tables is therefore
// what the test itself changed by SQL.
class CablesBaseUpdate : public testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        for (const char* f : {"Pravelo.cdb", "Pravelo.pui", "Pravelo.clc"})
            QFile::copy(QDir(StagedConfig()).filePath(QLatin1String(f)), dir.filePath(QLatin1String(f)));
        QFile::copy(dir.filePath(QStringLiteral("Pravelo.cdb")), dir.filePath(QStringLiteral("project.cfg")));
        // From here the catalogue databases are looked for in the temporary folder, so the staged
        // files are not the ones worked on.
        SetCatalogueDatabasesFolder(dir.path());
        cfg = std::make_unique<TCatalogueConnection>(dir.filePath(QStringLiteral("project.cfg")));
        cfg->open();
        child = std::make_unique<TMDIChild>();
        // Only the raw pointer is lent: cfg keeps the ownership, which is why TearDown clears it
        // before either object goes.
        child->DB_CFG = cfg.get();
        platform::DialogTestHook::reset();
        // Every dialog is answered here without being shown. The handler reads answer when it is
        // called, so a test may change the reply between two updates.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << (s.instruction.isEmpty() ? s.content : s.instruction + QStringLiteral(" ") + s.content);
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
    }
    // The child lets go of the connection before both are destroyed, and the catalogue databases
    // are closed while the folder still exists. The hook is reset last, since its handler holds
    // this fixture.
    void TearDown() override
    {
        child->DB_CFG = nullptr;
        child.reset();
        cfg.reset();
        CloseCatalogueDatabases();
        platform::DialogTestHook::reset();
    }
    // The condition is pasted into the SQL as it stands; "1=1" counts the whole table.
    qint64 Count(const QString& where)
    {
        return cfg->select(QStringLiteral("SELECT COUNT(*) FROM CablesTable WHERE ") + where).value(0).toLongLong();
    }

    // Declared before the connection, so it is destroyed after it and the folder outlives the open
    // file.
    QTemporaryDir dir;
    std::unique_ptr<TCatalogueConnection> cfg;
    std::unique_ptr<TMDIChild> child;
    QStringList shown;
    int answer = mrYes;
};

TEST_F(CablesBaseUpdate, ExistingCablesTakeTheTickedColumnsAndMissingOnesAreAdded)
{
    // Taken from the program's table, which the deletions below do not touch, so it is the count
    // the project must come back to.
    const qint64 total =
        CableDatabase().select(QStringLiteral("SELECT COUNT(*) FROM CablesTable")).value(0).toLongLong();
    // This row must be added again, the next one must be updated in place, and the INT rows
    // deleted below must come back too. Together the deleted rows make the 39 new cables of the
    // report.
    cfg->execute(QStringLiteral("DELETE FROM CablesTable WHERE IDFabricant='DIZ-XC-5G10'"));
    cfg->execute(
        QStringLiteral("UPDATE CablesTable SET Poids=1, Diametre=1, IsAutorise=0 WHERE IDFabricant='DIZ-XC-5G16'"));
    // A project that holds fewer rows than the program: the question names the rows to process.
    cfg->execute(QStringLiteral("DELETE FROM CablesTable WHERE CodeFabricant='INT'"));
    EXPECT_EQ(GetFieldNamesCables(*child).front(), QStringLiteral("ID"));
    // The result counts updated and added rows alike, hence the program's total and not 39.
    EXPECT_EQ(UpdateBaseCables(*child, {QStringLiteral("Poids")}, false), total);
    // One dialog asks before the work and a second one reports after it.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("%1 enregistrements").arg(total)));
    EXPECT_TRUE(shown[1].contains(QStringLiteral("dont 39 nouveau(x) câble(s)")));
    const TCatalogueRows row = cfg->select(
        QStringLiteral("SELECT Poids, Diametre, IsAutorise FROM CablesTable WHERE IDFabricant='DIZ-XC-5G16'"));
    EXPECT_GT(row.value(0).toDouble(), 1.0); // ticked: taken, with its stored type
    EXPECT_EQ(row.value(1).toDouble(), 1.0); // not ticked: kept
    EXPECT_EQ(row.value(2).toInt(), 0);
    EXPECT_EQ(Count(QStringLiteral("IDFabricant='DIZ-XC-5G10'")), 1);
    EXPECT_EQ(Count(QStringLiteral("1=1")), total);
}

TEST_F(CablesBaseUpdate, DeclinedUpdateChangesNothingAndAllAuthorisedAuthorisesEveryCable)
{
    cfg->execute(QStringLiteral("UPDATE CablesTable SET IsAutorise=0"));
    answer = mrNo;
    // A refused question gives 0, and IsAutorise, set to 0 everywhere beforehand, would betray any
    // row written.
    EXPECT_EQ(UpdateBaseCables(*child, {}, true), 0);
    EXPECT_EQ(Count(QStringLiteral("IsAutorise<>0")), 0);
    answer = mrYes;
    UpdateBaseCables(*child, {}, true);
    EXPECT_EQ(Count(QStringLiteral("IsAutorise=0")), 0);
    // The list also holds the dialogs of the declined run, so only its last entry is the report of
    // the accepted one.
    EXPECT_TRUE(shown.back().contains(QStringLiteral("Aucun nouveau câble n'a été ajouté.")));
}

TEST_F(CablesBaseUpdate, AFailureLeavesTheProjectTableAsItWas)
{
    // A project column that refuses the program's values.
    cfg->execute(QStringLiteral("CREATE TABLE Keep AS SELECT * FROM CablesTable"));
    cfg->execute(QStringLiteral("DROP TABLE CablesTable"));
    // WHERE 0 matches no row: the new table takes the column names and none of the content.
    cfg->execute(QStringLiteral("CREATE TABLE CablesTable AS SELECT * FROM Keep WHERE 0"));
    cfg->execute(QStringLiteral("INSERT INTO CablesTable SELECT * FROM Keep WHERE CodeFabricant='INT'"));
    // The trigger watches insertions only, so updating the INT rows is not refused; the error
    // comes from a missing cable whose Poids exceeds 1000.
    cfg->execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CablesTable WHEN NEW.Poids > 1000 BEGIN SELECT "
                       "RAISE(ABORT, 'refused'); END"));
    // With every weight at 0, an update of existing rows that outlived the failure would be
    // counted two lines further down.
    cfg->execute(QStringLiteral("UPDATE CablesTable SET Poids=0"));
    EXPECT_THROW(UpdateBaseCables(*child, {QStringLiteral("Poids")}, false), platform::EDatabaseError);
    EXPECT_EQ(Count(QStringLiteral("Poids<>0")), 0);
    // No row of this maker was put in the table, so one found here would be an insertion that was
    // not undone.
    EXPECT_EQ(Count(QStringLiteral("CodeFabricant='DIZI'")), 0);
}

TEST(CablesBaseUpdateDialog, ApplyIsOfferedToAddCablesOrToUpdateTickedColumnsBesidesTheId)
{
    // The first element of ticked stands for the ID column. Ticking it alone, {true, false},
    // offers nothing, while {false, true} does; an empty list must be accepted as well.
    struct Case {
        bool ajout, update;
        QList<bool> ticked;
        bool offered;
    } const cases[] = {
        {false, false, {false, false}, false}, {true, false, {false, false}, true},
        {false, true, {false, false}, false},  {false, true, {false, true}, true},
        {false, false, {false, true}, false},  {false, true, {true, false}, false},
        {false, true, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppliquerPossible(c.ajout, c.update, c.ticked), c.offered) << c.ajout << c.update << c.ticked.size();
}

} // namespace
} // namespace fer
