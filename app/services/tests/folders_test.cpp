// Folder list, path macros and the required files of a configuration folder.
#include "services/folders.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        root = QDir(m_dir.path()).canonicalPath();
        for (const char* sub : {"Projets/Chantier", "Config/Logos", "Base", "Folios", "Docs", "Schemas/Formes"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
        f.SetRepAFR(root + QStringLiteral("/Projets"));
        f.SetRepCFG(root + QStringLiteral("/Config"));
        f.SetRepBase(root + QStringLiteral("/Base"));
        f.SetRepFolios(root + QStringLiteral("/Folios"));
        f.SetRepTampons(root + QStringLiteral("/Config/Logos"));
        f.SetRepSchFer(root + QStringLiteral("/Schemas"));
    }
    QTemporaryDir m_dir;
    QString root;
    TFolders f;
};

TEST_F(FoldersTest, SettersStoreATrailingSeparatorAndCfgKeepsCommon)
{
    EXPECT_EQ(f.RepCFG(), root + QStringLiteral("/Config/"));
    EXPECT_EQ(f.RepCommon(), root + QStringLiteral("/Config/"));
    EXPECT_EQ(f.RepForms(), root + QStringLiteral("/Schemas/Formes/"));
    EXPECT_EQ(f.Folder(QStringLiteral("cfg")), f.RepCFG());
    // Folders that differ by letter case are different folders.
    f.SetRepCFG(root + QStringLiteral("/config"));
    EXPECT_EQ(f.RepCFG(), root + QStringLiteral("/config/"));
    EXPECT_EQ(f.RepUserDocs(), QString());
    const int lines = f.Directories().Count();
    f.SetRepBase(root + QStringLiteral("/Base/"));
    EXPECT_EQ(f.Directories().Count(), lines);
}

// Folders are answered from what was found before until the list changes.
TEST_F(FoldersTest, AFolderReadBeforeFollowsEveryChangeOfTheList)
{
    EXPECT_EQ(f.RepBase(), root + QStringLiteral("/Base/"));
    f.SetRepBase(root + QStringLiteral("/Autre"));
    EXPECT_EQ(f.RepBase(), root + QStringLiteral("/Autre/"));
    EXPECT_EQ(f.Folder(QStringLiteral("base")), root + QStringLiteral("/Autre/"));
    f.SetDirectories({QStringLiteral("BASE=/x/")});
    EXPECT_EQ(f.RepBase(), QStringLiteral("/x/"));
    EXPECT_EQ(f.RepCFG(), QString());
    TFolders copy = f;
    f.SetRepBase(QStringLiteral("/y"));
    EXPECT_EQ(copy.RepBase(), QStringLiteral("/x/"));
    EXPECT_EQ(f.RepBase(), QStringLiteral("/y/"));
}

struct PathCase {
    const char* label;
    const char* file;   // relative to the test root ("" = as given)
    bool inProject;     // the project folder (Projets/Chantier) is given
    const char* stored; // RelativePath
};

class RelativePaths : public FoldersTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(RelativePaths, FoldTheFirstFolderThatHoldsTheFile)
{
    const PathCase& c = GetParam();
    const QString project = c.inProject ? root + QStringLiteral("/Projets/Chantier/") : QString();
    const QString file = root + QLatin1Char('/') + QLatin1String(c.file);
    const QString stored = f.RelativePath(file, project);
    EXPECT_EQ(stored, QString::fromUtf8(c.stored));
    // The stored form leads back to the file.
    EXPECT_EQ(f.AbsolutePath(stored, project), QDir::cleanPath(file));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelativePaths,
    ::testing::Values(PathCase{"current_project", "Projets/Chantier/plan.emf", true, "$[CURAFR]plan.emf"},
                      PathCase{"projects_folder", "Projets/Chantier/plan.emf", false, "$[AFR]Chantier\\plan.emf"},
                      PathCase{"configuration", "Config/Folios/a.ini", false, "$[CFG]Folios\\a.ini"},
                      // Under both the configuration and the logos folder: the first in the order wins.
                      PathCase{"cfg_before_logos", "Config/Logos/l.bmp", false, "$[CFG]Logos\\l.bmp"},
                      PathCase{"maker_diagrams", "Schemas/Formes/s.dxf", false, "$[SCHFER]Formes\\s.dxf"}),
    [](const ::testing::TestParamInfo<PathCase>& i) { return std::string(i.param.label); });

TEST_F(FoldersTest, NamesOutsideTheFoldersStayAbsolute)
{
    EXPECT_EQ(f.RelativePath(QStringLiteral("/elsewhere/x.emf")), QStringLiteral("/elsewhere/x.emf"));
    EXPECT_EQ(f.RelativePath(QString()), QString());
    EXPECT_EQ(f.RelativePath(QStringLiteral("$[CFG]\\a")), QStringLiteral("$[CFG]\\a"));
    // A macro of a folder that is not set is not folded.
    EXPECT_EQ(f.RelativePath(root + QStringLiteral("/Docs/d.pdf")), root + QStringLiteral("/Docs/d.pdf"));
}

TEST_F(FoldersTest, AbsolutePathTakesEitherSeparatorAndAnyCase)
{
    QFile file(root + QStringLiteral("/Config/Normes.nrm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(f.AbsolutePath(QStringLiteral("$[CFG]\\NORMES.NRM")), root + QStringLiteral("/Config/Normes.nrm"));
    EXPECT_EQ(f.AbsolutePath(QStringLiteral("$[CFG]/Normes.nrm")), root + QStringLiteral("/Config/Normes.nrm"));
    EXPECT_EQ(f.AbsolutePath(QStringLiteral("$[CFG]Normes.nrm")), root + QStringLiteral("/Config/Normes.nrm"));
    // Doubled separators inside are reduced.
    EXPECT_EQ(f.AbsolutePath(QStringLiteral("$[BASE]\\\\sub\\\\x.dat")), root + QStringLiteral("/Base/sub/x.dat"));
    // A name without a macro is returned as it is.
    EXPECT_EQ(f.AbsolutePath(QStringLiteral("C:\\a\\b.afr")), QStringLiteral("C:\\a\\b.afr"));
    // A macro in lower case is not one of the program's: the name is only made absolute.
    const QString lower = f.AbsolutePath(QStringLiteral("$[cfg]\\x"));
    EXPECT_FALSE(lower.startsWith(root + QStringLiteral("/Config")));
    EXPECT_TRUE(lower.endsWith(QStringLiteral("$[cfg]/x")));
    // $[CURAFR] without a project folder is not expanded.
    EXPECT_TRUE(f.AbsolutePath(QStringLiteral("$[CURAFR]p.emf")).endsWith(QStringLiteral("$[CURAFR]p.emf")));
    EXPECT_EQ(f.AbsolutePath(QStringLiteral("$[FERLAN]Pravelo")), f.ProgramFolder() + QStringLiteral("Pravelo"));
}

TEST_F(FoldersTest, RequiredFilesStopAtTheFirstMissingWhateverTheirCase)
{
    const QString cfg = root + QStringLiteral("/Config/");
    int count = 0;
    const TRequiredFile* files = RequiredConfigFiles(count);
    ASSERT_EQ(count, 7);
    EXPECT_EQ(FirstMissingRequiredFile(cfg), 1018);
    EXPECT_EQ(MissingRequiredFiles(cfg).size(), 7);
    for (int i = 0; i < count; ++i) {
        // Written in another letter case than the list's.
        QString name = QString::fromLatin1(files[i].name);
        name = i % 2 ? name.toLower() : name.toUpper();
        if (QString::fromLatin1(files[i].name) == QLatin1String("PROTECT.PTC"))
            continue;
        QFile w(cfg + name);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(FirstMissingRequiredFile(cfg), 1022);
    EXPECT_EQ(MissingRequiredFiles(cfg), QStringList({"PROTECT.PTC"}));
    QFile w(cfg + QStringLiteral("protect.ptc"));
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.close();
    EXPECT_EQ(FirstMissingRequiredFile(cfg), 0);
    EXPECT_TRUE(MissingRequiredFiles(cfg).isEmpty());
    // A folder in place of a file does not count.
    QFile::remove(cfg + QStringLiteral("MONNAIES.DAT"));
    QFile::remove(cfg + QStringLiteral("monnaies.dat"));
    QDir().mkpath(cfg + QStringLiteral("MONNAIES.DAT"));
    EXPECT_EQ(FirstMissingRequiredFile(cfg), 1023);
    EXPECT_EQ(UnreadableRequiredFiles(cfg), QStringList({cfg + "MONNAIES.DAT (c'est un dossier)"}));
    // Nor does a named pipe, which is named with what it is, never opened.
    QFile::remove(cfg + QStringLiteral("PROTECT.PTC"));
    QFile::remove(cfg + QStringLiteral("protect.ptc"));
    ASSERT_TRUE(platform::test_support::MakePipe(cfg + QStringLiteral("PROTECT.PTC")));
    EXPECT_EQ(FirstMissingRequiredFile(cfg), 1022);
    EXPECT_EQ(UnreadableRequiredFiles(cfg), QStringList({cfg + "PROTECT.PTC (fichier spécial (tube nommé))",
                                                         cfg + "MONNAIES.DAT (c'est un dossier)"}));
}

} // namespace

namespace {

TEST_F(FoldersTest, DistributorPageIsRecordedWhenTheConfigurationFolderChanges)
{
    // The page of the interface language, whatever the letter case of its file.
    QDir().mkpath(root + QStringLiteral("/Config2"));
    QFile page(root + QStringLiteral("/Config2/distributeur_fra.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    EXPECT_FALSE(f.PageDistributeurExiste());
    f.SetRepCFG(root + QStringLiteral("/Config2"));
    EXPECT_TRUE(f.PageDistributeurExiste());
    EXPECT_EQ(f.DistributorPageFile(), page.fileName());
    // The same folder again changes nothing, even once the page is gone.
    QFile::remove(page.fileName());
    f.SetRepCFG(root + QStringLiteral("/Config2/"));
    EXPECT_TRUE(f.PageDistributeurExiste());
    // Another folder without the page clears it.
    f.SetRepCFG(root + QStringLiteral("/Config"));
    EXPECT_FALSE(f.PageDistributeurExiste());
    EXPECT_EQ(f.RepCommon(), root + QStringLiteral("/Config/"));
}

} // namespace
