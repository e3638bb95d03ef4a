/*
 * Opens real task dialogs and plays the user from a timer. Execute blocks until its window closes,
 * so each test sets up its action through whenShown before calling it. The timer's ticks run
 * inside the dialog's own event loop, where the action finds the widgets, reads or clicks them and
 * thereby lets Execute return.
 */
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_application.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Runs `act` on the modal dialog as soon as one shows (the tests' wait cap
// ends a dialog that never shows).
void whenShown(const std::function<void(QWidget*)>& act)
{
    // Has no parent, so it outlives this function; the handler deletes it after its last tick.
    auto* poll = new QTimer;
    poll->setInterval(5);
    const QDeadlineTimer deadline(test_support::kStateWaitCap);
    // Captures by value: the first tick comes after whenShown has returned.
    QObject::connect(poll, &QTimer::timeout, [poll, act, deadline] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg && !deadline.hasExpired())
            return;
        // Stopped before the action runs, so that no later tick can run it a second time.
        poll->stop();
        poll->deleteLater();
        // A failed ASSERT leaves only this handler, which is enough to keep the action from
        // getting a null dialog.
        ASSERT_NE(dlg, nullptr) << "no dialog shown";
        act(dlg);
    });
    poll->start();
}

// Without the hook the dialog opens; a timer plays the user.
void clickLater(const QString& caption, bool tickVerify)
{
    whenShown([caption, tickVerify](QWidget* dlg) {
        if (tickVerify)
            dlg->findChild<QCheckBox*>()->setChecked(true);
        // Compares the whole text, mnemonic mark included, so "&No" has to be passed with its
        // ampersand.
        for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
            if (b->text() == caption) {
                b->click();
                return;
            }
        // No button matched: closing the window keeps Execute from blocking the test forever.
        dlg->close();
    });
}

TEST(TaskDialogWindow, ShowsItsPartsAndReturnsTheClickedButton)
{
    test_support::app();
    // Execute asks the hook first and opens a window only while it is inactive.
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
    // "Second" has index 1, hence 101. Cancel is offered as well but does not shift the custom
    // codes.
    EXPECT_EQ(links.Execute(), 101);

    TTaskDialog closed;
    closed.CommonButtons = cbOK | cbCancel;
    clickLater(QStringLiteral("no such button"), false); // closed by its title-bar button
    // No handler set a result, so it is still 0 and becomes Cancel's 2 because that button is
    // offered.
    EXPECT_EQ(closed.Execute(), 2);
}

// A command link's text up to its first line break is its caption; what
// follows is its explanation, shown under it on a line of its own. A text
// broken with CR (as the program's texts are) is shown broken too.
TEST(TaskDialogWindow, ACommandLinkShowsItsExplanationUnderItsCaption)
{
    // The rows cover a lone CR, a mix of CR LF and CR, and a text without a break, whose note is
    // empty.
    const struct {
        const char* text;
        const char* caption;
        const char* note;
    } parts[] = {{"Conserver les câbles\r   Les éléments seront forcés.", "Conserver les câbles", "Les éléments seront forcés."},
                 {"A\r\n  b\r  c", "A", "b\nc"},
                 {"Seul", "Seul", ""}};
    for (const auto& p : parts) {
        const auto [caption, note] = CommandLinkParts(QString::fromUtf8(p.text));
        EXPECT_EQ(caption, QString::fromUtf8(p.caption)) << p.text;
        EXPECT_EQ(note, QString::fromUtf8(p.note)) << p.text;
    }

    test_support::app();
    DialogTestHook::reset();
    TTaskDialog d;
    d.Instruction = QStringLiteral("Les câbles sont susceptibles d'être modifiés.");
    d.Content = QStringLiteral("Première ligne\rSeconde ligne");
    d.CustomButtons = {QStringLiteral("Conserver\r   Les éléments seront forcés."),
                       QStringLiteral("Ne pas conserver\r   Les câbles pourront être remis en cause.")};
    d.Options = doCommandLinks;
    QStringList captions, notes, labels;
    // Capturing by reference works because the lists live in the test, which is still waiting in
    // Execute. The texts are gathered before the click, which ends the dialog.
    whenShown([&](QWidget* dlg) {
        for (QCommandLinkButton* b : dlg->findChildren<QCommandLinkButton*>()) {
            captions << b->text();
            notes << b->description();
        }
        for (QLabel* l : dlg->findChildren<QLabel*>())
            labels << l->text();
        dlg->findChildren<QCommandLinkButton*>().value(1)->click();
    });
    EXPECT_EQ(d.Execute(), 101);
    EXPECT_EQ(captions, QStringList({"Conserver", "Ne pas conserver"}));
    EXPECT_EQ(notes, QStringList({"Les éléments seront forcés.", "Les câbles pourront être remis en cause."}));
    // The CR in Content has become a line feed in its label.
    EXPECT_TRUE(labels.contains(QStringLiteral("Première ligne\nSeconde ligne"))) << labels.join('|').toStdString();
}

} // namespace
