// An opened project gets its cable catalogue, standard receivers and
// consumption-class list, read from its configuration database.
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "project_file_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct ProjectCatalogues : ::testing::Test {
    QTemporaryDir dir;
    // The dialog handler keeps adding to this list after SetUp returns, so it has to be a member
    // that lasts as long as the test.
    QStringList shown;
    void SetUp() override
    {
        platform::test_support::app();
        platform::AnswerDialogsWith(shown, mrOk);
        SetUpConfigFolder(dir.filePath("cfg"));
    }
    // The window is a local of each test, so it is already destroyed when the databases are closed
    // here; the temporary folder goes last, with the fixture.
    void TearDown() override
    {
        CloseCatalogueDatabases();
        platform::DialogTestHook::reset();
    }
    // Tests open a copy, so the staged sample is never changed. QFile::copy does not overwrite, so
    // a second call in the same test would fail.
    QString SampleCopy()
    {
        const QString staged = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr");
        const QString copy = dir.filePath("Exemple.afr");
        EXPECT_TRUE(QFile::copy(staged, copy));
        return copy;
    }
};

TEST_F(ProjectCatalogues, OpeningGivesTheWindowItsCatalogueObjects)
{
    // The folder has to be set before the project is opened, since SetFileName is what creates the
    // catalogue objects.
    SetCatalogueDatabasesFolder(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
    TMDIChild c;
    c.SetFileName(SampleCopy());
    ASSERT_TRUE(c.FerCables);
    EXPECT_EQ(c.FerCables->CodeFabricant(), QStringLiteral("DIZI"));
    EXPECT_FALSE(c.FerCables->ListeFamilles().isEmpty());
    // The catalogue reads the project's own copy of the cable table.
    EXPECT_EQ(&TFerCables::GetCablesConnection(&c), c.DB_CFG);
    ASSERT_TRUE(c.PuisStd);
    EXPECT_EQ(c.PuisStd->FileName(), QStringLiteral("Pravelo"));
    ASSERT_NE(c.ListeCirClasseConso, nullptr);
    // Nothing is said about the catalogues (the sample's configuration database
    // only gets the cable tables it lacks).
    for (const QString& m : shown) {
        EXPECT_FALSE(m.contains(QStringLiteral("puissances standard"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("installé"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("no such table"))) << m.toStdString();
    }
}

// No catalogue folder is set here, so the test relies on none remaining from an earlier one. The
// seven circuits show that the project itself was loaded.
TEST_F(ProjectCatalogues, WithoutTheProgramsDatabasesTheProjectStillOpens)
{
    TMDIChild c;
    c.SetFileName(SampleCopy());
    EXPECT_EQ(c.Circuits().Count(), 7);
    EXPECT_FALSE(c.FerCables);
    EXPECT_FALSE(c.PuisStd);
}

TEST_F(ProjectCatalogues, AMissingProgramDatabaseLeavesOnlyItsObjectOut)
{
    const QString config = dir.filePath("catalogues");
    QDir().mkpath(config);
    // Only this database is put in the folder, so the cable catalogue is found and the standard
    // receivers are not.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.cdb"),
                            config + QStringLiteral("/Pravelo.cdb")));
    SetCatalogueDatabasesFolder(config);
    TMDIChild c;
    c.SetFileName(SampleCopy());
    EXPECT_EQ(c.Circuits().Count(), 7);
    EXPECT_TRUE(c.FerCables);
    EXPECT_FALSE(c.PuisStd); // no standard-power database
}

TEST_F(ProjectCatalogues, ChangedClassAsksForTheQuickEntryGridToBeReloaded)
{
    TMDIChild c;
    c.SetFileName(SampleCopy());
    // The list exists although no catalogue folder was set: it does not depend on the program's
    // databases.
    ASSERT_NE(c.ListeCirClasseConso, nullptr);
    EXPECT_FALSE(c.RefreshSpread);
    TRecCir rec{};
    rec.DataSais.RepCir.setText(QStringLiteral("C1"));
    // The two calls differ only in their last argument. The false one must come first: after the
    // true one the flag is already set and would prove nothing.
    c.ListeCirClasseConso->GestionClasseConso(TShowVision::tvUnifTab, rec, false);
    EXPECT_FALSE(c.RefreshSpread);
    c.ListeCirClasseConso->GestionClasseConso(TShowVision::tvUnifTab, rec, true);
    EXPECT_TRUE(c.RefreshSpread);
}

} // namespace
