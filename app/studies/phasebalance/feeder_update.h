#pragma once
// The current a balanced board draws from its feeding circuit, written into
// that circuit when allowed, and the board's power-balance figures.
#include "document/balance_state.h"
#include "records/rec_cir.h"

namespace fer {

class TDistRec;
class TProjectDocument;

// From the board's line currents `cumul`: the feeding circuit's current and
// power factor, the board's authorised and available current and power for
// network `mode`; the board is written. True when the circuit's current was
// set (written when allowed).
bool MajCircuitAmont(TProjectDocument& doc, TDistRec& distrib, uint8_t mode, TRecCir& cir, const TCumulLig& cumul,
                     bool majCirAmont, bool interactif, bool racine3Bi);
// Writes current `i` and its power factor and consumption into the circuit (only when `ecrire`).
void EcritCourantCir(TProjectDocument& doc, TRecCir& cir, bool ecrire, float cos, float i);
// The network the power balance shows: 3 for the backup one, else 1.
uint8_t ModeReseauCourant(const TProjectDocument& doc);

} // namespace fer
