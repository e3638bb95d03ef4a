#include "calculation/calc_coefficients.h"

#include <algorithm>
#include <cmath>

namespace fer {

double CoefTypeHarmo(uint8_t frequencyCode)
{
    if (frequencyCode == 2)
        return 1.2;
    if (frequencyCode == 3)
        return 0.0;
    return 1.0;
}

float ModuleZ(float r, float x)
{
    // Only a positive part (or one not a number) gives a modulus; a root that
    // fails gives 0, never a value that is not finite.
    if (!(r > 1e-6f || x > 1e-6f || std::isnan(r) || std::isnan(x)))
        return 0;
    const float z = std::sqrt(r * r + x * x);
    return std::isfinite(z) ? z : 0.0f;
}

float MaxDe3(float a, float b, float c) { return std::max(a, std::max(b, c)); }

} // namespace fer
