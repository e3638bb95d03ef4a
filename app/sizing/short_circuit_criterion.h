#pragma once
// The short-circuit criterion of the link sizing: the phase section and the
// number of conductors in parallel grow until the conductors withstand the
// thermal stress of the currents the protection lets through.
#include "calcrules/voltage_drop_sizing.h"

namespace fer {

class TProjectDocument;
struct TRecCir;

// Leaves SCC, NBCCC and NumCabCC; returns the state of the thermal-stress
// check (the arbitration's short-circuit kind). `suggest` is set when a
// curve C breaker makes the section grow beyond the other criteria.
int CalculSectionCritereCC(TProjectDocument& doc, TRecCir& rec, bool& suggest, TErreursSignalees& deja);
// Row 4 of the solution table: per count, the first section that withstands.
void RemplitSolutionsCC(TProjectDocument& doc, TRecCir& rec, int typeProtDefaut);
// The thermal stress of n conductors of section s is withstood (the circuit takes them).
bool TestSectionCC(TProjectDocument& doc, TRecCir& rec, int typeProtDefaut, double s, int n);

} // namespace fer
