#pragma once
// What the circuit calculation gives back to a circuit after its cables are chosen.
namespace fer {

class TMDIChild;
struct TRecCir;

// Copies the chosen sections of the calculation state (SPHX, SNX, SPEX) into
// the circuit's sections: all three when the phase section is not forced,
// else only those that are not forced.
void CopieResultatsCable(TMDIChild& doc, TRecCir& rec);

} // namespace fer

namespace fer {

// Computes and writes the cable data of a circuit (resistance, reactance,
// link sizes) for catalogues of the 5.4 layout or offering every standard
// section; `etendu` as the cable code passes it (true). The calculation rules
// complete it; until then the circuit is left as it is.
void EcritCableCalcul(TMDIChild& doc, TRecCir& rec, bool etendu);

} // namespace fer
