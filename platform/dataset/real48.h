#pragma once
// The 6-byte real of the older record layouts: byte 0 the biased exponent (0 means zero),
// bytes 1..5 the 39-bit fraction, the top bit of byte 5 the sign.
#include <cstdint>

namespace platform {

double real48ToDouble(const std::uint8_t bytes[6]);
// Values too small for the format become 0; values too large become the largest magnitude.
void doubleToReal48(double value, std::uint8_t bytes[6]);

} // namespace platform
