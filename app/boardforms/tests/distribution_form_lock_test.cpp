// The lock of the distribution forms and their keys as the user meets them:
// a locked board form ignores clicks in its editors (not in its protection
// inspectors, its buttons or its navigation list) and every key but F1; the
// lock button unlocks it for good; an unlocked form types Delete as Backspace.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "boardforms/distribution_form_lock.h"
#include "boardforms/trunking_edit.h"
#include "boardforms/trunking_form.h"
#include "controls/items_panel.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "services/help_requests.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace fer::circuittest {
namespace {

// Counts the left-button presses and the key presses that reach a widget.
class TEventSpy : public QObject {
public:
    // Qt runs application-wide filters before those of the target, and among the target's own the
    // last installed first. A count of 0 therefore means the event was stopped before it got to
    // the widget's filters. The target does not own the spy: Qt drops the filter when the spy is
    // destroyed.
    explicit TEventSpy(QObject* target) { target->installEventFilter(this); }
    int Clicks = 0;
    int Keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt delivers the second press of a double click as its own event type, so both types
        // count as a click.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            ++Clicks;
        if (event->type() == QEvent::KeyPress)
            ++Keys;
        // False lets the event go on to the widget, so spying changes nothing in what the test
        // observes.
        return false;
    }
};

// Sends a press and a release at a point just inside the widget. sendEvent is synchronous and
// leaves the event with the caller, so events on the stack will do, and their effects are complete
// on return. It also goes through the application's event filters, as a real click would.
void Click(QWidget* target)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Sends the press alone, without a release. A line edit inserts the event's text and not its key
// code, so a printable key needs text, while Delete, Escape and F1 do without.
void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
}

// Board TD1 hangs from circuit F1, and the lock under test lives in that circuit's record, not in
// the board's. The helpers set it before a form opens and read it back after the form has closed.
class DistributionFormLock : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        Add(Board("TD1", "F1"));
        Add(Feeder("F1", "TGBT", "X"));
    }
    void LockFeeder(bool locked)
    {
        TRecCir feeder{};
        // An ASSERT in a helper leaves the helper only; the calling test goes on after recording
        // the failure.
        ASSERT_TRUE(window->LitCir(QStringLiteral("F1"), feeder));
        // EcritCir takes the previous record beside the new one, so the copy must be made before
        // the lock is changed.
        const TRecCir old = feeder;
        feeder.DataSais.Verrou = locked;
        window->EcritCir(QStringLiteral("F1"), feeder, &old);
    }
    bool FeederLocked()
    {
        // Reads the circuit again from the document, so the answer reflects what was written there
        // and not the state held by a form.
        TRecCir feeder{};
        window->LitCir(QStringLiteral("F1"), feeder);
        return feeder.DataSais.Verrou;
    }
    // Opens TD1 and runs act on its form, returning what ShowBoard reports. A form of another type
    // makes the reference cast throw.
    bool Edit(const std::function<bool(TTabForm&)>& act)
    {
        TBoardEditContext ctx{*window,
                              window->Tableaux(),
                              window->AsiList(),
                              [this](int index, const TRecTab& rec) { window->EcritTab(index, rec); },
                              [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                              [&act](TDistributionFormBase& form) { return act(dynamic_cast<TTabForm&>(form)); }};
        return ShowBoard(ctx, QStringLiteral("TD1"), QString());
    }
    // The text editor of a row of the first page, opened as a click opens it.
    static QLineEdit* OpenEditor(TTabForm& form, const char* field)
    {
        // Null comes back when the field has no row, when the grid opens no editor, or when the
        // editor's control is not a line edit. Callers have to test it before they send keys.
        platform::TcxDBEditorRow* row = form.InspTableau->RowByFieldName(QLatin1String(field));
        if (!row)
            return nullptr;
        form.InspTableau->SetFocusedRow(row);
        form.InspTableau->ShowEdit();
        platform::TcxInplaceEditor* editor = form.InspTableau->InplaceEditor();
        auto* line = editor ? qobject_cast<QLineEdit*>(editor->Control()) : nullptr;
        if (line)
            line->setFocus();
        return line;
    }
};

TEST_F(DistributionFormLock, ALockedFormSwallowsClicksInItsEditorsOnlyOutsideTheProtectionInspectors)
{
    // The unlocked pass is the control: the same clicks must then all arrive, which shows that a
    // count of 0 comes from the lock and not from the way the click is sent.
    for (const bool locked : {true, false}) {
        LockFeeder(locked);
        Edit([&](TTabForm& form) {
            EXPECT_EQ(form.State().Verrouille, locked);
            struct Case {
                const char* what;
                QWidget* target;
                bool swallowedWhenLocked;
            } cases[] = {
                {"the first page's grid", form.InspTableau->viewport(), true},
                {"a check box", form.CHKDefaultOpts, true},
                {"the normal protection inspector", form.ProtNInspector->viewport(), false},
                {"the backup protection inspector", form.ProtSInspector->viewport(), false},
                {"the navigation list", form.ItemsPanel, false},
                {"the OK button", form.BtnOK, false},
            };
            for (const Case& c : cases) {
                // A new spy for each target starts its count at zero and is removed at the end of
                // the iteration.
                TEventSpy spy(c.target);
                Click(c.target);
                // The conditional covers the whole comparison value: 0 for a swallowed target of a
                // locked form, otherwise 1. The protection inspector of a locked form thus still
                // expects 1.
                EXPECT_EQ(spy.Clicks, locked && c.swallowedWhenLocked ? 0 : 1) << c.what << " locked " << locked;
            }
            return false;
        });
    }
}

TEST_F(DistributionFormLock, ALockedFormEatsEveryKeyButF1WhichOpensItsHelp)
{
    // The handler captures this local by reference, so it is taken away again before the test
    // returns.
    int helpContext = -1;
    SetHelpHandler([&](int, int context) { helpContext = context; });
    LockFeeder(true);
    Edit([&](TTabForm& form) {
        form.show();
        QLineEdit* designation = OpenEditor(form, "DesiTab");
        if (!designation) {
            ADD_FAILURE() << "no editor for the designation";
            return false;
        }
        const QString before = designation->text();
        TEventSpy spy(designation);
        // A printable key, an editing key and Escape, which a dialog would normally take as a
        // request to close. The spy must see none of them and the text must stay the same.
        Key(designation, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        Key(designation, Qt::Key_Delete);
        Key(designation, Qt::Key_Escape);
        EXPECT_EQ(spy.Keys, 0);
        EXPECT_EQ(designation->text(), before);
        // F1 goes to the same editor as the eaten keys, so it is the key and not the target that
        // makes the difference.
        Key(designation, Qt::Key_F1);
        EXPECT_EQ(helpContext, kBoardFormHelpContext);
        // The help button too, locked or not; a page may carry its own topic.
        form.TSProtection->setProperty(kHelpContextProperty, 1010);
        form.SelectPage(QStringLiteral("TSProtection"));
        // Reset so that the topic left by F1 cannot satisfy the next expectation.
        helpContext = -1;
        auto* help = form.findChild<QPushButton*>(QStringLiteral("BtnHelp"));
        if (!help) {
            ADD_FAILURE() << "no help button";
            return false;
        }
        Click(help);
        // click() fires the button without any mouse event, so this call does not depend on how
        // the form filters clicks.
        help->click();
        EXPECT_EQ(helpContext, 1010);
        EXPECT_FALSE(form.Modified());
        return false;
    });
    SetHelpHandler(nullptr);
}

TEST_F(DistributionFormLock, AnUnlockedFormTypesDeleteAsBackspace)
{
    Edit([&](TTabForm& form) {
        form.show();
        QLineEdit* designation = OpenEditor(form, "DesiTab");
        if (!designation) {
            ADD_FAILURE() << "no editor for the designation";
            return false;
        }
        designation->setText(QStringLiteral("ABC"));
        // With the cursor between B and C, Backspace removes B and leaves AC, where a plain Delete
        // would remove C and leave AB.
        designation->setCursorPosition(2);
        Key(designation, Qt::Key_Delete);
        EXPECT_EQ(designation->text(), QStringLiteral("AC")) << "the character before the cursor goes";
        // The cursor now stands after A, so z gives AzC. Other keys keep their usual effect and
        // position.
        Key(designation, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        EXPECT_EQ(designation->text(), QStringLiteral("AzC"));
        return false;
    });
}

// Follows the lock from the feeder's record into the form's state, through the button, and back to
// the record once OK is accepted. The last check runs after the form has closed, so it reads what
// was stored.
TEST_F(DistributionFormLock, TheLockButtonUnlocksTheBoardAndItsFeederKeepsItAfterOk)
{
    LockFeeder(true);
    EXPECT_TRUE(Edit([&](TTabForm& form) {
        auto* button = form.findChild<QToolButton*>(QStringLiteral("BtnVerrou"));
        if (!button) {
            ADD_FAILURE() << "no lock button";
            return false;
        }
        // isHidden tells whether the button itself was hidden. isVisible would also be false for a
        // shown button in a form that is not on screen.
        EXPECT_FALSE(button->isHidden());
        EXPECT_TRUE(button->isChecked());
        button->click();
        EXPECT_FALSE(form.State().Verrouille);
        EXPECT_FALSE(button->isChecked());
        // Unlocking counts as a modification by itself, with no field edited.
        EXPECT_TRUE(form.Modified());
        // The editors take clicks again.
        TEventSpy spy(form.InspTableau->viewport());
        Click(form.InspTableau->viewport());
        EXPECT_EQ(spy.Clicks, 1);
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }));
    EXPECT_FALSE(FeederLocked());
}

TEST_F(DistributionFormLock, TheLockButtonDoesNothingInAReadOnlyProject)
{
    // The feeder is not locked here, so the lock seen in the form comes from the project's
    // read-only flag.
    window->FLectureSeule = true;
    Edit([&](TTabForm& form) {
        auto* button = form.findChild<QToolButton*>(QStringLiteral("BtnVerrou"));
        if (!button) {
            ADD_FAILURE() << "no lock button";
            return false;
        }
        EXPECT_TRUE(form.State().Verrouille) << "a read-only project locks its boards";
        // click() flips an enabled checkable button and does nothing on a disabled one. Checking
        // both the state and the button's mark afterwards ensures the two still agree.
        button->click();
        EXPECT_TRUE(form.State().Verrouille);
        EXPECT_TRUE(button->isChecked());
        EXPECT_FALSE(form.Modified());
        return false;
    });
    window->FLectureSeule = false;
}

// The location row follows the lock button: a board the source feeds takes a
// typed location once unlocked and none once locked again; a board a circuit
// feeds never does.
TEST_F(DistributionFormLock, TheLockButtonSetsWhetherTheLocationOfABoardTheSourceFeedsIsTyped)
{
    // TGBT takes its lock from the source's data and TD1 from its feeder, so both are set for the
    // two boards to open locked.
    window->FNormale->FData.Verrou = true;
    LockFeeder(true);
    struct Case {
        const char* board;
        bool typedWhenUnlocked;
    };
    for (const Case& c : {Case{"TGBT", true}, Case{"TD1", false}}) {
        // Names the board in the failure messages, since both run through the same expectations.
        SCOPED_TRACE(c.board);
        TBoardEditContext ctx{*window,
                              window->Tableaux(),
                              window->AsiList(),
                              [this](int index, const TRecTab& rec) { window->EcritTab(index, rec); },
                              [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                              [&](TDistributionFormBase& base) {
                                  auto& form = dynamic_cast<TTabForm&>(base);
                                  platform::TcxDBEditorRow* place =
                                      form.InspTableau->RowByFieldName(QStringLiteral("PtTab"));
                                  auto* button = form.findChild<QToolButton*>(QStringLiteral("BtnVerrou"));
                                  if (!place || !button) {
                                      ADD_FAILURE() << "no location row or no lock button";
                                      return false;
                                  }
                                  // Reads the property afresh at each call; a value stored once
                                  // would miss the changes made by the button.
                                  const auto readOnly = [place] {
                                      return place->Properties().EditProperties().ReadOnly;
                                  };
                                  EXPECT_TRUE(form.State().Verrouille);
                                  EXPECT_TRUE(readOnly());
                                  button->click();
                                  EXPECT_FALSE(form.State().Verrouille);
                                  // Once unlocked, TGBT must give false and TD1 still true, so for
                                  // TD1 the row's state does not follow the lock alone.
                                  EXPECT_EQ(readOnly(), !c.typedWhenUnlocked);
                                  // A second click locks the board again, so in a writable project
                                  // the button works both ways.
                                  button->click();
                                  EXPECT_TRUE(form.State().Verrouille);
                                  EXPECT_TRUE(readOnly());
                                  return false;
                              }};
        ShowBoard(ctx, QString::fromLatin1(c.board), QString());
    }
    window->FNormale->FData.Verrou = false;
}

// The busbar trunking form: no inspector is spared while locked.
class TrunkingFormLock : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        TRecCir feeder = Feeder("C8", "TGBT", "KA1", 7);
        feeder.DataSais.CabContenu = TContenu::tc3PNT;
        feeder.DataSais.Verrou = true;
        Add(feeder);
        AddKan("KA1", "C8");
    }
    bool FeederLocked()
    {
        TRecCir feeder{};
        window->LitCir(QStringLiteral("C8"), feeder);
        return feeder.DataSais.Verrou;
    }
};

TEST_F(TrunkingFormLock, ALockedTrunkingSwallowsEditorClicksAndKeysUntilItsLockButtonUnlocksIt)
{
    int helpContext = -1;
    SetHelpHandler([&](int, int context) { helpContext = context; });
    TKanEditContext ctx{*window, window->KanaPrefs(), [&](TKanForm& form) {
                            EXPECT_TRUE(form.Modified() == false);
                            // These spies last for the whole callback and their counts add up. The
                            // grid's is 0 after the click made while locked and 1 after the one
                            // made once unlocked.
                            TEventSpy grid(form.InspKana->viewport());
                            TEventSpy ok(form.BtnOK);
                            Click(form.InspKana->viewport());
                            Click(form.BtnOK);
                            EXPECT_EQ(grid.Clicks, 0);
                            EXPECT_EQ(ok.Clicks, 1);
                            // Sent to the grid, while the form is still locked, so F1 gets through
                            // here as in the board form.
                            Key(form.InspKana, Qt::Key_F1);
                            EXPECT_EQ(helpContext, kTrunkingFormHelpContext);
                            auto* button = form.findChild<QToolButton*>(QStringLiteral("BtnVerrou"));
                            if (!button) {
                                ADD_FAILURE() << "no lock button";
                                return false;
                            }
                            EXPECT_FALSE(button->isHidden());
                            button->click();
                            Click(form.InspKana->viewport());
                            EXPECT_EQ(grid.Clicks, 1);
                            EXPECT_TRUE(form.Modified());
                            // Accepting is what carries the unlocked state to the feeder; the test
                            // reads C8 again after ShowKan has returned.
                            form.BtnOK->click();
                            return form.result() == QDialog::Accepted;
                        }};
    ShowKan(ctx, QStringLiteral("KA1"), QString());
    SetHelpHandler(nullptr);
    EXPECT_FALSE(FeederLocked());
}

} // namespace
} // namespace fer::circuittest
