/*
 * Builds each line of text by appending fixed captions and values to one QString whose size is
 * reserved ahead. AppendG writes the measured figures, while AppendDesignation copies a stored
 * conductor text. Both append first and then change the decimal points from the place where they
 * began, so the full stops of captions such as "Prot.Base:" and of the line's end stay as they
 * are. The functions share no state and can be called in any order.
 */
#include "globalcalc/result_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fer {

void AppendG(QString& out, double value, int precision, int width, QChar decimal)
{
    // Marks where this figure begins: the pass at the end must not touch points that were already
    // in `out`.
    const qsizetype start = out.size();
    char buf[64];
    // Stays negative until to_chars has written the figure into `buf`; a negative value selects
    // the printf path below.
    int n = -1;
    // std::to_chars rounds the exact value to `precision` digits as Qt's
    // printf does, except on an exact tie (Qt rounds it away from zero): a
    // normal number whose shortest exact-reading form has `precision` + 1
    // digits may be one, and goes through Qt's printf, as do zero, the
    // subnormal and the non-finite numbers.
    if (std::isnormal(value) && precision > 0 && precision <= 15) {
        // This first pass only counts the digits of the mantissa. With precision 2, 0.125 reads
        // "1.25e-01": three digits, precision + 1, so it may be a tie and is left to Qt. 0.5 has
        // one digit and is written here.
        const auto shortest = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        int digits = 0;
        for (const char* c = buf; c < shortest.ptr && *c != 'e'; ++c)
            digits += *c >= '0' && *c <= '9';
        if (shortest.ec == std::errc() && digits != precision + 1) {
            const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
            n = r.ec == std::errc() ? int(r.ptr - buf) : -1;
        }
    }
    static constexpr char kBlanks[] = "                                ";
    // Blanks go in front, as printf aligns to the right: width 8 and "12.5" give four. A width of
    // 0 or a figure longer than the width gives none, since `left` starts at zero or below. Larger
    // gaps are filled in runs of kBlanks.
    const auto pad = [&](qsizetype length) {
        for (qsizetype left = width - length; left > 0; left -= qsizetype(sizeof kBlanks) - 1)
            out += QLatin1String(kBlanks, std::min<qsizetype>(left, qsizetype(sizeof kBlanks) - 1));
    };
    if (n < 0) {
        const QString printed = QString::asprintf("%.*g", precision, value);
        pad(printed.size());
        out += printed;
    } else {
        pad(n);
        out += QLatin1String(buf, n);
    }
    if (decimal != QLatin1Char('.'))
        for (qsizetype i = start; i < out.size(); ++i)
            if (out[i] == QLatin1Char('.'))
                out[i] = decimal;
}

namespace {

// A conductor designation as stored ("3G2.5", "4X1.5+1G1.5") with the
// window's decimal separator.
void AppendDesignation(QString& out, const QString& text, QChar decimal)
{
    // As in AppendG, only the text appended here is changed: with a comma, "3G2.5" becomes
    // "3G2,5".
    const qsizetype start = out.size();
    out += text;
    if (decimal != QLatin1Char('.'))
        for (qsizetype i = start; i < out.size(); ++i)
            if (out[i] == QLatin1Char('.'))
                out[i] = decimal;
}

} // namespace

QString CircuitHeaderLine(const QString& style, const QString& rep, int contents)
{
    // The contents once took the lowest %<digit> left after the names: names
    // holding one keep that way of writing.
    if (style.contains(QLatin1Char('%')) || rep.contains(QLatin1Char('%')))
        return QStringLiteral("Circuit %1: `%2` Contenu: %3.").arg(style, rep).arg(contents);
    // The names hold no % here, so plain appending gives the same text as the arg() form above. In
    // that form, style "X%1" with contents 5 gives "Circuit X5" and leaves %3 standing.
    QString line;
    line.reserve(40 + style.size() + rep.size());
    line += QLatin1String("Circuit ");
    line += style;
    line += QLatin1String(": `");
    line += rep;
    line += QLatin1String("` Contenu: ");
    line += QString::number(contents);
    line += QLatin1Char('.');
    return line;
}

QString ProtectionBasesLine(int base, int uc)
{
    QString line;
    line.reserve(32);
    line += QLatin1String("Prot.Base: ");
    line += QString::number(base);
    line += QLatin1String(" Prot.UC: ");
    line += QString::number(uc);
    line += QLatin1Char('.');
    return line;
}

QString ProtectionLine(const QString& family1, const QString& family2, const QString& family3, double rating,
                       QChar decimal)
{
    QString line;
    line.reserve(40 + family1.size() + family2.size() + family3.size());
    line += QLatin1String("Protection: ");
    // The three family texts follow each other without a separator; any blank between them has to
    // come with the texts.
    line += family1;
    line += family2;
    line += family3;
    line += QLatin1String(" Calibre: ");
    // Five significant digits in a field of eight: a rating of 16 is written as six blanks and
    // "16".
    AppendG(line, rating, 5, 8, decimal);
    line += QLatin1String("A.");
    return line;
}

QString CurrentsLine(double ib, double inSur, double inCC, QChar decimal)
{
    QString line;
    line.reserve(64);
    line += QLatin1String("Ib: ");
    AppendG(line, ib, 5, 8, decimal);
    line += QLatin1String("A InSur: ");
    AppendG(line, inSur, 5, 8, decimal);
    line += QLatin1String("A InCC: ");
    AppendG(line, inCC, 5, 8, decimal);
    line += QLatin1String("A.");
    return line;
}

QString DropLine(double drop, const QString& cable, const QString& neutral, const QString& pe,
                 const QString& criterion, bool battery, QChar decimal)
{
    QString line;
    line.reserve(64 + cable.size() + neutral.size() + pe.size() + criterion.size());
    // The captions with letters outside ASCII are UTF-16 literals: QLatin1String would take each
    // byte of a narrow literal as one character.
    line += QStringView(u"ΔU: ");
    // The precision counts significant digits, not decimals: 3.21 is written "3.2", and 123 turns
    // into "1.2e+02". Width 0 leaves out the padding.
    AppendG(line, drop, 2, 0, decimal);
    line += QStringView(u"% Câble: ");
    AppendDesignation(line, cable, decimal);
    if (!battery) {
        line += QLatin1String(" Neutre: ");
        AppendDesignation(line, neutral, decimal);
    }
    line += QLatin1String(" PE: ");
    AppendDesignation(line, pe, decimal);
    line += QStringView(u" Critère: ");
    // The criterion is appended unchanged, so a point in it stays a point whatever the separator
    // is.
    line += criterion;
    line += QLatin1Char('.');
    return line;
}

} // namespace fer
