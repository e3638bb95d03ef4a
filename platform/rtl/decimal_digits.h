#pragma once
// Decimal digits of a double as the run time's number formatting sees them:
// 18 significant digits of the binary value, rounded half away from zero at
// the position a format asks for.
#include <string>

namespace platform {

struct DecimalDigits {
    bool negative = false;
    std::string digits;   // significant digits without leading zeros; empty for zero
    int exponent = 0;     // the value is 0.d1d2d3... x 10^exponent
    bool special = false; // infinity or NaN (text in `digits`)

    // Rounds to `decimals` places after the decimal point.
    void roundToDecimals(int decimals);
    // Rounds to `count` significant digits.
    void roundToSignificant(int count);
    bool isZero() const { return digits.empty(); }
};

DecimalDigits toDecimalDigits(double value, int precision = 18);

} // namespace platform
