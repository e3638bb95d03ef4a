// The general diagram's answers to the messages of its project window and of
// the other windows: selecting a circuit by its index or its mark, moving to
// the next or previous circuit, the last circuit of a distribution, renaming
// a node, the element another window points at, calculating or indexing the
// selection.
#include "generaldiagram/unif_gen.h"

#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "circuits/quick_entry_commands.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "generaldiagram/general_clipboard.h"
#include "helpers/input_real.h"
#include "helpers/message_dialogs.h"
#include "generaldiagram/general_locks.h"
#include "generaldiagram/general_zoom.h"
#include "platform/window_messages.h"
#include "services/main_window_services.h"

#include <QGuiApplication>
#include <QToolButton>

namespace fer {

namespace {

// The grid repainted whole, and what is pending in it.
constexpr uint32_t kMsgRepaint = 1473, kMsgPaintPending = 1485;
// A node renamed: WParam the old mark, LParam the new one (wide texts).
constexpr uint32_t kMsgRenameNode = 1422;
// A node renamed after a circuit: LParam the old mark, WParam the circuit's number.
constexpr uint32_t kMsgRenameNodeOfCircuit = 1455;
// The zoom-window button pressed.
constexpr uint32_t kMsgZoomWindow = 1466;
// The selection shown again.
constexpr uint32_t kMsgReselect = 1486;
// The selected circuits calculated (LParam non-zero: only asked).
constexpr uint32_t kMsgCalculateSelection = 1385;

// A wide, zero-ended text passed by address; empty for none.
QString MarkAt(intptr_t address)
{
    // The text is read up to its zero and copied into the QString, so the result no longer depends
    // on the sender's memory.
    return address ? QString::fromUtf16(reinterpret_cast<const char16_t*>(address)) : QString();
}

// Marks and distribution names are compared without regard to capitals throughout this code.
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

// Makes a node's first cell active and selects it. False means there is no node or it is not
// drawn; the selection is then untouched, which ShowCurrentElement relies on before opening the
// editor.
bool TUnifGen::SelectCir(const TCir* node)
{
    if (!FDiagram || !node)
        return false;
    const TCirData* first = FDiagram->CirData.FindFirstItemByIndex(node->NoIndex);
    if (!first)
        return false;
    // SelectCell follows as an explicit call, because UnifGenGridLeaveCell skips it while the
    // diagram is being rebuilt or is stale.
    UnifGenGrid->SetActiveCell({first->X, first->Y});
    SelectCell(first->X, first->Y);
    // New circuits then go under the circuit's board.
    if (FCurAffaire && !node->EntryTabAmont.isEmpty() && !Same(FCurAffaire->FCurDistrib.FName, node->EntryTabAmont))
        SetCurrentDistribution(*FCurAffaire, node->EntryTabAmont);
    // SelectCell hands the circuit over when the general diagram is the view shown; here it is
    // handed over whichever view is shown, so that the project window follows a request from
    // elsewhere.
    if (FCurAffaire && FCurAffaire->EditServices.AffectSelectorCir)
        FCurAffaire->EditServices.AffectSelectorCir(Sel.Idx, 0);
    return true;
}

// Finds the selected element again after the diagram was rebuilt, when its cell may have changed.
void TUnifGen::Reselect()
{
    if (!FDiagram)
        return;
    // Saved first, since SelectCell overwrites the rectangle with the new footprint.
    const QRect previous = Sel.OldTabRect;
    const TCirData* cell = nullptr;
    // A circuit is sought by its mark, as its number shifts when others are inserted or removed:
    // "C5" is found even if it went from 5 to 6. Boards, sub-busbars and supplies are sought by
    // their index.
    switch (Sel.Typ) {
    case TTypeSelection::ts_Circuit:
        if (const TCir* node = FDiagram->CollCir.FindCir(Sel.Name))
            cell = FDiagram->CirData.FindFirstItemByIndex(node->NoIndex);
        break;
    case TTypeSelection::ts_Tableau:
    case TTypeSelection::ts_JDB:
    case TTypeSelection::ts_Source: cell = FDiagram->CirData.FindFirstItemByIndex(Sel.Idx); break;
    default: break;
    }
    // The element is no longer drawn. The highlight is cleared, but Sel keeps its type, name and
    // index.
    if (!cell) {
        Sel.OldTabRect = QRect();
        return;
    }
    SelectCell(cell->X, cell->Y);
    // What was highlighted before is repainted with the new selection.
    if (!previous.isEmpty() && !Sel.OldTabRect.isEmpty())
        Sel.OldTabRect = Sel.OldTabRect.united(previous);
    UnifGenGrid->update();
}

// Moves the active cell one row down, staying on the last row once there, and answers the number
// of the circuit under it, or 0.
int TUnifGen::CirSousCelluleSuivante()
{
    if (!FDiagram || !UnifGenGrid)
        return 0;
    TSS_CellCoord active = UnifGenGrid->ActiveCell();
    if (active.Col < 1 || active.Row < 1)
        return 0;
    if (active.Row < UnifGenGrid->MaxRows())
        ++active.Row;
    UnifGenGrid->SetActiveCell(active);
    const TCirUnderCell under = FindCirUnderCell(*FDiagram, active.Col, active.Row, Sel.Idx, false);
    return under.Cir ? under.Cir->NoIndex : 0;
}

// Steps to the circuit before or after a starting one: the circuit of the given mark, else the
// selected one, else the one under the active cell. The answer is 0 when there is no neighbour,
// even though the active cell may then have moved.
intptr_t TUnifGen::MoveToCircuit(bool next, const QString& mark)
{
    if (!FDiagram)
        return 0;
    const TCir* node = mark.isEmpty() ? nullptr : FDiagram->CollCir.FindCir(mark);
    if (!node && Sel.Typ == TTypeSelection::ts_Circuit)
        node = FDiagram->CollCir.FindCir(Sel.Name);
    const TSS_CellCoord active = UnifGenGrid->ActiveCell();
    if (!node && active.Col >= 1 && active.Row >= 1) {
        const TCirUnderCell under = FindCirUnderCell(*FDiagram, active.Col, active.Row, Sel.Idx, true);
        node = under.Cir ? FDiagram->CollCir.FindCir(under.Cir->NomCir) : nullptr;
    }
    if (!node)
        return 0;
    if (const TCir* sibling = next ? node->Next : node->Prev; sibling && sibling->NoIndex > 0) {
        const TMainWindowServices* main = MainWindowServices();
        // A caller that names a mark while a dialog is open wants the neighbour's number alone, so
        // the selection behind the dialog stays where it is.
        if (mark.isEmpty() || !main || !main->GetIsDlgEnCours())
            SelectCir(sibling);
        // The low word is 0xFFFF to mark success and the high word holds the circuit's number: for
        // circuit 12 the answer is 0x000CFFFF.
        return intptr_t(0xFFFF) | (intptr_t(sibling->NoIndex & 0xFFFF) << 16);
    }
    // The last (or first) of its distribution: the column moves on.
    if (active.Col >= 1) {
        // The column is held between 1 and the last one, so stepping back from column 1 stays on
        // it.
        const int col = std::clamp(active.Col + (next ? 1 : -1), 1, std::max(1, UnifGenGrid->MaxCols()));
        UnifGenGrid->SetActiveCell({col, std::max(1, active.Row)});
    }
    return 0;
}

// Answers two flags in one number: bit 0 for a previous circuit, bit 16 for a next one. In the
// middle of a distribution that gives 65537, on its last circuit 1, and for an unknown mark 0.
intptr_t TUnifGen::HasPrevNext(const QString& mark) const
{
    const TCir* node = FDiagram && !mark.isEmpty() ? FDiagram->CollCir.FindCir(mark) : nullptr;
    if (!node)
        return 0;
    const bool previous = node->Prev && node->Prev->NoIndex > 0;
    const bool following = node->Next && node->Next->NoIndex > 0;
    return intptr_t(previous ? 1 : 0) | (intptr_t(following ? 1 : 0) << 16);
}

// Answers the number of the last circuit under the selected distribution, or 0 when it has none.
// It can change the selection on the way, when that does not agree with the project's current
// distribution.
intptr_t TUnifGen::LastCircuitOfSelection()
{
    if (!FDiagram || !FCurAffaire)
        return 0;
    const bool distribution = Sel.Typ == TTypeSelection::ts_Tableau || Sel.Typ == TTypeSelection::ts_JDB;
    const QString current = FCurAffaire->FCurDistrib.FName;
    if ((!distribution || !Same(Sel.Name, current)) && !current.isEmpty()) {
        // The selection brought onto the project's current distribution.
        const TCirData* bus = nullptr;
        FDiagram->CirData.ForEach([&](const TCirData& c) {
            // ForEach goes on to the end, so once bus is set the later cells are skipped and the
            // first match is kept.
            if (bus || c.Index < kDistribIndex || GetActiveCellType(*FDiagram, c.X, c.Y) != ckDistrib)
                return;
            if (const TCir* n = NodeOfIndex(*FDiagram, c.Index); n && Same(n->NomTab, current))
                bus = &c;
        });
        if (bus)
            SelectCell(bus->X, bus->Y);
    }
    // Sel is read again here and not taken from the flag above, because SelectCell may just have
    // changed it.
    const TCir* node = Sel.Typ == TTypeSelection::ts_Tableau || Sel.Typ == TTypeSelection::ts_JDB
                           ? NodeOfIndex(*FDiagram, Sel.Idx)
                           : nullptr;
    const TCir* last = node ? node->Aval : nullptr;
    // The circuits of a distribution form a chain from Aval through Next; the last is the one
    // without a successor.
    while (last && last->Next)
        last = last->Next;
    return last ? last->NoIndex : 0;
}

// Renames a node in place, without rebuilding the diagram. An unknown old mark or an empty new one
// changes nothing and gives false.
bool TUnifGen::RenameNode(const QString& oldMark, const QString& newMark)
{
    TCir* node = FDiagram && !oldMark.isEmpty() ? FDiagram->CollCir.FindCir(oldMark) : nullptr;
    if (!node || newMark.isEmpty())
        return false;
    node->NomCir = newMark;
    // FindCir searches by mark, so the dictionaries must be rebuilt for the node to be found under
    // its new one.
    FDiagram->CollCir.RebuildDictionaries();
    // Reselect looks a selected circuit up by Sel.Name; left with the old mark, the selection
    // would be lost at the next rebuild.
    if (Sel.Typ == TTypeSelection::ts_Circuit && Same(Sel.Name, oldMark))
        Sel.Name = newMark;
    return true;
}

// Brings the element that the project names as current into view, switching the supply view first
// if asked, and opens its editor on request. It stays out when another child window is active.
void TUnifGen::ShowCurrentElement(int supplySwitch, bool open)
{
    if (!FDiagram || !FCurAffaire)
        return;
    TMainWindowServices* main = MainWindowServices();
    if (main && main->ActiveChild() && main->ActiveChild() != FCurAffaire)
        return;
    // The supply view of the element: 1 from the backup to the normal one, 3 the other way.
    if (main) {
        const int view = main->SourceSelectorIndex();
        // The view changes when the request fits the present one: 1 turns view 1 into 0, and 3
        // turns view 0 into 1. Any other pair keeps the view and spares a rebuild.
        const int wanted = supplySwitch == 1 && view == 1 ? 0 : supplySwitch == 3 && view == 0 ? 1 : view;
        if (wanted != view) {
            main->SetSourceSelectorIndex(wanted);
            // Marked stale first, because the drawing belongs to the other supply although the
            // project itself has not changed.
            UptoDate = false;
            UpdateUnifGen();
        }
    }
    if (!FDiagram || !SelectCir(FDiagram->CollCir.FindCir(FCurAffaire->FCurElemName)))
        return;
    if (open)
        EditCir();
}

// Calculates the circuits of the block or of the selected element. It answers 255 when there is
// something to calculate and 0 when not; with askOnly it stops there, so a command can be enabled
// by the same rule that runs it.
intptr_t TUnifGen::CalculateSelection(bool askOnly)
{
    if (!FDiagram || !FCurAffaire)
        return 0;
    const std::optional<QRect> block = SelectedBlock();
    std::vector<int> indices;
    if (Sel.Typ == TTypeSelection::ts_Source && !block)
        return 0;
    // A block wins over the selected element. Without one, a distribution or sub-busbar is
    // expanded into its circuits below, while any other selection goes through its index.
    if (block || (Sel.Typ != TTypeSelection::ts_Tableau && Sel.Typ != TTypeSelection::ts_JDB)) {
        indices = BlockSel2TabIdx(*FDiagram, block, Sel.Idx);
    } else if (const TCir* node = NodeOfIndex(*FDiagram, Sel.Idx)) {
        // A distribution: every circuit under it, in order.
        for (const TCir* c = node->Aval; c; c = c->Next)
            if (c->NoIndex > 0 && c->NoIndex < kDistribIndex)
                indices.push_back(c->NoIndex);
    }
    if (indices.empty())
        return 0;
    if (askOnly)
        return 255;
    if (FCurAffaire->EditServices.CalculerCircuits) {
        // The list begins with the number of circuits, followed by their indices: circuits 4 and 7
        // are passed as 2, 4, 7.
        std::vector<int32_t> list{int32_t(indices.size())};
        list.insert(list.end(), indices.begin(), indices.end());
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        FCurAffaire->EditServices.CalculerCircuits(list);
        QGuiApplication::restoreOverrideCursor();
        // The results drawn, the selection kept.
        UptoDate = false;
        UpdateUnifGen();
        Reselect();
    }
    return 255;
}

// Gathers the circuits met on the active row, across the block's columns if there is one. The
// block's other rows are not looked at.
std::vector<int> TUnifGen::CircuitsOnActiveRow() const
{
    std::vector<int> globals;
    if (!FDiagram)
        return globals;
    const TSS_CellCoord active = UnifGenGrid->ActiveCell();
    if (active.Col < 1 || active.Row < 1)
        return globals;
    const std::optional<QRect> block = SelectedBlock();
    const int first = block ? block->left() : active.Col, last = block ? block->right() : active.Col;
    const int count = FCurAffaire ? FCurAffaire->Circuits().Count() : 0;
    // An element can cover several cells of the row, so an index already gathered is not added
    // again: circuit 7 in columns 3 and 4 is listed once. Indices beyond the project's count, such
    // as those of distributions, are left out.
    for (int c = first; c <= last; ++c)
        if (const TCirData* cell = FDiagram->CirData.CirDataFindItem(c, active.Row);
            cell && cell->Index > 0 && cell->Index <= count &&
            std::find(globals.begin(), globals.end(), cell->Index) == globals.end())
            globals.push_back(cell->Index);
    return globals;
}

// Inserts a stored block of circuits beside the active cell. The result tells whether the paste
// itself succeeded; an unreadable or empty block gives false before anything is touched.
bool TUnifGen::InsertBlocType(int index)
{
    TMainWindowServices* main = MainWindowServices();
    if (!FDiagram || !FCurAffaire || !main || FCurAffaire->GetModifInterdite())
        return false;
    TCirArray block;
    if (!main->ReadTypicalBlock(index, block) || block.Count() == 0)
        return false;
    // At the place under the active cell, else first; with Ctrl or Shift as many times as asked (cancelled: once).
    const TSS_CellCoord active = UnifGenGrid->ActiveCell();
    const TCirUnderCell under = active.Col >= 1 && active.Row >= 1
                                    ? FindCirUnderCell(*FDiagram, active.Col, active.Row, Sel.Idx, false)
                                    : TCirUnderCell{};
    const int posit = under.Cir ? under.Position : 1;
    // The block goes into the distribution of the circuit it follows.
    if (under.Cir && !under.Cir->EntryTabAmont.isEmpty() &&
        !Same(FCurAffaire->FCurDistrib.FName, under.Cir->EntryTabAmont))
        SetCurrentDistribution(*FCurAffaire, under.Cir->EntryTabAmont);
    // The dialog accepts 1 to 50; a cancelled one may have left something in copies, so it is set
    // back to 1.
    double copies = 1;
    if (QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
        if (!InputReal(ApplicationTitle(), QStringLiteral("Nombre de blocs de circuits à créer"), copies, 1, 50, 0))
            copies = 1;
    if (FCurAffaire->EditServices.UpdateBlocCirBeforePaste)
        FCurAffaire->EditServices.UpdateBlocCirBeforePaste(block);
    bool inserted = false;
    {
        // The step covers the paste alone: the braces end it before the tree and the diagram are
        // rebuilt.
        TEditStep step(*FCurAffaire, QStringLiteral("Insertion de bloc"));
        inserted = DoPasteCirArray(*FCurAffaire, block, posit, std::max(1, int(copies)));
    }
    if (FCurAffaire->RebuildTreeView)
        FCurAffaire->RebuildTreeView();
    UpdateUnifGen();
    return inserted;
}

// Stores the selected block as a typical one, or the selected circuit when there is no block.
// False means there was nothing to store or the main window did not take it; the block is
// deselected in each case.
bool TUnifGen::WriteSType()
{
    TMainWindowServices* main = MainWindowServices();
    bool stored = false;
    if (FDiagram && FCurAffaire && main) {
        const std::optional<QRect> block = SelectedBlock();
        TCirArray records;
        if (block) {
            SelectBlock2CirArray(*FCurAffaire, *FDiagram, block, block->left(), block->top(), records);
        } else if (const TCirData* first =
                       Sel.Idx > 0 && Sel.Idx < kDistribIndex ? FDiagram->CirData.FindFirstItemByIndex(Sel.Idx) : nullptr) {
            SelectBlock2CirArray(*FCurAffaire, *FDiagram, std::nullopt, first->X, first->Y, records);
        }
        stored = records.Count() > 0 && main->AddTypicalBlock(records);
    }
    UnifGenGrid->DeSelectBlock();
    return stored;
}

// The entry point for the project window and for this view's own menu. The answer depends on the
// message; 0 stands for "nothing", "done" or an unknown message alike.
intptr_t TUnifGen::Message(uint32_t msg, intptr_t wParam, intptr_t lParam)
{
    using namespace platform;
    TCustomFSpread8& g = *UnifGenGrid;
    switch (msg) {
    case kMsgEndSizeMove:
        // A diagram fitted in the window is fitted again.
        if (FDiagram && UptoDate && !Updating && !VuePerso && ZoomIndex == GeneralZoomItems(false).size() - 1)
            ApplyZoom(kZoomFit, false);
        return 0;
    case WM_REFRESH_VIEW:
        circuitsChanged(wParam, lParam);
        return 0;
    // Row in the low word, column in the high word: row 5, column 3 gives 196613. Without an
    // active cell the answer is 0.
    case WM_ACTIVE_CELL_POSITION: {
        const TSS_CellCoord a = g.ActiveCell();
        if (a.Col < 1 && a.Row < 1)
            return 0;
        return intptr_t(std::max(0, a.Row) & 0xFFFF) | (intptr_t(std::max(0, a.Col) & 0xFFFF) << 16);
    }
    case WM_CIRCUIT_COLUMNS:
        return 0;
    // The count is taken over the block's columns, as circuits lie side by side here: columns 3 to
    // 6 give 4. Without a block it is 1. Asking also deselects the block.
    case WM_SELECTED_ROWS: {
        if (!g.IsBlockSelected())
            return 1;
        const TSS_SelBlock b = g.SelBlock();
        const int32_t last = b.LR.Col < 0 ? g.MaxCols() : b.LR.Col;
        g.DeSelectBlock();
        return std::max(1, last - std::max(1, b.UL.Col) + 1);
    }
    case WM_LOCK_CIRCUITS: {
        if (!FDiagram || !FCurAffaire)
            return 0;
        // LockScope widens or narrows the list by WParam; LParam tells locking (non-zero) from
        // unlocking.
        const std::vector<int> circuits =
            LockScope(*FCurAffaire, int(wParam), BlockSel2TabIdx(*FDiagram, SelectedBlock(), Sel.Idx));
        if (ApplyLock(*FCurAffaire, FDiagram.get(), circuits, lParam != 0) > 0)
            UnifGenGrid->update();
        return 0;
    }
    case WM_APPLY_TO_SELECTION:
        // The low word selects the command; the whole WParam goes on, as the number of circuits is
        // worked out from it.
        if ((wParam & 0xFFFF) == 2 && lParam)
            return CreateFromTemplate(uint32_t(wParam), *reinterpret_cast<const TRecCir*>(lParam));
        return 0;
    case WM_MAKE_CIRCUIT_CURRENT: {
        // A circuit selected by its index; with WParam 1 its board's busbar above it.
        const int index = int(lParam & 0xFFFF);
        const TCir* node = FDiagram && index > 0 ? FDiagram->CollCir.FindCirByIndex(index) : nullptr;
        // A circuit that is already selected is left alone, which also stops two windows from
        // answering each other endlessly.
        if (!node || index == Sel.Idx)
            return 0;
        if (wParam != 1) {
            SelectCir(node);
            return 0;
        }
        if (const TCirData* first = FDiagram->CirData.FindFirstItemByIndex(node->NoIndex); first && first->Y > 1) {
            g.SetActiveCell({first->X, first->Y - 1});
            // Sel is written by hand and not through SelectCell: it keeps the circuit's index and
            // mark while its type says distribution.
            Sel.Idx = index;
            Sel.Name = node->NomCir;
            Sel.Typ = TTypeSelection::ts_Tableau;
        }
        return 0;
    }
    case WM_MOVE_TO_CIRCUIT:
        return MoveToCircuit(wParam != 0, MarkAt(lParam));
    case WM_HAS_PREV_NEXT:
        return HasPrevNext(MarkAt(lParam));
    // The raw index of the selection: it can be a distribution's as well as a circuit's, and is -1
    // when nothing is selected.
    case WM_CURRENT_CIRCUIT:
        return Sel.Idx;
    case WM_CIRCUIT_BEFORE:
    case WM_LAST_CIRCUIT_2: {
        // A selected sub-busbar answers with its own circuit.
        if (lParam <= 0 || !FDiagram || !FCurAffaire || Sel.Typ != TTypeSelection::ts_JDB)
            return 0;
        const TCir* node = NodeOfIndex(*FDiagram, Sel.Idx);
        return node ? std::max(0, FCurAffaire->Circuits().NoItem(node->NomCir)) : 0;
    }
    case WM_LAST_CIRCUIT:
        return LastCircuitOfSelection();
    case kMsgRenameNode:
        RenameNode(MarkAt(wParam), MarkAt(lParam));
        return 0;
    case kMsgRenameNodeOfCircuit: {
        // The parameters are the other way round from kMsgRenameNode: WParam is a number, checked
        // against the list before use, and the new mark is read from the project.
        const TIdx* entry =
            FCurAffaire && wParam > 0 && wParam <= FCurAffaire->Circuits().Count() ? FCurAffaire->Circuits().GetIdx(int(wParam))
                                                                                  : nullptr;
        if (entry)
            RenameNode(MarkAt(lParam), entry->Repere.text());
        return 0;
    }
    case WM_RESELECT_DRAG_BLOCK:
        // The block kept when the drag began, selected again as it was.
        if (DragBlock) {
            // A copy is used and stored again afterwards, because OnBlockDeselected would empty
            // DragBlock if the grid dropped its old block on the way.
            const QRect block = *DragBlock;
            g.SetSelectBlock({block.left(), block.top()}, {block.right(), block.bottom()});
            DragBlock = block;
        }
        return 0;
    case WM_INSERT_TYPICAL_BLOCK:
        InsertBlocType(int(wParam));
        return 0;
    case WM_SAVE_TYPICAL_BLOCK:
        WriteSType();
        return 0;
    case WM_SHOW_COMPARED_ELEMENT:
        ShowCurrentElement(int(lParam), wParam == 1);
        return 0;
    case WM_GIVE_REVISION_INDEX:
        if (FCurAffaire)
            GiveRevisionIndex(*FCurAffaire, CircuitsOnActiveRow());
        return 0;
    case kMsgCalculateSelection:
        return CalculateSelection(lParam != 0);
    case kMsgZoomWindow:
        if (BtnZoomFenetre)
            BtnZoomFenetre->click();
        return 0;
    case kMsgReselect:
        Reselect();
        return 0;
    case kMsgRepaint:
    case kMsgPaintPending:
        BtnRedressinerClick();
        return 0;
    default: return 0;
    }
}

} // namespace fer
