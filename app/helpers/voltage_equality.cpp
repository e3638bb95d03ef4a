#include "helpers/voltage_equality.h"

#include <cstdlib>

namespace fer {

bool TensionsEgales(int16_t u1, int16_t u2)
{
    if (u1 == u2)
        return true;
    if (u1 == 0 || u2 == 0)
        return false;
    const double d = std::abs(double(u1) - double(u2));
    return d / u2 * 100.0 < 0.3 && d / u1 * 100.0 < 0.3;
}

} // namespace fer
