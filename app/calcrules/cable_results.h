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
