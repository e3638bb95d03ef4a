#pragma once
// How the import fuzz test's oracle reads a cell by its field's domain, as
// the import's guide states the rules: what a cell gives the field (or why
// it gives nothing), and whether a text the project holds after the run is
// the value a cell asked. The names compare as the project compares
// references: spaces around set aside, upper-cased as the opening does,
// cut to the field's length.
#include "import_fuzz_universe.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace fer::test::fuzz {

// A name as the opening holds it: without its spaces around, upper-cased,
// cut to the field's length.
inline QString NameKey(const QString& name, int maxLength)
{
    QString k = name.trimmed().toUpper();
    if (maxLength > 0 && k.size() > maxLength)
        k.truncate(maxLength);
    return k;
}

// A number as a field reads it: what follows its last digit (a unit) left
// out, its spaces set apart, a decimal point or comma, an exponent.
inline std::optional<double> ReadNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    QString t = text.trimmed();
    while (!t.isEmpty() && !(t.back() >= QLatin1Char('0') && t.back() <= QLatin1Char('9')))
        t.chop(1);
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0xA0));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

inline std::optional<bool> ReadBoolean(const QString& text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("1") || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t == QLatin1String("0") || t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// A consumption: a number above 0 and a unit (none: the calculation's own).
struct TPower {
    double value = 0;
    QString unit;
};
inline std::optional<TPower> ReadPower(const QString& text)
{
    static const QRegularExpression power(
        QStringLiteral("^([0-9]+([.,][0-9]*)?([eE][+-]?[0-9]+)?) *(A|W|kW|VA|kVA|kVAR)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = power.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0)
        return std::nullopt;
    return TPower{v, m.captured(4).toUpper()};
}

// What a cell gives its field.
struct TCellReading {
    bool reads = false;
    // The value's text, as the oracle will find it again.
    QString value;
    // Brought back to the field's limit (a consumption), and said.
    bool limited = false;
    QString why;
};

// The largest consumption the calculation takes.
constexpr double kLargestPower = 999999;

// `cell` as a value of `f` (a value field: no key, no name).
inline TCellReading ReadCell(const TFuzzField& f, const QString& cell)
{
    TCellReading r;
    r.value = cell;
    const auto no = [&](const QString& why) {
        r.reads = false;
        r.why = why;
        return r;
    };
    switch (f.domain) {
    case TDomain::Text:
        if (f.maxLength > 0 && cell.size() > f.maxLength)
            return no(QStringLiteral("longer than its %1 characters").arg(f.maxLength));
        r.reads = true;
        return r;
    case TDomain::Integer:
    case TDomain::Code: {
        const std::optional<double> v = ReadNumber(cell);
        if (!v)
            return no(QStringLiteral("no number"));
        const double t = std::trunc(*v);
        if (t < f.min || t > f.max)
            return no(QStringLiteral("out of its storage"));
        if (f.domain == TDomain::Code && (t != *v || t < f.firstCode || t >= f.firstCode + f.codes))
            return no(QStringLiteral("no code of its list"));
        r.reads = true;
        r.value = QString::number(qint64(t));
        return r;
    }
    case TDomain::Float: {
        const std::optional<double> v = ReadNumber(cell);
        if (!v)
            return no(QStringLiteral("no number"));
        if (std::abs(*v) > double(std::numeric_limits<float>::max()))
            return no(QStringLiteral("out of single precision"));
        r.reads = true;
        r.value = QString::number(double(float(*v)), 'g', 9);
        return r;
    }
    case TDomain::Boolean: {
        const std::optional<bool> b = ReadBoolean(cell);
        if (!b)
            return no(QStringLiteral("no Boolean"));
        r.reads = true;
        r.value = *b ? QStringLiteral("1") : QStringLiteral("0");
        return r;
    }
    case TDomain::Power: {
        const std::optional<TPower> p = ReadPower(cell);
        if (!p)
            return no(QStringLiteral("no consumption"));
        r.reads = true;
        r.limited = p->value > kLargestPower;
        r.value = QString::number(std::min(p->value, kLargestPower), 'g', 9) + p->unit;
        return r;
    }
    default: return no(QStringLiteral("not written from a file"));
    }
}

// Whether the text `after` (the export's, of the project after the run)
// holds the value `asked` (a reading's value, or the record's own text).
// `reopened`: the project was opened again (its references upper-cased).
inline bool Holds(const TFuzzField& f, const QString& asked, const QString& after, bool reopened)
{
    switch (f.domain) {
    case TDomain::Text:
        if (reopened && f.upperAtOpening)
            return after == NameKey(asked, f.maxLength) || after.trimmed() == NameKey(asked, f.maxLength);
        return after == asked || after == asked.trimmed();
    case TDomain::OwnName:
    case TDomain::Name:
        return reopened && f.upperAtOpening ? after == NameKey(asked, f.maxLength) : after == asked.trimmed();
    case TDomain::Integer:
    case TDomain::Code: {
        const std::optional<double> a = ReadNumber(after), w = ReadNumber(asked);
        return a && w ? std::trunc(*a) == std::trunc(*w) : after == asked;
    }
    case TDomain::Float: {
        const std::optional<double> a = ReadNumber(after), w = ReadNumber(asked);
        if (!a || !w)
            return after == asked;
        if (float(*a) == float(*w))
            return true;
        // Written with the decimals of its display format.
        const QString t = after.trimmed();
        const qsizetype point =
            t.indexOf(QLatin1Char('.')) >= 0 ? t.indexOf(QLatin1Char('.')) : t.indexOf(QLatin1Char(','));
        const int decimals = point < 0 ? 0 : int(t.size() - point - 1);
        return std::abs(double(float(*w)) - *a) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-6) + 1e-9;
    }
    case TDomain::Boolean: {
        // A flag the record prints blank (it does not apply to the record) prints no "true".
        const std::optional<bool> a = after.trimmed().isEmpty() ? std::optional<bool>(false) : ReadBoolean(after),
                                  w = ReadBoolean(asked);
        return a && w ? *a == *w : after == asked;
    }
    case TDomain::Power: {
        const std::optional<TPower> a = ReadPower(after), w = ReadPower(asked);
        return a && w ? float(a->value) == float(w->value) && a->unit == w->unit : after == asked;
    }
    default: return after == asked;
    }
}

} // namespace fer::test::fuzz
