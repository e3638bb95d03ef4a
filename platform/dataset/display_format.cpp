/*
 * Turns doubles into text, either in a general form of up to 15 significant digits or by a
 * picture. A picture is cut at its semicolons, the sign of the value picks a section, and the
 * section supplies literal text around one number picture whose zeros and hashes set the digit
 * counts. Rounding is done on decimal digits rather than in binary, and the digits carry a plain
 * point until the last steps put in the separators. Both separators come from one shared settings
 * object, read anew for each text.
 */
#include "platform/dataset/display_format.h"

#include <QStringList>
#include <cmath>

namespace platform {

// The reference is to the one shared object, so a change made through it shows in the next text
// formatted.
TNumberFormatSettings& numberFormatSettings()
{
    static TNumberFormatSettings settings;
    return settings;
}

QString floatToText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString s = QString::number(value, 'g', 15);
    // Exponent form as "1E-5" rather than "1e-05".
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        const QChar sign = exp.front();
        exp.remove(0, 1);
        while (exp.size() > 1 && exp.front() == QLatin1Char('0'))
            exp.remove(0, 1);
        // A plus sign is dropped, so 1e+20 gives 1E20.
        s = mant + QLatin1Char('E') + (sign == QLatin1Char('-') ? QStringLiteral("-") : QString()) + exp;
    }
    s.replace(QLatin1Char('.'), numberFormatSettings().decimalSeparator);
    return s;
}

namespace {

// Splits by ';' outside quotes.
QStringList sections(const QString& picture)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            // Quotes stay in the piece, because formatSection and literalText need them to tell
            // literals from placeholders.
            cur += c;
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last piece is added even when empty, so the list has at least one entry and the caller
    // may read secs[0].
    out << cur;
    return out;
}

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

QString literalText(const QString& part)
{
    // Inside one kind of quote the other kind is plain text; a quote that is not closed runs to
    // the end.
    QString out;
    QChar quote;
    for (QChar c : part) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

QString groupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes in where a multiple of three digits remains: 1234567 gets one at i = 1
        // and i = 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            out += numberFormatSettings().thousandSeparator;
        out += digits[i];
    }
    return out;
}

// Fixed text of a non-negative value with `decimals` digits after the point, rounded half
// away from zero on its 15 significant decimal digits (as the data layer's pictures do).
QString fixedText(double mag, int decimals)
{
    if (mag == 0.0)
        return decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
    // Rounding first to 15 digits hides the binary error: 2.675 is stored slightly low but yields
    // 2.67500000000000, so two decimals give 2.68.
    const QString e = QString::number(mag, 'e', 14); // d.dddddddddddddde±X
    const qsizetype ep = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ep);
    digits.remove(QLatin1Char('.'));
    const int exp10 = e.mid(ep + 1).toInt();
    // digits[k] has weight 10^(exp10 - k); keep digits down to weight 10^-decimals.
    const int keep = exp10 + 1 + decimals; // number of digits kept
    QList<int> d;
    for (QChar c : digits)
        d << c.digitValue();
    QList<int> kept;
    if (keep <= 0) {
        // Only a possible carry from the first digit remains.
        kept = {};
        // 0.06 with one decimal has keep = 0, and its 6 rounds up to 0.1. With keep below 0, as
        // for 0.006, the result is zero.
        if (keep == 0 && d[0] >= 5)
            kept = {1};
    } else {
        for (int i = 0; i < keep; ++i)
            kept << (i < d.size() ? d[i] : 0);
        // The carry runs left through nines: 9.99 with one decimal keeps 9 and 9, both turn to 0,
        // and the 1 put in front gives 10.0.
        if (keep < d.size() && d[keep] >= 5) {
            int i = keep - 1;
            while (i >= 0 && kept[i] == 9) {
                kept[i] = 0;
                --i;
            }
            if (i >= 0)
                ++kept[i];
            else
                kept.prepend(1);
        }
    }
    // kept holds the digits down to 10^-decimals; pad to at least decimals + 1 digits.
    while (kept.size() < decimals + 1)
        kept.prepend(0);
    QString out;
    const qsizetype intCount = kept.size() - decimals;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (i == intCount)
            out += QLatin1Char('.');
        out += QChar(u'0' + kept[i]);
    }
    return out;
}

QString formatSection(const QString& section, double value)
{
    // Locate the number picture: first to last placeholder outside quotes.
    qsizetype first = -1, last = -1;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (isPlaceholder(c)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // Without a placeholder the section is pure text, and neither digits nor a sign are shown.
    if (first < 0)
        return literalText(section);
    // Scientific part right after the picture: E+ / E- followed by zeros.
    qsizetype end = last + 1;
    bool scientific = false, expSignAlways = false;
    int expDigits = 0;
    // The E counts as an exponent only directly after the last placeholder and before a sign;
    // otherwise it is part of the suffix text.
    if (end + 1 < section.size() + 1 && end < section.size()
        && (section[end] == QLatin1Char('E') || section[end] == QLatin1Char('e')) && end + 1 < section.size()
        && (section[end + 1] == QLatin1Char('+') || section[end + 1] == QLatin1Char('-'))) {
        scientific = true;
        expSignAlways = section[end + 1] == QLatin1Char('+');
        end += 2;
        while (end < section.size() && section[end] == QLatin1Char('0')) {
            ++expDigits;
            ++end;
        }
    }
    const QString prefix = literalText(section.left(first));
    const QString suffix = literalText(section.mid(end));
    const QString pic = section.mid(first, last - first + 1);

    const qsizetype dot = pic.indexOf(QLatin1Char('.'));
    const QString intPic = dot >= 0 ? pic.left(dot) : pic;
    const QString fracPic = dot >= 0 ? pic.mid(dot + 1) : QString();
    const int intZeros = int(intPic.count(QLatin1Char('0')));
    const bool thousands = intPic.contains(QLatin1Char(','));
    const int fracMin = int(fracPic.count(QLatin1Char('0')));
    // Zeros are digits that must appear, hashes digits that may: "0.0#" has a minimum of 1 and a
    // maximum of 2, so 2 shows as 2.0 and 1.25 as 1.25.
    const int fracMax = fracMin + int(fracPic.count(QLatin1Char('#')));

    const bool negative = value < 0;
    double mag = std::fabs(value);
    int exponent = 0;
    if (scientific && mag != 0.0) {
        exponent = int(std::floor(std::log10(mag)));
        mag /= std::pow(10.0, exponent);
        // Rounding may carry the mantissa to 10.
        if (fixedText(mag, fracMax).startsWith(QStringLiteral("10"))) {
            ++exponent;
            mag /= 10.0;
        }
    }
    QString fixed = fixedText(mag, fracMax);
    QString intDigits = fixed, fracDigits;
    const qsizetype p = fixed.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        intDigits = fixed.left(p);
        fracDigits = fixed.mid(p + 1);
    }
    while (fracDigits.size() > fracMin && fracDigits.endsWith(QLatin1Char('0')))
        fracDigits.chop(1);
    // A lone zero before the point shows only if the picture asks for it: 0.5 is ".5" by "#.##"
    // and "0.5" by "0.##".
    if (intDigits == QStringLiteral("0"))
        intDigits.clear();
    while (intDigits.size() < intZeros)
        intDigits.prepend(QLatin1Char('0'));
    if (intDigits.isEmpty() && fracDigits.isEmpty())
        intDigits = QStringLiteral("0");
    // Tested on the digits shown, so that -0.001 by "0.00" gives 0.00 without a minus sign.
    const bool isZero = intDigits.count(QLatin1Char('0')) == intDigits.size()
                        && fracDigits.count(QLatin1Char('0')) == fracDigits.size();
    QString number = thousands ? groupThousands(intDigits) : intDigits;
    if (!fracDigits.isEmpty())
        number += numberFormatSettings().decimalSeparator + fracDigits;
    if (scientific) {
        // The padding sets a minimum width and never cuts a longer exponent.
        QString e = QString::number(std::abs(exponent)).rightJustified(expDigits, QLatin1Char('0'));
        if (exponent < 0)
            e.prepend(QLatin1Char('-'));
        else if (expSignAlways)
            e.prepend(QLatin1Char('+'));
        number += section[last + 1] + e;
    }
    if (negative && !isZero)
        number.prepend(QLatin1Char('-'));
    return prefix + number + suffix;
}

} // namespace

QString formatFloatPicture(const QString& picture, double value)
{
    if (picture.isEmpty())
        return floatToText(value);
    const QStringList secs = sections(picture);
    // The section gets the magnitude, so its own text must mark the sign: -2.5 by "0.0;(0.0)"
    // gives (2.5). An empty second section falls back to the first, with a minus sign.
    if (value < 0 && secs.size() >= 2 && !secs[1].isEmpty())
        return formatSection(secs[1], -value);
    if (value == 0 && secs.size() >= 3 && !secs[2].isEmpty())
        return formatSection(secs[2], value);
    return formatSection(secs[0], value);
}

} // namespace platform
