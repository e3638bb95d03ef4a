#pragma once
// The rotation of a board's three-phase downstream distributions: which of
// their phases go on which phase of the board, so that the board's phase
// totals come out as even as possible around its fixed loads.
#include "studies/phasebalance/equil_run.h"
#include "studies/phasebalance/phase_rows.h"

namespace fer {

// Builds one item per unbalanced three-phase distribution fed by item
// `noTab`, then the item "Fixes" of its fixed loads; the item count.
int ListeItemsEquil(TEquilRun& run, TRepPhCirTriList& liste, int noTab);
// Chooses the rotations; on return the last item's CumulLigne holds the
// board's totals of the rotated distributions (fixed loads counting zero).
int BalanceRotations(TEquilRun& run, TRepPhCirTriList& liste, int noTab, uint8_t mode);

// The steps, for their tests.
float EcartPhases(TRepPhCirTri& item);
// The board's phases from the most loaded to the least (0-based).
void OrdrePhasesTotal(const TCumulLig& total, int rang[3]);
// The item's entries (in decreasing order) onto the board's phases: the
// largest on the least loaded.
void AffectePhases(TRepPhCirTri& item, const TCumulLig& total);
void InitRepPhCirTri(TRepPhCirTri& item);

} // namespace fer
