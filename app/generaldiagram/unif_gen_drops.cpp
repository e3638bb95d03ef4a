// The general diagram as a drop target: circuit buttons of this project
// window's launch pads and circuits dragged from a diagram, the item under
// the pointer becoming the selection once the pointer rests on a cell, the
// grid scrolling one column or row when the pointer reaches its edge.
#include "generaldiagram/unif_gen.h"

#include "boarddiagram/launch_pad.h"
#include "boarddiagram/unif_tab.h"
#include "controls/cir_button.h"
#include "controls/cirs_drag_object.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/network_types.h"
#include "generaldiagram/general_clipboard.h"
#include "generaldiagram/general_moves.h"
#include "helpers/rec_array.h"
#include "platform/window_messages.h"
#include "services/drag_in_progress.h"

#include <QApplication>
#include <QDateTime>
#include <QDrag>
#include <QMouseEvent>
#include <QPixmap>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTableView>
#include <QTimer>

namespace fer {

namespace {
// The dwell on a cell before its item is selected, and the pause after a scroll.
constexpr int kDwellMs = 50;
constexpr int kScrollPauseMs = 80;
} // namespace

TUnifGen::TGeneralDrop TUnifGen::DropKindOf(const QMimeData* mime, Qt::KeyboardModifiers keys) const
{
    if (!mime || !FCurAffaire || !FDiagram)
        return TGeneralDrop::None;
    if (const auto* button = qobject_cast<const TCirButtonDragObject*>(mime)) {
        // A style or typical-block button of this project window's launch pads.
        const QObject* pad = button->Button ? button->Button->parent() : nullptr;
        if (button->Owner != FCurAffaire || !pad)
            return TGeneralDrop::None;
        if (pad->objectName() == QLatin1String("LaunchPadStyles"))
            return button->Button->BtnName.trimmed().isEmpty() ? TGeneralDrop::None : TGeneralDrop::CircuitButton;
        if (pad->objectName() == QLatin1String("LaunchPadBlocs"))
            return button->Button->BtnIndex > 0 ? TGeneralDrop::CircuitButton : TGeneralDrop::None;
        return TGeneralDrop::None;
    }
    if (const auto* circuits = qobject_cast<const TCirsDragObject*>(mime)) {
        // This project window's circuits, or another's with Ctrl held.
        const TProjectDocument* source = DragSourceProject(circuits->Control());
        if (!circuits->HasCircuits() || !source || (source != FCurAffaire && !(keys & Qt::ControlModifier)))
            return TGeneralDrop::None;
        return TGeneralDrop::Circuits;
    }
    return TGeneralDrop::None;
}

bool TUnifGen::DropAccepted(TGeneralDrop kind, const QMimeData* mime) const
{
    if (kind == TGeneralDrop::None || !FCurAffaire || !FDiagram || FCurAffaire->GetModifInterdite())
        return false;
    if (kind != TGeneralDrop::Circuits)
        return true;
    // Circuits go under a distribution or a sub-busbar.
    if (Sel.Idx < kDistribIndex)
        return false;
    // Behind a utility connection, only circuits computed under another reference go
    // on the supply or a utility board, and only the others anywhere else.
    const auto* circuits = qobject_cast<const TCirsDragObject*>(mime);
    const TSourceData* normal = FCurAffaire->SourceNormale();
    if (!circuits || !normal || normal->FData.NatSource != 6)
        return true;
    const TCir* node = NodeOfIndex(*FDiagram, Sel.Idx);
    const bool utility = node == &FDiagram->SourceN ||
                         (node && !node->NomTab.isEmpty() && TabIsC14100(*FCurAffaire, node->NomTab, false));
    return utility ? !circuits->HasReferentielCourant() : !circuits->HasAutreReferentiel();
}

bool TUnifGen::UnifGenGridDragOver(TGeneralDrop kind, const QPoint& point, const QMimeData* mime)
{
    QTableView* view = UnifGenGrid->View();
    if (kind == TGeneralDrop::None || !view || !FDiagram || Updating || !UptoDate)
        return false;
    const QModelIndex index = view->indexAt(point);
    if (!index.isValid())
        return false;
    const TSS_CellCoord cell{index.column() + 1, index.row() + 1};
    if (QDateTime::currentMSecsSinceEpoch() < m_dragPauseUntil)
        return false;
    if (!(cell == OldDropCell)) {
        // A new cell: the dwell starts again; at an edge of the view the grid scrolls and pauses.
        OldDropCell = cell;
        m_dwellDone = false;
        if (!DragDropTimer) {
            DragDropTimer = new QTimer(this);
            DragDropTimer->setSingleShot(true);
            // A pointer resting on a cell sends no more moves: the dwell's end selects its item.
            connect(DragDropTimer, &QTimer::timeout, this, [this] { selectDropCell(); });
        }
        DragDropTimer->start(kDwellMs);
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        if (UnifGenGrid->GetTopLeftCell(left, top) && UnifGenGrid->GetBottomRightCell(right, bottom)) {
            int col = left, row = top, pause = 0;
            if (cell.Col == left && left > 1)
                --col;
            else if (cell.Col == right && right < UnifGenGrid->MaxCols())
                ++col;
            if (col != left)
                pause += kScrollPauseMs;
            if (cell.Row == top && top > 1)
                --row;
            else if (cell.Row == bottom && bottom < UnifGenGrid->MaxRows())
                ++row;
            if (row != top)
                pause += kScrollPauseMs;
            if (pause > 0) {
                UnifGenGrid->ShowCell(col, row, 0);
                m_dragPauseUntil = QDateTime::currentMSecsSinceEpoch() + pause;
            }
        }
        return false;
    }
    // The pointer rests: once the dwell is over the item under it is the selection.
    if (DragDropTimer && !DragDropTimer->isActive())
        selectDropCell();
    return DropAccepted(kind, mime);
}

void TUnifGen::selectDropCell()
{
    if (m_dwellDone || OldDropCell.Col <= 0 || OldDropCell.Row <= 0 || !FDiagram || Updating || !UptoDate)
        return;
    m_dwellDone = true;
    UnifGenGrid->SetActiveCell(OldDropCell);
    SelectCell(OldDropCell.Col, OldDropCell.Row);
}

bool TUnifGen::UnifGenGridDragDrop(const QMimeData* mime, Qt::KeyboardModifiers keys, const QPoint& point)
{
    if (!FCurAffaire || !FDiagram || m_dropping)
        return false;
    m_dropping = true;
    struct TDone {
        bool& flag;
        ~TDone() { flag = false; }
    } done{m_dropping};
    if (DragDropTimer)
        DragDropTimer->stop();
    const TGeneralDrop kind = DropKindOf(mime, keys);
    QTableView* view = UnifGenGrid->View();
    const QModelIndex index = view ? view->indexAt(point) : QModelIndex();
    if (kind == TGeneralDrop::None || !index.isValid())
        return false;
    const int col = index.column() + 1, row = index.row() + 1;
    // The item dropped on is the selection the circuits go under.
    UnifGenGrid->SetActiveCell({col, row});
    SelectCell(col, row);
    if (!DropAccepted(kind, mime))
        return false;
    bool changed = false;
    if (kind == TGeneralDrop::CircuitButton) {
        // What the button stands for, under the item dropped on: its typical
        // block (one step "Insertion de bloc", as the project window's
        // insertion of a block into this view), or one circuit of its style.
        const TCirButton* button = qobject_cast<const TCirButtonDragObject*>(mime)->Button;
        if (button->parent()->objectName() == QLatin1String("LaunchPadBlocs")) {
            changed = InsertBlocType(button->BtnIndex);
        } else {
            TRecCir templ{};
            templ.DataSais.Style.setText(button->BtnName.left(25));
            changed = CreateFromTemplate(2 | (1u << 16), templ) > 0;
        }
    } else {
        const auto* circuits = qobject_cast<const TCirsDragObject*>(mime);
        if (keys & Qt::ControlModifier) {
            TCirArray records;
            for (int i = 0; i < circuits->FCircuits.Count(); ++i)
                records.Add(circuits->FCircuits.Items(i));
            const QPoint at(col, row);
            changed = PasteCirArray(*FCurAffaire, *FDiagram, Sel, records, QRect(at, at), at);
        } else {
            std::vector<TRecCir> dragged;
            for (int i = 0; i < circuits->FCircuits.Count(); ++i)
                dragged.push_back(circuits->FCircuits.Items(i).Cir);
            changed = !MoveDraggedCirs(*FCurAffaire, dragged, MoveTargetOfNode(NodeOfIndex(*FDiagram, Sel.Idx))).isEmpty();
        }
        if (changed) {
            if (FCurAffaire->RebuildTreeView)
                FCurAffaire->RebuildTreeView();
            UpdateUnifGen();
        }
    }
    if (view)
        view->viewport()->update();
    return changed;
}

QPixmap TUnifGen::GetDragImages()
{
    TWorks* board = FCurAffaire ? FCurAffaire->FWorks[int(TShowVision::tvUnifTab) - 1] : nullptr;
    if (!FDiagram || !board)
        return QPixmap();
    // The block of the drag selected again, its circuits drawn by the board diagram.
    Message(platform::WM_RESELECT_DRAG_BLOCK, 0, 0);
    TCirArray records;
    const TSS_CellCoord active = UnifGenGrid->ActiveCell();
    SelectBlock2CirArray(*FCurAffaire, *FDiagram, SelectedBlock(), active.Col, active.Row, records);
    return board->BlockDragPicture(records);
}

void TUnifGen::UnifGenGridStartDrag()
{
    if (DragInProgress() || !FDiagram || !FCurAffaire || !DragBlock)
        return;
    auto* data = new TCirsDragObject(this);
    const QPixmap picture = GetDragImages();
    SelectBlock2CirArray(*FCurAffaire, *FDiagram, DragBlock, DragBlock->left(), DragBlock->top(), data->FCircuits);
    if (!data->HasCircuits()) {
        delete data;
        return;
    }
    SetDragInProgress(true);
    QDrag drag(this);
    drag.setMimeData(data);
    if (!picture.isNull()) {
        drag.setPixmap(picture);
        drag.setHotSpot(QPoint(0, 0));
    }
    drag.exec(Qt::CopyAction | Qt::MoveAction);
    UnifGenGridEndDrag();
    // The block dragged is selected again.
    Message(platform::WM_RESELECT_DRAG_BLOCK, 0, 0);
}

bool TUnifGen::dragStartEvent(QEvent* event)
{
    QTableView* view = UnifGenGrid->View();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_dragArmed = false;
        if (mouse->button() != Qt::LeftButton || (mouse->modifiers() & Qt::ShiftModifier) || Updating || !UptoDate ||
            !FCurAffaire || FCurAffaire->GetModifInterdite() || !view || ZoomMode != TZoomMode::None)
            return false;
        const QModelIndex at = view->indexAt(mouse->position().toPoint());
        // A press inside the block kept for a drag arms it; it starts once the pointer moves far enough.
        if (DragBlock && at.isValid() && UnifGenGrid->IsBlockSelected() &&
            DragBlock->contains(at.column() + 1, at.row() + 1)) {
            m_dragArmed = true;
            m_dragFrom = mouse->position().toPoint();
            OldDropCell = UnifGenGrid->ActiveCell();
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_dragArmed || !(mouse->buttons() & Qt::LeftButton))
            return false;
        if ((mouse->position().toPoint() - m_dragFrom).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_dragArmed = false;
        UnifGenGridStartDrag();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_dragArmed)
            return false;
        // Pressed in the block and released without a drag: a click on that cell.
        m_dragArmed = false;
        if (view) {
            const QModelIndex at = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            UnifGenGrid->DeSelectBlock();
            DragBlock.reset();
            if (at.isValid())
                UnifGenGrid->SetActiveCell({at.column() + 1, at.row() + 1});
        }
        return true;
    default: return false;
    }
}

void TUnifGen::UnifGenGridEndDrag()
{
    if (DragDropTimer)
        DragDropTimer->stop();
    OldDropCell = TSS_CellCoord{};
    SetDragInProgress(false);
}

bool TUnifGen::dragEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        const TGeneralDrop kind = DropKindOf(e->mimeData(), e->modifiers());
        if (UnifGenGridDragOver(kind, e->position().toPoint(), e->mimeData())) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else if (event->type() == QEvent::DragEnter && kind != TGeneralDrop::None) {
            // Refused on this cell: the moves still come.
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        UnifGenGridEndDrag();
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const bool taken = UnifGenGridDragDrop(e->mimeData(), e->modifiers(), e->position().toPoint());
        UnifGenGridEndDrag();
        if (taken) {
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

} // namespace fer
