#pragma once
// The voltage-drop condition of a circuit's sizing: the smallest phase
// section (and number of conductors in parallel) whose total drop stays
// within the circuit's limit, and the table of the smallest section for each
// number of conductors in parallel.
#include <QString>

#include <bitset>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Error numbers already reported during one calculation.
using TErreursSignalees = std::bitset<256>;

// The first candidate of the voltage-drop search (from the current-capacity
// condition's one) copied into the circuit.
void InitNbCondParallele(TProjectDocument& doc, TRecCir& rec);
// Searches the candidates from the first one (or checks the forced section)
// until the circuit's total drop holds DUmax; success leaves NumCabDU, SDU and
// NBCDU; failure the error 12 (no candidate left) or 49 (forced section too
// small), each reported once per calculation.
void CalculSectionDU(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& deja);
// The criterion code CalculSectionDU writes in the circuit when a forced
// section fails the drop.
QString CodeCritereChute();

} // namespace fer
