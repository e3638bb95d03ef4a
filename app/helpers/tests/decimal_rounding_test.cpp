// The five-decimal rounding of the times read on the curves: the arithmetic
// gives exactly what printing "%.5f" and reading it back gives.
#include "helpers/number_helpers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace fer;

namespace {

double Printed(double x)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.5f", x);
    return std::strtod(buf, nullptr);
}

// Same value and same sign (a negative time rounding to zero gives −0).
::testing::AssertionResult SameBits(double x)
{
    const double got = RoundDecimals5(x), want = Printed(x);
    if (std::memcmp(&got, &want, sizeof got) == 0 || (std::isnan(got) && std::isnan(want)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "x " << x << ": got " << got << ", printed " << want;
}

TEST(RoundDecimals5, GivesWhatThePrintedDecimalReadsBackAs)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[] = {
        0, -0.0, 1, -1, 0.1, 0.000005, 0.0000049999, 0.000015, 0.123455, 0.123445, 2.675, 1e-300, -1e-300,
        // Exact ties a double can hold (x × 10⁵ ends in .5): to even.
        1.0 / 64, 3.0 / 64, 5.0 / 64, 1.0 / 128, 3.0 / 128, 0.5 / 64, -1.0 / 64, 1.0 / 32 + 1.0 / 64,
        // The largest and smallest times of the charts, and out of range.
        5000, 0.005, 9999.999995, 1e9 + 0.000005, 1e10, 1e15 + 0.3, 1e300, inf, -inf,
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min(),
    };
    for (double x : cases)
        EXPECT_TRUE(SameBits(x));
    EXPECT_EQ(RoundDecimals5(1.0 / 64), 0.01562) << "0.015625: the tie goes to the even digit";
    EXPECT_EQ(RoundDecimals5(3.0 / 64), 0.04688) << "0.046875";
    // Each neighbour of a tie and of a rounding boundary.
    for (long k = 0; k < 200000; k += 37) {
        const double boundary = (double(k) + 0.5) / 1e5;
        for (double x : {std::nextafter(boundary, 0.0), boundary, std::nextafter(boundary, 1.0)})
            EXPECT_TRUE(SameBits(x)) << k;
    }
}

TEST(RoundDecimals5, MatchesOnRandomTimesOfEveryScale)
{
    std::mt19937_64 random(55);
    std::uniform_real_distribution<double> exponent(-8, 10);
    std::uniform_int_distribution<uint64_t> bits;
    for (int i = 0; i < 100000; ++i) {
        const double x = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
        ASSERT_TRUE(SameBits(x));
        // Any bit pattern at all, now and then.
        if (i % 10 == 0) {
            double y;
            const uint64_t b = bits(random);
            std::memcpy(&y, &b, sizeof y);
            ASSERT_TRUE(SameBits(y));
        }
    }
}

} // namespace
