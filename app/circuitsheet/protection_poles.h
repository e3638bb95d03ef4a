#pragma once
// The pole arrangements the circuit sheet offers for the circuit's
// protection, and the arrangement a circuit without one takes.
#include "protection/pole_arrangements.h"

namespace fer {

class TCirFormModel;

// For a protection (kind other than 15) whose arrangement is not yet set
// (`ProtNeutre` 0 or 20): the arrangements the circuit allows under its
// upstream supply go to the sheet's `FLstPolesPossible` and the first of them
// becomes `ProtNeutre`. Returns whether `ProtNeutre` changed.
bool UpdatePolesPossibles(TCirFormModel& m);

} // namespace fer
