#pragma once
// The short-circuit withstand of a busbar trunking fed by a circuit: its
// peak current (electrodynamic stress) and the thermal stress of its phase,
// neutral and PE bars, written into the trunking record of the calculation
// (FRecFer.Aval) and into the circuit's times.
#include "records/rec_cir.h"

namespace fer {

class TProjectDocument;

// Checks the trunking of catalogue row `row` (≥ 1; distribution kind 5 reads
// the kind-5 table) fed by the circuit, for its three-phase current at the
// end `icc3` (A) and the smallest fault current (`typeIccMin`, `iccMin` A).
void VerifCourantCrete(TProjectDocument& doc, TRecCir& rec, int row, uint8_t typDistr, float icc3, int32_t typeIccMin,
                       double iccMin);

// The time (ms) the trunking's bars of a kind (1 phase, 2 neutral, 3 PE)
// withstand the fault current (for the phases: of kind `typeDefaut`,
// `courant` A); 0 when not computed or when the energy route decided; a
// failed check is reported (K26, K24, K25).
int VerifContrainteKan(TProjectDocument& doc, TRecCir& rec, int conducteur, int32_t typeDefaut, double courant);

} // namespace fer
