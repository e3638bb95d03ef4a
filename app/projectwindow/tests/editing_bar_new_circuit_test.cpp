// The editing bar's new circuits on the sample: the toggle drops the style
// list down and goes up again once it has closed; the dialog "Nouveau circuit"
// makes the circuits it describes, with the references typed, in one undo step.
#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_application.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/new_circuit_form.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/style_drop_down.h"
#include "records/rec_cir.h"
#include "sample_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

// Covers the making of a circuit from its description to its place in the document. The first test
// feeds descriptions straight to NewCircuitRecord; the others work the bar of a sample window,
// first through the toggle and its drop-down list, then through the dialog. The dialog is answered
// by a hook that fills the form and presses its OK button, and the hook has to be set before
// CirNew is called. Results are read back from the document's stored circuits, by count and by
// reference.
TEST(NewCircuitRecord, TheReferenceFedGoesWhereTheReceiverKindKeepsIt)
{
    struct Case {
        int kind;
        bool repAval, jdbAval;
    };
    // The downstream reference goes to RepAval for kinds 6, 7 and 9, to JdBAval for kind 10 and to
    // neither for kinds 1 and 11, while RepRecept takes it in all six cases. So kind 10 with TD9
    // leaves RepAval empty.
    for (const Case& c : {Case{6, true, false}, Case{7, true, false}, Case{9, true, false}, Case{10, false, true},
                          Case{1, false, false}, Case{11, false, false}}) {
        TNewCir choice;
        choice.Style = QStringLiteral("Style");
        choice.NumStyle = c.kind;
        choice.RepereCir = QStringLiteral("C42");
        choice.RepereAval = QStringLiteral("TD9");
        const TRecCir rec = NewCircuitRecord(choice, 0);
        EXPECT_EQ(rec.DataSais.TypRecepteur, c.kind);
        EXPECT_EQ(rec.DataSais.Style.text(), "Style");
        EXPECT_EQ(rec.DataSais.RepCir.text(), "C42");
        EXPECT_EQ(rec.CtrlX2.RepAval.text(), c.repAval ? "TD9" : "") << c.kind;
        EXPECT_EQ(rec.CtrlX2.JdBAval.text(), c.jdbAval ? "TD9" : "") << c.kind;
        EXPECT_EQ(rec.CtrlX2.RepRecept.text(), "TD9") << c.kind;
        EXPECT_EQ(rec.DataSais.KFoison, 1.0f);
        EXPECT_EQ(rec.DataSais.KSimult, 1.0f);
        EXPECT_EQ(rec.DataHors.KDesequil, 1.0f);
        EXPECT_EQ(rec.DataSais.ModeCir, 0) << "the view gives the mode of its distribution";
    }
    TNewCir backup;
    backup.Style = QString(30, QLatin1Char('s'));
    // The second argument becomes the circuit's mode as it is: 0 above, 3 here.
    EXPECT_EQ(NewCircuitRecord(backup, 3).DataSais.ModeCir, 3);
    EXPECT_EQ(NewCircuitRecord(backup, 3).DataSais.Style.text().size(), 25) << "25 characters kept";
}

namespace {

struct NewCircuitWalk : SampleWindowTest {
    void TearDown() override
    {
        // The hook outlives a test, and one set here captures a local by reference, so it is
        // cleared even when a check stops the test early.
        SetNewCirFormHook({});
        SampleWindowTest::TearDown();
    }
    TEditingBar& Bar() { return *w->EditingBar(); }
    // The stored circuit of reference `mark`, its style in `style`.
    bool Circuit(const QString& mark, QString* style = nullptr)
    {
        // Circuits are numbered from 1; one that can't be read is passed over. style is written
        // only when the reference is found.
        for (int i = 1; i <= Doc().Circuits().Count(); ++i) {
            TRecCir rec{};
            if (Doc().LitCir(i, rec) && rec.DataSais.RepCir.text() == mark) {
                if (style)
                    *style = rec.DataSais.Style.text();
                return true;
            }
        }
        return false;
    }
};

} // namespace

TEST_F(NewCircuitWalk, TheToggleDropsTheStyleListAndIsReleasedAfterItCloses)
{
    QAction* button = Bar().NewCircuit();
    ASSERT_TRUE(button->isCheckable());
    const int before = Doc().Circuits().Count();
    button->trigger();
    EXPECT_TRUE(button->isChecked());
    TStyleDropDown* drop = Bar().StyleDropDown();
    ASSERT_TRUE(drop->Popup());
    EXPECT_TRUE(drop->Popup()->isVisible()) << "pressed, the style list drops down";
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(drop->Chooser()->JvListView1, &escape);
    EXPECT_FALSE(drop->Popup()->isVisible());
    EXPECT_TRUE(button->isChecked()) << "released a moment after the list closes, not at once";
    // The release comes through the event loop, so the events are run until it shows.
    EXPECT_TRUE(platform::test_support::EventsUntil([button] { return !button->isChecked(); }));
    EXPECT_EQ(Doc().Circuits().Count(), before) << "nothing picked, nothing made";

}

TEST_F(NewCircuitWalk, TheDialogsAnswerMakesTheCircuitWithItsReferenceInOneUndoStep)
{
    Bar().StyleSelector()->setEditText(QStringLiteral("Eclairage"));
    const int before = Doc().Circuits().Count();
    ASSERT_FALSE(Circuit("PC99"));

    // Cancelled: nothing.
    SetNewCirFormHook([](TNewCirForm&) { return false; });
    EXPECT_EQ(Bar().CirNew(), 0);
    EXPECT_EQ(Doc().Circuits().Count(), before);

    int offered = -1;
    SetNewCirFormHook([&offered](TNewCirForm& form) {
        offered = form.Model().Rec().nbCirs;
        EXPECT_EQ(form.Model().Rec().Style, QStringLiteral("Eclairage"));
        form.dxRepCir->setText(QStringLiteral("PC99"));
        // OK is pressed on the form and its result returned, so the form's own checks decide
        // whether the circuit is made, not the hook.
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    });
    EXPECT_EQ(Bar().CirNew(), 1);
    EXPECT_EQ(offered, 1) << "no block selected: one circuit";
    ASSERT_EQ(Doc().Circuits().Count(), before + 1) << shown.join(" // ").toStdString();
    QString style;
    ASSERT_TRUE(Circuit("PC99", &style)) << "the reference typed is kept";
    EXPECT_EQ(style, "Eclairage");
    EXPECT_FALSE(Doc().FConserverRepere) << "only while the dialog's circuits are made";

    // A reference in use is refused at OK: the dialog stays, nothing is made.
    QStringList shown;
    // The messages go to the local list just declared, which hides the fixture's list of the same
    // name used above.
    platform::AnswerDialogsWith(shown, 1);
    SetNewCirFormHook([](TNewCirForm& form) {
        form.dxRepCir->setText(QStringLiteral("PC99"));
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    });
    EXPECT_EQ(Bar().CirNew(), 0);
    platform::DialogTestHook::reset();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains("PC99")) << shown.first().toStdString();
    EXPECT_EQ(Doc().Circuits().Count(), before + 1);

    ASSERT_TRUE(Doc().FProjectUndo);
    // One step back must remove PC99. Had the refused attempt left a step of its own, this would
    // undo that one and the circuit would still be there.
    Doc().FProjectUndo->Journal().Undo(1);
    EXPECT_EQ(Doc().Circuits().Count(), before);
    EXPECT_FALSE(Circuit("PC99"));
}
