// The path replacement dialog: where its folder browser starts and what it
// keeps of the folder chosen.
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/replace_path_dialog.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// These tests check how a typed path becomes the browser's starting folder and how the dialog
// treats the answer. Trailing separators are dropped except at a drive root, since on Windows "D:"
// alone means the current folder of that drive. A hook stands in for the folder browser, recording
// its title and start and returning a prepared answer.
TEST(ReplacePath, TheBrowserStartsOnTheFolderAndOnTheRootOfABareDrive)
{
    const struct {
        const char* text;
        const char* start;
    } cases[] = {
        {"D:", "D:\\"},
        {"D:\\", "D:\\"},
        {"D:\\\\\\", "D:\\"},
        {"C:\\Projets\\Plans\\", "C:\\Projets\\Plans"},
        {"C:\\Projets\\Plans", "C:\\Projets\\Plans"},
        {"\\\\serveur\\partage\\", "\\\\serveur\\partage"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrowseStartFolder(QString::fromUtf8(c.text)), QString::fromUtf8(c.start)) << c.text;
}

TEST(ReplacePath, TheChosenFolderFillsTheBoxAndATooLongOneIsRefused)
{
    platform::test_support::app();
    QStringList shown;
    int answer = 1;
    platform::AnswerDialogsFrom(shown, answer);
    QString title, start, chosen = "/srv/plans/lot B";
    BrowseFolderHook = [&](const QString& t, const QString& s) {
        title = t;
        start = s;
        return chosen;
    };
    TReplacePathFrm form;
    form.SetFolder("E:\\");
    form.DEdtRepBDButtonClick();
    EXPECT_EQ(title, "Répertoire de la base de données");
    EXPECT_EQ(start, "E:\\");
    EXPECT_EQ(form.Folder(), "/srv/plans/lot B");

    // Cancelled: the box keeps its text.
    chosen.clear();
    form.DEdtRepBDButtonClick();
    EXPECT_EQ(form.Folder(), "/srv/plans/lot B");
    EXPECT_TRUE(shown.isEmpty());

    // Longer than the box takes: refused with an error box, never cut.
    chosen = "/" + QString(kMaxFolderPath, QLatin1Char('a'));
    // The leading slash plus kMaxFolderPath letters is one character over the limit, the shortest
    // path that must be refused.
    form.DEdtRepBDButtonClick();
    EXPECT_EQ(form.Folder(), "/srv/plans/lot B");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("260")) << shown[0].toStdString();
    // The hook captures this test's local variables by reference, so it must not outlive them.
    BrowseFolderHook = nullptr;
    platform::DialogTestHook::reset();
}

} // namespace
