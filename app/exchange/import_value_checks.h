#pragma once
// Whether the text of a cell of an imported file reads as the value of its
// field, by the kind of value the field holds: the one rule of every import
// by model, whatever the file and the field.
//
// - A text takes what its field holds whole (never cut), counted as the
//   record will hold it once the project is opened again (a reference in
//   upper case: "ß" counts two); an empty cell empties it. A text of a list
//   the program holds (a circuit's installation method: its standard's
//   codes) takes only one of the list, as the list spells it.
// - A power with its unit (a circuit's consumption) takes a number above 0
//   followed by nothing or one of the units A, W, kW, VA, kVA, kVAR, as the
//   calculation reads it (or a form the circuit sheets take as it is); one
//   beyond the largest the calculation takes is brought back to it, as the
//   circuit sheets do ("1e40kW" gives "999999kW").
// - A number takes only a readable, finite number its storage holds ("inf",
//   "NaN", "abc", "1,234,5", "1e400" are no numbers).
// - A code of a list takes only a code of its list, or with the lists as
//   texts a line of it.
// - A Boolean takes 0, 1 and its false and true texts, or with the lists as
//   texts a line of its list; a workbook's Boolean is read by a Boolean only.
// - An empty cell is no number, code, power or Boolean.
//
// A cell that does not read as its field's value leaves the record's value
// as it was and is named in the import's report, unless it is what the
// export writes for the record (its printed form included): the record's own
// value, taken as it is. A circuit's receiver kind stays on the side of the
// circuit lists it is on (a circuit does not become an associated circuit,
// nor the reverse).
#include "exchange/export_field_text.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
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
    // The values a text field takes (its letter case aside, spelt as the
    // list spells them); none when it takes any text.
    std::optional<QStringList> Values;
    // The opening holds the field in upper case (records/held_references.h):
    // a text is held against its field's length as the opening will hold it.
    bool HeldUpperCase = false;
};

// The kinds of value a field holds, each read by its own rule.
enum class TImportValueKind { Text, Power, Number, Code, Boolean };
TImportValueKind ImportValueKindOf(const TExchField& field, const TImportFieldLimits& limits,
                                   const TExchFieldTexts& texts, const TExchOptions& options);

// The record the cell is read for.
struct TImportCellContext {
    // The row makes the record (it has no value of its own yet).
    bool IsNew = false;
    // The cell is a workbook's Boolean (its text "0" or "1").
    bool WorkbookBoolean = false;
    // What the export writes for the record's field (asked only when the
    // cell does not read); none: not known.
    std::function<QString()> Exported;
};

// How a cell reads as its field's value.
struct TImportCellValue {
    // Why the cell does not read as the field's value; empty when it does.
    QString Refusal;
    // The text the field takes (when the cell reads).
    QString Value;
    // The cell gives the record's own value in a form the rules do not read
    // (as the export wrote it): nothing is taken, nothing said.
    bool Own = false;
    // A consumption brought back to the largest the calculation takes.
    bool Limited = false;
    bool Reads() const { return Refusal.isEmpty() && !Own; }
};

// Reads `cell` as the value of `field`, whose current texts (its text the
// field's own before the row) and lists are `texts`.
TImportCellValue ReadImportCell(const TExchField& field, const TImportFieldLimits& limits, const TExchOptions& options,
                                const TExchFieldTexts& texts, const QString& cell,
                                const TImportCellContext& context = {});

// "Ligne 3 : la valeur 'inf' du champ Longueur n'est pas lisible, la valeur de l'affaire est conservée"
QString ImportRefusalLine(int line, const QString& cell, const QString& fieldName, const QString& reason);
// "Ligne 3 : la valeur '1e40kW' du champ Consommation est ramenée à 999999kW, la plus grande admise"
QString ImportLimitedLine(int line, const QString& cell, const QString& fieldName, const QString& taken);
// "Ligne 3 : la valeur '1500' du champ PuisCir n'est pas gardée : l'affaire la tient pour '35.99', qu'elle calcule"
QString ImportNotKeptLine(int line, const QString& cell, const QString& fieldName, const QString& held);

} // namespace fer
