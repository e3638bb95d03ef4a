#pragma once
// Whether the residual-current device of a breaker candidate meets what the
// circuit requires: its sensitivity class, its delay, its adjustable
// sensitivity, or none when none is required.
#include "protection/reject_report.h"
#include "records/don_disj_cir.h"

#include <cstdint>

namespace fer {

// True when the candidate fits. `reasons` gets 7 (the device does not fit
// and cannot be separated), 8 (sensitivity), 9 (delay) or 17 (a device that
// cannot be separated where none is required). A candidate whose device can
// be separated fits unless `imposed`. With `withRanges` the delay and the
// sensitivity are compared with the candidate's ranges, else only their
// presence is asked for.
bool VerifDDRDisj(bool delayRequired, std::int32_t delay, std::uint8_t code, double irDiff, const TDonDisjCir& d,
                  TRaisonsRejet& reasons, bool imposed, bool withRanges);

// Min × 0.999 <= value <= max × 1.001 (the setting-range test of the choice).
bool DansPlageTol(double minimum, double maximum, double value);

} // namespace fer
