/*
 * Copies a project window's print settings and modified flag into a plain record, and later writes
 * them back to the same window.
 */
#include "mainwindow/print_choices_kept.h"

#include "projectwindow/mdi_child.h"

namespace fer {

TPrintChoicesKept KeepPrintChoices(TMDIChild& child, int stores)
{
    TPrintChoicesKept kept;
    kept.child = &child;
    kept.params = child.GetParamImp();
    kept.startPage = child.FPrintStartPageNum;
    kept.distributions = child.ListDistToPrint;
    kept.backupDistributions = child.ListDistToPrintSecours;
    kept.modified = child.AffModified();
    kept.stores = stores;
    return kept;
}

void RestorePrintChoices(const TPrintChoicesKept& kept, int stores)
{
    TMDIChild* child = kept.child;
    // The QPointer turns null once the window is destroyed. Counts must match: kept at 2 and now
    // 3, nothing is restored.
    if (!child || stores != kept.stores)
        return;
    child->SetParamImp(kept.params);
    child->FPrintStartPageNum = kept.startPage;
    child->ListDistToPrint = kept.distributions;
    child->ListDistToPrintSecours = kept.backupDistributions;
    // Comes last, so the kept flag stands whatever the steps above did to it.
    child->SetAffModified(kept.modified);
}

} // namespace fer
