// The lock, the edit commands and the side panel of the board and LV/LV transformer forms.
#include "boardforms/distribution_edit_commands.h"
#include "boardforms/distribution_form_base.h"
#include "boardforms/distribution_form_lock.h"
#include "boardforms/distribution_side_panel.h"

#include <QKeyEvent>

namespace fer {

void TDistributionFormBase::CreateFormCommands(int helpContext, const QString& panelSuffix)
{
    FSidePanel = new TDistributionSidePanel(this, PanelDistribution, PageControl, ItemsPanel, panelSuffix);
    FEditCommands = new TDistributionEditCommands(this, PageControl);
    FEditCommands->Locked = [this] { return FState.Verrouille; };
    FEditCommands->MarkModified = [this] { FState.FModified = true; };
    // The lock shares FState with the form, so its button flips the same Verrouille flag that the
    // Locked test above reads.
    FLock = new TDistributionFormLock(this, FState, CurDoc, helpContext);
    FLock->Pages = PageControl;
    FLock->MarkModified = [this] { FState.SetModified(true); };
    // FEditCommands is looked up at the time of the key, and the lock asks it only about keys that
    // FormShortCut passes, so not while the form is locked.
    FLock->EditKey = [this](QKeyEvent* key, bool run) { return FEditCommands->Key(key, run); };
}

// Needs CreateFormCommands first, since FLock is null until then.
void TDistributionFormBase::InitFormLock()
{
    FLock->ShowLock();
    if (!Host)
        FLock->InstallClickFilter();
}

} // namespace fer
