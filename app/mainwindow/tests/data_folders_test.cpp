// The data-folder checks and the folder choice.
#include "catalogues/print_module.h"
#include "services/creation_stages.h"
#include "mainwindow/data_folders.h"
#include "mainwindow/startup_configuration.h"
#include "startup_fixture.h"

#include <QDir>
#include <QFile>

using namespace fer;

namespace {

// Runs each test on a staged installation with the startup configuration loaded. StartupCode is
// shared by the whole program, so it is cleared on both sides of a test: the tests that expect a
// refusal leave 1001 in it.
class DataFolders : public fer::test_support::StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        StartupCode = 0;
        InitStartupConfig();
    }
    void TearDown() override
    {
        StartupCode = 0;
        StartupFixture::TearDown();
    }
    // Reads back what was registered for the user, under the FRA branch of the version key.
    QString registered(const QString& key)
    {
        return userValue(fer::test_support::kVersionKey + QStringLiteral("\\FRA"), key);
    }
};

TEST_F(DataFolders, KeysHaveTheirTextsIgnoringCase)
{
    EXPECT_EQ(DataFolderDescription(QStringLiteral("cfg")), QStringLiteral("les fichiers de configuration"));
    EXPECT_EQ(DataFolderTitle(QStringLiteral("BASE")), QStringLiteral("Répertoire constructeurs (BASE)"));
    EXPECT_EQ(DataFolderTitle(QStringLiteral("normes")), QStringLiteral("Répertoire des images des modes de pose"));
    EXPECT_TRUE(DataFolderTitle(QStringLiteral("XYZ")).isEmpty());
}

TEST_F(DataFolders, DialogFolderForms)
{
    // All trailing separators go, here two of them. A bare drive gains one instead, and the root
    // "/" stays, because removing its only character would leave no path.
    EXPECT_EQ(FolderForDialog(QStringLiteral("C:\\Projets\\\\")), QStringLiteral("C:\\Projets"));
    EXPECT_EQ(FolderForDialog(QStringLiteral("C:")), QStringLiteral("C:\\"));
    EXPECT_EQ(FolderForDialog(QStringLiteral("/home/u/p/")), QStringLiteral("/home/u/p"));
    EXPECT_EQ(FolderForDialog(QStringLiteral("/")), QStringLiteral("/"));
}

TEST_F(DataFolders, BaseFolderNeedsItsMarker)
{
    // The folder is passed as a variable because CheckBaseFolder writes to it: an accepted "Base"
    // comes back as "Base/".
    QString base = install + QStringLiteral("Base");
    EXPECT_TRUE(CheckBaseFolder(base));
    EXPECT_EQ(base, install + QStringLiteral("Base/"));
    QString other = install + QStringLiteral("Folios");
    EXPECT_FALSE(CheckBaseFolder(other));
}

TEST_F(DataFolders, AnyExistingFolderServesTheFolios)
{
    // The choice has no trailing slash. BrowseDataFolder adds one, and the same form is both
    // returned and registered.
    chosenFolder = root + QStringLiteral("/folios");
    QDir().mkpath(chosenFolder);
    // The starting folder does not exist, and this does not hinder the choice; it is simply
    // replaced.
    QString folder = QStringLiteral("/nowhere/");
    ASSERT_TRUE(BrowseDataFolder(QStringLiteral("FOLIOS"), folder));
    EXPECT_EQ(folder, chosenFolder + QLatin1Char('/'));
    EXPECT_EQ(registered(QStringLiteral("FOLIOS")), chosenFolder + QLatin1Char('/'));
    EXPECT_EQ(StartupCode, 0);
}

TEST_F(DataFolders, AConfigurationFolderWithoutItsDatabaseStopsTheProgram)
{
    chosenFolder = install + QStringLiteral("Folios"); // no Pravelo.fbt there
    QString folder;
    bool stopped = false;
    // A refused folder sets the code, shows a message, runs the callback and throws. The checks
    // below rely on all of this having happened by the time the exception arrives.
    EXPECT_THROW(BrowseDataFolder(QStringLiteral("CFG"), folder, [&] { stopped = true; }), EOpenFerReinstall);
    EXPECT_EQ(StartupCode, 1001);
    EXPECT_TRUE(stopped);
    // Stops here if no message was shown, since last() may not be called on an empty list.
    ASSERT_FALSE(dialogs.isEmpty());
    EXPECT_TRUE(dialogs.last().contains(QStringLiteral("(Code: 1001)"))) << dialogs.last().toStdString();
    // The refused folder is not registered.
    EXPECT_NE(registered(QStringLiteral("CFG")).toStdString(), (chosenFolder + QLatin1Char('/')).toStdString());
}

TEST_F(DataFolders, ACancelledChoiceStopsTheProgramToo)
{
    // The starting folder exists, yet it is not used as a fallback when the choice is cancelled.
    // The stop callback is optional and is left out here.
    QString folder = install;
    EXPECT_THROW(BrowseDataFolder(QStringLiteral("AFR"), folder), EOpenFerReinstall);
    EXPECT_EQ(StartupCode, 1001);
}

TEST_F(DataFolders, MachineFolderMustBeUsable)
{
    QString base;
    EXPECT_TRUE(ReadMachineFolder(QStringLiteral("BASE"), base));
    EXPECT_EQ(base, install + QStringLiteral("Base/"));
    // The staged configuration file is empty: no valid database.
    QString cfg;
    EXPECT_FALSE(ReadMachineFolder(QStringLiteral("CFG"), cfg));
    QString none;
    EXPECT_FALSE(ReadMachineFolder(QStringLiteral("USERDOCS"), none));
}

TEST(DataFolderRoots, StorageRootCodes)
{
    // A plain mapping of the two roots to numbers, tested without the startup fixture because it
    // needs no staged folders.
    EXPECT_EQ(RegRootToStorageRoot(platform::HKEY::HKEY_LOCAL_MACHINE), 2);
    EXPECT_EQ(RegRootToStorageRoot(platform::HKEY::HKEY_CURRENT_USER), 1);
}

} // namespace
