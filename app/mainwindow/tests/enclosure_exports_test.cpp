// The enclosure exports of a stale working copy: its databases and their
// lock files go, another project's stay; "dev" trees only in the temporary folder.
#include "mainwindow/enclosure_exports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(EnclosureExports, TheWorkingCopysDatabasesGoAndTheDevTreeOnlyInTheTemporaryFolder)
{
    QTemporaryDir dir;
    const QString temp = dir.path() + "/tmp", work = temp + "/FER1/";
    for (const char* f : {"Projet1.tmp", "Projet1_export.mdb", "Projet1_export.ldb", "Autre.mdb", "dev/a/b.txt"})
        touch(work + f);
    DeleteTmpExportMeA(work + "Projet1.tmp", temp);
    EXPECT_FALSE(QFile::exists(work + "Projet1_export.mdb"));
    EXPECT_FALSE(QFile::exists(work + "Projet1_export.ldb"));
    EXPECT_TRUE(QFile::exists(work + "Autre.mdb"));
    EXPECT_TRUE(QFile::exists(work + "Projet1.tmp"));
    EXPECT_FALSE(QDir(work + "dev").exists());

    // Outside the temporary folder the "dev" tree stays.
    const QString elsewhere = dir.path() + "/projets/";
    touch(elsewhere + "Projet1.tmp");
    touch(elsewhere + "dev/c.txt");
    touch(elsewhere + "Projet1.mdb");
    DeleteTmpExportMeA(elsewhere + "Projet1.tmp", temp);
    EXPECT_FALSE(QFile::exists(elsewhere + "Projet1.mdb"));
    EXPECT_TRUE(QFile::exists(elsewhere + "dev/c.txt"));
}

} // namespace
