#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/testing/test_application.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Without the hook the dialog opens; a timer plays the user.
void clickLater(const QString& caption, bool tickVerify)
{
    QTimer::singleShot(50, [caption, tickVerify] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        if (tickVerify)
            dlg->findChild<QCheckBox*>()->setChecked(true);
        for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
            if (b->text() == caption) {
                b->click();
                return;
            }
        dlg->close();
    });
}

TEST(TaskDialogWindow, ShowsItsPartsAndReturnsTheClickedButton)
{
    test_support::app();
    DialogTestHook::reset();
    TTaskDialog d;
    d.Title = QStringLiteral("Confirm");
    d.Instruction = QStringLiteral("Save the project?");
    d.Content = QStringLiteral("It changed.");
    d.Icon = TTaskDialogIcon::tiQuestion;
    d.CommonButtons = cbYes | cbNo;
    d.VerifyText = QStringLiteral("Do not ask again");
    d.ExpandedText = QStringLiteral("Help text");
    d.CollapsControlText = QStringLiteral("Afficher l'aide");
    clickLater(QStringLiteral("&No"), true);
    EXPECT_EQ(d.Execute(), 7);
    EXPECT_TRUE(d.VerifyResult);

    TTaskDialog links;
    links.CustomButtons = {QStringLiteral("&First"), QStringLiteral("Second")};
    links.Options = doCommandLinks;
    links.CommonButtons = cbCancel;
    clickLater(QStringLiteral("Second"), false);
    EXPECT_EQ(links.Execute(), 101);

    TTaskDialog closed;
    closed.CommonButtons = cbOK | cbCancel;
    clickLater(QStringLiteral("no such button"), false); // closed by its title-bar button
    EXPECT_EQ(closed.Execute(), 2);
}

} // namespace
