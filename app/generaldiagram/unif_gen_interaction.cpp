// The general diagram as an editor: the selection follows the active cell,
// circuits are locked from the context menu, dragged to another distribution
// and created from a style under the selected distribution.
#include "generaldiagram/unif_gen.h"

#include "boarddiagram/symbol_properties_dialog.h"
#include "circuits/list_circuits.h"
#include "compare/compare_links.h"
#include "compare/export_rec.h"
#include "document/source_data.h"
#include "records/rec_cir.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "editing/circuit_sheet_entry.h"
#include "editing/diagram_order.h"
#include "circuits/circuit_clipboard.h"
#include "generaldiagram/general_clipboard.h"
#include "generaldiagram/general_creation.h"
#include "generaldiagram/general_locks.h"
#include "generaldiagram/general_moves.h"
#include "generaldiagram/general_zoom.h"
#include "generaldiagram/hover_card.h"
#include "helpers/drawing_helpers.h"
#include "helpers/message_dialogs.h"
#include "platform/window_messages.h"
#include "services/main_window_services.h"
#include "services/program_limits.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

namespace fer {

// Ties the grid's events to the UnifGenGrid... methods and sets up what they share: the hover
// card, the event filters and the resize timer. HoverCard and m_resizeEnd are created here, which
// is why the code that uses them elsewhere tests them for null first.
void TUnifGen::installInteraction()
{
    UnifGenGrid->OnLeaveCell = [this](TCustomFSpread8*, int32_t col, int32_t row, int32_t newCol, int32_t newRow,
                                      bool& cancel) { UnifGenGridLeaveCell(col, row, newCol, newRow, cancel); };
    UnifGenGrid->OnDragDropBlock = [this](TCustomFSpread8*, platform::spread::SS_DragDropPacket& p) {
        UnifGenGridDragDropBlock(p);
    };
    UnifGenGrid->OnRightClick = [this](TCustomFSpread8*, int32_t, int32_t, int32_t, int32_t x, int32_t y) {
        ShowPopupMenu(UnifGenGrid->mapToGlobal(QPoint(x, y)));
    };
    // Here and in the cut, delete and paste handlers below, handled is raised before the call and
    // whatever its outcome; the returned value alone tells whether something was done.
    UnifGenGrid->OnCopy = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2, bool& handled) {
        handled = true;
        return UnifGenGridCopy(c, r, c2, r2);
    };
    UnifGenGrid->OnCut = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2, bool& handled) {
        handled = true;
        return UnifGenGridCut(c, r, c2, r2);
    };
    UnifGenGrid->OnDel = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2, bool& handled) {
        handled = true;
        return UnifGenGridDel(c, r, c2, r2);
    };
    UnifGenGrid->OnPaste = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2, bool& handled) {
        handled = true;
        return UnifGenGridPaste(c, r, c2, r2);
    };
    UnifGenGrid->OnBlockSelected = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2) {
        UnifGenGridBlockSelected(c, r, c2, r2);
    };
    // DragBlock lives exactly as long as the grid's block: UnifGenGridBlockSelected fills it, a
    // deselection empties it.
    UnifGenGrid->OnBlockDeselected = [this](TCustomFSpread8*) { DragBlock.reset(); };
    UnifGenGrid->OnDblClick = [this](TCustomFSpread8*, int32_t col, int32_t row) { UnifGenGridDblClick(col, row); };
    UnifGenGrid->OnClick = [this](TCustomFSpread8*, int32_t col, int32_t row) {
        // In centre mode a click zooms on the clicked cell, with Ctrl reversing the direction. It
        // returns before the comparison code, so a Ctrl+click in this mode does not also show an
        // element there.
        if (ZoomMode == TZoomMode::Centre && col >= 1 && row >= 1) {
            ZoomStep(!IsCtrlDown(), col, row);
            return;
        }
        // Ctrl+click while comparing: the comparison window shows the element.
        const TCompareWindowHooks& compare = CompareWindowHooks();
        const TMainWindowServices* main = MainWindowServices();
        // Without a second version loaded, or a window ready to show the element, a Ctrl+click
        // does nothing more here. Header clicks arrive with a column or row below 1 and are
        // dropped too.
        if (!IsCtrlDown() || !FDiagram || !FCurAffaire || col < 1 || row < 1 || !compare.showElement || !main ||
            !main->CompareVersion())
            return;
        int type = GetActiveCellType(*FDiagram, col, row);
        const TCirData* cell = FDiagram->CirData.CirDataFindItem(col, row);
        const TCir* node = cell ? NodeOfIndex(*FDiagram, cell->Index) : nullptr;
        QString name;
        // Circuit numbers run from 1 to Count(). Any other number gives an empty name, and the
        // test before showElement then drops the request instead of sending a title that no row
        // carries.
        const auto circuitName = [this](int index) {
            if (index < 1 || index > FCurAffaire->Circuits().Count())
                return QString();
            TRecCir rec;
            FCurAffaire->Circuits().GetItems(index, rec);
            // As the dump titles the circuit, so that the window finds its row.
            return CircuitTitle(rec.DataSais.RepCir.text(), rec.DataSais.Style.text());
        };
        switch (type) {
        case ckCircuit: name = cell ? circuitName(cell->Index) : QString(); break;
        // A sub-busbar is a circuit of the project as well, so it is titled by its node's NoIndex
        // and not by the index held in the cell.
        case ckSubBusbar: name = node ? circuitName(node->NoIndex) : QString(); break;
        case ckDistrib: name = node ? node->NomTab : QString(); break;
        case ckSupplyN:
        case ckSupplyS:
            if (const TSourceData* s = type == ckSupplyN ? FCurAffaire->SourceNormale() : FCurAffaire->SourceSecours())
                name = s->FData.Repere.text();
            break;
        default: type = 0; break;
        }
        if (!name.isEmpty())
            compare.showElement(type, name);
    };
    // The grid is the card's parent, so setGeometry takes grid coordinates and Qt deletes the card
    // with the grid.
    HoverCard = new TMyCustomControl(UnifGenGrid);
    if (QTableView* view = UnifGenGrid->View()) {
        view->viewport()->installEventFilter(this);
        view->viewport()->setAcceptDrops(true);
    }
    // The end of a resize of the view (the last of its resize events) sends what a window's end of resize does.
    m_resizeEnd = new QTimer(this);
    // start() on a running single-shot timer begins the wait again, so a burst of resizes ends in
    // one message. With resizes at 0, 50 and 120 ms, kMsgEndSizeMove goes out about 320 ms after
    // the first.
    m_resizeEnd->setSingleShot(true);
    m_resizeEnd->setInterval(200);
    connect(m_resizeEnd, &QTimer::timeout, this, [this] { Message(kMsgEndSizeMove, 0, 0); });
    Panel1->installEventFilter(this);
}

// Watches two objects: Panel1 for its resizes and the grid's viewport for drags and the hover
// card. Apart from the drag events consumed below, each event goes on to TWorks, so the grid's own
// mouse handling still takes place.
bool TUnifGen::eventFilter(QObject* watched, QEvent* event)
{
    // Only the events handled here look at the grid: a child being destroyed
    // (its grid half gone) still sends others, such as its hiding.
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::Wheel: break;
    default: return TWorks::eventFilter(watched, event);
    }
    if (watched == Panel1 && event->type() == QEvent::Resize && m_resizeEnd)
        m_resizeEnd->start();
    QTableView* view = UnifGenGrid ? UnifGenGrid->View() : nullptr;
    if (view && watched == view->viewport()) {
        // The drag handlers come first; an event they take is consumed, so it neither moves the
        // hover card nor reaches the grid.
        if (dragEvent(event) || dragStartEvent(event))
            return true;
        switch (event->type()) {
        case QEvent::MouseMove: {
            // The event's position is relative to the viewport, while UnifGenGridMouseMove works
            // in the grid's own coordinates. The two differ by whatever the grid shows around its
            // cells, such as headers.
            const QPoint at =
                view->viewport()->mapTo(UnifGenGrid, static_cast<QMouseEvent*>(event)->position().toPoint());
            UnifGenGridMouseMove(at.x(), at.y());
            break;
        }
        // Turning the wheel can scroll the cells away from under the pointer, so the card would
        // stand beside the wrong circuit until the next mouse move.
        case QEvent::Leave:
        case QEvent::Wheel:
            if (HoverCard)
                HoverCard->hide();
            break;
        default: break;
        }
    }
    return TWorks::eventFilter(watched, event);
}

// Shows the card of the element under the pointer, or hides it where there is nothing to tell. It
// does nothing while the diagram is being rebuilt or is stale, because cells and nodes may not
// match then, nor while a zoom window is being drawn.
void TUnifGen::UnifGenGridMouseMove(int x, int y)
{
    if (!HoverCard || !FDiagram || !FCurAffaire || Updating || !UptoDate || ZoomMode == TZoomMode::Window)
        return;
    const int zoom = ZoomOfCell(CellSize, 30);
    const bool display = FCurAffaire->FOptGen.OptGrids.UGDisplayCalculType;
    int32_t col = 0, row = 0;
    const TCirData* cell = UnifGenGrid->GetCellFromScreenCoord(col, row, x, y)
                               ? FDiagram->CirData.CirDataFindItem(col, row)
                               : nullptr;
    const TCir* node = cell ? NodeOfIndex(*FDiagram, cell->Index) : nullptr;
    const bool distribution = cell && cell->Index >= kDistribIndex;
    // The supplies are recognised by the address of their nodes, which FDiagram holds itself.
    // Their cells can also carry an index from kDistribIndex up, hence the "distribution &&
    // !supply" passed on the next line.
    const bool supply = node == &FDiagram->SourceN || node == &FDiagram->SourceS;
    const int rows = node ? HoverCardRows(supply, distribution && !supply, node->Recept) : 0;
    // No node, or a kind of element with no rows to show: the card is hidden rather than left with
    // the previous circuit's content.
    if (!node || rows == 0) {
        HoverCard->Visibilite(false, zoom, display);
        return;
    }
    // The pointer is still on the same element, so the card is not filled and placed again at
    // every mouse move.
    if (HoverCard->isVisible() && HoverCard->Mark() == node->NomCir)
        return;
    // The card is anchored to the element's own cell and not to the one hovered, so it stays put
    // while the pointer runs along the element. A supply is anchored to the hovered cell.
    const TCirData* first = supply ? cell : FDiagram->CirData.FindItemByIndex(node->NoIndex);
    QRect r;
    if (!first || !UnifGenGrid->GetCellRect(first->X, first->Y, r))
        return;
    // The card is two columns wide, starts one column left of the anchor and is as tall as its
    // rows. For a cell at x 300, 80 wide and 20 high, with 5 rows, it lies at x 220, 160 wide and
    // 100 high.
    HoverCard->setGeometry(r.left() - r.width(), r.top(), 2 * r.width(), rows * r.height());
    HoverCard->SetaCir(FCurAffaire, node->NomCir);
    HoverCard->raise();
    HoverCard->Visibilite(true, zoom, display);
}

// Opens the editor that fits the element in the cell and redraws the diagram if something changed.
// The result tells whether it did; false also covers an empty cell, a header, or a diagram not
// ready. EditCir and the context menu come through here too.
bool TUnifGen::UnifGenGridDblClick(int col, int row)
{
    if (!FDiagram || !FCurAffaire || !Initialised() || Updating || col < 1 || row < 1)
        return false;
    // A dialog is already open in the program; a second editor must not start on top of it.
    if (const TMainWindowServices* main = MainWindowServices(); main && main->GetIsDlgEnCours())
        return false;
    if (HoverCard)
        HoverCard->hide();
    int kind = GetActiveCellType(*FDiagram, col, row);
    // A label column stands for the distribution on its left.
    if (kind == ckNone && !FDiagram->CirData.CirDataFindItem(col, row)) {
        const int left = GetActiveCellType(*FDiagram, col - 1, row);
        if (left == ckDistrib || left == ckSubBusbar) {
            --col;
            kind = left;
        }
    }
    // Looked up after the label column was resolved, since col may have moved one to the left and
    // the item must be that of the distribution.
    const TCirData* cell = FDiagram->CirData.CirDataFindItem(col, row);
    const TCir* node = cell ? NodeOfIndex(*FDiagram, cell->Index) : nullptr;
    bool changed = false;
    switch (kind) {
    case ckCircuit:
        // The diagram may hold an index beyond the project's list, so it is checked against
        // Count() before the sheet is opened on it.
        if (cell->Index <= FCurAffaire->Circuits().Count() && FCurAffaire->SaisCir)
            changed = FCurAffaire->SaisCir(cell->Index);
        break;
    case ckDistrib:
        if (node && !node->NomTab.isEmpty() && OnInfoDistrib) {
            // The distribution becomes the project's current one before its dialog opens, so both
            // speak of the same board.
            SetCurrentDistribution(*FCurAffaire, node->NomTab);
            changed = OnInfoDistrib(node->NomTab);
        }
        break;
    case ckSubBusbar:
        // The sub-busbar's own circuit.
        if (node && node->NoIndex <= FCurAffaire->Circuits().Count() && FCurAffaire->SaisCir)
            changed = FCurAffaire->SaisCir(node->NoIndex);
        break;
    case ckSupplyN:
    case ckSupplyS:
        // EditSource gives no answer that is read here, so a change is assumed and the diagram
        // redrawn even if the sheet was cancelled.
        FCurAffaire->EditSource(kind == ckSupplyN);
        changed = true;
        break;
    default: break;
    }
    if (changed)
        UpdateUnifGen();
    return changed;
}

// The keyboard and menu way into the same editing as a double-click, applied to the active cell.
void TUnifGen::EditCir()
{
    if (UnifGenGrid) {
        const TSS_CellCoord at = UnifGenGrid->ActiveCell();
        UnifGenGridDblClick(at.Col, at.Row);
    }
}

// Reads a circuit's record into recCir and answers 0 when it was read, 1 otherwise. A num of 0 or
// less stands for the selected circuit: with circuit 2 selected, 0 reads circuit 2; with a
// distribution selected it stays 0 and gives 1. In a project of three circuits, 4 gives 1 as well.
int32_t TUnifGen::GetCurrentCir(int32_t num, TRecCir& recCir)
{
    if (num <= 0)
        num = Sel.Typ == TTypeSelection::ts_Circuit ? Sel.Idx : 0;
    if (!FCurAffaire || num < 1 || num > FCurAffaire->Circuits().Count())
        return 1;
    return FCurAffaire->LitCir(num, recCir) ? 0 : 1;
}

// Tells the main window what its commands can act on. While the diagram is missing or being
// rebuilt the default state is returned, so that no cell type is read from a half-filled grid.
TViewCommandState TUnifGen::CommandState()
{
    TViewCommandState s;
    if (!FDiagram || !UnifGenGrid || Updating)
        return s;
    const TSS_CellCoord at = UnifGenGrid->ActiveCell();
    s.activeCell = GetActiveCellType(*FDiagram, at.Col, at.Row);
    s.leftCell = GetActiveCellType(*FDiagram, at.Col - 1, at.Row);
    // A label column stands for the distribution on its left.
    if (s.activeCell == ckNone && !FDiagram->CirData.CirDataFindItem(at.Col, at.Row) &&
        (s.leftCell == ckDistrib || s.leftCell == ckSubBusbar))
        s.activeCell = s.leftCell;
    // A sub-busbar counts as a circuit for the commands, since it has a circuit record of its own.
    s.circuitSelected = s.activeCell == ckCircuit || s.activeCell == ckSubBusbar;
    s.blockSelected = UnifGenGrid->IsBlockSelected();
    const TLockCommands locks = LockCommands();
    s.lockEnabled = locks.lock;
    s.unlockEnabled = locks.unlock;
    return s;
}

// The place where Sel and ActiveCellType are filled from a cell; leaving a cell, SelectCir,
// Reselect and the drop code use it. It does not move the grid's active cell: a caller that wants
// both calls SetActiveCell itself.
void TUnifGen::SelectCell(int col, int row)
{
    if (!FDiagram)
        return;
    int kind = GetActiveCellType(*FDiagram, col, row);
    const TCirData* cell = FDiagram->CirData.CirDataFindItem(col, row);
    // A label column belongs to the distribution on its left.
    if (kind == ckNone && !cell) {
        const int left = GetActiveCellType(*FDiagram, col - 1, row);
        if (left == ckDistrib || left == ckSubBusbar) {
            --col;
            kind = left;
            cell = FDiagram->CirData.CirDataFindItem(col, row);
        }
    }
    ActiveCellType = kind;
    switch (kind) {
    case ckCircuit: {
        const TCir* node = FDiagram->CollCir.FindCirByIndex(cell->Index);
        Sel.Idx = cell->Index;
        Sel.Typ = TTypeSelection::ts_Circuit;
        Sel.Name = node ? node->NomCir : cell->Repere;
        // The footprint is the area highlighted for the selection, in cells. It is kept in Sel so
        // that Reselect can repaint the old area together with the new one.
        Sel.OldTabRect = CalculEmpreinteCir(*FDiagram, node, Sel.Name);
        // The circuit becomes the project window's selected one (the
        // inspector, the results, the editing bar and the commands follow).
        if (FCurAffaire && FCurAffaire->ShowGrid() == TShowVision::tvUnifGen &&
            FCurAffaire->EditServices.AffectSelectorCir && !FHandingCircuit) {
            // The project window may answer by selecting the same circuit here, which leads back
            // into SelectCell. The flag stops the second hand-over, and the rollback restores it
            // even if the call throws.
            const QScopedValueRollback handing(FHandingCircuit, true);
            FCurAffaire->EditServices.AffectSelectorCir(Sel.Idx, 0);
        }
        break;
    }
    case ckDistrib:
    case ckSubBusbar: {
        const TCir* node = NodeOfIndex(*FDiagram, cell->Index);
        Sel.Idx = cell->Index;
        Sel.Typ = kind == ckDistrib ? TTypeSelection::ts_Tableau : TTypeSelection::ts_JDB;
        // For a distribution and a sub-busbar the name is the node's NomTab; for a circuit or a
        // supply it is NomCir. Code that compares Sel.Name must therefore look at Sel.Typ first.
        Sel.Name = node ? node->NomTab : QString();
        Sel.OldTabRect = node ? BusbarFootprint(FDiagram->CirData.FindFirstItemByIndex(cell->Index)->X,
                                                FDiagram->CirData.FindFirstItemByIndex(cell->Index)->Y,
                                                node->LargTab)
                              : QRect();
        // New circuits go under the selected distribution.
        const QString board = kind == ckDistrib ? Sel.Name : node ? node->EntryTabAmont : QString();
        // The current distribution is set when it really differs, capitals aside: with "TGBT"
        // current, a cell of "tgbt" changes nothing. For a sub-busbar the board is the one that
        // feeds it, not the busbar itself.
        if (FCurAffaire && !board.isEmpty() && FCurAffaire->FCurDistrib.FName.compare(board, Qt::CaseInsensitive) != 0)
            SetCurrentDistribution(*FCurAffaire, board);
        break;
    }
    case ckSupplyN:
    case ckSupplyS:
        Sel.Idx = cell->Index;
        Sel.Typ = TTypeSelection::ts_Source;
        Sel.Name = kind == ckSupplyN ? FDiagram->SourceN.NomCir : FDiagram->SourceS.NomCir;
        Sel.OldTabRect = CalculEmpreinteSource(*FDiagram, Sel.Name);
        break;
    default:
        // A block often ends on an empty cell. While one is selected the previous element is kept;
        // otherwise an empty cell clears the selection, with Idx -1.
        if (!UnifGenGrid->IsBlockSelected()) {
            Sel.Idx = -1;
            Sel.Typ = TTypeSelection::ts_Aucun;
            Sel.Name.clear();
            Sel.OldTabRect = QRect();
        }
        break;
    }
}

// Refuses to leave the cell while the diagram is being rebuilt or is stale, because the new cell
// could not be matched to an element. A move to a header is allowed but leaves the selection as it
// was.
void TUnifGen::UnifGenGridLeaveCell(int, int, int newCol, int newRow, bool& cancel)
{
    cancel = Updating || !UptoDate;
    if (cancel || newCol < 1 || newRow < 1)
        return;
    SelectCell(newCol, newRow);
}

// The selected block with its open ends resolved, or nothing. A negative corner means a whole row
// or column: a block from column -1, row 4 to column -1, row 6 in a grid of 40 columns becomes
// columns 1 to 40, rows 4 to 6. Both corners belong to the rectangle, so right() and bottom() are
// the last column and row.
std::optional<QRect> TUnifGen::SelectedBlock() const
{
    if (!UnifGenGrid->IsBlockSelected())
        return std::nullopt;
    const TSS_SelBlock b = UnifGenGrid->SelBlock();
    const int l = std::max(1, b.UL.Col), t = std::max(1, b.UL.Row);
    const int r = b.LR.Col < 0 ? UnifGenGrid->MaxCols() : b.LR.Col;
    const int bt = b.LR.Row < 0 ? UnifGenGrid->MaxRows() : b.LR.Row;
    return QRect(QPoint(l, t), QPoint(r, bt));
}

// Shared by CommandState and the context menu, so that both enable locking and unlocking by the
// same rule.
TLockCommands TUnifGen::LockCommands()
{
    if (!FDiagram || !FCurAffaire)
        return {};
    return GetLockCommands(*FCurAffaire,
                           LockCandidates(*FDiagram, SelectedBlock(), UnifGenGrid->ActiveCell().Row, Sel.Idx));
}

// Moves the circuits of the block under the distribution or sub-busbar at the drop cell. False
// means nothing was moved and nothing redrawn: the project is locked against changes, the target
// is no distribution, or no circuit could go there.
bool TUnifGen::MoveBlock(const QRect& block, int newCol, int newRow)
{
    if (!FDiagram || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    int kind = GetActiveCellType(*FDiagram, newCol, newRow);
    // A drop on a label column counts for the element on its left. The decrement is kept in newCol
    // on purpose, since the item is looked up again below with the shifted column.
    if (kind == ckNone && GetActiveCellType(*FDiagram, newCol - 1, newRow) != ckNone)
        kind = GetActiveCellType(*FDiagram, --newCol, newRow);
    if (kind != ckDistrib && kind != ckSubBusbar)
        return false;
    const TCirData* cell = FDiagram->CirData.CirDataFindItem(newCol, newRow);
    const TCir* node = cell ? NodeOfIndex(*FDiagram, cell->Index) : nullptr;
    const TMoveTarget target = MoveTargetOfNode(node);
    std::vector<TRecCir> dragged;
    // The records are read in full before the first one moves, while the diagram's indices still
    // match the project's list. A circuit that cannot be read is left out and the others go on.
    for (int index : BlockSel2TabIdx(*FDiagram, block, 0)) {
        TRecCir rec{};
        if (FCurAffaire->LitCir(index, rec))
            dragged.push_back(rec);
    }
    if (MoveDraggedCirs(*FCurAffaire, dragged, target).isEmpty())
        return false;
    if (FCurAffaire->RebuildTreeView)
        FCurAffaire->RebuildTreeView();
    UpdateUnifGen();
    return true;
}

// The Ctrl form of the drop: copies the block's circuits without going through the clipboard. It
// is refused while another paste is running.
bool TUnifGen::CopyBlock(const QRect& block, int newCol, int newRow)
{
    if (!FDiagram || !FCurAffaire || FCurAffaire->GetModifInterdite() || FCurAffaire->ProcessingPaste)
        return false;
    // The records are gathered from the block before SelectCell below changes the selection to the
    // drop target.
    TCirArray records;
    SelectBlock2CirArray(*FCurAffaire, *FDiagram, block, block.left(), block.top(), records);
    if (records.Count() == 0)
        return false;
    // The item under the pointer becomes the selection the records go under.
    SelectCell(newCol, newRow);
    // A rectangle with equal corners covers one cell, so the paste sees a single target cell and
    // no block.
    const QPoint at(newCol, newRow);
    if (!PasteCirArray(*FCurAffaire, *FDiagram, Sel, records, QRect(at, at), at))
        return false;
    if (FCurAffaire->RebuildTreeView)
        FCurAffaire->RebuildTreeView();
    UpdateUnifGen();
    return true;
}

// Copies the block, or the element of the single cell when both corners are the same: a block of
// one cell is passed as none. UnifGenGridDel draws the same distinction.
bool TUnifGen::UnifGenGridCopy(int col, int row, int col2, int row2)
{
    if (!FDiagram || !FCurAffaire)
        return false;
    const std::optional<QRect> block =
        col != col2 || row != row2 ? std::optional<QRect>(QRect(QPoint(col, row), QPoint(col2, row2))) : std::nullopt;
    return CopySelection(*FCurAffaire, *FDiagram, block, col, row);
}

bool TUnifGen::UnifGenGridDel(int col, int row, int col2, int row2)
{
    if (!FDiagram || !FCurAffaire || Updating)
        return false;
    const std::optional<QRect> block =
        col != col2 || row != row2 ? std::optional<QRect>(QRect(QPoint(col, row), QPoint(col2, row2))) : std::nullopt;
    if (!DeleteSelection(*FCurAffaire, *FDiagram, block, Sel))
        return false;
    // The block's cells belong to the diagram before the deletion; after the rebuild the same
    // coordinates may show other circuits, so the block is dropped first.
    UnifGenGrid->DeSelectBlock();
    UpdateUnifGen();
    return true;
}

bool TUnifGen::UnifGenGridCut(int col, int row, int col2, int row2)
{
    if (!FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    // The deletion runs once the copy has succeeded; if the copy fails, the circuits stay in the
    // diagram.
    return UnifGenGridCopy(col, row, col2, row2) && UnifGenGridDel(col, row, col2, row2);
}

// Pastes the clipboard's circuits at the selection. It needs a selected element, as Sel tells
// PasteCirArray where the records go.
bool TUnifGen::UnifGenGridPaste(int col, int row, int col2, int row2)
{
    if (!FDiagram || !FCurAffaire || FCurAffaire->GetModifInterdite() || !OkForPast ||
        Sel.Typ == TTypeSelection::ts_Aucun)
        return false;
    // Lowered for the whole paste, so that a second paste command arriving meanwhile, for instance
    // from behind a dialog, is turned away by the test above.
    OkForPast = false;
    // The destructor raises the flag again on each way out: the early returns, the normal end and
    // an exception. Without it one failed paste would block those that follow.
    struct TRestore {
        bool& v;
        ~TRestore() { v = true; }
    } restore{OkForPast};
    TCirArray records;
    if (!CirArrayFromClipBoard(*FCurAffaire, records))
        return false;
    const TSS_CellCoord active = UnifGenGrid->ActiveCell();
    // With no active cell the paste gets no position, instead of a point at 0 or below.
    const std::optional<QPoint> at =
        active.Col > 0 && active.Row > 0 ? std::optional<QPoint>(QPoint(active.Col, active.Row)) : std::nullopt;
    if (!PasteCirArray(*FCurAffaire, *FDiagram, Sel, records, QRect(QPoint(col, row), QPoint(col2, row2)), at))
        return false;
    if (FCurAffaire->RebuildTreeView)
        FCurAffaire->RebuildTreeView();
    UpdateUnifGen();
    return true;
}

void TUnifGen::UnifGenGridDragDropBlock(platform::spread::SS_DragDropPacket& p)
{
    // The grid never moves the cells themselves: the diagram is rebuilt from the project.
    p.Cancel = 1;
    if (Updating || !UptoDate)
        return;
    const QRect block(QPoint(std::max(1, p.Col), std::max(1, p.Row)),
                      QPoint(p.Col2 < 0 ? p.Col : p.Col2, p.Row2 < 0 ? p.Row : p.Row2));
    // With Ctrl the circuits are copied there, else moved.
    if (IsCtrlDown())
        CopyBlock(block, p.NewCol, p.NewRow);
    else
        MoveBlock(block, p.NewCol, p.NewRow);
}

// A finished block selection either zooms, in zoom-window mode, or becomes the block a drag may
// start from. In the second case, several circuits also fill the editing bar with the values
// worked out for the block.
void TUnifGen::UnifGenGridBlockSelected(int col, int row, int col2, int row2)
{
    if (!FDiagram || !FCurAffaire)
        return;
    const QRect block(QPoint(std::max(1, col), std::max(1, row)),
                      QPoint(col2 < 0 ? UnifGenGrid->MaxCols() : col2, row2 < 0 ? UnifGenGrid->MaxRows() : row2));
    // In zoom-window mode the block is the area to zoom to, once.
    if (ZoomMode == TZoomMode::Window) {
        // The block drawn for a zoom is not a selection of circuits, so it is removed before
        // DragBlock or the editing bar can pick it up.
        UnifGenGrid->DeSelectBlock();
        // Once the grid has done with the mouse release (which shows the
        // cell under the pointer), else that cell would be scrolled to.
        if (block.width() > 1 || block.height() > 1)
            QTimer::singleShot(0, this, [this, block] { ZoomToBlock(block); });
        // The mode ends even when the block is a single cell and no zoom follows. The queued zoom
        // runs after this, as a zero timer waits for the event loop; it holds its own copy of the
        // block.
        SetZoomMode(TZoomMode::None);
        if (OnZoomModeEnded)
            OnZoomModeEnded();
        return;
    }
    DragBlock = block;
    TCirArray records;
    SelectBlock2CirArray(*FCurAffaire, *FDiagram, block, block.left(), block.top(), records);
    if (records.Count() > 1 && FCurAffaire->EditServices.InitializeBandeau) {
        const TBlockBand band = BlockBandOfRecords(records);
        FCurAffaire->EditServices.InitializeBandeau(band.style, band.consumption, band.length, band.flags);
    }
}

// Shows the menu at a point of the screen, unless another child window is active or a dialog is
// open. With no active child the menu is still allowed.
void TUnifGen::ShowPopupMenu(const QPoint& global)
{
    const TMainWindowServices* main = MainWindowServices();
    if (main && ((main->ActiveChild() && main->ActiveChild() != FCurAffaire) || main->GetIsDlgEnCours()))
        return;
    // Over the hover card, the calculation conditions of its circuit.
    const bool onCard = HoverCard && HoverCard->isVisible() &&
                        HoverCard->geometry().contains(HoverCard->parentWidget()->mapFromGlobal(global));
    // exec() returns once the menu is closed, and the menu is deleted after that. When the card's
    // menu cannot be built nothing is shown; the general menu does not replace it.
    if (const std::unique_ptr<QMenu> menu = onCard ? PpMenuInfoTypeCalcul() : BuildPopupMenu())
        menu->exec(global);
}

// The card keeps its circuit's mark, which is turned back into a number here. No card, an unknown
// mark or an unreadable record gives no menu.
std::unique_ptr<QMenu> TUnifGen::PpMenuInfoTypeCalcul()
{
    const QString mark = HoverCard ? HoverCard->Mark() : QString();
    const int no = FCurAffaire && !mark.isEmpty() ? FCurAffaire->Circuits().NoItem(mark) : 0;
    TRecCir rec{};
    if (no <= 0 || !FCurAffaire->LitCir(no, rec))
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("PpMenuInfoTypeCalcul"));
    QAction* circuit = menu->addAction(QStringLiteral("Conditions de calcul de ") + mark, this, [this, no] {
        // The sheet opens on its page of calculation data; a change is drawn.
        QString name;
        if (FCurAffaire && SaisCir(*FCurAffaire, no, name, QStringLiteral("TSDonneeSup")))
            UpdateUnifGen();
    });
    circuit->setObjectName(QStringLiteral("CircuitActif"));
    // What the calculation of the circuit verifies, shown only.
    const std::pair<const char*, bool> conditions[] = {{"Surcharges", rec.IsCalcSI},
                                                       {"Chute de tension", rec.IsCalcDU},
                                                       {"Contacts indirects", rec.IsCalcCI},
                                                       {"Courts-circuits", rec.IsCalcCC},
                                                       {"Vérification Icu disjoncteur", rec.IsVerifIcu}};
    for (const auto& [caption, on] : conditions) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setCheckable(true);
        a->setChecked(on);
        // The entries mirror the record as ticks; being disabled, they cannot be mistaken for
        // switches.
        a->setEnabled(false);
    }
    return menu;
}

// Built anew at each opening, so captions, ticks and enabled states reflect the selection at that
// moment and need no updating afterwards.
std::unique_ptr<QMenu> TUnifGen::BuildPopupMenu()
{
    if (!FDiagram || !FCurAffaire)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    const TMainWindowServices* main = MainWindowServices();
    // The main window's command of that name, when there is one.
    const auto command = [&](const char* name) {
        // The action stays the main window's: adding an existing QAction to a menu does not pass
        // its ownership, so deleting the menu leaves the command intact. A command that does not
        // exist is skipped.
        if (QAction* a = main ? main->Command(QString::fromLatin1(name)) : nullptr)
            menu->addAction(a);
    };
    const auto item = [&](const char* name, const QString& caption, auto&& run) {
        QAction* a = menu->addAction(caption, this, run);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    const bool locked = FCurAffaire->GetModifInterdite();
    const TSS_CellCoord active = UnifGenGrid->ActiveCell();
    command("ActEditUndo");
    menu->addSeparator();
    command("ActEditCut");
    command("ActEditCopy");
    command("ActEditPaste");
    command("ActEditSuppr");
    menu->addSeparator();
    QAction* edit = item("Editer1", QStringLiteral("&Editer..."), [this] { EditCir(); });
    edit->setEnabled(GetActiveCellType(*FDiagram, active.Col, active.Row) != ckNone);
    menu->setDefaultAction(edit);
    // The project window's new-circuit menu, captioned as its button.
    QMenu* newCircuit = menu->addMenu(FCurAffaire->FIsReplaceCir ? QStringLiteral("Remplacer circuit")
                                                                 : QStringLiteral("Nouveau circuit"));
    newCircuit->setObjectName(QStringLiteral("NouveauCircuit1"));
    const bool canCreate = !locked && bool(FCurAffaire->EditServices.ComposeNouveauCircuit);
    newCircuit->setEnabled(canCreate);
    if (canCreate)
        FCurAffaire->EditServices.ComposeNouveauCircuit(*newCircuit, [this, newCircuit](int tag) {
            // The project window hands back a tag, while the creation needs the caption, so the
            // entry is found by its data. isValid() matters for tag 0: an entry without data also
            // converts to 0 and would match. Entries that open a submenu are passed over.
            for (QAction* entry : newCircuit->findChildren<QAction*>())
                if (entry->data().isValid() && entry->data().toInt() == tag && !entry->menu()) {
                    NewCirMenuClick(entry->text());
                    break;
                }
        });
    command("ActCirCalcul");
    menu->addSeparator();
    // The general diagram's page of the preferences.
    item("Optionsoutilsaisie", QStringLiteral("Options de &saisie"), [] {
        const TMainWindowServices* services = MainWindowServices();
        if (QAction* a = services ? services->Command(QStringLiteral("ActUGenCfg")) : nullptr)
            a->trigger();
    });
    QAction* symbol = item("Proprietedusymbole1", QStringLiteral("&Propriétés du symbole"), [this] {
        Proprietedusymbole1Click();
    });
    symbol->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    symbol->setEnabled(FDiagram->CirData.CirDataFindItem(active.Col, active.Row) != nullptr);
    QAction* toolBar = item("Barredoutilsunifilairegnral1", QStringLiteral("Barre d'outils unifilaire général"),
                            [this](bool on) { UGenToolBar->setVisible(on); });
    toolBar->setCheckable(true);
    // isHidden() tells whether the bar itself was hidden; isVisible() would also be false when a
    // window around it is not shown.
    toolBar->setChecked(!UGenToolBar->isHidden());
    menu->addSeparator();
    const TLockCommands locks = LockCommands();
    item("Verrouiller1", QStringLiteral("Verrouiller"), [this] { Message(platform::WM_LOCK_CIRCUITS, 0, 1); })
        ->setEnabled(locks.lock && !locked);
    item("Verrou", QStringLiteral("Déverrouiller"), [this] { Message(platform::WM_LOCK_CIRCUITS, 0, 0); })
        ->setEnabled(locks.unlock && !locked);
    menu->addSeparator();
    item("VuePersoItem", QStringLiteral("&Zoom précédent"), [this] { ZoomPrecedent(); })
        ->setEnabled(VuePerso && OldZoom >= 0);
    return menu;
}

// Turns the entry's caption into a template record: the mnemonic "&" goes and the text is cut to
// 25 characters, so "&Eclairage" asks for the style "Eclairage".
void TUnifGen::NewCirMenuClick(const QString& caption)
{
    // One circuit of the style the item names.
    TRecCir templ{};
    templ.DataSais.Style.setText(QString(caption).remove(QLatin1Char('&')).left(25));
    FocusWork();
    // The record's address travels as an integer. This is possible with a local variable because
    // Message is a direct call that ends in CreateFromTemplate before this method returns.
    Message(platform::WM_APPLY_TO_SELECTION, 2, reinterpret_cast<intptr_t>(&templ));
}

void TUnifGen::Proprietedusymbole1Click()
{
    const TSS_CellCoord active = UnifGenGrid->ActiveCell();
    const TCirData* cell = FDiagram ? FDiagram->CirData.CirDataFindItem(active.Col, active.Row) : nullptr;
    if (!cell || !FCurAffaire)
        return;
    // A symbol missing from its library throws; it is reported in a message here, so that the
    // exception does not leave a slot and unwind through Qt's event loop.
    try {
        // A system symbol is shown from the system library, any other from the project's.
        if (cell->Symbole >= kSystemSymbol && FSystemBib)
            ShowSymboleID(FSystemBib->Library(), uint8_t(cell->Symbole - 254), false, this);
        else if (const TSymboles* project = FCurAffaire->Bibliot())
            ShowSymboleID(*project, uint8_t(cell->Symbole), false, this, PropSymbPaintNotification(FCurAffaire));
    } catch (const EBibBadSymb& e) {
        MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
    }
}

// Creates circuits of the template's style under the selected distribution or sub-busbar and
// answers how many were made. With any other selection, or a project locked against changes, it
// makes none and answers 0.
int TUnifGen::CreateFromTemplate(uint32_t wParam, const TRecCir& templ)
{
    if (!FDiagram || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return 0;
    if (Sel.Typ != TTypeSelection::ts_Tableau && Sel.Typ != TTypeSelection::ts_JDB)
        return 0;
    const TCir* node = NodeOfIndex(*FDiagram, Sel.Idx);
    if (!node)
        return 0;
    TCreationTarget target;
    // A distribution needs its board alone. For a sub-busbar the board is the one feeding it, and
    // the busbar is given apart in Jdb.
    if (Sel.Typ == TTypeSelection::ts_Tableau) {
        target.Tab = node->NomTab;
    } else {
        target.Tab = node->EntryTabAmont;
        target.Jdb = node->NomTab;
    }
    const int count = CreationCount(wParam, SelectedBlock(), FDiagram->Labels);
    // At the place under the active cell, else after the distribution's last circuit.
    const TSS_CellCoord active = UnifGenGrid->ActiveCell();
    const TCirUnderCell under = FindCirUnderCell(*FDiagram, active.Col, active.Row, Sel.Idx, false);
    // Position 0 is reserved for "after the last circuit". A place found under the cell is
    // therefore raised to at least 1 and kept within MaxCirs(): a found Position of 0 becomes 1
    // and inserts at the head.
    const int position = under.Found ? std::clamp(under.Position, 1, int(MaxCirs())) : 0;
    const QStringList made = CreateCircuits(*FCurAffaire, target, templ.DataSais.Style.text(), count, position);
    // The diagram is rebuilt if at least one circuit was made, and once for the whole lot.
    if (!made.isEmpty())
        UpdateUnifGen();
    return int(made.size());
}

} // namespace fer
