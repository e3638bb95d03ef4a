// The board diagram view: the pointer over its cells. The border of the
// selection (a block of whole columns, or the active cell) is grabbed and
// dropped elsewhere: the drop moves columns or a symbol (column_moves.h).
// Over the left edge of a column with a page break or blank pages, a hint.
#include "boarddiagram/board_pointer.h"
#include "boarddiagram/unif_tab.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "services/drag_in_progress.h"
#include "services/main_window_services.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QToolTip>

namespace fer {

namespace {

// The hint shows over the leftmost pixels of a column.
constexpr int kHintBand = 5;

// Without main window services the answer is false, so the pointer works as if no dialog were
// open.
bool DialogOpen()
{
    const TMainWindowServices* main = MainWindowServices();
    return main && main->GetIsDlgEnCours();
}

} // namespace

// Turns a viewport point into the grid's 1-based cell. Qt's columnAt and rowAt count from 0 and
// give -1 off the cells, so a point in Qt column 2, row 0 comes back as {3, 1}. A miss gives a
// default coordinate, which the callers recognise by Col < 1.
TSS_CellCoord TUnifTab::cellAt(const QPoint& p) const
{
    const QTableView* view = UnifTabGrid->View();
    if (!view)
        return {};
    const int col = view->columnAt(p.x()), row = view->rowAt(p.y());
    if (col < 0 || row < 0)
        return {};
    return TSS_CellCoord{col + 1, row + 1};
}

// Works out the rectangle whose border can be grabbed: the active cell without a block, or the
// visible part of a block of whole columns. An empty rectangle means there is nothing to grab. For
// a block of limited rows the rectangle is empty while blockSelected is still true, so the flag
// and the outline must be read separately.
QRect TUnifTab::selectionOutline(bool& blockSelected, bool& wholeColumns) const
{
    const QTableView* view = UnifTabGrid->View();
    blockSelected = UnifTabGrid->IsBlockSelected();
    wholeColumns = false;
    if (!view || !FModel)
        return QRect();
    // Takes 1-based grid coordinates and takes one off each for the Qt model, which counts from 0.
    const auto cellRect = [view](int col, int row) {
        return view->visualRect(view->model()->index(row - 1, col - 1));
    };
    if (!blockSelected) {
        const TSS_CellCoord a = UnifTabGrid->ActiveCell();
        if (a.Col < 1 || a.Row < 1 || a.Col > view->model()->columnCount() || a.Row > view->model()->rowCount())
            return QRect();
        return cellRect(a.Col, a.Row);
    }
    TSS_CellCoord ul{}, lr{};
    UnifTabGrid->GetSelectBlock(ul, lr);
    // Row -1 at either end of the block stands for the whole column.
    wholeColumns = lr.Row == -1 || ul.Row == -1;
    if (!wholeColumns)
        return QRect();
    // Whole columns have no end rows of their own, so the visible rows bound the outline. When the
    // rows stop above the bottom of the viewport, rowAt gives -1 and the last model row is used
    // instead.
    const int top = std::max(1, view->rowAt(0) + 1);
    const int bottomRow = view->rowAt(view->viewport()->height() - 1);
    const int bottom = bottomRow < 0 ? view->model()->rowCount() : bottomRow + 1;
    // The block may have been drawn from right to left, so its ends are sorted, then clamped to
    // the model's columns. Ends 5 and 3 give first 3 and last 5.
    const int first = std::max(1, std::min(ul.Col, lr.Col)), last = std::min(std::max(ul.Col, lr.Col), view->model()->columnCount());
    if (last < first)
        return QRect();
    // Two opposite corners are enough: with columns 3 to 5 and rows 2 to 12 in view, the cells (3,
    // 2) and (5, 12) united cover the whole outline.
    return cellRect(first, top).united(cellRect(last, bottom));
}

// Two gestures share this method. A move over the selection's border sets FinSpreadDrag; a press
// there sets SpreadDragProcess, and the release makes the drop. A press inside a block only sets
// m_outDragArmed, and becomes a drag once the pointer has moved far enough. True is returned for
// the events a gesture uses up, false for those left to the usual handling.
bool TUnifTab::gridPointer(QEvent* event)
{
    if (!FModel || !FCurAffaire)
        return false;
    QTableView* view = UnifTabGrid->View();
    QWidget* cells = view ? view->viewport() : nullptr;
    if (!cells)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (SpreadDragProcess)
            return true;
        // A press inside the selected block, moved by the drag threshold: its circuits are dragged out.
        if (m_outDragArmed) {
            // The button went up without a release being seen here, so the pending drag is dropped
            // and the move goes on as plain hovering.
            if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
                m_outDragArmed = false;
            } else if ((p - m_outDragAt).manhattanLength() >= QApplication::startDragDistance()) {
                // Disarmed before the call, so an event that comes back here while the drag runs
                // can't start it a second time.
                m_outDragArmed = false;
                UnifTabGridStartDrag();
                return true;
            }
        }
        // Worked out anew at each hovering move. The next press relies on this last answer and
        // doesn't test the border again.
        FinSpreadDrag = false;
        // 1. The border of the selection.
        bool block = false, whole = false;
        const QRect outline = selectionOutline(block, whole);
        // A selected picture (FImageSelected of 0 or more) switches off the grabbing of the
        // border.
        const TBorderGrab grab = FImageSelected < 0 ? BorderGrab(p, outline, block, whole) : TBorderGrab::None;
        if (grab != TBorderGrab::None) {
            FinSpreadDrag = true;
            cells->setCursor(grab == TBorderGrab::Columns ? Qt::SizeHorCursor : Qt::SizeVerCursor);
            QToolTip::hideText();
            return false;
        }
        // The cursor is left as it is while the pointer is on a picture or one is selected.
        if (FOnPict < 0 && FImageSelected < 0)
            cells->unsetCursor();
        // 3. The page-break hint, without a selected picture.
        const TMainWindowServices* main = MainWindowServices();
        if (!main || !main->BullesAide() || FImageSelected >= 0)
            return false;
        const TSS_CellCoord at = cellAt(p);
        if (at.Col < 1 || at.Col > FModel->SymbScr.Count()) {
            QToolTip::hideText();
            return false;
        }
        const QRect rect = view->visualRect(view->model()->index(at.Row - 1, at.Col - 1));
        const QString hint = PageBreakHint(FModel->SymbScr.At(at.Col - 1));
        // The band is half open: a column starting at x = 100 shows its hint from 100 to 104.
        if (!hint.isEmpty() && p.x() >= rect.left() && p.x() < rect.left() + kHintBand)
            QToolTip::showText(cells->mapToGlobal(p), hint, cells);
        else
            QToolTip::hideText();
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_outDragArmed = false;
        // A press off the cells leaves the earlier SCCoord in place.
        if (const TSS_CellCoord at = cellAt(mouse->position().toPoint()); at.Col >= 1)
            SCCoord = at;
        // FinSpreadDrag is excluded because the border comes first: a press on it moves the block
        // within the grid, whereas one further inside drags its circuits out.
        if (mouse->button() == Qt::LeftButton && !FinSpreadDrag && !(mouse->modifiers() & Qt::ShiftModifier) &&
            !DialogOpen() && FImageSelected < 0 && !FCurAffaire->GetModifInterdite() && !DragInProgress() &&
            UnifTabGrid->IsBlockSelected()) {
            // 3.4 A press inside the selected block arms the drag of its circuits.
            TSS_CellCoord ul{}, lr{};
            UnifTabGrid->GetSelectBlock(ul, lr);
            const QPoint p = mouse->position().toPoint();
            const int col = view->columnAt(p.x()) + 1, row = view->rowAt(p.y()) + 1;
            if (col >= 1 && InsideBlock(col, row, ul.Col, ul.Row, lr.Col, lr.Row)) {
                DragCellUL = ul;
                DragCellLR = lr;
                m_outDragArmed = true;
                m_outDragAt = p;
                return true;
            }
        }
        if (mouse->button() != Qt::LeftButton || !FinSpreadDrag || (mouse->modifiers() & Qt::ShiftModifier) ||
            DialogOpen())
            return false;
        // 2. The selection's border grabbed: the block is dragged until the release.
        bool block = false, whole = false;
        selectionOutline(block, whole);
        if (block) {
            UnifTabGrid->GetSelectBlock(DragCellUL, DragCellLR);
            // Row -1 marks a drag of whole columns; the release tells the two kinds of drag apart
            // by it alone.
            DragCellUL.Row = DragCellLR.Row = -1;
        } else {
            // Both ends are the same cell, so the width computed at the release is 0.
            DragCellUL = DragCellLR = UnifTabGrid->ActiveCell();
        }
        SpreadDragProcess = true;
        cells->setCursor(block ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_outDragArmed) {
            // Pressed in the block and released without a drag: the press acts as a click.
            m_outDragArmed = false;
            UnifTabGrid->DeSelectBlock();
            const TSS_CellCoord at = cellAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (at.Col >= 1)
                UnifTabGrid->SetActiveCell(at);
            return true;
        }
        // Read before the reset: both flags are cleared at each release that gets here, wherever
        // the pointer is.
        const bool dragging = SpreadDragProcess;
        FinSpreadDrag = false;
        SpreadDragProcess = false;
        if (!dragging)
            return false;
        cells->unsetCursor();
        const TSS_CellCoord at = cellAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Released off the cells: the drag ends, nothing moves, and the event is still used up.
        if (at.Col < 1)
            return true;
        const bool columns = DragCellUL.Row == -1;
        // This is the distance between the end columns, one less than their number. Columns 3 to 5
        // give 2, so a drop on column 8 asks for 8 to 10.
        const int width = std::abs(DragCellLR.Col - DragCellUL.Col);
        const int col = std::min(DragCellUL.Col, DragCellLR.Col);
        // The dropped block keeps the grabbed one's shape.
        const int newRow = columns ? -1 : at.Row;
        // A single cell keeps its own column: whatever column it is dropped over, only its row
        // changes.
        const int newCol = columns ? at.Col : DragCellUL.Col;
        // Only a drop on the starting place is stopped here. Columns 3 to 5 dropped on 4 still go
        // on, and UnifTabGridDragDropBlock decides whether the move is accepted.
        if (newCol == col && newRow == DragCellUL.Row)
            return true;
        bool dataOnly = true, cancel = false;
        UnifTabGridDragDropBlock(col, DragCellUL.Row, col + width, DragCellLR.Row, newCol, newRow, newCol + width,
                                 newRow, dataOnly, cancel);
        return true;
    }
    default: return false;
    }
}

// The outward drag of gridPointer, begun from the column headers. It shares m_outDragArmed and
// m_outDragAt, but here the point is in header coordinates.
bool TUnifTab::headerPointer(QEvent* event)
{
    if (!FModel || !FCurAffaire)
        return false;
    QTableView* view = UnifTabGrid->View();
    QHeaderView* header = view ? view->horizontalHeader() : nullptr;
    if (!header)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: break;
    default: return false; // the header sends others (hover, paint, ...) through the same filter
    }
    // The cast is valid only because the switch above has let nothing but the three mouse events
    // through.
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Each press starts afresh, so an armed state left by an earlier one can't turn this one
        // into a drag.
        m_outDragArmed = false;
        if (mouse->button() != Qt::LeftButton || (mouse->modifiers() & Qt::ShiftModifier) || DialogOpen() ||
            FImageSelected >= 0 || FCurAffaire->GetModifInterdite() || DragInProgress() ||
            !UnifTabGrid->IsBlockSelected())
            return false;
        // A header counts as row -1: inside the block whenever its column is.
        TSS_CellCoord ul{}, lr{};
        UnifTabGrid->GetSelectBlock(ul, lr);
        const QPoint p = mouse->position().toPoint();
        const int col = header->logicalIndexAt(p.x()) + 1;
        // logicalIndexAt gives -1 past the last header, hence column 0, which is refused.
        if (col < 1 || !InsideBlock(col, -1, ul.Col, ul.Row, lr.Col, lr.Row))
            return false;
        DragCellUL = ul;
        DragCellLR = lr;
        m_outDragArmed = true;
        m_outDragAt = p;
        return true;
    }
    case QEvent::MouseMove:
        if (!m_outDragArmed)
            return false;
        if (!(mouse->buttons() & Qt::LeftButton)) {
            m_outDragArmed = false;
        } else if ((mouse->position().toPoint() - m_outDragAt).manhattanLength() >=
                   QApplication::startDragDistance()) {
            m_outDragArmed = false;
            UnifTabGridStartDrag();
        }
        // While armed, even moves below the drag distance are used up, which keeps the header from
        // acting on them.
        return true;
    case QEvent::MouseButtonRelease: {
        if (!m_outDragArmed)
            return false;
        // Released without a drag: the header's click, its column selected.
        m_outDragArmed = false;
        const int col = header->logicalIndexAt(mouse->position().toPoint().x()) + 1;
        UnifTabGrid->DeSelectBlock();
        if (col >= 1)
            UnifTabGrid->SetSelectBlock({col, -1}, {col, -1});
        return true;
    }
    default: return false;
    }
}

} // namespace fer
