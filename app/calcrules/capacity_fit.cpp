/*
 * Fits a power law to section and current pairs in two passes: a regression on logarithms gives
 * the exponent, then a second pass over the same usable points picks the coefficient.
 */
#include "calcrules/capacity_fit.h"

#include <cmath>
#include <limits>

namespace fer {

TCoefIz AjusteCoefIz(const std::vector<std::pair<double, double>>& points)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int count = 0;
    for (const auto& [s, i] : points) {
        if (!(s > 0) || !(i > 0))
            continue;
        const double x = std::log(s), y = std::log(i);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
        ++count;
    }
    const double den = count * sxx - sx * sx;
    // Points sharing one section bring the denominator to about zero, so no slope exists and both
    // constants stay 0.
    if (count < 2 || !(std::fabs(den) > 1e-12))
        return {};
    TCoefIz c;
    c.n = (count * sxy - sx * sy) / den;
    double a = std::numeric_limits<double>::infinity();
    for (const auto& [s, i] : points)
        if (s > 0 && i > 0)
            a = std::min(a, i / std::pow(s, c.n));
    c.A = std::isfinite(a) ? a : 0;
    if (c.A == 0)
        c.n = 0;
    return c;
}

} // namespace fer
