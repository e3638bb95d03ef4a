#pragma once
// The current criterion of the link sizing: the smallest number of
// conductors in parallel whose section by current-carrying capacity stays
// below the family's largest section, rounded to a listed section, checked
// against the forced values, and the criterion's solutions for every number
// of conductors.
#include "calcrules/voltage_drop_sizing.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TCirResultForc;

// `pourPhase` false sizes a neutral by itself (rows 6 and 7 of the solution
// table); `liaison` 1 for a supply link; `i` the conventional current I2;
// `forc` the forced values (the circuit's for the phases). False when the
// current is too high for the allowed number of conductors.
bool CalculSectionCritereI(TProjectDocument& doc, TRecCir& rec, bool pourPhase, int liaison, double i,
                           TCirResultForc& forc, TErreursSignalees& deja, uint8_t option, bool neutreSepare,
                           float sectionMinInit);

} // namespace fer
