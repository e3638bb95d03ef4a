/*
 * Checks conversions between numbers and text in both directions, along with picture and percent
 * formats. Float separators come from the settings or separator the caller passes, here the
 * invariant ones or those french() builds, so values are tried with a point and with a comma.
 * Table rows pair an input with its exact text. Two tests run under a C locale with a decimal
 * comma, where the passed settings alone must decide the separator.
 */
#include "platform/rtl/float_text.h"
#include "platform/rtl/format.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/testing/comma_locale.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TFormatSettings french()
{
    TFormatSettings fs = TFormatSettings::invariant();
    fs.DecimalSeparator = QLatin1Char(',');
    // The invariant settings group thousands with a comma, as the 1,234,567.89 row shows, so
    // keeping that here would give one character both roles.
    fs.ThousandSeparator = QChar(0xA0);
    return fs;
}

// 1e15 would need a sixteenth integer digit and 0.00001 a fifth decimal place, so both switch to
// an exponent, written without plus sign or zero padding. Rounding to 15 significant digits hides
// binary noise: 0.1 + 0.2 is stored as about 0.30000000000000004 and prints as 0.3.
TEST(FloatToStr, ShortestFifteenDigitForms)
{
    const TFormatSettings fs = TFormatSettings::invariant();
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {123.456, "123.456"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.v, fs), QString::fromLatin1(c.text)) << c.v;
    EXPECT_EQ(FloatToStr(2.5, french()), QStringLiteral("2,5"));
}

TEST(FloatToStrFixed, RoundsHalfAwayFromZeroOnDecimalDigits)
{
    // 0.125 is exact in binary, so this is a true tie and grows in magnitude; rounding half to
    // even would give 0.12.
    EXPECT_EQ(FloatToStrFixed(0.125, 2, QLatin1Char('.')), QStringLiteral("0.13"));
    EXPECT_EQ(FloatToStrFixed(-0.125, 2, QLatin1Char('.')), QStringLiteral("-0.13"));
    EXPECT_EQ(FloatToStrFixed(2.675, 2, QLatin1Char('.')), QStringLiteral("2.67")); // binary value below the half
    EXPECT_EQ(FloatToStrFixed(9.995, 2, QLatin1Char('.')), QStringLiteral("9.99"));
    EXPECT_EQ(FloatToStrFixed(9.9951, 2, QLatin1Char('.')), QStringLiteral("10.00"));
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(FloatToStrFixed(-0.001, 2, QLatin1Char('.')), QStringLiteral("0.00"));
    EXPECT_EQ(FloatToStrFixed(12, 0, QLatin1Char('.')), QStringLiteral("12"));
}

// Semicolons split a picture into sections: the second takes negative values without their minus,
// so -1.5 gives (1.50), and the third takes zero. A 0 forces a digit while # shows one only when
// needed, so 0.5 gives .5 under #.## and 2 loses its point under 0.###.
TEST(FormatFloat, PictureFormats)
{
    const TFormatSettings fs = TFormatSettings::invariant();
    const struct {
        const char* fmt;
        double v;
        const char* text;
    } cases[] = {
        {"0.00", 3.14159, "3.14"},
        {"0.00", 0.5, "0.50"},
        {"#.##", 0.5, ".5"},
        {"0.###", 2.5, "2.5"},
        {"0.###", 2, "2"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"000", 7, "007"},
        {"0.0E+00", 12345, "1.2E+04"},
        {"0.00;(0.00)", -1.5, "(1.50)"},
        {"0.0;-0.0;'zero'", 0, "zero"},
        {"0.0 'A'", 2, "2.0 A"},
        // A unit after the number keeps its blank, whatever the number of digits.
        {"0.## A", 6, "6 A"},
        {"0.## A", 13, "13 A"},
        {"0.## A", 2.25, "2.25 A"},
        {"0 m", 5, "5 m"},
        {"0 m", 0, "0 m"},
        {"0 m", 42, "42 m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.fmt), c.v, fs), QString::fromLatin1(c.text)) << c.fmt;
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 2.5, french()), QStringLiteral("2,50"));
}

// Blanks around the number are ignored, but the rest must be one whole number, so 1.5x and 1e
// fail. 1e999 is well formed but above the largest double, about 1.8e308, and fails rather than
// giving infinity.
TEST(StrToFloat, AcceptsOnlyTheSettingsSeparator)
{
    const TFormatSettings point = TFormatSettings::invariant();
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral(" 1.5 "), v, point));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("-1e3"), v, point));
    EXPECT_DOUBLE_EQ(v, -1000);
    EXPECT_TRUE(TryStrToFloat(QStringLiteral(".5"), v, point));
    for (const char* bad : {"1,5", "", "1.5x", "e5", "1e", "1.2.3", "--1", "inf", "nan", "1e999"})
        EXPECT_FALSE(TryStrToFloat(QString::fromLatin1(bad), v, point)) << bad;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("1,5"), v, french()));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_THROW(StrToFloat(QStringLiteral("abc"), point), EConvertError);
    EXPECT_DOUBLE_EQ(StrToFloatDef(QStringLiteral("abc"), 7, point), 7);
}

TEST(StrToFloat, IgnoresTheProcessLocaleDecimalSeparator)
{
    // A parser that followed this locale would stop at the point and read 48.86 as 48. The object
    // is a named local, so it lives until the test ends.
    const test_support::CommaNumericLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma on this system";
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("48.86"), v, TFormatSettings::invariant()));
    EXPECT_DOUBLE_EQ(v, 48.86);
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("2,35"), v, french()));
    EXPECT_DOUBLE_EQ(v, 2.35);
}

// Number texts come out the same whatever the process's C locale.
TEST(FloatToStr, TextsIgnoreTheProcessLocale)
{
    const test_support::CommaNumericLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma on this system";
    const TFormatSettings fs = TFormatSettings::invariant();
    // The texts are made while this array is initialised, after the locale check, so the
    // conversions run under the comma locale.
    const struct {
        QString text;
        const char* expected;
    } cases[] = {
        {FloatToStr(1.0 / 3, fs), "0.333333333333333"},
        {FloatToStr(1.5e20, fs), "1.5E20"},
        {FloatToStrFixed(0.125, 2, QLatin1Char('.')), "0.13"},
        {FormatFloat(QStringLiteral("#,##0.00"), 1234567.891, fs), "1,234,567.89"},
        {FormatFloat(QStringLiteral("0.0E+00"), 12345, fs), "1.2E+04"},
        {Format(QStringLiteral("%.2f|%e|%g"), {2.675, 1234.5, 0.5}, fs), "2.67|1.23450000000000E+003|0.5"},
        {FloatToStr(2.5, french()), "2,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QString::fromLatin1(c.expected));
}

// A leading blank is accepted but a trailing one is not, unlike in TryStrToFloat. A $ starts a hex
// number: $1F is 16 + 15 = 31. 2147483648 is one above the int32_t maximum and fails instead of
// wrapping.
TEST(StrToInt, DecimalHexAndBounds)
{
    int32_t v = 0;
    EXPECT_TRUE(TryStrToInt(QStringLiteral(" 42"), v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(TryStrToInt(QStringLiteral("$1F"), v));
    EXPECT_EQ(v, 31);
    EXPECT_TRUE(TryStrToInt(QStringLiteral("-2147483648"), v));
    EXPECT_EQ(v, INT32_MIN);
    EXPECT_FALSE(TryStrToInt(QStringLiteral("2147483648"), v));
    EXPECT_FALSE(TryStrToInt(QStringLiteral("12 "), v));
    EXPECT_FALSE(TryStrToInt(QStringLiteral("1.0"), v));
    EXPECT_EQ(StrToIntDef(QStringLiteral("x"), -1), -1);
    EXPECT_THROW(StrToInt(QString()), EConvertError);
}

TEST(Format, DirectivesWidthsAndErrors)
{
    const TFormatSettings fs = TFormatSettings::invariant();
    EXPECT_EQ(Format(QStringLiteral("%s (Code: %d)"), {QStringLiteral("Boom"), 12}, fs),
              QStringLiteral("Boom (Code: %1)").arg(12));
    EXPECT_EQ(Format(QStringLiteral("%5d|%-5d|%.3d"), {42, 42, 7}, fs), QStringLiteral("   42|42   |007"));
    EXPECT_EQ(Format(QStringLiteral("%.2f %f"), {2.675, 1.0}, fs), QStringLiteral("2.67 1.00"));
    // The stars take width 6 and precision 1 from the arguments before the value, so 3.14159
    // becomes 3.1 with three blanks in front.
    EXPECT_EQ(Format(QStringLiteral("%*.*f"), {6, 1, 3.14159}, fs), QStringLiteral("   3.1"));
    EXPECT_EQ(Format(QStringLiteral("%n"), {1234567.5}, fs), QStringLiteral("1,234,567.50"));
    EXPECT_EQ(Format(QStringLiteral("%x %.4x"), {255, 10}, fs), QStringLiteral("FF 000A"));
    EXPECT_EQ(Format(QStringLiteral("%1:s %0:s"), {QStringLiteral("a"), QStringLiteral("b")}, fs),
              QStringLiteral("b a"));
    EXPECT_EQ(Format(QStringLiteral("100%%"), {}, fs), QStringLiteral("100%"));
    EXPECT_EQ(Format(QStringLiteral("%e"), {1234.5}, fs), QStringLiteral("1.23450000000000E+003"));
    EXPECT_THROW(Format(QStringLiteral("%d"), {QStringLiteral("x")}, fs), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%s %s"), {QStringLiteral("x")}, fs), EConvertError);
    EXPECT_EQ(Format(QStringLiteral("%.1f"), {2.5}, french()), QStringLiteral("2,5"));
}

} // namespace
