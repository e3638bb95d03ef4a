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
    if (std::fabs(r) <= 1e-6f && std::fabs(x) <= 1e-6f)
        return 0;
    return std::sqrt(r * r + x * x);
}

float MaxDe3(float a, float b, float c) { return std::max(a, std::max(b, c)); }

} // namespace fer
