#include "compare/dump_number.h"

#include <QStringView>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace fer {

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Whether `v` is [-]digits[.digits][(e|E)[+|-]digits]: a form that Qt and
// std::from_chars both read to the nearest double.
bool isPlainDecimal(QStringView v)
{
    qsizetype i = 0;
    const qsizetype n = v.size();
    auto digits = [&] {
        const qsizetype start = i;
        while (i < n && isDigit(v[i].unicode()))
            ++i;
        return i > start;
    };
    if (i < n && v[i] == u'-')
        ++i;
    if (!digits())
        return false;
    if (i < n && v[i] == u'.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < n && (v[i] == u'e' || v[i] == u'E')) {
        ++i;
        if (i < n && (v[i] == u'+' || v[i] == u'-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == n;
}

} // namespace

double ReadDumpNumber(QStringView text, bool& ok)
{
    const QStringView v = text.trimmed();
    char buffer[64];
    if (v.size() < qsizetype(sizeof buffer) && isPlainDecimal(v)) {
        for (qsizetype i = 0; i < v.size(); ++i)
            buffer[i] = char(v[i].unicode());
        double value = 0;
        const auto [end, ec] = std::from_chars(buffer, buffer + v.size(), value);
        // Zero, subnormal and out-of-range results are left to Qt, whose answer
        // for an underflow differs from from_chars'.
        if (ec == std::errc() && end == buffer + v.size() && std::isfinite(value) && std::fabs(value) >= DBL_MIN) {
            ok = true;
            return value;
        }
        if (ec == std::errc() && end == buffer + v.size() && value == 0 && !std::signbit(value)) {
            bool nonZeroDigit = false;
            for (qsizetype i = 0; i < v.size() && v[i] != u'e' && v[i] != u'E'; ++i)
                nonZeroDigit = nonZeroDigit || (v[i] >= u'1' && v[i] <= u'9');
            if (!nonZeroDigit) {
                ok = true;
                return 0.0;
            }
        }
    }
    // Names and words (a letter first, save the i and n of "inf" and "nan")
    // are no number to Qt either.
    if (!v.isEmpty()) {
        const char16_t c = v[0].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (letter && c != u'i' && c != u'I' && c != u'n' && c != u'N') {
            ok = false;
            return 0.0;
        }
    }
    return v.toDouble(&ok);
}

} // namespace fer
