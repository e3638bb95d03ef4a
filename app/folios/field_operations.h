#pragma once
// The arithmetic suffix of a field code ("@CI 103*1000"): the field's text
// with the operation evaluated from the stored value and written again with
// the field's display format.
#include <QString>
#include <optional>

namespace platform {
class TField;
}

namespace fer {

// Numbers, + - * /, unary minus and brackets; none when the text is not such an expression.
std::optional<double> EvaluateExpression(const QString& text);
// The value of `value` (the field's text, a blank and the operation, with an
// optional "|" suffix) computed; `value` itself when it cannot be.
QString ParseValueForOperation(const platform::TField& field, const QString& value);

// A field of a number type (integers, bytes, reals, currency): its values take
// operations and are aligned right in tables.
bool IsNumericField(const platform::TField& field);

} // namespace fer
