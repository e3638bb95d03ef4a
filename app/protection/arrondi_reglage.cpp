/*
 * Rounds a value to the number of decimals its step has, by scaling, rounding and scaling back.
 */
#include "protection/arrondi_reglage.h"

#include <cmath>

namespace fer {

double ArrondiReglage(uint8_t protBase, double value, double step)
{
    (void)protBase;
    int decimals = 0;
    double s = std::fabs(step);
    // A step of 0.25 becomes 2.5 then 25, giving two decimals; the tolerance absorbs binary
    // residue, and a zero step gives none.
    while (decimals < 10 && s > 0 && std::fabs(s - std::round(s)) > 1e-9) {
        s *= 10;
        ++decimals;
    }
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace fer
