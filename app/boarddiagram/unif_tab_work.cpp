// The board diagram view as a work view of its project window: assignments
// over its columns, the block selection told to the circuit band, frozen
// columns, the queries the main window enables its commands with.
#include "boarddiagram/band_entries.h"
#include "boarddiagram/block_insertion.h"
#include "boarddiagram/board_work_view.h"
#include "boarddiagram/symbol_click.h"
#include "boarddiagram/unif_tab.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "helpers/rec_array.h"
#include "platform/window_messages.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"

#include <QTableView>

namespace fer {

// The count is 0 without a model, which also makes IsCircuitSelected false for any column.
int TUnifTab::GetNbCirsOnTab() const { return FModel ? FModel->SymbScr.Count() : 0; }

// The incoming columns, 1 to FNbIdxArr, count as circuits here too. A selected picture makes the
// answer false, even if the active cell lies on a circuit.
bool TUnifTab::IsCircuitSelected() const
{
    const int col = UnifTabGrid->ActiveCell().Col;
    return col >= 1 && col <= GetNbCirsOnTab() && FImageSelected == -1;
}

void TUnifTab::ValidateBoundsRect()
{
    // The repaint asked so far is dropped: what is painted next is drawn anew.
    m_cells.clear();
}

void TUnifTab::CtrlColsFrozen()
{
    if (!FModel || !FCurAffaire)
        return;
    // A result of 0 or less leaves the grid's present frozen columns untouched; it doesn't
    // unfreeze them.
    const int n = FrozenColumns(FCurAffaire->FOptGen.OptGrids.UnifColFigee, FModel->SymbScr.Count(), FModel->FNbIdxArr);
    if (n > 0)
        UnifTabGrid->SetColsFrozen(n);
}

// Runs affect over the columns that etendue and the selection give, as one undo step. Nothing is
// done if the project forbids changes or the function is empty.
void TUnifTab::Affectation(uint8_t etendue, int32_t aValue, const QString& undoText,
                           const std::function<bool(TRecCir& rec, int32_t num, int32_t value)>& affect)
{
    if (!FModel || !FCurAffaire || !affect || FCurAffaire->GetModifInterdite())
        return;
    const auto [selFirst, selLast] = selectedColumns();
    const TColumnRange range = AffectationColumns(*FModel, etendue, selFirst, selLast);
    std::vector<int> shown;
    FCurAffaire->BeginUndo(undoText);
    try {
        shown = ApplyAffectation(*FModel, etendue, range.first, range.last, aValue, affect);
    } catch (...) {
        // BeginUndo must be matched on this path too. The columns handled before the exception may
        // already be changed, so the tab is built again before the exception goes on to the
        // caller.
        FCurAffaire->EndUndo();
        DragCellUL = DragCellLR = TSS_CellCoord{};
        ChangeCurTab(true);
        throw;
    }
    for (const int number : shown)
        Message(platform::WM_REFRESH_VIEW, 1, number);
    UnifTabGrid->update();
    FCurAffaire->EndUndo();
    DragCellUL = DragCellLR = TSS_CellCoord{};
    // Every column drawn again from the project, the modified flag left as it is.
    for (int c = 1; c <= FModel->SymbScr.Count(); ++c)
        invalidateCol(c);
}

// The block's ends are recorded before any test, since UnifTabGridBlockDeselected and the drags
// read them later, even when the band isn't updated.
void TUnifTab::UnifTabGridBlockSelected(int blockCol, int blockRow, int blockCol2, int blockRow2)
{
    DragCellUL = {blockCol, blockRow};
    DragCellLR = {blockCol2, blockRow2};
    if (!FModel || !FCurAffaire || blockCol < 1)
        return;
    const TBlockBand band = BlockBand(*FModel, blockCol, blockCol2);
    const TEditServices& services = FCurAffaire->EditServices;
    if (services.InitializeBandeau)
        services.InitializeBandeau(band.style, band.consumption, band.length, band.flags);
    // A block of circuits: the new-circuit button replaces them.
    if (blockCol > FModel->FNbIdxArr && blockCol <= FModel->SymbScr.Count() && services.BtnNewCaption)
        services.BtnNewCaption(false);
    invalidateCol(blockCol);
}

void TUnifTab::UnifTabGridBlockDeselected()
{
    // Relies on DragCellUL still holding the block that was recorded when it was selected; after a
    // reset the column is below 1 and nothing is redrawn.
    if (DragCellUL.Col >= 1)
        invalidateCol(DragCellUL.Col);
    if (FCurAffaire && FCurAffaire->EditServices.BtnNewCaption)
        FCurAffaire->EditServices.BtnNewCaption(true);
}

void TUnifTab::DeselectBlock()
{
    UnifTabGrid->DeSelectBlock();
    // Must come before the reset below, because it redraws the column that DragCellUL names.
    UnifTabGridBlockDeselected();
    SpreadDragProcess = false;
    DragCellUL = DragCellLR = TSS_CellCoord{};
}

void TUnifTab::SelectBlock2CirArray(TCirArray& records)
{
    // Cleared before the tests, so without a model or a block the caller gets an empty list and
    // not its earlier contents.
    records.Clear();
    if (!FModel || !UnifTabGrid->IsBlockSelected())
        return;
    const TSS_SelBlock b = UnifTabGrid->SelBlock();
    // The qualification is needed: the method has the same name as the free function and would
    // hide it.
    fer::SelectBlock2CirArray(*FModel, b.UL.Col, b.LR.Col, records);
}

void TUnifTab::UpdateFerDSSource(bool normale)
{
    if (FModel)
        fer::UpdateFerDSSource(*FModel, normale);
}

void TUnifTab::UpdateFerDSDistribution(const void* distrib, uint8_t recordType)
{
    if (FModel)
        fer::UpdateFerDSDistribution(*FModel, distrib, recordType);
}

// Gives an entry of the circuit band to each selected column. The count is used only when new
// circuits are created, since a block fixes its own number of columns. The source is only read
// during the call.
void TUnifTab::ApplyBandEntry(int kind, const TRecCir* source, int count)
{
    if (!FModel || !FCurAffaire || !source || FCurAffaire->GetModifInterdite())
        return;
    // Without a block a style makes new circuits at the active column.
    if (kind == kBandStyle && !UnifTabGrid->IsBlockSelected()) {
        CreateCircuits(*source, count);
        return;
    }
    const auto [first, last] = selectedColumns();
    bool changed = false;
    {
        // The inner braces end this step before RefreshAll runs, so the refresh is outside it.
        TEditStep step(*FCurAffaire, QStringLiteral("Saisie circuit"));
        // The range reaches one column past the last circuit: with 10 columns, a selection of 9 to
        // 14 visits 9, 10 and 11. Count() is read again at each pass, so the limit follows any
        // insertion made in the loop.
        for (int c = std::max(first, 1); c <= std::min(last, FModel->SymbScr.Count() + 1); ++c) {
            // A style on an incoming column gives it an associated circuit.
            if (kind == kBandStyle && c <= FModel->FNbIdxArr && !FModel->SymbScr.At(c - 1).IsAssociated()) {
                QString message;
                // The call stands before "|| changed" on purpose: the other way round, the first
                // success would short-circuit the insertions that follow. The same holds for
                // AppliqueSaisieBandeau below.
                changed = fer::InsCirAss(*FModel, c, false, message) > 0 || changed;
                continue;
            }
            changed = AppliqueSaisieBandeau(*FModel, kind, *source, c) || changed;
        }
    }
    if (changed)
        RefreshAll();
}

// Puts the library symbol into the active cell, then moves to the cell that ApplySymbolToCell
// proposes, so symbols can be placed one after another. A refused symbol leaves the active cell
// where it is.
void TUnifTab::ApplySymbol(const QString& guid)
{
    if (!FModel || !FCurAffaire || guid.isEmpty() || FCurAffaire->GetModifInterdite())
        return;
    const TSS_CellCoord active = UnifTabGrid->ActiveCell();
    if (active.Col < 1 || active.Col > FModel->SymbScr.Count() || active.Row < 1)
        return;
    const uint8_t id = FModel->Bib().GetSymbEx(guid).Id();
    const TSymbolClick click = ApplySymbolToCell(*FModel, id, active.Col, active.Row);
    if (!click.accepted)
        return;
    // The circuit's columns drawn again, the general diagram told.
    if (click.circuit > 0)
        Message(platform::WM_REFRESH_VIEW, 1, click.circuit);
    FModel->LoadCir(active.Col);
    invalidateCol(active.Col);
    // Keeps the proposed cell inside the grid: with 12 columns, a next column of 13 becomes 12.
    // The limit is at least 1 even if the grid reports no columns.
    const int last = std::max(1, UnifTabGrid->MaxCols());
    UnifTabGrid->SetActiveCell({std::min(click.next.Col, last), click.next.Row});
    if (QTableView* view = UnifTabGrid->View())
        view->setFocus();
}

} // namespace fer
