// A project file deleted with its side files.
#include "mainwindow/project_file_delete.h"

#include <QDir>
#include <QFile>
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
