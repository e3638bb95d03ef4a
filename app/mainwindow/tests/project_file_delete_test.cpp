// A project file deleted with its side files.
#include "mainwindow/project_file_delete.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(ProjectFileDelete, TheSideFilesGoWithTheProjectAndStayWhenItCannotGo)
{
    QTemporaryDir dir;
    const QStringList sides{"p.sty", "p.rap", "p.vue", "p.bib", "p.cfg", "p.dev", "p.mdb"};
    for (const QString& s : sides)
        Touch(dir.filePath(s));
    Touch(dir.filePath("p.afr"));
    Touch(dir.filePath("autre.rap"));
    ASSERT_TRUE(EffaceAff(dir.filePath("p.afr")));
    for (const QString& s : sides)
        EXPECT_FALSE(QFile::exists(dir.filePath(s))) << s.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("autre.rap")));
    // No project file: its side files are left.
    Touch(dir.filePath("p.rap"));
    EXPECT_FALSE(EffaceAff(dir.filePath("p.afr")));
    EXPECT_TRUE(QFile::exists(dir.filePath("p.rap")));
    EXPECT_FALSE(EffaceAff(QString()));
}

namespace {

struct DeleteCase {
    const char* label;
    const char* project;   // the file deleted
    QStringList gone;      // side files that go with it
    QStringList kept;      // files that stay
};

class ProjectFileDeleteCases : public ::testing::TestWithParam<DeleteCase> {};

} // namespace

// The side files are the project's name with each extension in place of the
// last one; a side file that cannot go (a folder) is passed over; nothing else goes.
TEST_P(ProjectFileDeleteCases, TheSideFilesOfThatNameGo)
{
    const DeleteCase& c = GetParam();
    QTemporaryDir dir;
    QTemporaryDir outside;
    Touch(dir.filePath(c.project));
    for (const QString& s : c.gone)
        Touch(dir.filePath(s));
    for (const QString& s : c.kept)
        Touch(dir.filePath(s));
    // A folder in a side file's place, and a side file that is a link out of the folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(c.project).completeBaseName() + ".vue"));
    Touch(QDir(outside.path()).filePath("cible.mdb"));
    ASSERT_TRUE(QFile::link(QDir(outside.path()).filePath("cible.mdb"),
                            dir.filePath(QFileInfo(c.project).completeBaseName() + ".mdb")));

    ASSERT_TRUE(EffaceAff(dir.filePath(c.project)));
    EXPECT_FALSE(QFile::exists(dir.filePath(c.project)));
    for (const QString& s : c.gone)
        EXPECT_FALSE(QFile::exists(dir.filePath(s))) << s.toStdString();
    for (const QString& s : c.kept)
        EXPECT_TRUE(QFile::exists(dir.filePath(s))) << s.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QFileInfo(c.project).completeBaseName() + ".vue")).isDir());
    EXPECT_FALSE(QFileInfo(dir.filePath(QFileInfo(c.project).completeBaseName() + ".mdb")).isSymLink());
    EXPECT_TRUE(QFile::exists(QDir(outside.path()).filePath("cible.mdb")));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProjectFileDeleteCases,
    ::testing::Values(
        DeleteCase{"Plain", "usine.afr", {"usine.sty", "usine.rap", "usine.bib", "usine.cfg", "usine.dev"},
                   {"usine2.sty", "usine.afr.sty", "usine.rap.bak", "usine.txt", "Usine.sty"}},
        DeleteCase{"SeveralDots", "etude.v2.afr", {"etude.v2.sty", "etude.v2.cfg"}, {"etude.sty", "etude.cfg"}},
        DeleteCase{"UpperCaseExtension", "PLAN.AFR", {"PLAN.sty", "PLAN.rap"}, {"PLAN.STY", "plan.rap"}},
        DeleteCase{"Recovered", "Exemple[RECUP].afr", {"Exemple[RECUP].sty", "Exemple[RECUP].dev"},
                   {"ExempleR.sty", "Exemple.sty"}}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.label); });

// A link whose name differs from its file's (Alias.afr -> reel/Proj.afr):
// deleting the link leaves the file it led to and that file's side files
// (the rule places them beside it, after its name), and no file beside the
// link is taken for one of them. Deleting the file itself takes its own.
TEST(ProjectFileDelete, ALinkOfAnotherNameGoesAloneAndItsFileKeepsItsSideFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("reel"));
    for (const char* name : {"reel/Proj.afr", "reel/Proj.rap", "reel/Proj.sty", "Alias.rap"})
        Touch(dir.filePath(name));
    ASSERT_TRUE(QFile::link("reel/Proj.afr", dir.filePath("Alias.afr")));
    ASSERT_TRUE(EffaceAff(dir.filePath("Alias.afr")));
    EXPECT_FALSE(QFileInfo(dir.filePath("Alias.afr")).isSymLink());
    for (const char* kept : {"reel/Proj.afr", "reel/Proj.rap", "reel/Proj.sty", "Alias.rap"})
        EXPECT_TRUE(QFile::exists(dir.filePath(kept))) << kept;
    ASSERT_TRUE(EffaceAff(dir.filePath("reel/Proj.afr")));
    for (const char* gone : {"reel/Proj.afr", "reel/Proj.rap", "reel/Proj.sty"})
        EXPECT_FALSE(QFile::exists(dir.filePath(gone))) << gone;
    EXPECT_TRUE(QFile::exists(dir.filePath("Alias.rap")));
}
