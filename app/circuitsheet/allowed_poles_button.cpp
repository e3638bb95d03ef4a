/*
 * Passes the project's allowed-pole table to the view as a copy, with the circuit's context, and
 * puts the edited table back into the project's options when the answer counts as a change.
 */
#include "circuitsheet/allowed_poles_button.h"

#include "calculation/c_amont.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <cstring>

namespace fer {

TPolesAutorisesVue PolesAutorisesDe(const TCirFormModel& model)
{
    TPolesAutorisesVue v;
    // Raw copy sized by TPolesBytes: the option's table must keep exactly that layout.
    std::memcpy(&v.Poles, &model.CurDoc.FOptCalc.OptCalcProt.PolesAutorises, sizeof v.Poles);
    const TCAmont* amont = model.CurDoc.Amont();
    v.Schema = amont ? amont->FSchemaA : 0;
    v.Contenu = model.RecCir.DataSais.CabContenu;
    v.Verrouille = model.Verrouille();
    v.Caption = model.RecCir.DataSais.RepCir.text();
    return v;
}

bool AppliquePolesAutorises(TCirFormModel& model, bool ok, bool changed, const TPolesBytes& poles)
{
    if (!ok || !changed || model.CurDoc.GetModifInterdite())
        return false;
    // The whole option record goes back through SetOptCalc, so the other options keep their
    // values.
    TOptCalcul options = model.CurDoc.FOptCalc;
    std::memcpy(&options.OptCalcProt.PolesAutorises, &poles, sizeof poles);
    model.CurDoc.SetOptCalc(options);
    return true;
}

} // namespace fer
