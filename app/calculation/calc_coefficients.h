#pragma once
// Small numeric helpers of the calculation procedures shared by the rules.
#include <cstdint>

namespace fer {

// Reactance factor of a supply frequency code: 1.2 for 60 Hz (2), 0 for direct
// current (3), 1 otherwise.
double CoefTypeHarmo(uint8_t frequencyCode);
// sqrt(R² + X²) when either part is above 1e-6; 0 when both are at most
// 1e-6 (negative parts too) or the root is not finite.
float ModuleZ(float r, float x);
// The largest of three values.
float MaxDe3(float a, float b, float c);

} // namespace fer
