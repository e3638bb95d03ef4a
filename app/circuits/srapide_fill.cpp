// The mouse over the quick-entry sheet's cells: the circuit menu of the right
// button, and the fill handle: the small square at the corner of
// the selection, dragged over neighbouring rows or columns, copies the
// selected cells there (references numbered on from a one-row source); the
// clipboard it borrows is given back on every path.
#include "circuits/srapide.h"

#include "circuits/circuit_clipboard.h"
#include "circuits/quick_entry_commands.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "platform/spread/spread_view.h"
#include "records/rec_cir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QChildEvent>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

namespace fer {

using platform::spread::TSS_CellCoord;
using platform::spread::TSS_SelBlock;

namespace {

// Whatever the clipboard held (every format, images and colours as their
// values), kept while a fill borrows it and put back afterwards.
class TBorrowedClipboard {
public:
    // The mime data read here belongs to the clipboard and may go as soon as the fill copies its
    // cells, so the contents are copied rather than the pointer kept.
    TBorrowedClipboard()
    {
        QClipboard* c = QGuiApplication::clipboard();
        const QMimeData* held = c ? c->mimeData() : nullptr;
        if (!held)
            return;
        FHeld = true;
        // The image and colour formats are skipped here because they are carried as values through
        // setImageData and setColorData below.
        for (const QString& format : held->formats())
            if (format != QLatin1String("application/x-qt-image") && format != QLatin1String("application/x-color"))
                FSaved.setData(format, held->data(format));
        if (held->hasImage())
            FSaved.setImageData(held->imageData());
        if (held->hasColor())
            FSaved.setColorData(held->colorData());
    }
    // In FillBlock this runs after TEnd, which is declared later, so the undo step is already
    // closed when the old contents return.
    ~TBorrowedClipboard()
    {
        QClipboard* c = QGuiApplication::clipboard();
        if (!c)
            return;
        // With nothing held at the start, the clipboard is emptied, so the cells copied by the
        // fill don't stay behind in it.
        if (!FHeld) {
            c->clear();
            return;
        }
        // The clipboard takes ownership of what it is given, so it gets a new heap object; FSaved
        // is a member and can't be handed over.
        auto* data = new QMimeData;
        for (const QString& format : FSaved.formats())
            if (format != QLatin1String("application/x-qt-image") && format != QLatin1String("application/x-color"))
                data->setData(format, FSaved.data(format));
        if (FSaved.hasImage())
            data->setImageData(FSaved.imageData());
        if (FSaved.hasColor())
            data->setColorData(FSaved.colorData());
        c->setMimeData(data);
    }

private:
    QMimeData FSaved;
    bool FHeld = false;
};

} // namespace

// Cuts the source off the extended block and returns what is left to fill. It relies on the
// selection being the source grown on one side only. With source rows 3-4 and selected rows 3-8, h
// is 2 and the target is rows 5-8; with selected rows 1-4 the upper edges differ, so the target is
// rows 1-2.
TSS_SelBlock TSRapide::FillTarget(const TSS_SelBlock& source, const TSS_SelBlock& selected)
{
    TSS_SelBlock t = selected;
    const int32_t w = source.LR.Col - source.UL.Col + 1, h = source.LR.Row - source.UL.Row + 1;
    // A selection no wider than the source has grown by rows; a wider one has grown by columns.
    if (selected.LR.Col - selected.UL.Col + 1 <= w) {
        if (selected.UL.Row == source.UL.Row)
            t.UL.Row += h;
        else
            t.LR.Row -= h;
    } else if (selected.UL.Col == source.UL.Col) {
        t.UL.Col += w;
    } else {
        t.LR.Col -= w;
    }
    return t;
}

// Fills by copying the source to the clipboard and pasting it over the target, all within one undo
// step. Returns true only when the paste succeeded; a read-only project, an unchanged block or an
// active cell outside the existing rows is refused before anything is touched.
bool TSRapide::FillBlock(const TSS_SelBlock& source, const TSS_SelBlock& selected)
{
    TCustomFSpread8& g = *SpreadCircuits;
    if (!FCurAffaire || FCurAffaire->GetModifInterdite() || source == selected)
        return false;
    // Taken before the selections below move the active cell, so that TEnd can put it back.
    const TSS_CellCoord origin = g.ActiveCell();
    if (origin.Row < 1 || origin.Row > FRows->Count() || source.UL.Col < 1 || source.UL.Row < 1)
        return false;
    const TSS_SelBlock target = FillTarget(source, selected);
    if (target.LR.Row < target.UL.Row || target.LR.Col < target.UL.Col)
        return false;
    TBorrowedClipboard borrowed;
    FCurAffaire->BeginUndo(QStringLiteral("Saisie circuit"));
    // Ends the fill from a destructor so that a failed copy, a failed paste or an exception still
    // closes the undo step and restores the active cell.
    struct TEnd {
        TSRapide& sheet;
        TSS_CellCoord origin;
        ~TEnd()
        {
            // Any negative count stops PasteValue from numbering, so later ordinary pastes keep
            // their own references.
            sheet.FFillCount = -2;
            sheet.DeselectBlock();
            sheet.SpreadCircuits->SetActiveCell(origin);
            sheet.FCurAffaire->EndUndo();
        }
    } end{*this, origin};
    g.SetSelectBlock(source.UL, source.LR);
    if (!g.CopyToClipBoard())
        return false;
    // Zero starts the numbering for a one-row source; -1 keeps the references of a taller source
    // as copied, before PastedReference sees them.
    FFillCount = source.LR.Row == source.UL.Row ? 0 : -1;
    FFillFirst.clear();
    g.SetActiveCell(target.UL);
    g.SetSelectBlock(target.UL, target.LR);
    const bool pasted = g.PasteFromClipBoard();
    if (pasted)
        RefreshRows();
    return pasted;
}

// Adjusts a value about to be pasted, in place, and only in the qcRepere column. During a
// numbering fill, the first reference is kept and each one is derived from it with a rising count:
// three pasted references call FilledReference with 1, 2 and 3. Outside such a fill only the
// PastedReference step applies.
bool TSRapide::PasteValue(int32_t col, int32_t row, QString& value)
{
    if (col != qcRepere || !FCurAffaire)
        return false;
    if (FFillCount >= 0) {
        // The first reference must be saved before value is overwritten, as the later ones are
        // counted from it and not from their predecessor.
        if (FFillCount == 0)
            FFillFirst = value;
        ++FFillCount;
        value = FilledReference(FFillFirst, FFillCount);
    }
    // The row's present reference is read first because PastedReference takes it along with the
    // new one.
    TRecCir rec{};
    FRows->ReadRow(row, rec);
    value = PastedReference(*FCurAffaire, value, rec.DataSais.RepCir.text());
    return false; // the grid stores the value
}

// Tells whether a point, in viewport coordinates, lies on the fill handle at the lower right
// corner of the selected block, or of the active cell when no block is selected. A corner below
// the last circuit row, or without a definite row or column, has no handle.
bool TSRapide::OnHandle(const QPoint& pos)
{
    TCustomFSpread8& g = *SpreadCircuits;
    if (!FCurAffaire || FCurAffaire->GetModifInterdite() || !g.View())
        return false;
    TSS_SelBlock b = g.IsBlockSelected() ? g.SelBlock() : TSS_SelBlock{g.ActiveCell(), g.ActiveCell()};
    if (b.LR.Col < 1 || b.LR.Row < 1 || b.LR.Row > FRows->Count())
        return false;
    QAbstractItemModel* model = g.View()->model();
    if (!model)
        return false;
    const QRect cell = g.View()->visualRect(model->index(b.LR.Row - 1, b.LR.Col - 1));
    // A square of 5 pixels at 96 dots per inch, grown by one for the hit.
    const qreal dpi = g.View()->logicalDpiX() > 0 ? g.View()->logicalDpiX() : 96.0;
    // Gives 5 pixels at 96 dots per inch and 8 at 144, where 7.5 is rounded up.
    const int side = int(std::lround(5.0 * dpi / 96.0));
    // At 96 dots per inch this is 8 pixels a side, from 6 pixels before the cell's last pixel to
    // one beyond it.
    const QRect handle(cell.right() - side - 1, cell.bottom() - side - 1, side + 3, side + 3);
    return handle.contains(pos);
}

// Gives the cross cursor to one widget at a time; null takes it away. The old widget is restored
// before the new cursor is saved, because a child without a cursor of its own reports its parent's
// and would otherwise save the cross.
void TSRapide::ShowHandleCursor(QWidget* over)
{
    if (over == FCursorOn)
        return;
    if (FCursorOn)
        FCursorOn->setCursor(FCursorBefore);
    FCursorOn = over;
    if (over) {
        FCursorBefore = over->cursor();
        over->setCursor(Qt::CrossCursor);
    }
}

// Keys and drag events are offered to their handlers first, then the column header, then the mouse
// over the viewport and its direct children. Returning true keeps an event from the grid; what
// isn't consumed goes on to TWorks.
bool TSRapide::eventFilter(QObject* watched, QEvent* event)
{
    TCustomFSpread8& g = *SpreadCircuits;
    QWidget* viewport = g.View() ? g.View()->viewport() : nullptr;
    if (!viewport)
        return TWorks::eventFilter(watched, event);
    if (watched == g.View() && event->type() == QEvent::KeyPress && KeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == viewport && DragEvent(event))
        return true;
    if (g.View()->horizontalHeader() && watched == g.View()->horizontalHeader()->viewport() &&
        event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        QMenu menu(&g);
        BuildColumnMenu(menu);
        menu.exec(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    // The cell editor covers the active cell and its handle: it is watched too.
    if (watched == viewport && event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            child->installEventFilter(this);
            // Without tracking, moves with no button held would not arrive, and the handle cursor
            // could not change over the editor.
            child->setMouseTracking(true);
        }
        return TWorks::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != viewport && widget->parentWidget() != viewport))
        return TWorks::eventFilter(watched, event);
    // Events of a child widget carry its own coordinates, while OnHandle and indexAt expect the
    // viewport's. Call it with mouse events only, because of the cast.
    const auto inViewport = [widget, viewport](QEvent* e) {
        return widget->mapTo(viewport, static_cast<QMouseEvent*>(e)->position().toPoint());
    };
    // Cells count from 1 and model indexes from 0; a point on no cell gives 0, 0, which the
    // callers test for.
    const auto cellAt = [&g](const QPoint& p) {
        const QModelIndex i = g.View()->indexAt(p);
        return i.isValid() ? TSS_CellCoord{i.column() + 1, i.row() + 1} : TSS_CellCoord{};
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::RightButton && widget == viewport) {
            // The circuit menu, on the cell under the pointer when no block is selected.
            const TSS_CellCoord cell = cellAt(inViewport(event));
            if (!g.IsBlockSelected() && cell.Col > 0 && cell.Row > 0)
                g.SetActiveCell(cell);
            QMenu menu(&g);
            BuildCircuitMenu(menu);
            menu.exec(m->globalPosition().toPoint());
            return true;
        }
        // Tested before the block drag, since the handle lies inside the selected block and a
        // press on it would otherwise arm a drag.
        if (m->button() == Qt::LeftButton && OnHandle(inViewport(event))) {
            FFillSource = g.IsBlockSelected() ? g.SelBlock() : TSS_SelBlock{g.ActiveCell(), g.ActiveCell()};
            FFilling = true;
            if (g.IsEditing())
                g.SetEditMode(false);
            return true;
        }
        if (m->button() == Qt::LeftButton && widget == viewport && !(m->modifiers() & Qt::ShiftModifier)) {
            // A press inside the selected block may start a drag of its circuits.
            const QPoint p = inViewport(event);
            // The press is only remembered and kept from the grid, so the block stays selected.
            // MouseMove then turns it into a drag, or MouseButtonRelease into a click.
            if (!FCurAffaire->GetModifInterdite() && InsideDragBlock(cellAt(p))) {
                FDragArmed = true;
                FDragPress = p;
                return true;
            }
            if (ClickOnCell(cellAt(p)))
                return true;
        }
        break;
    }
    // Qt sends this event in place of the second press, so ClickOnCell has to be called from here
    // as well.
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton && widget == viewport) {
            // A double click on a circuit's row opens its circuit sheet; elsewhere
            // the second press counts as a second click.
            const auto cell = cellAt(inViewport(event));
            if (EditCirAtRow(cell.Row))
                return true;
            if (ClickOnCell(cell))
                return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (FFilling)
            return true;
        if (FDragArmed && (m->buttons() & Qt::LeftButton)) {
            if ((inViewport(event) - FDragPress).manhattanLength() >= QApplication::startDragDistance()) {
                // Disarmed first because StartDrag blocks until the drop, and the release that
                // ends the drag may not come back here.
                FDragArmed = false;
                StartDrag();
            }
            return true;
        }
        const bool over = m->buttons() == Qt::NoButton && OnHandle(inViewport(event));
        ShowHandleCursor(over ? widget : nullptr);
        break;
    }
    case QEvent::MouseButtonRelease: {
        StopDragTimer();
        if (FDragArmed) {
            // Pressed in the block and released without a drag: a plain click.
            FDragArmed = false;
            const TSS_CellCoord cell = cellAt(inViewport(event));
            DeselectBlock();
            if (cell.Col > 0 && cell.Row > 0)
                g.SetActiveCell(cell);
            ClickOnCell(cell);
            return true;
        }
        if (!FFilling)
            break;
        FFilling = false;
        ShowHandleCursor(nullptr);
        const TSS_CellCoord end = cellAt(inViewport(event));
        if (end.Col < 1 || end.Row < 1)
            return true;
        // The block from the source to the cell released on, along the longer way.
        TSS_SelBlock selected = FFillSource;
        // Distances beyond each edge of the source, zero or negative when not passed. With source
        // rows 3-4, columns 2-3 and a release at row 8, column 5, down is 4 and right is 2, so the
        // fill goes down to row 8 and the column is ignored.
        const int32_t down = end.Row - FFillSource.LR.Row, up = FFillSource.UL.Row - end.Row;
        const int32_t right = end.Col - FFillSource.LR.Col, left = FFillSource.UL.Col - end.Col;
        const int32_t vertical = std::max(down, up), horizontal = std::max(right, left);
        // Released within the source: there is nothing to fill.
        if (vertical <= 0 && horizontal <= 0)
            return true;
        // A tie goes to the rows. Only one edge moves, which is the shape FillTarget needs.
        if (vertical >= horizontal)
            (down > 0 ? selected.LR.Row : selected.UL.Row) = end.Row;
        else
            (right > 0 ? selected.LR.Col : selected.UL.Col) = end.Col;
        FillBlock(FFillSource, selected);
        return true;
    }
    default: break;
    }
    return TWorks::eventFilter(watched, event);
}

} // namespace fer
