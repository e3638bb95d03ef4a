// Without a user no dialog opens: each takes the answer that loses nothing
// and says so on stderr and to the report sink.
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/dialogs/unattended.h"
#include "platform/testing/test_application.h"

#include <QDialog>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The mode on, the reports collected, for one test; a dialog that opens
// anyway is closed by a watchdog and counted, so that the test fails instead
// of waiting.
class UnattendedRun : public ::testing::Test {
protected:
    // The hook is emptied before the mode goes on, since an answer left in its queue would win
    // over the mode and the dialog would write no report.
    void SetUp() override
    {
        test_support::app();
        DialogTestHook::reset();
        Unattended::setActive(true);
        Unattended::setSink([this](const QString& line) { reports << line; });
        connect();
    }
    void TearDown() override
    {
        watchdog.stop();
        // The sink captures this fixture and is held in a state that outlives the test, so it is
        // taken out before the fixture and its list go away.
        Unattended::setSink(nullptr);
        Unattended::setActive(false);
        // The failure is raised here, after the test body, and names the dialogs the watchdog had
        // to close.
        EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(',')).toStdString();
    }
    void connect()
    {
        // A modal dialog runs its own event loop, so this timer still fires while the test body is
        // blocked inside the dialog.
        watchdog.setInterval(20);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && (w->isModal() || qobject_cast<QDialog*>(w))) {
                    // The title tells the dialogs apart in the failure message; one without a
                    // title is named by its class.
                    opened << (w->windowTitle().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->windowTitle());
                    // Closing a dialog ends its event loop, so the blocked call returns and the
                    // test reaches TearDown().
                    w->close();
                }
        });
        watchdog.start();
    }

    QStringList reports;
    QStringList opened;
    QTimer watchdog;
};

// `expected` is the modal result and `answer` the word that ends the report line, so a case checks
// both against each other.
struct ButtonsCase {
    unsigned common;
    QStringList custom;
    int expected;
    const char* answer;
};

TEST_F(UnattendedRun, TaskDialogTakesTheAnswerThatLosesNothing)
{
    // The rows walk down the order Cancel, No, Close, OK. With OK and Close offered the result is
    // 8, since Close ranks higher; custom buttons alone give 0 and the word "closed".
    const ButtonsCase cases[] = {
        {cbOK, {}, 1, "OK"},
        {cbYes | cbNo, {}, 7, "No"},
        {cbYes | cbNo | cbCancel, {}, 2, "Cancel"},
        {cbRetry | cbCancel, {}, 2, "Cancel"},
        {cbOK | cbClose, {}, 8, "Close"},
        {0, {QStringLiteral("Réparer"), QStringLiteral("Supprimer")}, 0, "closed"},
        {0, {}, 1, "OK"}, // a box without buttons shows OK
    };
    for (const ButtonsCase& c : cases) {
        reports.clear();
        TTaskDialog d;
        d.Title = QStringLiteral("Confirm");
        d.Instruction = QStringLiteral("Le fichier existe.");
        d.Content = QStringLiteral("Le remplacer ?");
        d.CommonButtons = c.common;
        d.CustomButtons = c.custom;
        EXPECT_EQ(d.Execute(), c.expected) << c.answer;
        // An assertion that stops the test, because front() on an empty list is not allowed.
        ASSERT_EQ(reports.size(), 1) << c.answer;
        EXPECT_EQ(reports.front(), QStringLiteral("message \"Confirm\": Le fichier existe. Le remplacer ? -> %1")
                                       .arg(QString::fromUtf8(c.answer)));
    }
}

// Each scope puts back what it found: 7 holds inside the inner one, 6 again once it ends, and
// after the outer one no stated answer is left, so the dialog falls back on Cancel, result 2.
TEST_F(UnattendedRun, AnAnswerStatedByTheCallerHoldsInItsScope)
{
    TTaskDialog d;
    d.Content = QStringLiteral("Enregistrer ?");
    d.CommonButtons = cbYes | cbNo | cbCancel;
    {
        const TUnattendedAnswer outer(6);
        {
            const TUnattendedAnswer inner(7);
            EXPECT_EQ(d.Execute(), 7);
        }
        EXPECT_EQ(d.Execute(), 6);
    }
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_TRUE(reports.last().endsWith(QStringLiteral("-> Cancel")));
}

TEST_F(UnattendedRun, TheTestHookStillAnswersFirst)
{
    // The mode alone would answer No, 7, for these buttons; getting 6 and no report shows that the
    // hook was asked before the mode.
    DialogTestHook::push(6);
    TTaskDialog d;
    d.CommonButtons = cbYes | cbNo;
    EXPECT_EQ(d.Execute(), 6);
    EXPECT_TRUE(reports.isEmpty());
    DialogTestHook::reset();
}

TEST_F(UnattendedRun, FormsChoosersAndInputsEndCancelled)
{
    QDialog form;
    form.setWindowTitle(QStringLiteral("Options de calcul"));
    EXPECT_EQ(ExecDialog(form), QDialog::Rejected);
    QFileDialog chooser(nullptr, QStringLiteral("Enregistrer sous"));
    EXPECT_EQ(ExecDialog(chooser), QDialog::Rejected);
    EXPECT_TRUE(GetOpenFileName(nullptr, QStringLiteral("Ouvrir"), QStringLiteral("/d"), QString()).isEmpty());
    EXPECT_TRUE(GetSaveFileName(nullptr, QStringLiteral("Enregistrer"), QStringLiteral("/d/a.afr"), QString()).isEmpty());
    EXPECT_TRUE(GetExistingDirectory(nullptr, QStringLiteral("Dossier des bases"), QStringLiteral("/d")).isEmpty());
    // `ok` is set to true before each call, so that finding it false proves the call wrote it.
    bool ok = true;
    // A cancelled input gives back the value it started with, and the report expected below holds
    // the prompt "Tapez" but not that value.
    EXPECT_EQ(GetText(nullptr, QStringLiteral("Mot de passe"), QStringLiteral("Tapez"), QLineEdit::Password,
                      QStringLiteral("x"), &ok),
              QStringLiteral("x"));
    EXPECT_FALSE(ok);
    ok = true;
    // The current item is number 1, counted from 0, so the cancelled choice gives back "B".
    EXPECT_EQ(GetItem(nullptr, QStringLiteral("Blocs"), QStringLiteral("Bloc"), {QStringLiteral("A"), QStringLiteral("B")},
                      1, false, &ok),
              QStringLiteral("B"));
    EXPECT_FALSE(ok);
    ok = true;
    const QFont initial(QStringLiteral("Sans"), 9);
    EXPECT_EQ(GetFont(&ok, initial, nullptr), initial);
    EXPECT_FALSE(ok);
    ShowInformation(nullptr, QStringLiteral("Pravelo"), QStringLiteral("Terminé"));
    // The whole list is compared, which checks the order and that each call above reported exactly
    // once.
    EXPECT_EQ(reports, (QStringList{QStringLiteral("dialog \"Options de calcul\" -> cancelled"),
                                    QStringLiteral("dialog \"Enregistrer sous\" -> cancelled"),
                                    QStringLiteral("file chooser \"Ouvrir\": /d -> cancelled"),
                                    QStringLiteral("save chooser \"Enregistrer\": /d/a.afr -> cancelled"),
                                    QStringLiteral("folder chooser \"Dossier des bases\": /d -> cancelled"),
                                    QStringLiteral("input \"Mot de passe\": Tapez -> cancelled"),
                                    QStringLiteral("input \"Blocs\": Bloc -> cancelled"),
                                    QStringLiteral("font chooser -> cancelled"),
                                    QStringLiteral("message \"Pravelo\": Terminé -> OK")}));
}

TEST_F(UnattendedRun, ReportsAreOneLineAndASinkThatReportsIsNotReentered)
{
    // Counts the calls of the sink: the nested line() must not call it again, or the depth would
    // pass 1 and recurse without end.
    int depth = 0;
    Unattended::setSink([&](const QString& line) {
        reports << line;
        ++depth;
        Unattended::line(QStringLiteral("again")); // written on stderr only
    });
    TTaskDialog d;
    d.Instruction = QStringLiteral("Erreur de flux");
    // The CR LF pair becomes one space and the lone CR one, while the line feed and the tab become
    // one each, hence the two spaces before "fin". With no title the quoted part is left out.
    d.Content = QStringLiteral("ligne 1\r\nligne 2\rligne 3\n\tfin");
    d.CommonButtons = cbYes | cbNo;
    EXPECT_EQ(d.Execute(), 7);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(reports, QStringList{QStringLiteral("message: Erreur de flux ligne 1 ligne 2 ligne 3  fin -> No")});
}

} // namespace
