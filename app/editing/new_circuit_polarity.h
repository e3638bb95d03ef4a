#pragma once
// The conductors of a new circuit from what its upstream distribution gives.
#include "records/shared_enums.h"

namespace fer {

struct TRecCir;

// Keeps the circuit's conductors when the upstream can give them, else sets the
// upstream's own: phases `phAm`, earthing system `regNe` (1: IT without
// neutral), `trBTBTAm` an LV/LV transformer with no busbar between (its
// secondary gives a neutral), `penAm` a PEN conductor upstream.
void AffectPolNwCir(TRecCir& polCir, TPhase phAm, uint8_t regNe, bool trBTBTAm, bool penAm);

// The phases and PEN flag of the busbar fed by a circuit of conductors `contenu`.
void PolariteJdbAval(TContenu contenu, TPhase& phAm, bool& penAm);

} // namespace fer
