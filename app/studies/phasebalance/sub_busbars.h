#pragma once
// The currents of the sub-busbars of the boards of a balancing run: the
// loads on each sub-busbar added up per phase, deepest first, and turned into
// the design current of the circuit that feeds it.
#include "studies/phasebalance/equil_run.h"

namespace fer {

// Every board of the run's list, for network `mode` (1 or 3).
void CumulsSousJdB(TEquilRun& run, uint8_t mode);
// Adds the loads of feeder `no`'s sub-busbar to `cumul` and, when allowed,
// writes the feeder's current; item `d` is the board.
void MajCircuitSousJdB(TEquilRun& run, int no, int d, bool sansEnfant, uint8_t mode, TCumulLig& cumul);

} // namespace fer
