#pragma once
// The middle stage of a circuit's sizing: the protection choice step, the
// device's catalogue record, the conductor sizing, the checks of the PE and
// PEN, the neutral, voltage-drop, peak-current and UPS quantities, and the
// state the circuit ends the stage with.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Runs the stage; false when it ends the whole procedure early (the choice
// list simulates without selectivity, the minimum sections were asked, or
// the protection was refused): the caller then skips its closing steps but
// still restores what it saved. `idxKana` the trunking chosen for a trunking
// feeder (0 none).
bool EtapeConducteurs(TProjectDocument& doc, TRecCir& rec, uint8_t mode, bool choixSections, int& idxKana);

} // namespace fer
