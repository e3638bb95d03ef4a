/*
 * Writes numbers as text and reads text back into numbers. The writers for doubles get their
 * digits from toDecimalDigits, round them as decimal digits and only then lay them out, so signs,
 * padding and exponents follow the rounded value. FormatFloat splits its picture into sections,
 * parses the one that applies and hands it to applySection. The readers check the whole text
 * themselves and leave their output untouched on failure; the variants that throw or return a
 * default are built on the Try functions.
 */
#include "platform/rtl/float_text.h"

#include "platform/rtl/decimal_digits.h"
#include "platform/rtl/rtl_errors.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace platform {

namespace {

// The "C" conventions for the final conversion: the process locale (set from
// the user's environment at start) may use a comma as decimal separator.
locale_t cLocale()
{
    // Created once on first use and kept for the life of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// minDigits pads with zeros after the sign is set aside: 5 with forcePlus and two digits gives
// +05, and -5 gives -05.
QString exponentText(int exp, bool forcePlus, int minDigits)
{
    QString digits = QString::number(std::abs(exp));
    while (digits.size() < minDigits)
        digits.prepend(QLatin1Char('0'));
    if (exp < 0)
        return QLatin1Char('-') + digits;
    return forcePlus ? QLatin1Char('+') + digits : digits;
}

// Integer digits and fraction digits of rounded decimal digits.
void splitFixed(const DecimalDigits& d, QString& intPart, QString& fracPart, int decimals)
{
    intPart.clear();
    fracPart.clear();
    const int n = static_cast<int>(d.digits.size());
    // An exponent larger than the number of digits is filled with zeros: digits 15 with exponent 4
    // give 1500.
    if (d.exponent > 0) {
        for (int i = 0; i < d.exponent; ++i)
            intPart += QLatin1Char(i < n ? d.digits[i] : '0');
    }
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    for (int k = 0; k < decimals; ++k) {
        // The index is negative for the zeros that follow the point in small values: 0.005 has
        // digit 5 and exponent -2, so three decimals read indexes -2, -1 and 0 and give 005.
        const int i = d.exponent + k;
        fracPart += QLatin1Char(i >= 0 && i < n ? d.digits[i] : '0');
    }
}

QString specialText(const DecimalDigits& d)
{
    // A NaN is never marked negative by toDecimalDigits, so the minus sign can only belong to an
    // infinity.
    return d.negative ? QStringLiteral("-INF") : QString::fromLatin1(d.digits.c_str());
}

} // namespace

// Expects digits without a sign, since a leading minus would be counted as a digit and -123 would
// get a separator after the minus. 1234567 becomes 1,234,567 with a comma.
QString GroupThousands(const QString& intPart, QChar sep)
{
    QString out;
    const int n = intPart.size();
    for (int i = 0; i < n; ++i) {
        out += intPart.at(i);
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += sep;
    }
    return out;
}

QString FloatToStrGeneral(double value, int precision, const TFormatSettings& fs)
{
    if (precision < 1)
        precision = 1;
    // toDecimalDigits delivers 18 digits by default, so a higher precision would have nothing to
    // show.
    if (precision > 18)
        precision = 18;
    DecimalDigits d = toDecimalDigits(value);
    if (d.special)
        return specialText(d);
    // Rounding has to come before the form is chosen, because a carry can raise the exponent: at
    // 15 digits 999999999999999.9 rounds up to exponent 16 and is written 1E15.
    d.roundToSignificant(precision);
    if (d.isZero())
        return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    const int n = static_cast<int>(d.digits.size());
    // The exponent here counts from a leading 0., so 0.0001 has -3 and stays in plain form, while
    // 0.00001 has -4 and becomes 1E-5.
    if (d.exponent > precision || d.exponent < -3) {
        out += QLatin1Char(d.digits[0]);
        if (n > 1) {
            out += fs.DecimalSeparator;
            out += QString::fromLatin1(d.digits.c_str() + 1);
        }
        out += QLatin1Char('E') + exponentText(d.exponent - 1, false, 1);
        return out;
    }
    if (d.exponent <= 0) {
        out += QLatin1Char('0');
        out += fs.DecimalSeparator;
        out += QString(-d.exponent, QLatin1Char('0'));
        out += QString::fromLatin1(d.digits.c_str());
        return out;
    }
    for (int i = 0; i < d.exponent; ++i)
        out += QLatin1Char(i < n ? d.digits[i] : '0');
    if (n > d.exponent) {
        out += fs.DecimalSeparator;
        out += QString::fromLatin1(d.digits.c_str() + d.exponent);
    }
    return out;
}

// Fifteen digits hide the binary noise of a double: the sum of 0.1 and 0.2 is written 0.3.
QString FloatToStr(double value, const TFormatSettings& fs) { return FloatToStrGeneral(value, 15, fs); }

QString FloatToStrFixed(double value, int decimals, QChar decimalSeparator)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 18)
        decimals = 18;
    DecimalDigits d = toDecimalDigits(value);
    if (d.special)
        return specialText(d);
    // Works on the digits of the stored binary value, so 1.005, held as 1.00499999999999989, gives
    // 1.00 with two decimals.
    d.roundToDecimals(decimals);
    QString intPart, fracPart;
    splitFixed(d, intPart, fracPart, decimals);
    // The sign is decided after rounding, so -0.001 with two decimals is 0.00 without a minus.
    QString out = (d.negative && !d.isZero()) ? QStringLiteral("-") : QString();
    out += intPart;
    if (decimals > 0)
        out += decimalSeparator + fracPart;
    return out;
}

namespace {

// One parsed section of a picture format. Literals are collected on either side of the number,
// whatever their exact place among the digit places.
struct Section {
    QString prefix;  // literal text before the first digit place
    QString suffix;  // literal text after the last digit place
    int minInt = 0;  // '0' places before the point
    int minFrac = 0; // '0' places after the point
    int maxFrac = 0; // all places after the point
    bool thousands = false;
    bool hasExponent = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
    // Stays true for a section of literals alone, which applySection then returns without the
    // number.
    bool empty = true;
};

// Cuts at semicolons outside quotes. The quotes stay in the pieces because parseSection still
// needs them to tell literals from digit places. The result holds at least one piece, even for an
// empty format.
QStringList splitSections(const QString& format)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            cur += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

Section parseSection(const QString& text)
{
    Section s;
    bool seenDigit = false;
    bool afterPoint = false;
    QString literal;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = text.indexOf(c, i + 1);
            const QString lit = text.mid(i + 1, end < 0 ? -1 : end - i - 1);
            (seenDigit ? s.suffix : s.prefix) += lit;
            // Stops on the closing quote, since the loop's own increment steps over it.
            i = end < 0 ? text.size() : end;
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!s.suffix.isEmpty() && seenDigit) {
                // inner literal: kept after the number
            }
            seenDigit = true;
            s.empty = false;
            if (afterPoint) {
                ++s.maxFrac;
                // minFrac is the position of the last '0' and not a count of zeros: .0# gives 1
                // and .#0 gives 2.
                if (c == QLatin1Char('0'))
                    s.minFrac = s.maxFrac;
            } else if (c == QLatin1Char('0')) {
                ++s.minInt;
            }
            continue;
        }
        if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            s.empty = false;
            continue;
        }
        if (c == QLatin1Char(',')) {
            s.thousands = true;
            continue;
        }
        // An E without a sign after it is ordinary literal text.
        if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < text.size() &&
            (text.at(i + 1) == QLatin1Char('+') || text.at(i + 1) == QLatin1Char('-'))) {
            s.hasExponent = true;
            s.exponentPlus = text.at(i + 1) == QLatin1Char('+');
            i += 2;
            while (i < text.size() && text.at(i) == QLatin1Char('0')) {
                ++s.exponentDigits;
                ++i;
            }
            // The loop above ends one past the last zero; stepping back makes up for the increment
            // of the for loop.
            --i;
            seenDigit = true;
            continue;
        }
        (seenDigit ? s.suffix : s.prefix) += c;
    }
    return s;
}

QString applySection(const Section& s, double value, const TFormatSettings& fs, bool withSign)
{
    if (s.empty && !s.hasExponent)
        return s.prefix + s.suffix;
    // The sign is left out here and added further down if withSign asks for it, so a negative
    // section can spell its own.
    DecimalDigits d = toDecimalDigits(std::fabs(value));
    if (d.special)
        return QString::fromLatin1(d.digits.c_str());
    QString exponentPart;
    if (s.hasExponent) {
        const int intPlaces = s.minInt > 0 ? s.minInt : 1;
        // Rounding before the exponent is taken lets a carry count: 9.996 in 0.00E+00 becomes
        // 1.00E+01. 1234.5 keeps the digits 123, and its exponent 4 less one integer place gives
        // 1.23E+03.
        d.roundToSignificant(intPlaces + s.maxFrac);
        int exp = 0;
        if (!d.isZero()) {
            exp = d.exponent - intPlaces;
            d.exponent = intPlaces;
        }
        exponentPart = QLatin1Char('E') + exponentText(exp, s.exponentPlus, s.exponentDigits);
    } else {
        d.roundToDecimals(s.maxFrac);
    }
    QString intPart, fracPart;
    splitFixed(d, intPart, fracPart, s.maxFrac);
    // Integer places: at least minInt digits; "#" alone drops a lone zero.
    while (intPart.size() > 1 && intPart.startsWith(QLatin1Char('0')))
        intPart.remove(0, 1);
    // With #.## a value of 0.5 is written .5, with 0.## it is 0.5.
    if (intPart == QLatin1String("0") && s.minInt == 0)
        intPart.clear();
    while (intPart.size() < s.minInt)
        intPart.prepend(QLatin1Char('0'));
    // Optional places lose their trailing zeros: 1.5 in 0.00# starts as 500 and is cut to 50.
    while (fracPart.size() > s.minFrac && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    // Grouping follows the padding so that the added zeros are grouped too: 7 in 0,000 gives
    // 0,007.
    if (s.thousands)
        intPart = GroupThousands(intPart, fs.ThousandSeparator);
    QString out = s.prefix;
    // The minus goes before the literal prefix, so -5 in $0 is -$5; a value that rounded to zero
    // gets none.
    if (withSign && value < 0 && !(d.isZero()))
        out.prepend(QLatin1Char('-'));
    out += intPart;
    if (!fracPart.isEmpty())
        out += fs.DecimalSeparator + fracPart;
    out += exponentPart;
    out += s.suffix;
    return out;
}

} // namespace

QString FormatFloat(const QString& format, double value, const TFormatSettings& fs)
{
    if (format.isEmpty())
        return FloatToStr(value, fs);
    const QStringList sections = splitSections(format);
    // The negative section replaces the minus sign: -2.5 in 0.00;(0.00) is (2.50). If that section
    // is empty, the first one is used with a minus.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return applySection(parseSection(sections.at(1)), value, fs, false);
    const Section first = parseSection(sections.at(0));
    if (value == 0.0 && sections.size() >= 3 && !sections.at(2).isEmpty())
        return applySection(parseSection(sections.at(2)), value, fs, false);
    // A value that rounds to zero in the positive section uses the zero section.
    QString text = applySection(first, value, fs, true);
    if (sections.size() >= 3 && !sections.at(2).isEmpty()) {
        DecimalDigits d = toDecimalDigits(value);
        d.roundToDecimals(first.maxFrac);
        // 0.04 in 0.0;-0.0;none rounds to zero and is written none. Exponent formats are excluded
        // because they round to significant digits, which never turns a nonzero value into zero.
        if (d.isZero() && !first.hasExponent)
            return applySection(parseSection(sections.at(2)), 0.0, fs, false);
    }
    return text;
}

// Copies the text into plain ASCII while checking its grammar, so forms that strtod would also
// take, such as inf, nan or hexadecimal, are refused.
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& fs)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    std::string ascii;
    ascii.reserve(t.size());
    int i = 0;
    const int n = t.size();
    if (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))
        ascii.push_back(static_cast<char>(t.at(i++).unicode()));
    int mantDigits = 0;
    while (i < n && t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9') {
        ascii.push_back(static_cast<char>(t.at(i++).unicode()));
        ++mantDigits;
    }
    if (i < n && t.at(i) == fs.DecimalSeparator) {
        // The separator of fs becomes a point because the conversion below runs in the "C" locale:
        // 1,5 is passed on as 1.5 when the comma is the separator.
        ascii.push_back('.');
        ++i;
        while (i < n && t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9') {
            ascii.push_back(static_cast<char>(t.at(i++).unicode()));
            ++mantDigits;
        }
    }
    // Accepts .5 and 5. but not a separator or a sign on its own.
    if (mantDigits == 0)
        return false;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        ascii.push_back('e');
        ++i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            ascii.push_back(static_cast<char>(t.at(i++).unicode()));
        int expDigits = 0;
        while (i < n && t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9') {
            ascii.push_back(static_cast<char>(t.at(i++).unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    // Whatever the scan did not consume, a thousands separator for instance, makes the text
    // invalid.
    if (i != n)
        return false;
    char* end = nullptr;
    const double v = strtod_l(ascii.c_str(), &end, cLocale());
    // An exponent too large for a double comes back as infinity and counts as a failure.
    if (end == nullptr || *end != '\0' || std::isinf(v))
        return false;
    value = v;
    return true;
}

double StrToFloat(const QString& text, const TFormatSettings& fs)
{
    double v = 0;
    if (!TryStrToFloat(text, v, fs))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

double StrToFloatDef(const QString& text, double def, const TFormatSettings& fs)
{
    double v = 0;
    return TryStrToFloat(text, v, fs) ? v : def;
}

// Reads a sign, then an optional $ or 0x, then digits up to the end, so -$10 is -16 and trailing
// blanks are refused.
bool TryStrToInt64(const QString& text, int64_t& value)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool neg = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        neg = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0') &&
               (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Reached by a blank text, a sign alone or a prefix without digits.
    if (i >= n)
        return false;
    uint64_t acc = 0;
    // A negative number may be one larger in magnitude, which lets the smallest int64_t be read.
    const uint64_t limit =
        neg ? uint64_t(std::numeric_limits<int64_t>::max()) + 1 : uint64_t(std::numeric_limits<int64_t>::max());
    for (; i < n; ++i) {
        const int digit = QChar(text.at(i)).digitValue();
        int v = -1;
        const char16_t c = text.at(i).unicode();
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        (void)digit;
        if (v < 0)
            return false;
        // Tested before multiplying, so acc cannot wrap. With acc at 922337203685477580 a final 7
        // still fits the positive limit and an 8 does not.
        if (acc > (limit - v) / base)
            return false;
        acc = acc * base + v;
    }
    // Negating in unsigned arithmetic avoids a signed overflow for the smallest value, whose
    // magnitude has no positive int64_t.
    value = neg ? int64_t(0 - acc) : int64_t(acc);
    return true;
}

bool TryStrToInt(const QString& text, int32_t& value)
{
    int64_t v = 0;
    if (!TryStrToInt64(text, v))
        return false;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        // Hexadecimal texts of 8 digits stand for the 32-bit pattern.
        if (v > 0 && v <= 0xFFFFFFFFLL &&
            (text.contains(QLatin1Char('$')) || text.contains(QLatin1String("0x"), Qt::CaseInsensitive))) {
            // $FFFFFFFF is 4294967295 and becomes -1, while the same number in decimal is refused.
            // The text has already parsed, so a $ or 0x found in it can only be its prefix.
            value = static_cast<int32_t>(static_cast<uint32_t>(v));
            return true;
        }
        return false;
    }
    value = static_cast<int32_t>(v);
    return true;
}

int32_t StrToInt(const QString& text)
{
    int32_t v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

// Returns def for malformed text and for numbers outside 32 bits alike; a caller that must tell
// them from a real def needs TryStrToInt.
int32_t StrToIntDef(const QString& text, int32_t def)
{
    int32_t v = 0;
    return TryStrToInt(text, v) ? v : def;
}

QString IntToStr(int64_t value) { return QString::number(value); }

} // namespace platform
