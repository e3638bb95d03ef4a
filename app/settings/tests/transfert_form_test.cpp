// The files handed over with a project: the project and the side files of
// its name that exist, nothing else of its folder.
#include "platform/testing/test_application.h"
#include "settings/transfert_form.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

TEST(TransferFiles, TheProjectAndItsExistingSideFiles)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    for (const char* name : {"Usine.afr", "Usine.sty", "Usine.cfg", "Usine.bib", "Autre.sty", "Usine.txt"})
        touch(d.filePath(QLatin1String(name)));
    EXPECT_EQ(ProjectTransferFiles(d.filePath("Usine.afr")),
              QStringList({d.filePath("Usine.afr"), d.filePath("Usine.sty"), d.filePath("Usine.bib"),
                           d.filePath("Usine.cfg")}));
}

TEST(TransferFiles, NoneWithoutAProjectFile)
{
    QTemporaryDir dir;
    touch(QDir(dir.path()).filePath("Usine.sty"));
    EXPECT_TRUE(ProjectTransferFiles(QString()).isEmpty());
    EXPECT_TRUE(ProjectTransferFiles(QDir(dir.path()).filePath("Usine.afr")).isEmpty());
    EXPECT_TRUE(ProjectTransferFiles(dir.path()).isEmpty());
}

TEST(TransfertForm, ListsTheFilesOfTheProject)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QDir d(dir.path());
    touch(d.filePath("Usine.afr"));
    touch(d.filePath("Usine.rap"));
    TTransfertForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Transférer l'affaire"));
    form.ListeFichiers(d.filePath("Usine.afr"));
    EXPECT_EQ(form.Files(), QStringList({d.filePath("Usine.afr"), d.filePath("Usine.rap")}));
}

} // namespace
