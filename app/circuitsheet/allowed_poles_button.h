#pragma once
// The allowed-poles button of the protection's description on the circuit
// sheet: the project's allowed pole arrangements shown for the circuit's
// earthing system, and taken back into the project's options only when the
// view closed with OK and a change. No widget.
#include "calcrules/allowed_poles.h"
#include "records/shared_enums.h"

#include <QString>

#include <cstdint>

namespace fer {

class TCirFormModel;

// What the view shows for the circuit.
struct TPolesAutorisesVue {
    TPolesBytes Poles{}; // the project's option
    uint8_t Schema = 0;  // the earthing arrangement upstream
    TContenu Contenu = TContenu::tcNeant;
    bool Verrouille = false;
    QString Caption; // the circuit's mark
};
TPolesAutorisesVue PolesAutorisesDe(const TCirFormModel& model);

// The view's answer: on OK with a change, the project's options take its
// table (written to the project); true when they did.
bool AppliquePolesAutorises(TCirFormModel& model, bool ok, bool changed, const TPolesBytes& poles);

} // namespace fer
