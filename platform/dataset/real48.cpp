/*
 * Converts between double and a 6-byte real by moving the sign, exponent and fraction as integers.
 * Both directions share the relation value = (1 + f / 2^39) * 2^(e - 129), with the leading 1 left
 * out of the stored fraction.
 */
#include "platform/dataset/real48.h"

#include <cmath>
#include <cstring>

namespace platform {

double real48ToDouble(const std::uint8_t b[6])
{
    if (b[0] == 0)
        return 0.0;
    std::uint64_t fraction = 0;
    // Byte 5 is the most significant. 82 00 00 00 00 A0 in hex has the sign bit set, exponent 130
    // and fraction 2^37, hence -1.25 * 2 = -2.5.
    for (int i = 5; i >= 1; --i)
        fraction = (fraction << 8) | b[i];
    const bool negative = (fraction >> 39) & 1u;
    fraction &= (std::uint64_t(1) << 39) - 1;
    const double mantissa = 1.0 + std::ldexp(double(fraction), -39);
    const double value = std::ldexp(mantissa, int(b[0]) - 129);
    return negative ? -value : value;
}

void doubleToReal48(double value, std::uint8_t b[6])
{
    std::memset(b, 0, 6);
    if (value == 0.0 || std::isnan(value))
        return;
    const bool negative = value < 0;
    double mag = std::fabs(value);
    int exp = 0;
    double m = std::frexp(mag, &exp); // mag = m * 2^exp, 0.5 <= m < 1
    // Real48: mag = (1 + f / 2^39) * 2^(e - 129), so e = exp - 1 + 129.
    int e = exp + 128;
    std::uint64_t fraction = 0;
    if (std::isinf(mag) || e > 255) {
        e = 255;
        fraction = (std::uint64_t(1) << 39) - 1;
    } else {
        double f = std::ldexp(m * 2.0 - 1.0, 39);
        fraction = std::uint64_t(std::nearbyint(f));
        if (fraction >> 39) { // rounding carried into the hidden bit
            fraction = 0;
            ++e;
        }
        if (e > 255) {
            e = 255;
            fraction = (std::uint64_t(1) << 39) - 1;
        }
        // The bytes are zero already, so returning stores zero. Testing after the rounding keeps a
        // value that was carried up to exponent 1.
        if (e <= 0)
            return;
    }
    if (negative)
        fraction |= std::uint64_t(1) << 39;
    b[0] = std::uint8_t(e);
    for (int i = 1; i <= 5; ++i) {
        b[i] = std::uint8_t(fraction & 0xFF);
        fraction >>= 8;
    }
}

} // namespace platform
