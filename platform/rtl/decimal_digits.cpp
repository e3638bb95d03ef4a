/*
 * Turns a double into a string of decimal digits with a decimal exponent, and rounds that string
 * digit by digit. The C library prints the digits; both rounding methods share roundDigits, which
 * strips trailing zeros so that an empty string means zero.
 */
#include "platform/rtl/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Keeps `keep` digits, rounding the rest half away from zero.
void roundDigits(DecimalDigits& d, int keep)
{
    if (d.special)
        return;
    // The first digit lies more than one place below the last kept one, so nothing can round up:
    // 0.06 to no decimals is zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        // The carry ran past the first digit: 9996 kept to three digits becomes 1 with the
        // exponent one higher. With keep at 0, 0.6 becomes 1 the same way.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exponent += 1;
            if (keep > 0)
                d.digits.resize(keep);
        } else {
            d.digits[i] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

} // namespace

void DecimalDigits::roundToDecimals(int decimals) { roundDigits(*this, exponent + decimals); }

void DecimalDigits::roundToSignificant(int count) { roundDigits(*this, count); }

DecimalDigits toDecimalDigits(double value, int precision)
{
    DecimalDigits d;
    if (std::isnan(value) || std::isinf(value)) {
        d.special = true;
        d.negative = std::signbit(value) && !std::isnan(value);
        d.digits = std::isnan(value) ? "NAN" : "INF";
        return d;
    }
    d.negative = std::signbit(value) && value != 0.0;
    if (value == 0.0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
    // buf: d.ddddde[+-]xx
    std::string mant;
    const char* p = buf;
    // Taking digits alone makes the decimal separator of the process locale irrelevant.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mant.push_back(*p);
    int exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
    while (!mant.empty() && mant.back() == '0')
        mant.pop_back();
    d.digits = mant;
    // The printed form has one digit before the point, the struct none: 1.2345e+03 is 0.12345 x
    // 10^4.
    d.exponent = exp10 + 1;
    return d;
}

} // namespace platform
