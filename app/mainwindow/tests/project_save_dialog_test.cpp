// The save dialog of the projects: a folder with characters a project cannot
// be named in keeps it open with the warning; the models' type moves it to
// the models folder.
#include "mainwindow/project_save_dialog.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "services/folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

// A non-empty result from SaveDialogRefusedFolder means refusal, and the folder part alone decides
// it. "É" passes while Cyrillic is refused, yet the last case passes because its Cyrillic letters
// are in the file name.
TEST(ProjectSaveDialog, OnlyAFolderOfSingleByteCharactersMayCloseIt)
{
    struct Case {
        QString chosen;
        bool refused;
    };
    for (const Case& k : {Case{"/tmp/Affaires/Projet.afr", false}, Case{QString::fromUtf8("/tmp/Études/Projet.afr"), false},
                          Case{QString::fromUtf8("/tmp/Проект/Projet.afr"), true},
                          Case{QString::fromUtf8("/tmp/ok/Проект.afr"), false}})
        EXPECT_EQ(!SaveDialogRefusedFolder(k.chosen).isEmpty(), k.refused) << k.chosen.toStdString();
}

TEST(ProjectSaveDialog, ARefusedFolderIsSaidAndTheModelsGoToTheirFolder)
{
    platform::test_support::app();
    QTemporaryDir dir;
    QList<platform::DialogSnapshot> shown;
    // Each message is recorded and answered with button 1, so the size of the list tells how many
    // times the dialog has spoken.
    platform::DialogTestHook::setHandler([&shown](const platform::DialogSnapshot& s) {
        shown << s;
        return platform::DialogAnswer{1, std::nullopt, QString()};
    });
    const QString bad = dir.filePath(QString::fromUtf8("Проект"));
    ASSERT_TRUE(QDir().mkpath(bad));
    TProjectSaveDialog dialog(nullptr, QDir(bad).filePath("Projet.afr"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.selectFile(QDir(bad).filePath("Projet.afr"));
    EXPECT_FALSE(dialog.SaveDialogCanClose());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].instruction.startsWith("Le nom de dossier n'est pas valide\n"));
    EXPECT_TRUE(shown[0].content.contains("caractères interdits"));
    dialog.selectFile(dir.filePath("Projet.afr"));
    EXPECT_TRUE(dialog.SaveDialogCanClose());
    // Still one message: the accepted folder closes the dialog without adding a second.
    EXPECT_EQ(shown.size(), 1);
    // The models' type.
    Folders().SetFolder(QStringLiteral("CFG"), dir.filePath("cfg") + QLatin1Char('/'));
    // The models folder is expected beside CFG and not inside it: with CFG at "cfg/" under the
    // temporary folder, the type change must lead to "Template" next to "cfg".
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Template")));
    dialog.SaveDialogTypeChange(kSaveFilterModels);
    EXPECT_EQ(QDir::cleanPath(dialog.directory().absolutePath()), QDir::cleanPath(dir.filePath("Template")));
    dialog.SaveDialogTypeChange(0);
    EXPECT_EQ(QDir::cleanPath(dialog.directory().absolutePath()), QDir::cleanPath(dir.filePath("Template")))
        << "the projects' type leaves the folder";
    // The handler holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    platform::DialogTestHook::reset();
}
