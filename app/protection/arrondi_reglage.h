#pragma once
// Rounding of a setting to the decimals of its step.
#include <cstdint>

namespace fer {

// `value` rounded to as many decimals as `step` has (0.0001: four), halves
// away from zero. `protBase` (the protection base of the circuit) selects no
// other rule here.
double ArrondiReglage(uint8_t protBase, double value, double step);

} // namespace fer
