// The board diagram view: objects dragged from outside the diagram hovered
// and dropped on its cells, the active cell following the pointer and the
// grid scrolling near its edges while the pointer rests.
#include "boarddiagram/block_clipboard.h"
#include "boarddiagram/board_drops.h"
#include "boarddiagram/launch_pad.h"
#include "boarddiagram/symbol_palette.h"
#include "boarddiagram/unif_tab.h"

#include "circuits/srapide.h"
#include "circuits/list_circuits.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "platform/window_messages.h"
#include "records/tt_rec.h"
#include "controls/cir_button.h"
#include "controls/cirs_drag_object.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "services/drag_in_progress.h"
#include "services/main_window_services.h"

#include <QCursor>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTableView>
#include <QTimer>

namespace fer {

namespace {
// The replay of the hover while the pointer rests, and the pause after a scroll.
constexpr int kDragReplayMs = 100;
constexpr int kScrollPauseMs = 250;
} // namespace

TDropKind TUnifTab::DropKindOf(const QMimeData* mime, Qt::KeyboardModifiers keys) const
{
    if (!mime || !FModel || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return TDropKind::None;
    if (const auto* circuits = qobject_cast<const TCirsDragObject*>(mime)) {
        // Circuits of another project window, copied with Ctrl held.
        if (!circuits->HasCircuits() || !(keys & Qt::ControlModifier))
            return TDropKind::None;
        const TProjectDocument* source = DragSourceProject(circuits->Control());
        return source && source != FCurAffaire ? TDropKind::Circuits : TDropKind::None;
    }
    // A style or typical-block button of this project window's launch pads.
    if (const auto* drag = qobject_cast<const TCirButtonDragObject*>(mime)) {
        const QObject* pad = drag->Button ? drag->Button->parent() : nullptr;
        if (drag->Owner != FCurAffaire || !pad)
            return TDropKind::None;
        if (pad->objectName() == QLatin1String("LaunchPadStyles") && !drag->Button->BtnName.trimmed().isEmpty())
            return TDropKind::CircuitStyle;
        if (pad->objectName() == QLatin1String("LaunchPadBlocs") && drag->Button->BtnIndex > 0)
            return TDropKind::CircuitBlock;
        return TDropKind::None;
    }
    // A circuit style of this project window's launch pad.
    if (const auto* style = qobject_cast<const TStyleDragObject*>(mime))
        return style->Owner == FCurAffaire && !style->Style.trimmed().isEmpty() ? TDropKind::CircuitStyle
                                                                                : TDropKind::None;
    // A symbol of this project window's palette.
    if (const auto* symbol = qobject_cast<const TSymbolDragObject*>(mime))
        return symbol->Owner == FCurAffaire && !symbol->Guid.isEmpty() ? TDropKind::PaletteSymbol : TDropKind::None;
    if (mime->hasFormat(QString::fromLatin1(kDiagramFileMime)) &&
        !QString::fromUtf8(mime->data(QString::fromLatin1(kDiagramFileMime))).isEmpty())
        return TDropKind::Picture;
    return TDropKind::None;
}

bool TUnifTab::UnifTabGridDragOver(TDropKind kind, const QPoint& point, bool inside)
{
    TCustomFSpread8& g = *UnifTabGrid;
    QTableView* view = g.View();
    if (!view || !FModel || kind == TDropKind::None)
        return false;
    const int columns = FModel->SymbScr.Count();
    const TSS_CellCoord active = g.ActiveCell();
    if (!inside) {
        // Beyond an edge: the active cell goes one further that way.
        const QRect r = view->viewport()->rect();
        const int dx = point.x() > r.right() ? 1 : point.x() < r.left() ? -1 : 0;
        const TSS_CellCoord next = CellBeyondEdge(active, dx, dx == 0 && point.y() > r.bottom(), columns);
        if (!(next == active)) {
            g.SetActiveCell(next);
            g.ShowCell(next.Col, next.Row, 0);
        }
        FDragCountdown = 10;
        return HoverAccepted(kind, next.Col, next.Row, columns);
    }
    const TSS_CellCoord cell = dropCellAt(point);
    if (cell.Row < 1 || cell.Row > 10 || cell.Col < 1)
        return false;
    // The empty column after the last has no cell of the grid: new circuits go there as they are.
    if (cell.Col > columns)
        return HoverAccepted(kind, cell.Col, cell.Row, columns);
    const QRect rect = view->visualRect(view->model()->index(cell.Row - 1, cell.Col - 1));
    const QRect seen = view->viewport()->rect();
    const TCellSight sight = seen.contains(rect)     ? TCellSight::Whole
                             : rect.intersects(seen) ? TCellSight::Partial
                                                     : TCellSight::Hidden;
    FDragCountdown = HoverCountdown(FDragCountdown, cell == active, sight);
    if (FDragCountdown == 0) {
        // Near an edge the grid scrolls one column or one row, then pauses.
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        if (g.GetTopLeftCell(left, top) && g.GetBottomRightCell(right, bottom)) {
            // The column or row beyond the edge is brought into sight (the
            // top-left cell, already seen, leaves the other way as it is).
            int col = left, row = top;
            if (cell.Col == left && left > 1)
                col = left - 1;
            else if (cell.Col == right && cell.Col <= columns)
                col = right + 1;
            if (cell.Row == top && top > 1)
                row = top - 1;
            else if (cell.Row == bottom && bottom < 11)
                row = bottom + 1;
            if (col != left || row != top) {
                g.ShowCell(col, row, 0);
                int32_t nowLeft = 0, nowTop = 0;
                if (g.GetTopLeftCell(nowLeft, nowTop) && (nowLeft != left || nowTop != top) && FDragDropTimer)
                    FDragDropTimer->setInterval(kScrollPauseMs);
            }
        }
    }
    if (FDragCountdown < 1 && cell.Col <= columns + 1) {
        g.SetActiveCell(cell);
        FDragCountdown = 10;
    }
    return HoverAccepted(kind, cell.Col, g.ActiveCell().Row, columns);
}

void TUnifTab::dragDropTimerTimer()
{
    // The pointer rests: the hover is played again where it is now.
    QTableView* view = UnifTabGrid->View();
    FDragDropTimer->stop();
    FDragDropTimer->setInterval(kDragReplayMs);
    // Still dragged: the one drag of a palette, a launch pad, a thumbnail view
    // or a diagram, or a press that goes on (a list's drag of circuits).
    const bool dragged = DragInProgress() || QGuiApplication::mouseButtons() != Qt::NoButton;
    if (!view || FDragKind == TDropKind::None || !dragged) {
        FDragKind = TDropKind::None;
        return;
    }
    const QPoint p = view->viewport()->mapFromGlobal(QCursor::pos());
    if (UnifTabGridDragOver(FDragKind, p, view->viewport()->rect().contains(p)))
        FDragDropTimer->start();
}

void TUnifTab::stopDragTimer()
{
    if (FDragDropTimer) {
        FDragDropTimer->stop();
        FDragDropTimer->setInterval(kDragReplayMs);
    }
}

bool TUnifTab::UnifTabGridDragDrop(const QMimeData* mime, Qt::KeyboardModifiers keys, const QPoint& point)
{
    stopDragTimer();
    FDragKind = TDropKind::None;
    const TDropKind kind = DropKindOf(mime, keys);
    const TSS_CellCoord at = dropCellAt(point);
    const int columns = FModel ? FModel->SymbScr.Count() : 0;
    bool done = false;
    if (kind != TDropKind::None && (DropActs(at, UnifTabGrid->ActiveCell()) || at.Col == columns + 1) &&
        HoverAccepted(kind, at.Col, at.Row, columns)) {
        switch (kind) {
        case TDropKind::Circuits: {
            // A copy of the other project's records, pasted on this cell.
            const auto* circuits = qobject_cast<const TCirsDragObject*>(mime);
            TCirArray records;
            for (int i = 0; i < circuits->FCircuits.Count(); ++i)
                records.Add(circuits->FCircuits.Items(i));
            const QTableView* view = UnifTabGrid->View();
            const int gridColumns = view ? view->model()->columnCount() : FModel->SymbScr.Count() + 1;
            QString message;
            done = PasteCirArray(*FModel, records, at.Col, at.Row, at.Col, true, gridColumns, message);
            if (!message.isEmpty())
                MessageDlgEx(message, mtWarning, mbOK, 0);
            if (done || !m_uptoDate || !FModel->FUptoDate)
                RefreshAll();
            break;
        }
        case TDropKind::PaletteSymbol:
            ApplySymbol(qobject_cast<const TSymbolDragObject*>(mime)->Guid);
            done = true;
            break;
        case TDropKind::CircuitStyle:
            if (const auto* button = qobject_cast<const TCirButtonDragObject*>(mime))
                done = InsertCirFromStyle(button->Button->BtnName, at.Col);
            else
                done = InsertCirFromStyle(qobject_cast<const TStyleDragObject*>(mime)->Style, at.Col);
            break;
        case TDropKind::CircuitBlock:
            done = InsertBlockAt(qobject_cast<const TCirButtonDragObject*>(mime)->Button->BtnIndex, at.Col);
            break;
        case TDropKind::Picture:
            DoInsertImage(QString::fromUtf8(mime->data(QString::fromLatin1(kDiagramFileMime))), at.Col, false, false);
            done = true;
            break;
        default: break;
        }
    }
    if (QTableView* view = UnifTabGrid->View())
        view->viewport()->update();
    return done;
}

bool TUnifTab::dragEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        // The timer exists before the hover, which may set the pause after a scroll.
        if (!FDragDropTimer) {
            FDragDropTimer = new QTimer(this);
            FDragDropTimer->setObjectName(QStringLiteral("DragDropTimer"));
            FDragDropTimer->setSingleShot(false);
            FDragDropTimer->setInterval(kDragReplayMs);
            connect(FDragDropTimer, &QTimer::timeout, this, [this] { dragDropTimerTimer(); });
        }
        FDragKind = DropKindOf(e->mimeData(), e->modifiers());
        const bool accepted = UnifTabGridDragOver(FDragKind, e->position().toPoint(), true);
        if (!accepted) {
            stopDragTimer();
            // Circuits entering without Ctrl: the moves still come, so that Ctrl
            // pressed on the way makes them acceptable.
            const auto* circuits = qobject_cast<const TCirsDragObject*>(e->mimeData());
            if (event->type() == QEvent::DragEnter &&
                ((circuits && circuits->HasCircuits()) || FDragKind != TDropKind::None))
                e->accept();
            else
                e->ignore();
            return true;
        }
        e->setDropAction(Qt::CopyAction);
        e->accept();
        if (!FDragDropTimer->isActive())
            FDragDropTimer->start();
        // The window of circuits from another project comes to the front.
        if (FDragKind == TDropKind::Circuits)
            if (QWidget* top = window(); top && !top->isActiveWindow())
                top->activateWindow();
        return true;
    }
    case QEvent::DragLeave:
        // The timer goes on: beyond the grid it moves the active cell on.
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (UnifTabGridDragDrop(e->mimeData(), e->modifiers(), e->position().toPoint())) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    default: return false;
    }
}

void TUnifTab::UnifTabGridStartDrag()
{
    if (DragInProgress() || !FModel)
        return;
    // The block of the press is selected again and its circuits ride the drag.
    Message(platform::WM_RESELECT_DRAG_BLOCK, 0, 0);
    auto* data = new TCirsDragObject(this);
    SelectBlock2CirArray(data->FCircuits);
    if (!data->HasCircuits()) {
        delete data;
        return;
    }
    SetDragInProgress(true);
    QDrag drag(this);
    drag.setMimeData(data);
    drag.exec(Qt::CopyAction);
    UnifTabGridEndDrag();
}

void TUnifTab::UnifTabGridEndDrag()
{
    stopDragTimer();
    FDragKind = TDropKind::None;
    SetDragInProgress(false);
    // A block dragged from the diagram is selected again (the drag corners kept).
    if (DragCellUL.Col != 0 || DragCellUL.Row != 0 || DragCellLR.Col != 0 || DragCellLR.Row != 0)
        Message(platform::WM_RESELECT_DRAG_BLOCK, 0, 0);
}

TSS_CellCoord TUnifTab::dropCellAt(const QPoint& point) const
{
    const TSS_CellCoord cell = cellAt(point);
    const QTableView* view = UnifTabGrid->View();
    if (cell.Col >= 1 || !view || !FModel)
        return cell;
    // Right of the last column: the empty column after it.
    const int n = FModel->SymbScr.Count();
    const int row = view->rowAt(point.y());
    const int right = n > 0 ? view->columnViewportPosition(n - 1) + view->columnWidth(n - 1) : 0;
    if (row >= 0 && point.x() >= right)
        return TSS_CellCoord{n + 1, row + 1};
    return cell;
}

int TUnifTab::circuitBeforeColumn(int col) const
{
    // New circuits take the column's place: after the circuit of the column before it.
    const int n = FModel->SymbScr.Count();
    if (col > n)
        return 0;
    for (int c = col - 1; c > FModel->FNbIdxArr; --c)
        if (const TUserData& prev = FModel->SymbScr.At(c - 1); !prev.IsAssociated() && prev.wNoCir > 0)
            return prev.wNoCir;
    return -1;
}

bool TUnifTab::insertRecordsAt(TCirArray& records, int col, const QString& stepName)
{
    if (records.Count() == 0)
        return false;
    bool feeder = false;
    for (int i = 0; i < records.Count(); ++i) {
        const uint8_t kind = records.Items(i).Cir.DataSais.TypRecepteur;
        feeder = feeder || (records.Items(i).DebR.tRec <= 10 && (kind == 6 || kind == 7 || kind == 9));
    }
    const int before = FCurAffaire->Circuits().Count();
    {
        TEditStep step(*FCurAffaire, stepName);
        if (InsertCirAt(*FCurAffaire, records, circuitBeforeColumn(col)) <= 0)
            return false;
    }
    if (FCurAffaire->Circuits().Count() == before)
        return false;
    // A feeder brings its distribution into the tree.
    if (feeder && FCurAffaire->RebuildTreeView)
        FCurAffaire->RebuildTreeView();
    RefreshAll();
    return true;
}

bool TUnifTab::InsertCirFromStyle(const QString& style, int col)
{
    if (!FModel || !FCurAffaire || FCurAffaire->GetModifInterdite() || col < 1)
        return false;
    TCirArray records;
    records.Add(TTRec::from(NewCircuitOfStyle(*FCurAffaire, style.trimmed())));
    return insertRecordsAt(records, col, QStringLiteral("Nouveau circuit"));
}

bool TUnifTab::InsertBlockAt(int number, int col)
{
    if (!FModel || !FCurAffaire || FCurAffaire->GetModifInterdite() || col < 1 || number < 1)
        return false;
    const TMainWindowServices* main = MainWindowServices();
    TCirArray records;
    if (!main || !main->ReadTypicalBlock(number, records))
        return false;
    return insertRecordsAt(records, col, QStringLiteral("Nouveau circuit"));
}

} // namespace fer
