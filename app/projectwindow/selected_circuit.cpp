// The selected circuit of a project window.
#include "projectwindow/selected_circuit.h"

#include "circuits/list_circuits.h"
#include "controls/works.h"
#include "editing/circuit_selection.h"
#include "projectwindow/mdi_child.h"

namespace fer {

namespace {

// The selection shown everywhere: the results window through the current
// circuit's setter, then the bar.
void ShowSelection(TMDIChild& window, int flags)
{
    window.SetCurrentCir(window.FRecFer.DonEcranCir);
    if (window.AffectSelCir)
        window.AffectSelCir(flags, window.FRecFer.DonEcranCir);
}

} // namespace

void AffectSelectorCir(TMDIChild& window, int row, int flags)
{
    if (window.DocState() == tsInitialize)
        return;
    const TShowVision shown = window.ShowGrid();
    if (shown == TShowVision::tvArmoire || shown == TShowVision::tvNomenclature)
        return;
    const bool force = (flags & 0xF) == 0xF;
    if (force)
        flags &= ~0xF;
    if (window.Views.ActiveTvNode)
        window.Views.ActiveTvNode(window.FCurDistrib.FName);
    TWorks* view = window.ActiveWorkView();
    if (window.FPrinting || !view)
        return;
    TRecCir copy = window.FRecFer.DonEcranCir;
    if ((row != 0 || copy.DataSais.RepCir.isEmpty()) && view->GetCurrentCir(row, copy) != 0) {
        // No circuit there: an empty selection and a greyed bar.
        window.FDoNotEnable = true;
        window.FRecFer.DonEcranCir = TRecCir{};
        ShowSelection(window, flags);
        window.FDoNotEnable = false;
        if (window.DoEnable)
            window.DoEnable(false);
        return;
    }
    if (copy.CirEx.GUID.isEmpty()) {
        window.FRecFer.DonEcranCir = TRecCir{};
        ShowSelection(window, flags);
        return;
    }
    const bool nothingShown = window.Views.ResultsShown && !window.Views.ResultsShown();
    if (SelectCircuit(window, copy, force || nothingShown))
        ShowSelection(window, flags);
    else if (window.ShowRevisionIndex)
        window.ShowRevisionIndex(window.FRecFer.DonEcranCir);
    // The header labels were just rebuilt: the busbar's share goes back on
    // them whether the selection moved or not.
    if (window.MaJPDispo)
        window.MaJPDispo(window.FRecFer.DonEcranCir, window.FCurDistrib.FName);
}

void ShowSelectedCircuitAgain(TMDIChild& window)
{
    const TRecCir& shown = window.FRecFer.DonEcranCir;
    if (shown.DataSais.RepCir.isEmpty() && shown.CirEx.GUID.isEmpty())
        return;
    TListCircuits& list = window.Circuits();
    int index = shown.CirEx.GUID.isEmpty() ? 0 : list.NoItemByGUID(shown.CirEx.GUID.text());
    if (index <= 0)
        index = list.NoItem(shown.DataSais.RepCir.text(), shown.DataSais.TabAmont.text());
    TRecCir now{};
    if (index <= 0 || !window.LitCir(index, now))
        return;
    window.FRecFer.DonEcranCir = now;
    ShowSelection(window, 0);
}

} // namespace fer
