#pragma once
// Attributes 2 and 3 of the circuit and the other edits of the complementary
// page's rows: a motor fed by a drive, the exemption of the Isd < Ikmin
// check, the vital drop taken into the total drop. No widget.
#include "circuits/attributs_manager.h"

#include <cstdint>

namespace fer {

class TCirFormModel;

// Attribute 2: 0 clears attribute 3; a motor of attribute 1 = 6 and
// attribute 2 = 2 is fed by a drive, any other pair is not.
void SetAttribut2(TCirFormModel& model, uint8_t value);
void SetAttribut3(TCirFormModel& model, uint8_t value);
// The attributes the page cannot offer set to 0 (the page's refresh): all
// three under a DC battery supply, else each one the attribute manager
// disables for the receiver kind and the values before it. Without the lists
// of the kind (no program labels), or for an internal circuit (whose rules
// are its own dialog's), nothing is judged and nothing cleared.
void ClearHiddenAttributs(TCirFormModel& model, const TAttributLabels& labels = ProgramAttributLabels());
// "Dispense de vérification Isd < Ikmin".
void SetNonAssSurchCC(TCirFormModel& model, bool value);
// The exemption cleared where the standard does not allow it (the page's refresh).
void UpdateOptionIsd(TCirFormModel& model);
// "Prise en compte avec ΔU Total" of the safety page.
void SetVitalDUForce(TCirFormModel& model, bool value);

} // namespace fer
