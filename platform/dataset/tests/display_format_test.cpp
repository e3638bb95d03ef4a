/*
 * Checks the text made from numbers, by picture and in general form, and the conversion between
 * double and six-byte reals. The picture cases run through one table, while the conversion is
 * checked by encoding, decoding and encoding again.
 */
#include "platform/dataset/display_format.h"
#include "platform/dataset/real48.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

struct FormatCase {
    const char* picture;
    double value;
    const char* expected;
};

TEST(FormatFloatPicture, Pictures)
{
    // The 1.005 row shows why rounding has to work on decimal digits: the nearest double lies just
    // below 1.005, so rounding the binary value would give 1.00 instead of 1.01. The 9.96 row
    // carries into a new leading digit.
    const FormatCase cases[] = {
        {"0.## A", 12.5, "12.5 A"},
        {"0.## A", 12.0, "12 A"},
        {"0.00", 0.5, "0.50"},
        {"#.### mm²", 2.5, "2.5 mm²"},
        {"#.### mm²", 0.75, ".75 mm²"},
        {"0 m", 12.5, "13 m"}, // half away from zero on the decimal digits
        {"0 m", 13.5, "14 m"},
        {"(0.0 A)", 3.25, "(3.3 A)"},
        {"0.00", 1.005, "1.01"},
        {"0.0", 9.96, "10.0"},
        {"0", 0.4, "0"},
        {"0.000 kA", -1.5, "-1.500 kA"},
        {"###.###e+ A²s", 12345.0, "1.235e+4 A²s"},
        {"#,##0", 1234567, "1,234,567"},
        {"0 %", 0, "0 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFloatPicture(QString::fromUtf8(c.picture), c.value), QString::fromUtf8(c.expected))
            << c.picture << " " << c.value;
}

TEST(FormatFloatPicture, GeneralForm)
{
    EXPECT_EQ(floatToText(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(floatToText(3.0), QStringLiteral("3"));
    EXPECT_EQ(floatToText(1e-5), QStringLiteral("1E-5"));
}

TEST(Real48, RoundTripsValuesAndBytes)
{
    for (double v : {1.0, -2.5, 0.1, 1234567.875, 1e-30, -7.0e20}) {
        std::uint8_t b[6];
        doubleToReal48(v, b);
        const double back = real48ToDouble(b);
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-11) << v;
        std::uint8_t b2[6];
        // Encoding the decoded value again must give the same six bytes, so a value loses
        // precision only on its first conversion.
        doubleToReal48(back, b2);
        EXPECT_EQ(std::memcmp(b, b2, 6), 0) << v;
    }
    const std::uint8_t one[6] = {0x81, 0, 0, 0, 0, 0};
    EXPECT_EQ(real48ToDouble(one), 1.0);
}

} // namespace
} // namespace platform
