// The program's modules made by the entry, and what the main window's first
// showing and a change of configuration folder do with them: the program's
// databases are opened from the restored folders, the program's cable
// catalogue is made for the settings file's manufacturer.
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "catalogues/fic_const.h"
#include "catalogues/print_module.h"
#include "controls/images_module.h"
#include "services/creation_stages.h"
#include "services/fatal_quit.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_modules.h"
#include "startup_fixture.h"

#include <QFile>

using namespace fer;

namespace {

const QString kShipped = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");

class ProgramModulesTest : public fer::test_support::StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        FatalQuitInProgress = false;
        StartupCode = 0;
        SaveLocaleOverride(QStringLiteral("FRA"));
        InitStartupConfig();
        CreateProgramModules();
    }
    void TearDown() override
    {
        FreeProgramModules();
        CloseCatalogueDatabases();
        FatalQuitInProgress = false;
        StartupCode = 0;
        StartupFixture::TearDown();
    }
    // The shipped program databases in place of the empty files.
    void shipDatabases()
    {
        for (const char* file : {"Pravelo.fbt", "Pravelo.mdp", "Pravelo.pui", "Pravelo.clc"}) {
            QFile::remove(install + QStringLiteral("Config/") + QLatin1String(file));
            ASSERT_TRUE(QFile::copy(kShipped + QStringLiteral("Config/") + QLatin1String(file),
                                    install + QStringLiteral("Config/") + QLatin1String(file)))
                << file;
        }
        ASSERT_TRUE(
            QFile::copy(kShipped + QStringLiteral("Base/Pravelo.ups"), install + QStringLiteral("Base/Pravelo.ups")));
    }
};

TEST_F(ProgramModulesTest, EntryMakesTheDataAndImageModulesOnce)
{
    TPrintModule1* data = PrintModule1();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(ImagesModule(), nullptr);
    EXPECT_EQ(data->FCurrentLanguage, QStringLiteral("FRA"));
    // Before the main window the field labels come from the start-up configuration folder.
    EXPECT_FALSE(data->Folders.mainWindow);
    EXPECT_EQ(data->Folders.startupCFG, install + QStringLiteral("Config/"));
    CreateProgramModules();
    EXPECT_EQ(PrintModule1(), data);
    FreeProgramModules();
    EXPECT_EQ(PrintModule1(), nullptr);
    EXPECT_EQ(ImagesModule(), nullptr);
}

TEST_F(ProgramModulesTest, FirstShowingOpensTheProgramDatabasesAndTheCableCatalogue)
{
    shipDatabases();
    TMainFerlan5 window;
    window.show();
    EXPECT_EQ(StartupCode, 0);
    EXPECT_FALSE(FatalQuitInProgress);
    EXPECT_TRUE(window.FerlanInitialized);
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QLatin1Char('|')).toStdString();
    TPrintModule1* data = PrintModule1();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->Folders.mainWindow);
    EXPECT_EQ(data->Folders.repCFG, install + QStringLiteral("Config/"));
    EXPECT_EQ(data->Folders.repBase, install + QStringLiteral("Base/"));
    EXPECT_TRUE(data->TranslateDataBase.isOpen());
    EXPECT_TRUE(data->IsFBTValide());
    EXPECT_TRUE(data->ASIDatabase.isOpen());
    // The shipped settings file names no cable manufacturer: the default one stays.
    ASSERT_NE(window.GblFerCables(), nullptr);
    EXPECT_EQ(window.GblFerCables()->CodeFabricant(), QStringLiteral("DIZI"));
    EXPECT_EQ(CodeFabricantCableDefaut(), QStringLiteral("DIZI"));
    EXPECT_FALSE(window.GblFerCables()->ListeFamilles().isEmpty());
    window.close();
}

TEST_F(ProgramModulesTest, DatabaseThatDoesNotOpenStopsTheStartWithCode1011)
{
    // The fixture's field-label database is an empty file: no program database.
    TMainFerlan5 window;
    window.show();
    EXPECT_EQ(StartupCode, 1011);
    EXPECT_TRUE(FatalQuitInProgress);
    EXPECT_FALSE(window.FerlanInitialized);
    ASSERT_EQ(dialogs.size(), 1) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.first().startsWith(QStringLiteral("Erreur au chargement de Pravelo (Code: 1011)")))
        << dialogs.first().toStdString();
    // The database's own error follows on its line.
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("Pravelo.mdp"))) << dialogs.first().toStdString();
    EXPECT_EQ(OpenDatabasesFailureMessage(QStringLiteral("x")),
              QStringLiteral("Erreur au chargement de Pravelo (Code: 1011)\rx"));
    EXPECT_EQ(window.GblFerCables(), nullptr);
    window.close();
}

// A program database overwritten by other bytes: the start ends naming the
// file and what is wrong with it in French, not in the engine's words.
TEST_F(ProgramModulesTest, ADamagedProgramDatabaseIsNamedAsDamaged)
{
    shipDatabases();
    const QString clc = install + QStringLiteral("Config/Pravelo.clc");
    {
        QFile f(clc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, 'x'));
    }
    TMainFerlan5 window;
    window.show();
    EXPECT_EQ(StartupCode, 1011);
    EXPECT_FALSE(window.FerlanInitialized);
    ASSERT_EQ(dialogs.size(), 1) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("Le fichier %1 est endommagé : ce n'est pas une base de "
                                                        "données lisible").arg(clc)))
        << dialogs.first().toStdString();
    EXPECT_FALSE(dialogs.first().contains(QStringLiteral("not a database"))) << dialogs.first().toStdString();
    window.close();
}

TEST_F(ProgramModulesTest, ConfigurationFolderWithoutSettingsFileKeepsTheOldOne)
{
    shipDatabases();
    TMainFerlan5 window;
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    const QString before = Folders().RepCFG();
    const QString other = root + QStringLiteral("/other/");
    QDir().mkpath(other);
    touch(other + QStringLiteral("Pravelo.fbt"));
    dialogs.clear();
    EXPECT_FALSE(window.CfgChanged(other));
    EXPECT_EQ(Folders().RepCFG(), before);
    EXPECT_EQ(PrintModule1()->Folders.repCFG, before);
    ASSERT_NE(window.GblFerCables(), nullptr);
    EXPECT_EQ(CatalogueDatabasesFolder(), before);
    // The missing settings file, then the change's failure with its code.
    ASSERT_FALSE(dialogs.isEmpty());
    EXPECT_TRUE(dialogs.last().contains(QStringLiteral("(Code: 1011)"))) << dialogs.last().toStdString();
    window.close();
}

TEST_F(ProgramModulesTest, CatalogueFilesFollowTheCatalogueFolder)
{
    shipDatabases();
    TMainFerlan5 window;
    window.show();
    ASSERT_NE(window.FichiersConstructeurs(), nullptr);
    EXPECT_EQ(window.FichiersConstructeurs()->BaseFolder(), install + QStringLiteral("Base/"));
    EXPECT_EQ(window.FichiersConstructeurs()->CfgFolder(), install + QStringLiteral("Config/"));
    const QString other = root + QStringLiteral("/base2/");
    QDir().mkpath(other);
    touch(other + QStringLiteral("PraveloDB.inf"));
    ASSERT_TRUE(window.BaseChanged(other));
    EXPECT_EQ(window.FichiersConstructeurs()->BaseFolder(), other);
    EXPECT_EQ(PrintModule1()->Folders.repBase, other);
    window.close();
}

TEST_F(ProgramModulesTest, FolderSearchAtFirstShowingClosesTheFieldLabels)
{
    shipDatabases();
    // The user's catalogue folder lost its reference list: the first showing asks for another one.
    TMainFerlan5* first = new TMainFerlan5;
    first->show();
    ASSERT_TRUE(first->close());
    delete first;
    // The folder is still there but no longer a catalogue folder.
    ASSERT_TRUE(QFile::remove(install + QStringLiteral("Base/PraveloDB.inf")));
    const QString other = root + QStringLiteral("/base2/");
    QDir().mkpath(other);
    touch(other + QStringLiteral("PraveloDB.inf"));
    QFile::copy(kShipped + QStringLiteral("Base/Pravelo.ups"), other + QStringLiteral("Pravelo.ups"));
    chosenFolder = other;
    dialogs.clear();
    Folders() = TFolders();
    TMainFerlan5 window;
    window.show();
    EXPECT_EQ(chooserKeys, QStringList{QStringLiteral("BASE")});
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("n'a pas été trouvé ou n'est pas valide")));
    EXPECT_EQ(Folders().RepBase(), other);
    EXPECT_FALSE(PrintModule1()->TranslateDataBase.isOpen());
    ASSERT_NE(window.FichiersConstructeurs(), nullptr);
    EXPECT_EQ(window.FichiersConstructeurs()->BaseFolder(), other);
    window.close();
}

} // namespace
