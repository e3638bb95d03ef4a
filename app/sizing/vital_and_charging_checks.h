#pragma once
// The final checks of circuits with rules of their own: safety and critical
// circuits that must keep working during a fire, and the residual-current
// protection of an electric-vehicle charging point.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Warnings and errors of a safety or critical circuit (state 4 on an error).
void VerifCircuitVital(TProjectDocument& doc, TRecCir& rec);
// The residual-current requirements of a charging point (not of mode 4) for
// the residual-current type `d` of the circuit's device (0 when unknown or
// chosen by hand); a requirement is an error with state 16 when the circuit's
// indirect-contact check is on, else information.
void VerifDDRBorneIRVE(TProjectDocument& doc, TRecCir& rec, uint8_t d);

} // namespace fer
