#pragma once
// Whether a cell of an imported file may be assigned to its field: a number
// field takes only a readable, finite number its storage can hold (an empty
// cell, "inf", "NaN", "abc" or NUL bytes are not numbers); a coded field takes
// only a code of its list; a Boolean only 0, 1 or its texts; a text only
// what its field holds whole (never cut); a circuit's
// receiver kind stays on the side of the circuit lists it is on (a circuit
// does not become an associated circuit, nor the reverse). A refused cell
// leaves the record's value as it was and is named in the import's report.
#include "exchange/export_field_text.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace fer {

// What the field's storage and list allow.
struct TImportFieldLimits {
    // The smallest and largest value the field stores (integers; for floats
    // the largest magnitude), none when it holds any.
    std::optional<double> Min, Max;
    // The number of codes of the field's list (0: the field has none).
    int ListCount = 0;
    // The most characters a text field holds (0: no limit known).
    int MaxLength = 0;
};

// The reason `cell` is refused for the field; empty when it may be assigned.
// `converted` is the text the cell becomes (GetExportFieldText), `current`
// the field's text before the row (empty for a record the row creates).
QString ImportValueRefusal(const TExchField& field, const TImportFieldLimits& limits, const TExchOptions& options,
                           const QString& cell, const QString& converted, const QString& current);

// The consumption text a circuit's cell becomes when its number passes the
// largest the calculation takes: brought back to that largest with its unit,
// as the circuit sheets do ("1e40kW" gives "999999kW"); none for any other
// text (a consumption the calculation cannot read is its to report).
std::optional<QString> ImportConsumptionLimited(const QString& text);

// "Ligne 3 : la valeur 'inf' du champ Longueur n'est pas lisible, la valeur de l'affaire est conservée"
QString ImportRefusalLine(int line, const QString& cell, const QString& fieldName, const QString& reason);

} // namespace fer
