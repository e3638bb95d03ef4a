/*
 * Expands a format string into text: plain characters are copied, and a directive takes an
 * argument, is checked against its type, converted, padded and appended. A directive is parsed in
 * the order index, left flag, width, precision, conversion letter, and a running argument position
 * links one directive to the next. Fixed-point text is made with a plain point first and then
 * given the separators of the settings. A directive that cannot be met ends the whole call with
 * EConvertError, so no partial text is returned.
 */
#include "platform/rtl/format.h"

#include "platform/rtl/decimal_digits.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/rtl_errors.h"

#include <cmath>
#include <vector>

namespace platform {

namespace {

// [[noreturn]] lets callers use this as a plain statement: code after a failed check can rely on
// the check having held.
[[noreturn]] void invalid(const QString& format)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

QString exponentForm(double value, int precision, const TFormatSettings& fs)
{
    // d.dddE+ddd with `precision` significant digits (at most 18).
    if (precision <= 0 || precision > 18)
        precision = 15;
    DecimalDigits d = toDecimalDigits(value);
    if (d.special)
        return QString::fromLatin1(d.digits.c_str());
    d.roundToSignificant(precision);
    std::string digits = d.digits;
    while (static_cast<int>(digits.size()) < precision)
        digits.push_back('0');
    // The digits are read as 0.ddd times ten to the exponent, so one is taken off for the digit
    // before the separator: digits 12345 with exponent 4 (1234.5) give 1.2345E+003.
    const int exp = d.isZero() ? 0 : d.exponent - 1;
    QString out = d.negative ? QStringLiteral("-") : QString();
    out += QLatin1Char(digits[0]);
    if (precision > 1)
        out += fs.DecimalSeparator + QString::fromLatin1(digits.c_str() + 1);
    QString e = QString::number(std::abs(exp));
    while (e.size() < 3)
        e.prepend(QLatin1Char('0'));
    out += QLatin1String(exp < 0 ? "E-" : "E+") + e;
    return out;
}

} // namespace

QString Format(const QString& format, std::initializer_list<FormatArg> argList, const TFormatSettings& fs)
{
    const std::vector<FormatArg> args(argList);
    QString out;
    size_t next = 0;
    const int n = format.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (++i >= n)
            invalid(format);
        if (format.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        // Reads a number at i, or for "*" takes it from the next integer argument and moves next
        // on, so the argument being formatted is the one after it. False means no digits stood
        // there and i has not moved.
        auto readNumber = [&](int& value) -> bool {
            if (format.at(i) == QLatin1Char('*')) {
                if (next >= args.size() || !args[next].isInteger())
                    invalid(format);
                value = static_cast<int>(args[next++].integer());
                ++i;
                return true;
            }
            bool any = false;
            value = 0;
            while (i < n && format.at(i).isDigit()) {
                value = value * 10 + format.at(i).digitValue();
                ++i;
                any = true;
            }
            return any;
        };
        int number = 0;
        bool hasNumber = readNumber(number);
        // The number read first is an index only if a colon follows: in "%1:8s" next becomes 1 and
        // 8 is read later as the width, while in "%8s" the 8 is already the width. Indexes count
        // from 0, and later directives go on from the argument after the chosen one.
        if (i < n && format.at(i) == QLatin1Char(':')) {
            if (!hasNumber)
                invalid(format);
            next = static_cast<size_t>(number);
            ++i;
            hasNumber = false;
        }
        bool left = false;
        if (i < n && format.at(i) == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        int width = -1;
        if (!hasNumber) {
            if (i < n && readNumber(number))
                width = number;
        } else {
            width = number;
        }
        int precision = -1;
        if (i < n && format.at(i) == QLatin1Char('.')) {
            ++i;
            int p = 0;
            readNumber(p);
            precision = p;
        }
        // Catches a string that ends inside a directive as well as an index or position past the
        // last argument, before args is accessed.
        if (i >= n || next >= args.size())
            invalid(format);
        const QChar conv = format.at(i).toLower();
        const FormatArg& arg = args[next++];
        QString text;
        switch (conv.unicode()) {
        case 'd':
        case 'u': {
            if (!arg.isInteger())
                invalid(format);
            int64_t v = arg.integer();
            // Just the low 32 bits count, read as unsigned: -1 becomes 4294967295.
            if (conv == QLatin1Char('u'))
                v = static_cast<int64_t>(static_cast<uint32_t>(v));
            QString digits = QString::number(v < 0 ? -v : v);
            if (precision >= 0)
                while (digits.size() < precision)
                    digits.prepend(QLatin1Char('0'));
            // The sign is added after the zero padding, so -5 under "%.3d" gives -005.
            text = (v < 0 ? QStringLiteral("-") : QString()) + digits;
            break;
        }
        case 'x': {
            if (!arg.isInteger())
                invalid(format);
            const int64_t v = arg.integer();
            // A negative value is shown through its low 32 bits, so -1 gives FFFFFFFF.
            text = QString::number(v >= 0 && v <= 0xFFFFFFFFLL ? uint64_t(v) : uint64_t(uint32_t(v)), 16).toUpper();
            if (precision >= 0)
                while (text.size() < precision)
                    text.prepend(QLatin1Char('0'));
            break;
        }
        case 's':
            if (!arg.isString())
                invalid(format);
            text = arg.string();
            if (precision >= 0)
                text.truncate(precision);
            break;
        case 'f':
        case 'n':
        case 'm': {
            if (arg.isString())
                invalid(format);
            const double v = arg.isFloat() ? arg.floating() : double(arg.integer());
            const int dec = precision >= 0 ? precision : 2;
            text = FloatToStrFixed(v, dec, QLatin1Char('.'));
            QString sign;
            // The sign is taken off so that grouping sees digits only: -1234.5 under "%n" is split
            // into 1234 and 50 and, with comma and point, ends as -1,234.50.
            if (text.startsWith(QLatin1Char('-'))) {
                sign = QStringLiteral("-");
                text.remove(0, 1);
            }
            QString intPart = text.section(QLatin1Char('.'), 0, 0);
            QString frac = text.section(QLatin1Char('.'), 1);
            if (conv != QLatin1Char('f'))
                intPart = GroupThousands(intPart, fs.ThousandSeparator);
            text = sign + intPart;
            if (!frac.isEmpty())
                text += fs.DecimalSeparator + frac;
            break;
        }
        case 'e': {
            if (arg.isString())
                invalid(format);
            const double v = arg.isFloat() ? arg.floating() : double(arg.integer());
            text = exponentForm(v, precision >= 0 ? precision : 15, fs);
            break;
        }
        case 'g': {
            if (arg.isString())
                invalid(format);
            const double v = arg.isFloat() ? arg.floating() : double(arg.integer());
            text = FloatToStrGeneral(v, precision >= 0 ? precision : 15, fs);
            break;
        }
        default: invalid(format);
        }
        // Width is a minimum: longer text is kept whole, and the unset width of -1 never pads.
        if (width > text.size()) {
            const QString pad(width - text.size(), QLatin1Char(' '));
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

} // namespace platform
