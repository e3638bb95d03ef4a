#pragma once
// The middle stage of a circuit's sizing: the protection choice step, the
// conductor sizing and the state the circuit ends the stage with.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

void EtapeConducteurs(TProjectDocument& doc, TRecCir& rec, uint8_t mode, bool choixSections);
// The state of a sized circuit from the calculation error number, with the
// checks of its protection's settings for a circuit without error.
void EtatFinalCir(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
