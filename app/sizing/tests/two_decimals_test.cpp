// A number written with two decimals: the same characters as Qt's own
// conversion, ties and the edges of the range included.
#include "sizing/two_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace fer {
namespace {

QString Ecrit(double v)
{
    QString s = QStringLiteral("x");
    AjouteDeuxDecimales(s, v);
    return s.mid(1);
}

TEST(TwoDecimals, WrittenAsQtWritesThem)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {0, "0.00"},
        {1.5, "1.50"},
        {1.125, "1.13"},      // an exact tie goes up
        {0.375, "0.38"},      // another one
        {2.625, "2.63"},
        {1.005, "1.00"},      // just below its tie in binary
        {0.015, "0.01"},      // likewise
        {0.005, "0.01"},      // just above
        {0.004999, "0.00"},
        {9.995, "9.99"},      // below its tie: no carry
        {9.996, "10.00"},     // the carry into a new digit
        {99.999, "100.00"},
        {12.3456, "12.35"},
        {1e-300, "0.00"},
        {4.9e-324, "0.00"},   // the least subnormal
        {123456789.125, "123456789.13"},
        {-0.0, "0.00"},       // Qt drops the sign of a zero
        {-1.125, "-1.13"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ecrit(c.v), QString::fromLatin1(c.text)) << c.v;
        EXPECT_EQ(Ecrit(c.v), QString::number(c.v, 'f', 2)) << c.v;
    }
    for (const double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e15,
                           1e300, std::numeric_limits<double>::max()})
        EXPECT_EQ(Ecrit(v), QString::number(v, 'f', 2)) << v;
}

// Every tie of the hundredths below 100 and a spread of values of all sizes,
// the kiloampere limits of the circuits (a float current over 1000) first.
TEST(TwoDecimals, AgreeWithQtOverTheRange)
{
    int differents = 0;
    const auto verifie = [&](double v) {
        if (Ecrit(v) != QString::number(v, 'f', 2) && ++differents < 10)
            ADD_FAILURE() << v << " " << Ecrit(v).toStdString() << " " << QString::number(v, 'f', 2).toStdString();
    };
    for (int k = 0; k < 80000; ++k) {
        verifie(k / 800.0);                 // the ties that binary holds (k/8 hundredths)
        verifie(double(float(k * 0.37f)) / 1000);
        verifie((k + 0.5) / 200.0);         // halves of hundredths, most not exact
    }
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int k = 0; k < 200000; ++k) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        double v = 0;
        const std::uint64_t bits = (x & 0x000FFFFFFFFFFFFFull) | (std::uint64_t(1000 + (x >> 54) % 70) << 52);
        std::memcpy(&v, &bits, sizeof v); // 2^-23 to 2^46
        verifie(v);
    }
    EXPECT_EQ(differents, 0);
}

} // namespace
} // namespace fer
