#pragma once
// The breaker of a circuit picked by the user in the catalogue list from the
// circuit sheet (the choice by model): the circuit is calculated with the
// list offered for its breaker, whatever the project's automatic choice; a
// list left without a choice gives the circuit back exactly as it was, with
// the mode it had before. No widget.
#include <cstdint>

namespace fer {

class TCirFormModel;

// The list's choice for the circuit's breaker (`modeAvant` the choice mode
// before the action). A breaker of another reference than before has no
// admissible let-through energy of its own any more. True when a breaker was
// taken; the circuit then keeps the choice by model (mode 1). Other device
// kinds, and a locked circuit, are left to the next calculation (false).
bool ChoixDisjoncteurParListe(TCirFormModel& model, uint8_t modeAvant);

} // namespace fer
