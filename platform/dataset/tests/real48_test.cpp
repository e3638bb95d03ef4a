/*
 * Checks that six-byte reals survive encoding and decoding, within a relative error of 1e-11.
 */
#include "platform/dataset/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace platform {
namespace {

TEST(Real48, RoundTripsValuesAndBytes)
{
    for (double v : {1.0, -2.5, 0.1, 1234567.875, 1e-30, -7.0e20}) {
        std::uint8_t b[6];
        doubleToReal48(v, b);
        const double back = real48ToDouble(b);
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-11) << v;
        std::uint8_t b2[6];
        doubleToReal48(back, b2);
        EXPECT_EQ(std::memcmp(b, b2, 6), 0) << v;
    }
    // A fixed pattern ties the byte layout down; a round trip alone would also pass if both
    // directions shared the same mistake.
    const std::uint8_t one[6] = {0x81, 0, 0, 0, 0, 0};
    EXPECT_EQ(real48ToDouble(one), 1.0);
}

} // namespace
} // namespace platform
