#pragma once
// The section sizing step of a circuit's sizing, after its protection is
// chosen: the trunking of a trunking feeder, the link's conductors by all
// the criteria, the choice among the solutions, the factors the later checks
// read; and the conductors copied into the calculation state, never below the
// minimum sections.
#include "calcrules/voltage_drop_sizing.h"
#include "records/don_disj_cir.h"

#include <bitset>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Returns the go-on flag (in and out in `goOn`): false when the link could
// not be sized, the error number in IErrDon and reported once through
// `deja`. `choix` is the caller's choice flag (the list may be shown),
// `polesAvant` the pole arrangement before the step; `sectionsFixees` tells
// that the conductors were taken from the list of solutions; `idxKana` the
// trunking chosen for a trunking feeder (0 none).
bool DimensionneSectionsCir(TProjectDocument& doc, TRecCir& rec, bool& goOn, bool choix, uint8_t polesAvant,
                            bool& sectionsFixees, const std::bitset<256>& codes, const TChampPoles& poles,
                            TErreursSignalees& deja, int& idxKana);
// The chosen conductors into the calculation state (NBCPHX…SPEX), at least
// one conductor and never below the minimum sections.
void InitSectionsEtatCalcul(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
