// The edit commands of the distribution forms: when cut, copy, paste, undo
// and select all are offered, what they do on the board form's editors, and
// the paste of required auxiliaries copied in any window of the program.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "boardforms/distribution_edit_commands.h"
#include "helpers/required_auxiliaries_mime.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace fer::circuittest {
namespace {

// Checks the edit commands as a plain table of rules, then on a board form opened over a small
// project built in memory. In the form tests Edit shows TD1 and stores an accepted edit through
// the window, from which Stored reads it back. Commands reach the form as key events, actions or
// menu items, and they depend on the focused editor or row and on the clipboard. The clipboard is
// shared by the whole program, so each paste test fills it before pasting.
TEST(EditCommandRules, TheCommandsFollowTheFocusTheSelectionTheLockAndTheClipboard)
{
    struct Case {
        const char* what;
        // The flags are given by position: text editor focused, selection, read-only, locked, text
        // on the clipboard, codes on the clipboard, required-auxiliaries row focused. All are
        // bool, so reordering the members would change the meaning of the table without a compile
        // error.
        TEditCommandContext c;
        TEditCommandStates expected; // cut, copy, paste, undo, select all
    } cases[] = {
        {"no text editor", {false, false, false, false, true, false, false}, {false, false, false, false, false}},
        {"an editor without selection",
         {true, false, false, false, true, false, false},
         {false, false, true, true, true}},
        {"an editor with a selection", {true, true, false, false, true, false, false}, {true, true, true, true, true}},
        {"a read-only editor", {true, true, true, false, true, false, false}, {true, true, false, true, true}},
        {"a locked distribution", {true, true, false, true, true, false, false}, {true, true, false, true, true}},
        {"no text on the clipboard",
         {true, false, false, false, false, false, false},
         {false, false, false, true, true}},
        {"text on a required-auxiliaries row",
         {true, false, false, false, true, false, true},
         {false, false, false, true, true}},
        {"codes on a required-auxiliaries row",
         {false, false, false, false, true, true, true},
         {false, false, true, false, false}},
        {"codes, no such row focused",
         {false, false, false, false, true, true, false},
         {false, false, false, false, false}},
        {"codes on the row of a locked board",
         {false, false, false, true, true, true, true},
         {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // For example, a locked distribution with a selected text keeps cut and copy but loses
        // paste, while codes on a required row offer paste with no text editor at all.
        const TEditCommandStates s = EditCommandStates(c.c);
        EXPECT_EQ(s.Cut, c.expected.Cut) << c.what;
        EXPECT_EQ(s.Copy, c.expected.Copy) << c.what;
        EXPECT_EQ(s.Paste, c.expected.Paste) << c.what;
        EXPECT_EQ(s.Undo, c.expected.Undo) << c.what;
        EXPECT_EQ(s.SelectAll, c.expected.SelectAll) << c.what;
    }
}

void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack and the effect can be checked on the next line.
    QApplication::sendEvent(target, &press);
}

// The clipboard as the circuit sheet leaves it after copying a row.
void PutCodes(const QString& text, const QByteArray& block)
{
    // Allocated with new because the clipboard takes ownership in setMimeData. It carries a
    // readable text and the codes side by side, as two formats.
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(RequiredAuxiliariesMimeFormat(), block);
    QGuiApplication::clipboard()->setMimeData(data);
}

class DistributionEditCommands : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        TRecTab td1 = Board("TD1", "F1");
        td1.TabData.ProtTabN = 2;
        td1.TabData.ProtUCN = 1;
        td1.NSData.FicConstTN.setText(QStringLiteral("Modulaires.dmi"));
        td1.NSData.RefInterneN.setText(QStringLiteral("DZC63"));
        td1.NSData.FamProtN1.setText(QStringLiteral("DZC"));
        td1.NSData.CalProtN = 63;
        td1.NSData.PolProtN = 4;
        td1.RepereAppN.RepereProt.setText(QStringLiteral("Q1"));
        Add(td1);
        // The name F1 is also the second argument of TD1's Board call above; the lock test relies
        // on this feeder being the one that supplies TD1.
        Add(Feeder("F1", "TGBT", "X"));
    }
    bool Edit(const std::function<bool(TTabForm&)>& act)
    {
        // The writers store into the window, so an accepted edit can be read back with Stored.
        TBoardEditContext ctx{*window,
                              window->Tableaux(),
                              window->AsiList(),
                              [this](int index, const TRecTab& rec) { window->EcritTab(index, rec); },
                              [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                              [&act](TDistributionFormBase& form) { return act(dynamic_cast<TTabForm&>(form)); }};
        return ShowBoard(ctx, QStringLiteral("TD1"), QString());
    }
    TRecTab Stored()
    {
        TRecTab rec{};
        window->LitTab(window->Tableaux().NoItem(QStringLiteral("TD1")), rec);
        return rec;
    }
    static QLineEdit* OpenEditor(platform::TcxDBVerticalGrid* grid, platform::TcxCustomRow* row)
    {
        // The row must be focused before ShowEdit, which opens the editor of the focused row. The
        // result is null when no editor opens or its control is not a line edit, so callers test
        // it.
        grid->SetFocusedRow(row);
        grid->ShowEdit();
        platform::TcxInplaceEditor* editor = grid->InplaceEditor();
        auto* line = editor ? qobject_cast<QLineEdit*>(editor->Control()) : nullptr;
        if (line)
            line->setFocus();
        return line;
    }
};

TEST_F(DistributionEditCommands, PasteCutAndUndoOnAnEditorChangeItsTextAndPasteMarksTheForm)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Atelier"));
    EXPECT_TRUE(Edit([&](TTabForm& form) {
        // Shown for real, since an editor in a hidden window cannot hold the focus that the
        // commands follow.
        form.show();
        QLineEdit* line = OpenEditor(form.InspTableau, form.InspTableau->RowByFieldName(QStringLiteral("DesiTab")));
        if (!line) {
            ADD_FAILURE() << "no editor";
            return false;
        }
        // Emptied so that the text after the paste is exactly the clipboard's, with nothing of the
        // old designation around it.
        line->clear();
        EXPECT_FALSE(form.FEditCommands->Update().Cut) << "nothing selected, nothing to cut";
        EXPECT_FALSE(form.findChild<QAction*>(QStringLiteral("ActionEditCut"))->isEnabled());
        Key(line, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(line->text(), QStringLiteral("Atelier"));
        EXPECT_TRUE(form.Modified());
        // The inspectors' menu item cut: offered with a selection only.
        line->deselect();
        form.PopupMenuCrbePopup(false);
        EXPECT_FALSE(form.MenuCutN->isEnabled());
        // Selects the first three letters: cutting them from "Atelier" puts "Ate" on the clipboard
        // and leaves "lier". The popup handler is called again because the item's state is worked
        // out when the menu opens.
        line->setSelection(0, 3);
        form.PopupMenuCrbePopup(false);
        EXPECT_TRUE(form.MenuCutN->isEnabled());
        form.MenuCutN->trigger();
        EXPECT_EQ(line->text(), QStringLiteral("lier"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Ate"));
        // Undo gives the text back.
        Key(line, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(line->text(), QStringLiteral("Atelier"));
        form.InspTableau->HideEdit();
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }));
    EXPECT_EQ(Stored().TabData.DesiTab.text(), QStringLiteral("Atelier"));
}

TEST_F(DistributionEditCommands, RequiredAuxiliariesCopiedInAnotherWindowPasteIntoTheFocusedRow)
{
    EXPECT_TRUE(Edit([&](TTabForm& form) {
        form.show();
        form.SelectPage(QStringLiteral("TSProtection"));
        platform::TcxCustomRow* cde = form.ProtRow(QStringLiteral("AuxiliaireCdeRequis"), false);
        form.ProtNInspector->SetFocusedRow(cde);
        form.ProtNInspector->setFocus();
        // A block that does not end its codes pastes nothing, but the paste marks the form.
        PutCodes(QStringLiteral("OF"), QByteArray("O\0F", 3));
        // Paste is offered as soon as the clipboard has the codes' format; the faulty contents, a
        // zero byte between the two letters, matter only when the paste is carried out.
        EXPECT_TRUE(form.FEditCommands->Update().Paste);
        form.FEditCommands->ActionEditPast->trigger();
        EXPECT_TRUE(form.DataTab.DataAuxiliaireN.AuxiliaireCdeRequis.isEmpty());
        EXPECT_TRUE(form.Modified());
        // The circuit sheet's block, longer than the record keeps.
        const QString codes = QStringLiteral("OF+SD") + QString(60, QLatin1Char('X'));
        PutCodes(QStringLiteral("1 OF + 1 SD"), RequiredAuxiliariesBlock(codes));
        Key(form.ProtNInspector, Qt::Key_V, Qt::ControlModifier);
        // The codes are 5 + 60 = 65 characters long and the record keeps 50, so "OF+SD" and 45 of
        // the X remain.
        EXPECT_EQ(form.DataTab.DataAuxiliaireN.AuxiliaireCdeRequis.text(), codes.left(50));
        // The displayed text comes from the clipboard's plain text, not from the shortened codes.
        EXPECT_EQ(static_cast<platform::TcxDBEditorRow*>(cde)->Properties().UnboundText, QStringLiteral("1 OF + 1 SD"));
        // Copied from the board, the block reads back as the same codes.
        form.CopierAuxiliaires(false);
        QString read;
        // The command row still has the focus, so the copy takes its codes from the record: 50
        // characters come back, not the 65 first put on the clipboard.
        EXPECT_TRUE(ReadRequiredAuxiliariesBlock(
            QGuiApplication::clipboard()->mimeData()->data(RequiredAuxiliariesMimeFormat()), read));
        EXPECT_EQ(read, codes.left(50));
        // Another row takes no codes: plain text is no paste there either.
        form.ProtNInspector->SetFocusedRow(form.ProtRow(QStringLiteral("AuxiliaireCdeDispo"), false));
        EXPECT_FALSE(form.FEditCommands->Update().Paste);
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }));
    EXPECT_EQ(Stored().DataAuxiliaireN.AuxiliaireCdeRequis.text(),
              (QStringLiteral("OF+SD") + QString(60, QLatin1Char('X'))).left(50));
}

TEST_F(DistributionEditCommands, ALockedBoardTakesNoPasteFromItsInspectorsMenuNorFromThePasteCommand)
{
    TRecCir feeder{};
    ASSERT_TRUE(window->LitCir(QStringLiteral("F1"), feeder));
    // A copy taken before the lock is set, because EcritCir receives the previous record along
    // with the new one.
    const TRecCir old = feeder;
    feeder.DataSais.Verrou = true;
    window->EcritCir(QStringLiteral("F1"), feeder, &old);
    Edit([&](TTabForm& form) {
        // The lock was set on the feeder, not on the board: the form takes it over from the
        // circuit supplying TD1.
        EXPECT_TRUE(form.State().Verrouille);
        form.SelectPage(QStringLiteral("TSProtection"));
        form.ProtNInspector->SetFocusedRow(form.ProtRow(QStringLiteral("AuxiliaireProtRequis"), false));
        PutCodes(QStringLiteral("1 OF"), RequiredAuxiliariesBlock(QStringLiteral("OF")));
        EXPECT_FALSE(form.FEditCommands->Update().Paste);
        form.PopupMenuCrbePopup(false);
        // Triggering a disabled QAction does nothing, so this holds whether the item is greyed or
        // its handler refuses the paste.
        form.MenuPastN->trigger();
        EXPECT_TRUE(form.DataTab.DataAuxiliaireN.AuxiliaireProtRequis.isEmpty());
        EXPECT_FALSE(form.Modified()) << "nothing pasted, nothing to save";
        return false;
    });
}

} // namespace
} // namespace fer::circuittest
