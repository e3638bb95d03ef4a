// Project window: the current distribution and small services of the views.
#include "projectwindow/mdi_child.h"
#include "circuits/current_distribution.h"
#include "editing/current_distrib_ops.h"
#include "projectwindow/project_lists.h"

#include "document/record_store.h"
#include "document/record_types.h"
#include "boarddiagram/unif_tab.h"
#include "calculation/c_amont.h"
#include "services/main_window_services.h"

namespace fer {

void TMDIChild::SetCurTabIdx(const TCurDist& value) { SetCurTabIdxPrim(*this, value); }

// Selects the current distribution again by handing the setter the index already held. Nothing
// happens unless this window is the main window's active child, so a background window does not
// take over the selection.
void TMDIChild::ReloadCurDistrib()
{
    const TMainWindowServices* main = MainWindowServices();
    if (main && main->ActiveChild() == this)
        SetCurTabIdx(CurTabIdx());
}

// Brings the main window in line with this window when it is activated: distribution selector,
// fonts, display checks, source selector and tabs. Without a main window there is nothing to
// update. Most of the view callbacks are optional and are tested before use.
void TMDIChild::FormActivate()
{
    TMainWindowServices* main = MainWindowServices();
    if (!main)
        return;
    // 2. Already the last active project window: only the open dialogs come back.
    if (main->LastActiveChild() == this) {
        if (main->GetIsDlgEnCours())
            main->PostRameneDialogues();
        return;
    }
    // Distribution numbers start at 1, so 0 or less means that none is selected and there is
    // nothing to show. A busy main window stops the refresh only when another window is its active
    // child.
    if ((main->GetBusy() && main->ActiveChild() != this) || main->ZoomEnCours() || CurTabIdx().IdxDist <= 0)
        return;
    if (Views.SetActionListState)
        Views.SetActionListState(true);
    // Busy covers the whole refresh, so each way out has to clear it: the return while printing,
    // the exception path and the normal end. A new early return needs the same call.
    main->SetBusy(true);
    try {
        if (main->Printing()) {
            main->SetBusy(false);
            return;
        }
        main->SetDistribSelector(Views.DistribTabs ? Views.DistribTabs() : QStringList(), FCurDistrib.FName);
        if (main->GetIsDlgEnCours()) {
            main->PostRameneDialogues();
        } else {
            main->UpdateFontCombos(Views.FontGrid ? Views.FontGrid(FShowGrid) : nullptr);
            main->UpdateSchematiqueItems();
            main->DispActiveWorkExecute(*this, FShowGrid);
            if (!FHidingLibrary) {
                const TOptAffiche aff = FOptGen.OptAffiche;
                main->SetDisplayChecks(aff.AvecGraphe, aff.AvecBiblio, aff.AvecRapportEx, aff.AvecResultats);
                main->PostHideInactiveToolWindows();
            }
            if (main->ActivatingForm()) {
                if (Views.TypeArbo2BtnCurSrc1ItemIndex)
                    main->SetSourceSelectorIndex(Views.TypeArbo2BtnCurSrc1ItemIndex());
                if (Views.SelectTreeNodeAgain)
                    Views.SelectTreeNodeAgain();
            }
            if (Views.SetDistribTabsVisible)
                Views.SetDistribTabsVisible(main->OngletsDistributionVisible() &&
                                            (FShowGrid == TShowVision::tvTableur ||
                                             FShowGrid == TShowVision::tvUnifTab ||
                                             FShowGrid == TShowVision::tvUnifGen));
            if (Views.SetHelpBubblesItem)
                Views.SetHelpBubblesItem(main->BullesAide());
        }
    } catch (...) {
        // A failed refresh ends the activation state, selects the tree node again and releases
        // busy before the exception goes on to the caller.
        main->SetActivatingForm(false);
        if (Views.SelectTreeNodeAgain)
            Views.SelectTreeNodeAgain();
        main->SetBusy(false);
        throw;
    }
    main->SetBusy(false);
}

void TMDIChild::FormDeactivate()
{
    if (Views.SetActionListState)
        Views.SetActionListState(false);
}

// Besides switching the view, records it as the last one used. The folio mode is taken from the
// board diagram, or false while that view does not exist.
void TMDIChild::SetShowGrid(TShowVision value)
{
    FShowGrid = value;
    FOptGen.OptLastUse.LastCurSel = value;
    FOptGen.OptLastUse.ModeFolio = UnifTab ? UnifTab->FModeFolio : false;
}

// Without a main window the normal source is assumed, whereas the two tests below answer false in
// that case.
bool TMDIChild::SrcNormaleActive() const
{
    const TMainWindowServices* main = MainWindowServices();
    return !main || main->SourceSelectorIndex() == 0;
}

bool TMDIChild::ResultDialOn() const
{
    const TMainWindowServices* main = MainWindowServices();
    return main && main->ResultsChecked();
}

bool TMDIChild::LibraryOn() const
{
    const TMainWindowServices* main = MainWindowServices();
    return main && main->LibrariesChecked();
}

void TMDIChild::SprFindCirFiltreCol()
{
    // Busbar circuits offered for editing: the busbar columns mean nothing in the search.
    constexpr uint8_t kStyleJdb = 10;
    // An unset style mask callback counts as a mask without the busbar style, so no column is
    // hidden.
    FSprFindCir_FilterJdB = GetStyleMasque && GetStyleMasque().count(kStyleJdb) > 0;
    if (FSprFindCir_FilterJdB && Views.SetSearchGridColumnHidden) {
        Views.SetSearchGridColumnHidden(3, true);
        Views.SetSearchGridColumnHidden(7, true);
    }
}

void TMDIChild::RafraichitVueActive()
{
    if (FShowGrid == TShowVision::tvNone)
        return;
    if (Views.ShowWorkView)
        Views.ShowWorkView(FShowGrid);
    if (TMainWindowServices* main = MainWindowServices())
        main->DispActiveWorkExecute(*this, FShowGrid);
}

// Every type but kRecKan counts as a board here, kRecTransfo included.
bool TMDIChild::CurTabIdxIsTab() const
{
    return FCurDistrib.FCurTabIdx.IdxDist > 0 && FCurDistrib.FCurTabIdx.TypeDist != kRecKan;
}

bool TMDIChild::ChargeCurTab()
{
    const TCurDist cur = FCurDistrib.FCurTabIdx;
    if (cur.IdxDist <= 0)
        return false;
    TRecordStore store(*this);
    // Boards and transformers share one list. Numbers are 1-based, so an index equal to Count is
    // still valid: with 3 records, 3 is read and 4 is not.
    if ((cur.TypeDist == kRecTab || cur.TypeDist == kRecTransfo) && cur.IdxDist <= FTableaux->Count()) {
        DonDist = TTRec{};
        store.ReadRecord(*FTableaux, cur.IdxDist, &DonDist);
    } else if (cur.TypeDist == kRecKan && cur.IdxDist <= FKanaPrefs->Count()) {
        DonDist = TTRec{};
        store.ReadRecord(*FKanaPrefs, cur.IdxDist, &DonDist);
    }
    FRecFer.Amont = DonDist;
    return MajAmont(nullptr, false);
}

// Gathers the upstream data of a circuit, or of the current distribution when rec is null. FAmont
// is created once and reused; FAmontS is rebuilt on each call and stays null unless the circuit's
// mode is 2. The result is that of FAmont alone.
bool TMDIChild::MajAmont(TRecCir* rec, bool fromSource)
{
    FAmontS.reset();
    if (rec && rec->DataSais.ModeCir == 2) {
        // The backup side is gathered as if the circuit were fed by the backup only.
        rec->DataSais.ModeCir = 3;
        try {
            FAmontS = CAmontFactory()();
            FAmontS->GetAllData(*this, rec, fromSource);
        } catch (...) {
            rec->DataSais.ModeCir = 2;
            throw;
        }
        // The mode goes 2, 3, 2: it must be back before FAmont reads the same record below, and
        // the caller's circuit must not keep the temporary value, hence the same restore in the
        // catch.
        rec->DataSais.ModeCir = 2;
    }
    if (!FAmont)
        FAmont = CAmontFactory()();
    return FAmont->GetAllData(*this, rec, fromSource);
}

bool TMDIChild::DistIsTab(const QString& reference) { return !reference.isEmpty() && FTableaux->NoItem(reference) > 0; }

bool TMDIChild::DistIsKan(const QString& reference)
{
    return !reference.isEmpty() && FKanaPrefs->NoItem(reference) > 0;
}

} // namespace fer
