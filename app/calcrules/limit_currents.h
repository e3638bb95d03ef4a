#pragma once
// The limit currents a circuit record carries for its curves and its
// selectivity (IkLimMinExt, IkLimMaxExt, IkLimMax in kA, IfMax in A): where
// none was set (0, or not a number), the circuit's own currents stand for
// them. The calculation writes them so; the opening of an older file fills
// the ones it lacks by the same rule.
#include "records/rec_cir.h"

namespace fer {

// The value a limit takes when it has none, in the record's order.
struct TLimitesCircuit {
    float IkLimMinExt = 0, IkLimMaxExt = 0, IkLimMax = 0, IfMax = 0;
};
TLimitesCircuit LimitesParDefaut(const TRecCir& rec);

// A limit is set: a number other than 0.
bool LimiteRenseignee(float v);

// Each limit of `rec` that is not set takes its default.
void CompleteLimites(TRecCir& rec);

} // namespace fer
