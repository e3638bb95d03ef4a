#pragma once
// The currents the upstream devices of a board's sides let through, given to
// the board's upstream short-circuit values.
#include "calcrules/board_upstream_currents.h"
#include "records/curve_record.h"

namespace fer {

// An upstream device: its kind and its let-through peak curve.
struct TUpstreamPeakCurve {
    int kind = 0;
    TDataCourbe curve{};
};

// The devices of one side: the base protection and the coordination device.
struct TUpstreamSideDevices {
    TUpstreamPeakCurve base, coordination;
};

// A value in amperes rounded to the ampere (halves to even), in kA.
double ArrondiMilli(double amperes);

// The limitation of both sides: the equivalent current behind the device
// (GetIkMinEquivalent at the prospective current, bounded by the prospective
// peak), rounded to the ampere. A device that does not limit (no kind, kinds
// 12 to 15, no valid curve) leaves the prospective current.
TUpstreamLimitation UpstreamLimitation(const TUpstreamSideDevices& normal, const TUpstreamSideDevices& backup,
                                       bool marine);

} // namespace fer
