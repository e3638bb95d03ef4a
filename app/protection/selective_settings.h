#pragma once
// The settings a chosen breaker takes to stay selective with the device
// upstream of it: its short-time or residual-current delay, and the
// sensitivity of an adjustable residual-current device.
#include <cstdint>

namespace fer {

// The delay (ms) of a device whose delay range is minimum..maximum, behind an
// upstream device of delay `upstream`. A separate device keeps `current`; a
// forced one too, brought within its range when selectivity is not required
// in a file of format 1. Otherwise 80 % of the upstream delay less 40 ms,
// within the range when selectivity is required, else the minimum; when
// that leaves 0, the minimum (with selectivity required in a format-1 file:
// the maximum when the minimum is 0).
std::int32_t TempoSelective(std::int32_t upstream, bool forced, bool selectivityRequired, std::int32_t current,
                            std::int32_t minimum, std::int32_t maximum, bool formatOne, bool separate);

// The residual-current setting (mA) of code `code`: only an adjustable
// device (code 5) that is not forced changes it, to half the upstream
// setting when there is one, else keeps it; within minimum..maximum unless
// the device is separate.
double IrDiffRegle(std::uint8_t code, bool forced, bool separate, double upstream, double current, double minimum,
                   double maximum);

} // namespace fer
