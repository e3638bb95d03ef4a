#pragma once
// The breaker of a circuit picked by the user in the catalogue list from the
// circuit sheet (the choice by model): the circuit is calculated with the
// list offered for its breaker, whatever the project's automatic choice; a
// list left without a choice gives the circuit back exactly as it was, with
// the mode it had before. The same for the switch of a switch or
// fuse-switch circuit, chosen in the switch list. No widget.
#include "protection/pole_arrangements.h"

#include <cstdint>

namespace fer {

class TCirFormModel;

// The list's choice for the circuit's breaker (`modeAvant` the choice mode
// before the action). A breaker of another reference than before has no
// admissible let-through energy of its own any more. True when a breaker was
// taken; the circuit then keeps the choice by model (mode 1). Other device
// kinds, and a locked circuit, are left to the next calculation (false).
bool ChoixDisjoncteurParListe(TCirFormModel& model, uint8_t modeAvant);

// The kinds whose device is a switch chosen in the switch list: a switch
// (11) and the fuse-switches (7, 16, 18-20).
bool IsInterrupteurParListe(int protBase);

// The switch (and the fuses of a fuse-switch) of the circuit chosen in the
// switch list under the upstream data read again (`polesPossibles` receives
// the arrangements allowed). True when a switch was taken: the circuit keeps
// the choice by model and is to recalculate; a cancelled or failed choice,
// and any choice on a locked circuit, give the circuit back as it was with
// the mode `modeAvant`.
bool ChoixInterrupteurParListe(TCirFormModel& model, uint8_t modeAvant, TPoleList& polesPossibles);

} // namespace fer
