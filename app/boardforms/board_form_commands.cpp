// The board form's part in the lock and the edit commands: the protection
// inspectors stay clickable while locked, a lock toggled applies the
// read-only states again, and the paste command takes required auxiliaries
// into the focused row of an inspector.
#include "boardforms/board_form.h"
#include "boardforms/distribution_edit_commands.h"
#include "boardforms/distribution_form_lock.h"
#include "boardforms/ups_page.h"
#include "controls/enclosure_info_form.h"
#include "document/project_document.h"
#include "platform/dbcontrols/vertical_grid.h"

namespace fer {

void TTabForm::WireFormCommands()
{
    FEditCommands->AuxRequisFocalise = [this] { return AuxRequisFocalise(); };
    FEditCommands->PasteAuxiliaires = [this] { PasteAuxiliairesRequis(); };
    FLock->ClickPassing = {ProtNInspector, ProtSInspector};
    FLock->AfterToggle = [this] {
        if (FInfosArmoireForm)
            FInfosArmoireForm->FModifInterdite = ArmoireReadOnly();
        if (FASIForm)
            FASIForm->FModifInterdite = FState.Verrouille || CurDoc.GetModifInterdite();
        EtatChampsAlim();
        EtatLieuTab();
        PCTableauChange();
    };
}

bool TTabForm::AuxRequisFocalise() const
{
    for (const bool backup : {false, true}) {
        int device = 0;
        bool required = false;
        if (AuxiliairesFocalises(backup, device, required) && required)
            return true;
    }
    return false;
}

void TTabForm::PasteAuxiliairesRequis()
{
    int device = 0;
    bool required = false;
    const bool normal = AuxiliairesFocalises(false, device, required) && required;
    CollerAuxiliaires(!normal);
}

} // namespace fer
