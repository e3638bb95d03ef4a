/*
 * Converts numbers to and from text, rounds and counts digits, packs small values into bits and
 * sorts words. Stored text uses the point whatever the locale, while text for windows takes a
 * separator that SetShownDecimalSeparator may override; that override is the only state held here.
 * FloatToStrDec is the base of the short display form and of the buffer form, so a change to its
 * trimming reaches both.
 */
#include "helpers/number_helpers.h"

#include "platform/rtl/float_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace fer {

// A bad text and a real zero give the same result, so a caller that must tell them apart has to
// check the text itself.
double StrToRealVal(const QString& text)
{
    double v = 0;
    return platform::TryStrToFloat(text.trimmed(), v, platform::TFormatSettings::invariant()) ? v : 0.0;
}

double StrToFloatNoThousands(const QString& text)
{
    const platform::TFormatSettings& fs = platform::FormatSettings();
    QString t = text;
    t.remove(fs.ThousandSeparator);
    // Where the locale groups digits with a non-breaking or narrow blank, a
    // typed blank stands for it (and each of them for the others).
    const QChar blanks[] = {QLatin1Char(' '), QChar(0x00A0), QChar(0x202F)};
    // With U+202F as separator, "1 234,5" typed with an ordinary blank is read as "1234,5". When
    // the separator is no blank, blanks are left in the text.
    if (std::find(std::begin(blanks), std::end(blanks), fs.ThousandSeparator) != std::end(blanks))
        for (QChar b : blanks)
            t.remove(b);
    return platform::StrToFloat(t, fs);
}

QString NormalizeDecimalSep(const QString& text, unsigned flags)
{
    const QChar sep = platform::FormatSettings().DecimalSeparator;
    QString t = text;
    for (QChar from : {QLatin1Char('.'), QLatin1Char(',')}) {
        if (from == sep)
            continue;
        if (flags & rfReplaceAll) {
            t.replace(from, sep);
        } else {
            // Without rfReplaceAll only the first occurrence changes: with a comma as separator,
            // "1.2.3" gives "1,2.3", and with the flag "1,2,3".
            const qsizetype p = t.indexOf(from);
            if (p >= 0)
                t[p] = sep;
        }
    }
    return t;
}

bool HoldsDecimalDesignation(const QString& fieldName)
{
    for (const char* name : {"Cable", "Neutre", "PE", "Consommation"})
        if (fieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString FloatToStrDec(double x, int decimals)
{
    QString t = platform::FloatToStrFixed(x, decimals, QLatin1Char('.')).trimmed();
    // The test for a point protects whole numbers: "100" keeps its zeros, while "12.500" becomes
    // "12.5" and "3.00" becomes "3".
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    // Tested after the trimming, which is what reduces "-0.00" to "-0".
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t;
}

namespace {
// A null QChar means that no separator has been set.
QChar& shownSeparator()
{
    static QChar separator;
    return separator;
}

// The separator set, else the user's conventions'.
QChar ShownSeparatorInUse()
{
    return shownSeparator().isNull() ? platform::FormatSettings().DecimalSeparator : shownSeparator();
}
} // namespace

void SetShownDecimalSeparator(QChar separator) { shownSeparator() = separator; }

QString ShownDecimal(double x, int decimals)
{
    const QChar separator = ShownSeparatorInUse();
    QString t = platform::FloatToStrFixed(x, std::max(decimals, 0), separator);
    // No "-0,00" for a value that rounds to zero.
    if (t.startsWith(QLatin1Char('-')) && t.count(QLatin1Char('0')) == t.size() - 1 - (decimals > 0 ? 1 : 0))
        t.remove(0, 1);
    return t;
}

QString ShownDecimalShort(double x, int decimals)
{
    return FloatToStrDec(x, decimals).replace(QLatin1Char('.'), ShownSeparatorInUse());
}

char16_t* FloatToStrDecBuf(double x, int decimals, char16_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return buffer;
    const QString t = FloatToStrDec(x, decimals);
    // One place is kept for the terminator: with size 4, "12.75" is cut to "12.".
    const int n = std::min<int>(static_cast<int>(t.size()), size - 1);
    for (int i = 0; i < n; ++i)
        buffer[i] = t.at(i).unicode();
    buffer[n] = 0;
    return buffer;
}

double RoundDecimals5(double x)
{
    const double a = std::fabs(x);
    // Written as a negation so that NaN takes this branch as well. Below the limit p stays under
    // 1e15, where a double still holds every integer exactly.
    if (!(a < 1e10)) {
        // Out of the range where the steps below are exact (or not a number).
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.5f", x);
        return std::strtod(buf, nullptr);
    }
    // a × 10⁵ = p + e exactly; its integer part k and exact fraction f.
    const double p = a * 1e5;
    // The fused operation recovers what rounding took from the product; a plain a * 1e5 - p could
    // lose it, and with it the side of the half on which the true value lies.
    const double e = std::fma(a, 1e5, -p);
    double k = std::floor(p);
    const double f = p - k;
    // The sign of f + e − ½ (exact where it matters: f − ½ is exact for
    // f ≥ ¼, and below that the sum is plainly negative).
    const double d = (f - 0.5) + e;
    // An exact tie goes to the even k: 0.015625 gives 1562.5 and stays at 1562, hence 0.01562,
    // while 0.046875 gives 4687.5 and goes up to 4688, hence 0.04688.
    if (d > 0 || (d == 0 && std::fmod(k, 2) != 0))
        k += 1;
    // k / 10⁵ correctly rounded, as reading the printed decimal gives it.
    return std::copysign(k / 1e5, x);
}

int IntDigitCount(double x)
{
    double v = std::fabs(x);
    // Dividing infinity by ten never brings it below 1, so the loop would not end.
    if (!std::isfinite(v))
        return 1;
    // Values below 1 count as one digit; 1234.5 takes three more divisions that stay at 1 or above
    // and gives 4.
    int n = 1;
    v /= 10;
    while (v >= 1) {
        ++n;
        v /= 10;
    }
    return n;
}

int DigitCountOfMax(double a, double b)
{
    // The floor of 1.0 keeps the logarithm at zero or more, so the result is at least 1.
    const double m = std::max({std::fabs(a), std::fabs(b), 1.0});
    return static_cast<int>(std::trunc(std::log(m) / 2.3)) + 1;
}

int PowerRound(double base, double exponent)
{
    // The power is computed through the logarithm, which has no finite real value here.
    if (base <= 0)
        return 0;
    return static_cast<int>(std::nearbyint(std::exp(std::log(base) * exponent)));
}

void SetBit(uint32_t& flags, int n, bool value)
{
    // Shifting a 32-bit value by 32 or more, or by a negative count, is undefined; such a bit is
    // ignored here and reads as false in TestBit.
    if (n < 0 || n > 31)
        return;
    if (value)
        flags |= (1u << n);
    else
        flags &= ~(1u << n);
}

bool TestBit(uint32_t flags, int n) { return n >= 0 && n <= 31 && (flags & (1u << n)) != 0; }

void SwapInt(int32_t& a, int32_t& b) { std::swap(a, b); }

// Takes a and b from 1 to 4 and c from 1 to 2, and wraps values outside: 3, 2, 2 gives 2 + 4 + 16
// = 22, which UnpackFlags3 turns back into 3, 2, 2.
uint8_t PackFlags3(int a, int b, int c)
{
    return static_cast<uint8_t>(((a - 1) & 3) + 4 * ((b - 1) & 3) + 16 * ((c - 1) & 1));
}

void UnpackFlags3(uint8_t packed, int& a, int& b, int& c)
{
    a = (packed & 3) + 1;
    b = ((packed >> 2) & 3) + 1;
    c = (packed & 0x10) ? 2 : 1;
}

// The month is split: its high bit is bit 0, its low three bits are bits 13 to 15. 0xAE7C gives
// year 62 + 1933 = 1995, month 5 + 1 = 6 and day 14 + 1 = 15. The fields can also hold month 16 or
// day 32, which are not checked here.
void DecodeDate16(uint16_t v, int& day, int& month, int& year)
{
    year = ((v >> 1) & 0x7F) + 1933;
    month = (((v & 1) << 3) | ((v >> 13) & 7)) + 1;
    day = ((v >> 8) & 0x1F) + 1;
}

platform::TDateTime Date16ToDateTime(uint16_t v)
{
    int d, m, y;
    DecodeDate16(v, d, m, y);
    return platform::EncodeDate(y, m, d);
}

// Only the low byte of sum takes part and the upper 24 bits are kept, so a long buffer may be fed
// in several calls by passing the same sum on.
void XorChecksumBuf(const void* buffer, int len, int32_t& sum)
{
    const auto* p = static_cast<const uint8_t*>(buffer);
    uint8_t low = static_cast<uint8_t>(sum & 0xFF);
    for (int i = 0; i < len; ++i)
        low ^= p[i];
    sum = static_cast<int32_t>((static_cast<uint32_t>(sum) & 0xFFFFFF00u) | low);
}

void QuickSortWords(uint16_t* items, int count, TWordCompare compare, void* context)
{
    if (!items || count < 2 || !compare)
        return;
    struct Range {
        int lo, hi;
    };
    // As the loop continues with the smaller side, the range at least halves for each entry
    // pushed, so an int count needs about 31 entries at most.
    Range stack[512];
    int top = 0;
    stack[top++] = {0, count - 1};
    while (top > 0) {
        Range r = stack[--top];
        while (r.lo < r.hi) {
            const uint16_t pivot = items[r.hi];
            int i = r.lo;
            for (int j = r.lo; j < r.hi; ++j)
                if (compare(&items[j], &pivot, context) < 0)
                    std::swap(items[i++], items[j]);
            // Everything before i is now less than the pivot, so this swap puts the pivot in its
            // final place and both sides leave it out. Equal words may change order.
            std::swap(items[i], items[r.hi]);
            // Push the larger side, go on with the smaller one.
            if (i - r.lo > r.hi - i) {
                if (top < 512)
                    stack[top++] = {r.lo, i - 1};
                r.lo = i + 1;
            } else {
                if (top < 512)
                    stack[top++] = {i + 1, r.hi};
                r.hi = i - 1;
            }
        }
    }
}

} // namespace fer
