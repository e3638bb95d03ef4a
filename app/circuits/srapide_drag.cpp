// Dragging circuits out of the quick-entry sheet and dropping them on another
// project's sheet: a press inside the selected block starts a drag of its
// circuits (with the distributions they feed); a sheet accepts circuits of
// another project window with Ctrl held, the active cell following the pointer
// (a short delay over visible cells, at once over hidden ones, one row or
// column further while the pointer is beyond the grid), and pastes them at its
// active cell.
#include "circuits/srapide.h"

#include "circuits/circuit_clipboard.h"
#include "controls/cirs_drag_object.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "platform/spread/spread_view.h"
#include "records/tt_rec.h"

#include <QApplication>
#include <algorithm>
#include <QCursor>
#include <QDrag>
#include <QDragMoveEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

namespace fer {

using platform::spread::TSS_CellCoord;
using platform::spread::TSS_SelBlock;

namespace {

// Shared by every sheet of the program: the moves of the pointer before the
// active cell follows it.
int gDragCountdown = 10;

// The sheets that exist, to find the one a drag comes from.
std::vector<const TSRapide*>& Sheets()
{
    static std::vector<const TSRapide*> sheets;
    return sheets;
}

} // namespace

void TSRapide::RegisterSheet(bool alive) const
{
    std::vector<const TSRapide*>& sheets = Sheets();
    if (alive)
        sheets.push_back(this);
    else
        sheets.erase(std::remove(sheets.begin(), sheets.end(), this), sheets.end());
}

const TSRapide* TSRapide::SheetOfControl(const QWidget* control)
{
    for (const TSRapide* sheet : Sheets())
        if (control && (sheet->SpreadCircuits == control || sheet->SpreadCircuits->View() == control))
            return sheet;
    return nullptr;
}

bool TSRapide::InsideDragBlock(const TSS_CellCoord& cell) const
{
    const TCustomFSpread8& g = *SpreadCircuits;
    if (!g.IsBlockSelected())
        return false;
    const TSS_SelBlock b = g.SelBlock();
    const bool rows = b.UL.Row < 0 || (cell.Row >= b.UL.Row && (b.LR.Row < 0 || cell.Row <= b.LR.Row));
    // A press on a row header counts for every column.
    const bool cols =
        cell.Col < 1 || b.UL.Col < 0 || (cell.Col >= b.UL.Col && (b.LR.Col < 0 || cell.Col <= b.LR.Col));
    return rows && cols && cell.Row >= 1;
}

QPixmap TSRapide::GetDragImages()
{
    const TCustomFSpread8& g = *SpreadCircuits;
    TWorks* board = FCurAffaire ? FCurAffaire->FWorks[int(TShowVision::tvUnifTab) - 1] : nullptr;
    if (!board || !g.IsBlockSelected())
        return {};
    // The block's circuits, drawn by the board diagram as the diagrams' drags show them.
    const TSS_SelBlock b = g.SelBlock();
    TCirArray records;
    SelectBlock2CirArray(b.UL.Row, b.LR.Row, records);
    return board->BlockDragPicture(records);
}

bool TSRapide::StartDrag()
{
    TCustomFSpread8& g = *SpreadCircuits;
    if (!FCurAffaire || FCurAffaire->GetModifInterdite() || !g.IsBlockSelected() || !g.View())
        return false;
    g.DoSaveData();
    const TSS_SelBlock block = g.SelBlock();
    auto* data = new TCirsDragObject(g.View());
    SelectBlock2CirArray(block.UL.Row, block.LR.Row, data->FCircuits);
    if (!data->HasCircuits()) {
        delete data;
        return false;
    }
    data->setData(QString::fromLatin1(TCirsDragObject::kMimeType), QByteArray::number(data->FCircuits.Count()));
    QDrag drag(g.View()->viewport());
    drag.setMimeData(data);
    const QPixmap image = GetDragImages();
    if (!image.isNull()) {
        drag.setPixmap(image);
        drag.setHotSpot(QPoint(0, 0));
    }
    drag.exec(Qt::CopyAction);
    StopDragTimer();
    // The block stays selected.
    g.SetSelectBlock(block.UL, block.LR);
    return true;
}

bool TSRapide::AcceptsDrag(const QMimeData* mime, Qt::KeyboardModifiers keys) const
{
    const auto* circuits = qobject_cast<const TCirsDragObject*>(mime);
    if (!circuits || !circuits->HasCircuits() || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    // Only circuits of another project window, with Ctrl held.
    if (!(keys & Qt::ControlModifier))
        return false;
    const TSRapide* source = SheetOfControl(circuits->Control());
    return source && source->FCurAffaire != FCurAffaire;
}

bool TSRapide::DragOverCell(const TSS_CellCoord& at, bool inside)
{
    TCustomFSpread8& g = *SpreadCircuits;
    platform::spread::SpreadView* view = g.View();
    const TSS_CellCoord active = g.ActiveCell();
    const int32_t lastRow = FRows->Count() + 1;
    if (!inside) {
        // Beyond the grid: the active cell goes one column or one row further.
        TSS_CellCoord next = active;
        if (at.Col < 0 && active.Col >= 1 && active.Row >= 1)
            next.Col = std::min(active.Col + 1, int32_t(kQuickEntryShownColumns));
        else if (at.Row < 0 && active.Col >= 1 && active.Row >= 1)
            next.Row = std::min(active.Row + 1, lastRow);
        else
            return active.Row <= lastRow;
        if (!(next == active)) {
            g.SetActiveCell(next);
            if (view)
                view->scrollTo(view->model()->index(next.Row - 1, next.Col - 1));
        }
        gDragCountdown = 10;
        return next.Row <= lastRow;
    }
    // A header stands for the active column or row less one.
    TSS_CellCoord cell = at;
    if (cell.Col < 1)
        cell.Col = std::max(1, active.Col - 1);
    if (cell.Row < 1)
        cell.Row = std::max(1, active.Row - 1);
    if (cell == active) {
        gDragCountdown = 10;
    } else {
        bool whole = true, visible = true;
        if (view) {
            const QRect r = view->visualRect(view->model()->index(cell.Row - 1, cell.Col - 1));
            visible = r.intersects(view->viewport()->rect());
            whole = view->viewport()->rect().contains(r);
        }
        if (!visible) {
            gDragCountdown = 0;
        } else {
            gDragCountdown -= whole ? 1 : 2;
        }
        if (gDragCountdown <= 0 && cell.Row <= lastRow) {
            g.SetActiveCell(cell);
            gDragCountdown = 10;
        }
    }
    return cell.Row <= lastRow;
}

bool TSRapide::DropCircuits(const QMimeData* mime, const TSS_CellCoord& at)
{
    const auto* circuits = qobject_cast<const TCirsDragObject*>(mime);
    StopDragTimer();
    TCustomFSpread8& g = *SpreadCircuits;
    if (!circuits || !circuits->HasCircuits() || !(at == g.ActiveCell()))
        return false;
    // The records are the other project's: a copy is pasted.
    TCirArray records;
    for (int i = 0; i < circuits->FCircuits.Count(); ++i)
        records.Add(circuits->FCircuits.Items(i));
    bool pasted = false;
    try {
        pasted = PasteArrayAt(records, at.Row, 1);
    } catch (...) {
        // The distribution's circuit numbers are rebuilt whatever happened.
        FCurAffaire->SetCurTabIdx(FCurAffaire->CurTabIdx());
        RefreshRows();
        throw;
    }
    FCurAffaire->SetCurTabIdx(FCurAffaire->CurTabIdx());
    RefreshRows();
    return pasted;
}

void TSRapide::StopDragTimer()
{
    if (FDragDropTimer)
        FDragDropTimer->stop();
}

void TSRapide::ReplayDragOver()
{
    // The pointer rests: the drag-over is played again where it is now.
    TCustomFSpread8& g = *SpreadCircuits;
    platform::spread::SpreadView* view = g.View();
    if (!view || QGuiApplication::mouseButtons() == Qt::NoButton) {
        StopDragTimer();
        return;
    }
    const QPoint p = view->viewport()->mapFromGlobal(QCursor::pos());
    const QRect r = view->viewport()->rect();
    const bool inside = r.contains(p);
    TSS_CellCoord at{};
    if (inside) {
        const QModelIndex i = view->indexAt(p);
        at = i.isValid() ? TSS_CellCoord{i.column() + 1, i.row() + 1} : TSS_CellCoord{};
    } else {
        at.Col = p.x() > r.right() ? -1 : 0;
        at.Row = p.y() > r.bottom() ? -1 : 0;
    }
    if (!DragOverCell(at, inside))
        StopDragTimer();
}

bool TSRapide::DragEvent(QEvent* event)
{
    TCustomFSpread8& g = *SpreadCircuits;
    platform::spread::SpreadView* view = g.View();
    if (!view)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (!AcceptsDrag(e->mimeData(), e->modifiers())) {
            StopDragTimer();
            // Circuits entering without Ctrl: the moves still come, so that
            // Ctrl pressed on the way makes them acceptable (the drop checks again).
            const auto* circuits = qobject_cast<const TCirsDragObject*>(e->mimeData());
            if (event->type() == QEvent::DragEnter && circuits && circuits->HasCircuits())
                e->accept();
            else
                e->ignore();
            return true;
        }
        const QModelIndex i = view->indexAt(e->position().toPoint());
        const TSS_CellCoord at = i.isValid() ? TSS_CellCoord{i.column() + 1, i.row() + 1} : TSS_CellCoord{};
        const bool accepted = DragOverCell(at, true);
        if (accepted) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
            if (!FDragDropTimer) {
                FDragDropTimer = new QTimer(this);
                FDragDropTimer->setInterval(100);
                connect(FDragDropTimer, &QTimer::timeout, this, [this] { ReplayDragOver(); });
            }
            FDragDropTimer->start();
            // The window of a drag from another project comes to the front.
            if (QWidget* top = window(); top && !top->isActiveWindow())
                top->activateWindow();
        } else {
            StopDragTimer();
            e->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        // The timer goes on: beyond the grid it scrolls the active cell on.
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const QModelIndex i = view->indexAt(e->position().toPoint());
        const TSS_CellCoord at = i.isValid() ? TSS_CellCoord{i.column() + 1, i.row() + 1} : TSS_CellCoord{};
        if (AcceptsDrag(e->mimeData(), e->modifiers()) && DropCircuits(e->mimeData(), at)) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
        StopDragTimer();
        view->viewport()->update();
        return true;
    }
    default: return false;
    }
}

} // namespace fer
