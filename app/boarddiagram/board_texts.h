#pragma once
// The texts of a board diagram: every text drawn on it (row texts, the texts
// of symbols and pictures, terminal texts) may hold field codes ("@CI 12",
// "@@CI 12" for the field's label) that stand for the values of the column's
// circuit, of the distribution, of the supplies or of the preferences; they
// are resolved here, code after code, from the diagram's record datasets.
#include "catalogues/field_numbers.h"

#include <QString>
#include <optional>

namespace platform {
class TField;
}

namespace fer {

class TBoardDiagram;
class TProjectDocument;

// The field of a symbol text is shown, by the six options of the diagram's texts.
bool DisplayTextSymboles(const TProjectDocument& doc, const QString& fieldName);

// A numeric value written as the item of its field's pick list (items counted
// from 0, or from 1 for a field whose BaseZero is false); unchanged when it is
// not a number or the list is empty.
QString FormatPickValue(const QString& value, const platform::TField& field);

// Resolves the field codes of `oldValue` for the 0-based column `column` of
// the diagram (-1 no column: values from the first row; -2 labels only; -3
// the text is left alone). `handled` tells that the text must not be drawn as
// such. `shorten`: long results are shortened (the callers without a sender).
// The codes are resolved left to right, each once: a value that holds a code
// is never read again, and a code that names no dataset stays as written.
QString ImageGetText(TBoardDiagram& model, QString& oldValue, int column, bool& handled, bool shorten = false);

// The label of the field a code names, in the program's language; none when
// the diagram has no such field.
std::optional<QString> FieldCodeLabel(TBoardDiagram& model, const TFieldCode& code);

} // namespace fer
