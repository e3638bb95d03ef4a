#pragma once
// The sentences that refuse a typed value, one wording for the circuit grid
// and the circuit sheet: the field named, with the values it takes.
#include <QString>

namespace fer {

// "<field> : valeur refusée, de <lo> à <hi>" (without the range when the
// field has none).
QString RefusedValueText(const QString& field, double lo, double hi);

// The refusal of a consumption that is no number followed by its unit.
QString RefusedConsumptionText(const QString& typed);

} // namespace fer
