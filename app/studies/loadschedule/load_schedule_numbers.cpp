/*
 * Turns display formats, dataset fields and "=SUM(…)" formulas into plain numbers for workbook
 * cells. NombreDuChamp takes its rounding from DecimalesDuFormat, while SommeDeFormule adds up
 * cells that must already hold their numbers. Both return an empty optional when there is no
 * number, so that a caller can tell this from a real 0.
 */
#include "studies/loadschedule/load_schedule_numbers.h"

#include "platform/dataset/field.h"
#include "platform/spread/spread_sheet.h"

#include <QRegularExpression>
#include <cmath>

namespace fer {

int DecimalesDuFormat(const QString& format)
{
    const qsizetype first = format.indexOf(QRegularExpression(QStringLiteral("[0#]")));
    if (first < 0)
        return -1;
    // The search for the point starts at the first digit mark, so a point in a leading text is not
    // taken for the decimal one: "N. 0.00" gives 2.
    const qsizetype dot = format.indexOf(QLatin1Char('.'), first);
    if (dot < 0)
        return 0;
    int n = 0;
    for (qsizetype i = dot + 1; i < format.size() && (format[i] == u'0' || format[i] == u'#'); ++i)
        ++n;
    return n;
}

std::optional<TNombreCellule> NombreDuChamp(const platform::TField& field)
{
    using platform::TFieldType;
    const auto* number = dynamic_cast<const platform::TNumericField*>(&field);
    if (!number || field.IsNull())
        return std::nullopt;
    TNombreCellule n;
    // Integers skip the float rounding below and keep zero decimals.
    if (dynamic_cast<const platform::TIntegerField*>(&field)) {
        n.Valeur = double(field.AsLargeInt());
        return n;
    }
    const double v = field.AsFloat();
    if (!std::isfinite(v))
        return std::nullopt;
    // The record's value is a single: its float digits, without the noise of
    // its widening.
    const double single = QString::number(float(v), 'g', 7).toDouble();
    int decimals = DecimalesDuFormat(number->DisplayFormat);
    if (decimals < 0) {
        // Seven significant digits leave 6 - magnitude decimals: 12345.67 has magnitude 4 and
        // keeps 2, while 123.456 has magnitude 2 and is held to 3. Zero is handled apart because
        // its logarithm is not finite.
        const int magnitude = single == 0 ? 0 : int(std::floor(std::log10(std::abs(single))));
        decimals = std::clamp(6 - magnitude, 0, 3);
    }
    const double scale = std::pow(10.0, decimals);
    n.Valeur = std::round(single * scale) / scale;
    n.Decimales = decimals;
    return n;
}

namespace {

int ColumnOf(const QString& letters)
{
    // Letters read as a base 26 number that starts at 1: "A" is 1, "Z" is 26, "AB" is 1 * 26 + 2 =
    // 28.
    int col = 0;
    for (const QChar c : letters)
        col = col * 26 + (c.toUpper().unicode() - u'A' + 1);
    return col;
}

} // namespace

std::optional<double> SommeDeFormule(const platform::spread::SpreadSheet& sheet, const QString& formula)
{
    static const QRegularExpression sum(QStringLiteral("^=\\s*SUM\\(\\s*\\$?([A-Z]{1,3})\\$?(\\d+)\\s*:\\s*\\$?([A-Z]{1,3})\\$?(\\d+)\\s*\\)\\s*$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = sum.match(formula);
    if (!m.hasMatch())
        return std::nullopt;
    const int col = ColumnOf(m.captured(1));
    if (col != ColumnOf(m.captured(3)))
        return std::nullopt;
    int first = m.captured(2).toInt(), last = m.captured(4).toInt();
    // A range written upwards, such as D19:D5, is summed like D5:D19.
    if (first > last)
        std::swap(first, last);
    double total = 0;
    for (int r = first; r <= last && r <= sheet.maxRows(); ++r) {
        // A cell that holds a formula adds nothing, so a subtotal inside the range is not counted
        // on top of its parts.
        if (!sheet.formula(col, r).isEmpty())
            continue;
        const platform::spread::TSS_CellType t = sheet.cellType(col, r);
        if (t.Typ != platform::spread::SS_TYPE_FLOAT && t.Typ != platform::spread::SS_TYPE_INTEGER)
            continue;
        bool ok = false;
        const double v = sheet.value(col, r).toDouble(&ok);
        if (ok)
            total += v;
    }
    return total;
}

} // namespace fer
