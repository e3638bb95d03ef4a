#pragma once
// The numbers of a load-schedule sheet: a field's value as the number a
// workbook stores (rounded to the field's decimals) and the totals of the
// template's "=SUM(…)" cells.
#include <QString>
#include <optional>

namespace platform {
class TField;
}
namespace platform::spread {
class SpreadSheet;
}

namespace fer {

struct TNombreCellule {
    double Valeur = 0;
    int Decimales = 0;
};

// The decimals a display format shows ("0.0 A" 1, "0.## %" 2, "0 m" 0);
// -1 for a format without digits.
int DecimalesDuFormat(const QString& format);

// The value of a number field: its display format's decimals, else, for a
// field of single precision, its seven significant digits and at most three
// decimals; none for a field that is no number (a text, a flag, a date).
std::optional<TNombreCellule> NombreDuChamp(const platform::TField& field);

// The sum of the numbers of a column's rows that a "=SUM(D5:D19)" formula
// names (one column, text cells and empty cells left out); none for another
// formula.
std::optional<double> SommeDeFormule(const platform::spread::SpreadSheet& sheet, const QString& formula);

} // namespace fer
