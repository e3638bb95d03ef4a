#pragma once
// The conductor sizing of one link (a circuit, or the link from a supply to
// its main board): the number of conductors in parallel and the sections of
// the phases, the neutral and the protective conductor, by all its criteria
// in a fixed order, the arbitration among them, and at most five passes while
// the cable kind changes.
#include "calcrules/voltage_drop_sizing.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TCirResultForc;

// `choix` (in/out): the solutions must be offered as a list; `critere` (out)
// the governing criterion (1 current, 2 voltage drop, 3 persons, 4 short
// circuit, 6 forced; 1 for a supply link); `liaison` 0 circuit, 1 supply link
// (only the current criterion). True when IErrDon ends as 0, 16, 46, 49 or 51;
// false when a link with a length found no phase section. The project's
// calculation options are the same afterwards, whatever happened.
bool CalculSectionsLiaison(TProjectDocument& doc, TRecCir& rec, bool& choix, TErreursSignalees& deja,
                           uint8_t& critere, int liaison, uint8_t option);
// Positions and reduction flags of the forced sections (the phase and
// neutral only with `phNeSeulement`).
void InitSectionsForcees(TProjectDocument& doc, TRecCir& rec, bool phNeSeulement);
// The forced values a separately sized neutral is sized with.
void NeutreSeparePourCalcul(const TRecCir& rec, TCirResultForc& forc);
// The current criterion's results as the chosen ones (a supply link), copied into the circuit.
void ReporteCritereI(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
