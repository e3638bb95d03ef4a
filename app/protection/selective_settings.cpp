/*
 * Derives a breaker's delay and residual-current setting from the upstream ones; the flags decide
 * whether the current value is kept and whether the range applies.
 */
#include "protection/selective_settings.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

template <typename T> T Within(T a, T b, T value)
{
    // std::clamp is undefined when the low bound exceeds the high one, so the bounds are put in
    // order first.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

} // namespace

std::int32_t TempoSelective(std::int32_t upstream, bool forced, bool selectivityRequired, std::int32_t current,
                            std::int32_t minimum, std::int32_t maximum, bool formatOne, bool separate)
{
    if (separate)
        return current;
    if (forced)
        return !selectivityRequired && formatOne ? Within(minimum, maximum, current) : current;
    const double up = upstream;
    // With selectivity required, upstream 200 gives lead 160 and 120 before the range applies;
    // upstream 50 gives lead 40 and so 0.
    const auto lead = std::int32_t(std::nearbyint(up - up * 20 / 100));
    std::int32_t delay = 0;
    if (lead >= 40)
        delay = selectivityRequired ? Within(minimum, maximum, lead - 40) : minimum;
    // A delay of 0 counts as not set: upstream 50 with a range of 0 to 200 ends at 200 when
    // selectivity is required and formatOne is set, otherwise at 0.
    if (delay == 0)
        delay = selectivityRequired && formatOne && minimum <= 0 ? maximum : minimum;
    return delay;
}

double IrDiffRegle(std::uint8_t code, bool forced, bool separate, double upstream, double current, double minimum,
                   double maximum)
{
    if (code != 5 || forced)
        return current;
    // Upstream 300 gives 150; without an upstream value the current one is taken, and still
    // limited unless separate.
    const double value = upstream > 0 ? std::nearbyint(upstream / 2) : current;
    return separate ? value : Within(minimum, maximum, value);
}

} // namespace fer
