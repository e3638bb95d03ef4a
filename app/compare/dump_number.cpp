#include "compare/dump_number.h"

#include <QStringView>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace fer {

namespace {

template <typename C>
bool isDigit(C c)
{
    return c >= C('0') && c <= C('9');
}

// Whether `v` is [-]digits[.digits][(e|E)[+|-]digits]: a form that Qt and
// std::from_chars both read to the nearest double.
template <typename C>
bool isPlainDecimal(const C* v, std::size_t n)
{
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < n && isDigit(v[i]))
            ++i;
        return i > start;
    };
    if (i < n && v[i] == C('-'))
        ++i;
    if (!digits())
        return false;
    if (i < n && v[i] == C('.')) {
        ++i;
        if (!digits())
            return false;
    }
    if (i < n && (v[i] == C('e') || v[i] == C('E'))) {
        ++i;
        if (i < n && (v[i] == C('+') || v[i] == C('-')))
            ++i;
        if (!digits())
            return false;
    }
    return i == n;
}

// The value of a plain decimal form (as isPlainDecimal tells it) without
// exponent, of at most 15 significant digits and 22 decimals (a negative
// zero aside): their integer and the power of ten of its decimals are both
// exact doubles, so one division rounds the value once, to the nearest
// double, as from_chars reads it. False for the other forms.
template <typename C>
bool readShortDecimal(const C* v, std::size_t n, double& value)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = n != 0 && v[0] == C('-');
    unsigned long long digits = 0;
    int significant = 0, decimals = 0;
    bool any = false, point = false;
    for (std::size_t i = negative ? 1 : 0; i < n; ++i) {
        const C c = v[i];
        if (isDigit(c)) {
            // Leading zeros add nothing to the integer.
            if ((digits != 0 || c != C('0')) && ++significant > 15)
                return false;
            digits = digits * 10 + unsigned(c - C('0'));
            decimals += point;
            any = true;
        } else if (c == C('.') && !point && any) {
            point = true;
        } else {
            return false;
        }
    }
    // Digits before the point, and after it when there is one: the plain form.
    if (!any || (point && decimals == 0) || decimals > 22)
        return false;
    // Zero, but for a negative zero, which Qt reads.
    if (digits == 0) {
        if (negative)
            return false;
        value = 0.0;
        return true;
    }
    const double x = double(digits) / kPowers[decimals];
    value = negative ? -x : x;
    return true;
}

// Reads the trimmed units `v` where their form tells the answer without Qt:
// true with `value` and `ok` then, false when Qt must read them.
template <typename C>
bool readWithoutQt(const C* v, std::size_t n, double& value, bool& ok)
{
    if (readShortDecimal(v, n, value)) {
        ok = true;
        return true;
    }
    char buffer[64];
    if (n < sizeof buffer && isPlainDecimal(v, n)) {
        for (std::size_t i = 0; i < n; ++i)
            buffer[i] = char(v[i]);
        double read = 0;
        const auto [end, ec] = std::from_chars(buffer, buffer + n, read);
        // Zero, subnormal and out-of-range results are left to Qt, whose answer
        // for an underflow differs from from_chars'.
        if (ec == std::errc() && end == buffer + n && std::isfinite(read) && std::fabs(read) >= DBL_MIN) {
            ok = true;
            value = read;
            return true;
        }
        if (ec == std::errc() && end == buffer + n && read == 0 && !std::signbit(read)) {
            bool nonZeroDigit = false;
            for (std::size_t i = 0; i < n && v[i] != C('e') && v[i] != C('E'); ++i)
                nonZeroDigit = nonZeroDigit || (v[i] >= C('1') && v[i] <= C('9'));
            if (!nonZeroDigit) {
                ok = true;
                value = 0.0;
                return true;
            }
        }
    }
    // Names and words (a letter first, save the i and n of "inf" and "nan")
    // are no number to Qt either.
    if (n != 0) {
        const C c = v[0];
        const bool letter = (c >= C('a') && c <= C('z')) || (c >= C('A') && c <= C('Z'));
        if (letter && c != C('i') && c != C('I') && c != C('n') && c != C('N')) {
            ok = false;
            value = 0.0;
            return true;
        }
    }
    return false;
}

// The spaces QChar::isSpace tells among the units of single bytes.
bool isByteSpace(char b)
{
    const unsigned char c = static_cast<unsigned char>(b);
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0;
}

} // namespace

double ReadDumpNumber(QStringView text, bool& ok)
{
    const QStringView v = text.trimmed();
    double value = 0;
    if (readWithoutQt(v.utf16(), std::size_t(v.size()), value, ok))
        return value;
    return v.toDouble(&ok);
}

double ReadByteDumpNumber(std::string_view text, bool& ok)
{
    // At most 256 bytes, each the unit of its value.
    std::size_t from = 0, to = std::min<std::size_t>(text.size(), 256);
    while (from < to && isByteSpace(text[from]))
        ++from;
    while (to > from && isByteSpace(text[to - 1]))
        --to;
    const std::string_view v = text.substr(from, to - from);
    double value = 0;
    if (readWithoutQt(v.data(), v.size(), value, ok))
        return value;
    // The other forms as Qt reads their units.
    char16_t units[256];
    for (std::size_t i = 0; i < v.size(); ++i)
        units[i] = char16_t(static_cast<unsigned char>(v[i]));
    return QStringView(units, qsizetype(v.size())).toDouble(&ok);
}

} // namespace fer
