// The board diagram walked with the pointer: a circuit column grabbed by the
// border of its selection and dropped after another, a picture dragged; each
// gesture one step that one undo takes back.
#include "boarddiagram/image_list.h"
#include "boarddiagram/text_insertion_dialog.h"
#include "boarddiagram/unif_tab.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "editing/diagram_order.h"
#include "platform/metafile/gdi_types.h"
#include "platform/sql/schema_upgrade.h"
#include "platform/sql/sql_connection.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "board_window_fixture.h"
#include "services/drag_in_progress.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <QHeaderView>
#include <cstring>

using namespace fer;
using namespace fer::test;

namespace {

// These tests drive the board diagram as a user would, with mouse events sent to the grid's
// viewport and key codes given to its handlers. They then compare three things: the columns in the
// model, the records in the project and the list of undo steps. Open must come first, since it
// sets the viewport that Mouse writes to. Grid columns and rows count from 1, with the incoming
// column as column 1, so C1 is column 2 and C5 column 6. A row of -1 stands for whole columns.
struct BoardGestures : BoardWindowTest {
    QWidget* cells = nullptr;
    void Open()
    {
        OpenBoard();
        cells = board->UnifTabGrid->View()->viewport();
    }
    // sendEvent returns once the event has been handled, so a test can check the result on its
    // next line. On a release Qt leaves the released button out of the pressed buttons, hence
    // NoButton there.
    void Mouse(QEvent::Type type, const QPoint& at)
    {
        QMouseEvent e(type, QPointF(at), cells->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cells, &e);
        // Painting is forced after each event, so that whatever the drawing works out is current
        // when the next one arrives.
        cells->grab();
    }
    // Entry i is grid column i + 1. Entry 0 is the incoming column, which the tests skip with
    // mid(1).
    QStringList Names() const
    {
        QStringList n;
        for (int i = 0; i < board->FModel->SymbScr.Count(); ++i)
            n << board->FModel->SymbScr.At(i).Name;
        return n;
    }
    // The grid counts from 1 and the Qt model from 0: cell (3, 5) is index row 4, column 2. The
    // rectangle is in viewport coordinates, as Mouse expects.
    QRect CellRect(int col, int row) const
    {
        const QTableView* view = board->UnifTabGrid->View();
        return view->visualRect(view->model()->index(row - 1, col - 1));
    }
};

TEST_F(BoardGestures, ACircuitColumnGrabbedByItsBorderAndDroppedAfterAnotherMovesInOneStep)
{
    Open();
    ASSERT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    // C2's whole column selected: its left edge is the border to grab.
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({3, -1}, {3, -1}));
    const QRect c2 = CellRect(3, 5);
    const QPoint border(c2.left() + 1, c2.center().y());
    Mouse(QEvent::MouseMove, border);
    EXPECT_EQ(cells->cursor().shape(), Qt::SizeHorCursor);
    // Four pixels inside is not the border: the default cursor.
    Mouse(QEvent::MouseMove, QPoint(c2.left() + 4, c2.center().y()));
    EXPECT_NE(cells->cursor().shape(), Qt::SizeHorCursor);
    const QStringList before = Steps();
    // The last move left the border, so the pointer returns to it before the press.
    Mouse(QEvent::MouseMove, border);
    Mouse(QEvent::MouseButtonPress, border);
    // C4 is column 5. Dropped there, C2 lands after it: C1, C3, C4, C2, C5.
    const QPoint onC4 = CellRect(5, 5).center();
    Mouse(QEvent::MouseMove, onC4);
    Mouse(QEvent::MouseButtonRelease, onC4);
    EXPECT_EQ(Names().mid(1), QStringList({"C1", "C3", "C4", "C2", "C5"}));
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Déplacer"));
    // The quick-entry sheet's order follows the list.
    Undo();
    // The board is loaded again before its columns are compared with the project that the undo
    // restored.
    board->ChangeCurTab(true);
    EXPECT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    EXPECT_EQ(Steps(), before);
}

// End goes from column 3 to column 6, which becomes the anchor of the selection; Shift+Home then
// goes to column 1 and selects 1 to 6. A key the diagram has no use for returns false.
TEST_F(BoardGestures, EndAndHomeMoveAlongTheBoardsColumnsAndShiftSelectsThem)
{
    Open();
    board->UnifTabGrid->SetActiveCell({3, 2});
    EXPECT_TRUE(board->UnifTabGridKeyDown(Qt::Key_End, Qt::NoModifier));
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Col, 6); // C5, the last column of TGBT
    EXPECT_TRUE(board->UnifTabGridKeyDown(Qt::Key_Home, Qt::ShiftModifier));
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Col, 1);
    TSS_CellCoord ul{}, lr{};
    ASSERT_TRUE(board->UnifTabGrid->GetSelectBlock(ul, lr));
    EXPECT_EQ(ul.Col, 1);
    EXPECT_EQ(lr.Col, 6);
    EXPECT_FALSE(board->UnifTabGridKeyDown(Qt::Key_A, Qt::NoModifier));
}

TEST_F(BoardGestures, ASymbolGrabbedByTheActiveCellsBorderMovesUpItsColumn)
{
    Open();
    // With no block selected, the border to grab is that of the active cell.
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({4, 9}); // C3's conductors
    // The line as drawn.
    board->FModel->LoadCir(4);
    // ColLine is indexed by grid row, from 1, whereas Symboles in the record counts from 0: row 9
    // is before[9] here and Symboles[8] below.
    const TSymbolLine before = board->FModel->SymbScr.At(3).ColLine;
    const uint8_t conductors = before[9];
    // If rows 8 and 9 held the same symbol, the shift could not be told from no change at all.
    ASSERT_NE(conductors, before[8]);
    const QStringList stepsBefore = Steps();
    const QRect cell = CellRect(4, 9);
    const QPoint border(cell.center().x(), cell.top() + 1);
    Mouse(QEvent::MouseMove, border);
    EXPECT_EQ(cells->cursor().shape(), Qt::SizeVerCursor);
    Mouse(QEvent::MouseButtonPress, border);
    const QPoint row6 = CellRect(4, 6).center();
    Mouse(QEvent::MouseMove, row6);
    Mouse(QEvent::MouseButtonRelease, row6);
    // Rows 6 to 9: the conductors, then what was in rows 6 to 8.
    TRecCir after{};
    // Read from the project, not from the view, to prove that the move was stored. Row 6 (index 5)
    // has the conductors and row 9 (index 8) what row 8 had.
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), after));
    EXPECT_EQ(after.DataUnif.Symboles[5], conductors);
    EXPECT_EQ(after.DataUnif.Symboles[8], before[8]);
    EXPECT_EQ(board->FModel->SymbScr.At(3).ColLine, TSymbolLine::From(after.DataUnif.Symboles));
    ASSERT_EQ(Steps().size(), stepsBefore.size() + 1);
    EXPECT_TRUE(Steps().last().startsWith(QStringLiteral("Saisie circuit")));
    Undo();
    board->ChangeCurTab(true);
    board->FModel->LoadCir(4);
    EXPECT_EQ(board->FModel->SymbScr.At(3).ColLine, before);
}

TEST_F(BoardGestures, APictureDraggedIsOneStepThatUndoPutsBack)
{
    Open();
    TMDIChild& c = Doc();
    ASSERT_TRUE(c.DB_CFG);
    // The last check reads the ImagesDoc table of this database, so it is opened and given the
    // model's schema before the picture is inserted.
    c.DB_CFG->open();
    platform::UpgradeSchemaFromModel(*c.DB_CFG, QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"));
    board->FGeometry.displayImg = true;
    board->TailleCells();
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString file = dir.filePath("plan.png");
    ASSERT_TRUE(picture.save(file));
    board->UnifTabGrid->SetActiveCell({4, 4});
    board->DoInsertImage(file, 0, false, false);
    ASSERT_EQ(board->ImageListUnif->Count(), 1);
    // Painted before the item is read, because the point to click comes from its rectangle and
    // must fall on the picture as drawn.
    cells->grab();
    TInsertImgEx r;
    board->ImageListUnif->GetItem(0, r);
    ASSERT_EQ(r.y0, 35);
    platform::TRect where;
    // RectBmp is raw storage in the item; copying the bytes gives a proper rectangle without a
    // pointer cast.
    std::memcpy(&where, r.RectBmp, sizeof where);
    const QPoint inside((where.Left + where.Right) / 2, (where.Top + where.Bottom) / 2);
    // Selected, then dragged one row down.
    Mouse(QEvent::MouseButtonPress, inside);
    Mouse(QEvent::MouseButtonRelease, inside);
    ASSERT_EQ(board->FImageSelected, 0);
    // Taken after the selecting click, so that the count covers the drag alone.
    const QStringList before = Steps();
    const int cell = board->FGeometry.cellHeight;
    Mouse(QEvent::MouseButtonPress, inside);
    Mouse(QEvent::MouseMove, inside + QPoint(0, cell));
    Mouse(QEvent::MouseButtonRelease, inside + QPoint(0, cell));
    board->ImageListUnif->GetItem(0, r);
    // Dragging by one cellHeight adds 10 to y0, which therefore counts tenths of a row: 35 becomes
    // 45. The Ctrl+Down below moves by one tenth, from 35 to 36.
    EXPECT_EQ(r.y0, 45);
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Modification schéma annexe"));
    Undo();
    ASSERT_GE(board->ImageListUnif->Count(), 1);
    board->ImageListUnif->GetItem(0, r);
    EXPECT_EQ(r.y0, 35);
    EXPECT_EQ(r.x0, 5);
    EXPECT_EQ(Steps(), before);
    // A key nudges it: Ctrl+Down one step lower, one undo step too.
    board->FImageSelected = 0;
    EXPECT_TRUE(board->UnifTabGridKeyDown(Qt::Key_Down, Qt::ControlModifier));
    board->ImageListUnif->GetItem(0, r);
    EXPECT_EQ(r.y0, 36);
    // The undo had brought the steps back to `before`, so the same list serves as the base for the
    // key.
    EXPECT_EQ(Steps().size(), before.size() + 1);
    Undo();
    board->ImageListUnif->GetItem(0, r);
    EXPECT_EQ(r.y0, 35);
    // Escape leaves it.
    board->FImageSelected = 0;
    EXPECT_TRUE(board->UnifTabGridKeyDown(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_EQ(board->FImageSelected, -1);
    // Written back, the table keeps the place the undo gave back.
    board->SaveImages();
    // The undo changed the list in memory; this reads the row that SaveImages wrote from it.
    EXPECT_EQ(c.DB_CFG->select(QStringLiteral("SELECT y0 FROM ImagesDoc")).value(0).toInt(), 35);
}

} // namespace

namespace {

// Adds a change of board to the gestures, since the clipboard tests copy on one board and paste on
// another.
struct BoardClipboard : BoardGestures {
    // The project's current board is set first, then the view reloads from it. A failed ASSERT
    // leaves this helper but not the test that called it.
    void ShowBoard(const char* name)
    {
        ASSERT_TRUE(SetCurrentDistribution(Doc(), QString::fromLatin1(name)));
        board->ChangeCurTab(true);
    }
};

TEST_F(BoardClipboard, TwoCircuitsCopiedFromOneBoardArePastedOnAnotherInOneStep)
{
    Open();
    ShowBoard("TD1");
    ASSERT_GE(Col("C6"), 1);
    // The copy takes a range of columns, so C6 and C7 must be neighbours for it to hold exactly
    // these two circuits.
    ASSERT_EQ(Col("C7"), Col("C6") + 1);
    ASSERT_TRUE(board->UnifTabGridCopy(Col("C6"), -1, Col("C7"), -1));
    ShowBoard("TGBT");
    const int circuits = Doc().Circuits().Count();
    // The first free column, just after the last one. With the incoming column and five circuits,
    // Count() is 6 and `empty` is 7; two pasted circuits make Count() 8, that is empty + 1.
    const int empty = board->FModel->SymbScr.Count() + 1;
    const QStringList before = Steps();
    ASSERT_TRUE(board->UnifTabGridPaste(empty, 1, empty, 1));
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 2);
    EXPECT_EQ(board->FModel->SymbScr.Count(), empty + 1);
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Coller"));
    Undo();
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
}

TEST_F(BoardClipboard, ABlockOfTwoOverSixColumnsPastesThreeCopies)
{
    Open();
    ShowBoard("TD1");
    ASSERT_TRUE(board->UnifTabGridCopy(Col("C6"), -1, Col("C7"), -1));
    ShowBoard("TGBT");
    const int circuits = Doc().Circuits().Count();
    // The bounds are inclusive, so C1 to C1 + 5 is six columns: 6 / 2 = 3 copies, or 6 circuits.
    // Five columns are not a multiple of two and give one copy, or 2 circuits.
    ASSERT_TRUE(board->UnifTabGridPaste(Col("C1"), -1, Col("C1") + 5, -1));
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 6);
    // Over five columns: a single copy.
    Undo();
    ASSERT_EQ(Doc().Circuits().Count(), circuits);
    // The view is reloaded so that Col finds C1 in the restored columns. The clipboard outlives
    // the undo, so nothing is copied again.
    board->ChangeCurTab(true);
    ASSERT_TRUE(board->UnifTabGridPaste(Col("C1"), -1, Col("C1") + 4, -1));
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 2);
}

TEST_F(BoardClipboard, OrdinaryCircuitsAreNotPastedOnAnIncomingColumn)
{
    Open();
    ShowBoard("TGBT");
    // The copy has to succeed first, so that the refusal below comes from the target column and
    // not from an empty clipboard.
    ASSERT_TRUE(board->UnifTabGridCopy(Col("C3"), -1, Col("C3"), -1));
    const int circuits = Doc().Circuits().Count();
    const QStringList before = Steps();
    // Emptied so that the count below covers the messages of this paste alone.
    shown.clear();
    EXPECT_FALSE(board->UnifTabGridPaste(1, 2, 1, 2));
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    EXPECT_EQ(Steps(), before);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Impossible de copier des circuits dans le schéma d'arrivée.")));
}

TEST_F(BoardClipboard, WholeColumnsAreDeletedInOneStepAndCellsAreNot)
{
    Open();
    ShowBoard("TGBT");
    const int circuits = Doc().Circuits().Count();
    // A block of cells that are not whole columns deletes nothing.
    EXPECT_FALSE(board->UnifTabGridDel(Col("C2"), 2, Col("C2"), 4));
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    const QStringList before = Steps();
    // The same column as in the refused call, now with rows of -1: that is what makes it a whole
    // column to delete.
    ASSERT_TRUE(board->UnifTabGridDel(Col("C2"), -1, Col("C2"), -1));
    EXPECT_EQ(Doc().Circuits().Count(), circuits - 1);
    EXPECT_EQ(Names().mid(1), QStringList({"C1", "C3", "C4", "C5"}));
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Couper"));
    // The incoming column is never deleted.
    EXPECT_FALSE(board->UnifTabGridDel(1, -1, 1, -1));
    Undo();
    board->ChangeCurTab(true);
    EXPECT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "C4", "C5"}));
}

} // namespace

namespace {

// The keys go through the grid's view, which tests the path from the keyboard to copy and paste
// where the tests above call those methods directly.
TEST_F(BoardClipboard, CtrlCAndCtrlVInTheGridCopyAndPasteCircuits)
{
    Open();
    ShowBoard("TGBT");
    QTableView* view = board->UnifTabGrid->View();
    const auto key = [&](int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::ControlModifier);
        QApplication::sendEvent(view, &press);
    };
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({Col("C3"), -1}, {Col("C3"), -1}));
    board->UnifTabGrid->SetActiveCell({Col("C3"), 1});
    key(Qt::Key_C);
    const int circuits = Doc().Circuits().Count();
    board->UnifTabGrid->SetActiveCell({Col("C5"), 2});
    // Without its block the grid has just the active cell, in C5's column, to tell where the paste
    // goes.
    board->UnifTabGrid->DeSelectBlock();
    key(Qt::Key_V);
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Coller"));
}

} // namespace

namespace {

TEST_F(BoardClipboard, SpaceEditsTheTextOfTheActiveRowInOneStep)
{
    Open();
    ShowBoard("TGBT");
    int asked = 0, room = -1;
    QString answer = QStringLiteral("Ik = @CI12 kA");
    // Stands in for the text dialog and records the room it is offered. Rows 3 and 5 of C3 start
    // without text, so the check for an empty text holds on both calls.
    board->OnEditText = [&](int, int maxChars, QString& text, uint8_t& mask) {
        ++asked;
        room = maxChars;
        EXPECT_TRUE(text.isEmpty());
        text = answer;
        mask = 4;
        return true;
    };
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 3});
    const QStringList before = Steps();
    EXPECT_TRUE(board->UnifTabGridKeyDown(Qt::Key_Space, Qt::NoModifier));
    EXPECT_EQ(asked, 1);
    TRecCir c3{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), c3));
    const QString stored = c3.DataUnif.TxtGraph.text();
    // The record keeps its texts in one string, split by tabs: row 3 is field 3, counted from 0.
    // Its mask is in WfTxt at index 2, which counts rows from 0.
    EXPECT_EQ(stored.split(QLatin1Char('\t')).value(3), answer);
    EXPECT_EQ(c3.DataUnif.WfTxt[2], 4);
    // The texts share 160 characters, tabs included, and the room is what the other rows leave. If
    // `stored` is three tabs and the 13 characters of the answer, 16 in all, the room is 160 - 16
    // + 13 = 157.
    EXPECT_EQ(room, 160 - int(stored.size()) + int(answer.size()));
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Modification 'texte'"));
    // A text longer than the room left is refused and the others stay whole.
    answer = QString(200, QLatin1Char('x'));
    shown.clear();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 5});
    EXPECT_TRUE(board->UnifTabGridKeyDown(Qt::Key_Space, Qt::NoModifier));
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), c3));
    // The whole string is compared, so a refused text can neither be cut to fit nor disturb the
    // other rows. The key still counts as handled.
    EXPECT_EQ(c3.DataUnif.TxtGraph.text(), stored);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Dépassement de capacité")));
    // A locked column asks nothing.
    c3.DataSais.Verrou = true;
    // Written straight to the project, so the board must be reloaded before the diagram can see
    // the lock.
    Doc().EcritCir(QStringLiteral("C3"), c3, nullptr);
    board->ChangeCurTab(true);
    asked = 0;
    board->UnifTabGrid->SetActiveCell({Col("C3"), 4});
    board->UnifTabGridKeyDown(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(asked, 0);
}

} // namespace

// A press inside the selected block waits for the pointer to move before its
// circuits are dragged out: released where it was, it is a plain click; the
// end of a drag selects the dragged block again and lets another drag start.
TEST_F(BoardClipboard, TheTextDialogsFontBecomesTheProjectsDiagramTextFont)
{
    Open();
    ShowBoard("TGBT");
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 3});
    // A copy, not a reference: the dialog is about to change the project's own options.
    const TPreferencesAfr before = Doc().FOptGen;
    // The dialog as the user answers it: a text and another font, then OK.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TInsertTextFrm*>(QApplication::activeModalWidget());
        // The cast also gives null when no dialog is open. The lambda then leaves `seen` false,
        // and the ASSERT after the key reports it.
        if (!form)
            return;
        seen = true;
        EXPECT_EQ(form->TextColour(), before.OptGrids.UnifTextColor);
        // Replaces the font chooser and must be set before the click that calls it. The negative
        // lfHeight follows the Windows convention: a character height rather than a cell height.
        form->OnChooseFont = [](tagLOGFONTW& f) {
            f.lfFaceName.setText(QStringLiteral("Courier New"));
            f.lfHeight = -14;
            return true;
        };
        form->FontButton->click();
        form->Texte->setPlainText(QStringLiteral("Départ"));
        // Closes the dialog, which lets the key call below return.
        form->accept();
    });
    // This call blocks while the dialog is open. The timer was set beforehand and fires inside the
    // dialog's own event loop, the one moment when the form can be filled in.
    EXPECT_TRUE(board->UnifTabGridKeyDown(Qt::Key_Space, Qt::NoModifier));
    ASSERT_TRUE(seen);
    EXPECT_EQ(Doc().FOptGen.OptGrids.UnifTextFont.lfFaceName.text(), QStringLiteral("Courier New"));
    EXPECT_EQ(Doc().FOptGen.OptGrids.UnifTextFont.lfHeight, -14);
    // A new font must not carry a colour change with it.
    EXPECT_EQ(Doc().FOptGen.OptGrids.UnifTextColor, before.OptGrids.UnifTextColor);
    TRecCir c3{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), c3));
    EXPECT_EQ(c3.DataUnif.TxtGraph.text().split(QLatin1Char('\t')).value(3), QStringLiteral("Départ"));
}

TEST_F(BoardGestures, APressInsideTheSelectedBlockReleasedInPlaceIsAClickAndADragsEndSelectsItAgain)
{
    Open();
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({3, -1}, {4, -1}));
    const QPoint inside = CellRect(4, 5).center();
    const QStringList before = Steps();
    // The press cannot yet tell a click from a drag, so the block stays. The release at the same
    // point settles it as a click, and the cell under the pointer, column 4 and row 5, becomes
    // active.
    Mouse(QEvent::MouseButtonPress, inside);
    EXPECT_TRUE(board->UnifTabGrid->IsBlockSelected()) << "the press keeps the block for a drag";
    Mouse(QEvent::MouseButtonRelease, inside);
    EXPECT_FALSE(board->UnifTabGrid->IsBlockSelected());
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Col, 4);
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Row, 5);
    EXPECT_EQ(Steps(), before);
    // The drag of the block ended: the block is selected again, the drag flag is down.
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({3, -1}, {4, -1}));
    Mouse(QEvent::MouseButtonPress, inside);
    // The drag is imitated, not run: the block is dropped and the flag raised by hand, then the
    // end of the drag is called. Columns 3 to 4 can come back only from what was remembered
    // earlier.
    board->UnifTabGrid->DeSelectBlock();
    SetDragInProgress(true);
    board->UnifTabGridEndDrag();
    EXPECT_FALSE(DragInProgress());
    TSS_CellCoord ul{}, lr{};
    ASSERT_TRUE(board->UnifTabGrid->IsBlockSelected());
    board->UnifTabGrid->GetSelectBlock(ul, lr);
    EXPECT_EQ(ul.Col, 3);
    EXPECT_EQ(lr.Col, 4);
    // Releases the button still held since the press, so the next press starts from a clean state.
    Mouse(QEvent::MouseButtonRelease, inside);
    // A press outside the block is the grid's own.
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({3, -1}, {4, -1}));
    Mouse(QEvent::MouseButtonPress, CellRect(6, 5).center());
    Mouse(QEvent::MouseButtonRelease, CellRect(6, 5).center());
    EXPECT_FALSE(board->UnifTabGrid->IsBlockSelected());
}

namespace {

TEST_F(BoardGestures, APressOnTheHeaderOfAColumnOfTheSelectedBlockIsTakenForItsDrag)
{
    Open();
    QWidget* header = board->UnifTabGrid->View()->horizontalHeader()->viewport();
    // Aims at the middle of the column's header section. Sections count from 0, so column 4 is
    // section 3.
    const auto press = [&](QEvent::Type type, int col) {
        const QHeaderView* h = board->UnifTabGrid->View()->horizontalHeader();
        const QPoint at(h->sectionViewportPosition(col - 1) + h->sectionSize(col - 1) / 2, h->height() / 2);
        QMouseEvent e(type, QPointF(at), header->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        return QApplication::sendEvent(header, &e) && e.isAccepted();
    };
    // A block of cells: its columns' headers are inside it whatever its rows.
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({3, 2}, {4, 6}));
    const QStringList before = Steps();
    press(QEvent::MouseButtonPress, 4);
    TSS_CellCoord ul{}, lr{};
    ASSERT_TRUE(board->UnifTabGrid->IsBlockSelected()) << "the press keeps the block for a drag";
    board->UnifTabGrid->GetSelectBlock(ul, lr);
    EXPECT_EQ(ul.Col, 3);
    EXPECT_EQ(lr.Col, 4);
    // Released in place: the header's click selects its column.
    press(QEvent::MouseButtonRelease, 4);
    ASSERT_TRUE(board->UnifTabGrid->IsBlockSelected());
    board->UnifTabGrid->GetSelectBlock(ul, lr);
    EXPECT_EQ(ul.Col, 4);
    EXPECT_EQ(lr.Col, 4);
    // A last row of -1 shows that the whole column is selected, where the block had rows 2 to 6.
    EXPECT_EQ(lr.Row, -1);
    EXPECT_EQ(Steps(), before);
    // Outside the block the header is the grid's own: the block does not stay.
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({3, -1}, {4, -1}));
    press(QEvent::MouseButtonPress, 6);
    press(QEvent::MouseButtonRelease, 6);
    // Whether the grid selects the pressed column is left open. If a block exists it must start at
    // column 6, which rules out the old block of columns 3 to 4.
    if (board->UnifTabGrid->IsBlockSelected()) {
        board->UnifTabGrid->GetSelectBlock(ul, lr);
        EXPECT_EQ(ul.Col, 6);
    }
}

} // namespace
