#include "protection/choice_rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fer {

double ArrondiMilli(float value)
{
    return std::nearbyint(double(value)) / 1000.0;
}

double ArrondiSup(int decimals, double x)
{
    if (!std::isfinite(x) || x == 0)
        return x;
    // The shortest decimal form of x as an integer mantissa m and an exponent e: |x| = m × 10^e.
    char buf[64] = {};
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific);
    *res.ptr = '\0';
    const char* ePos = std::strchr(buf, 'e');
    if (!ePos)
        return x;
    std::uint64_t m = 0;
    int fraction = 0;
    bool afterPoint = false;
    for (const char* c = buf; c < ePos; ++c) {
        if (*c == '.') {
            afterPoint = true;
            continue;
        }
        m = m * 10 + std::uint64_t(*c - '0');
        if (afterPoint)
            ++fraction;
    }
    const int e = std::atoi(ePos + 1) - fraction;
    if (e >= -decimals)
        return x; // already on the grid
    const int drop = -decimals - e;
    std::uint64_t q = 0;
    bool rest = true;
    if (drop <= 18) {
        std::uint64_t p = 1;
        for (int i = 0; i < drop; ++i)
            p *= 10;
        q = m / p;
        rest = m % p != 0;
    }
    // Upwards: away from zero for a positive value, towards zero for a negative one.
    if (rest && x > 0)
        ++q;
    // q × 10^-decimals, correctly rounded: one IEEE division (or product) of
    // two exact doubles rounds as the reading of the decimal text does.
    constexpr std::uint64_t kExact = std::uint64_t(1) << 53;
    if (q < kExact && decimals >= -22 && decimals <= 22) {
        double p = 1;
        for (int i = 0; i < std::abs(decimals); ++i)
            p *= 10;
        const double v = decimals >= 0 ? double(q) / p : double(q) * p;
        return x < 0 ? -v : v;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s%llue%d", x < 0 ? "-" : "", static_cast<unsigned long long>(q), -decimals);
    return std::strtod(text, nullptr);
}

} // namespace fer
