#pragma once
// The calculation criteria, attributes and internal-circuit rows of the
// circuit sheet's complementary data. No widget.
#include <cstdint>

namespace fer {

class TCirFormModel;

enum class TCritereCalcul { Surcharges, ChuteTension, ContactsIndirects, CourtCircuit, Icu };

// A criterion box changed: the record's flag takes it (the breaking
// capacities are never checked under a DC battery supply), the calculation
// choice follows the flags, and the circuit is to recalculate.
void SetCritereCalcul(TCirFormModel& model, TCritereCalcul which, bool checked);

// "Circuit interne": an internal circuit leaves through no terminal block.
void SetCirInterne(TCirFormModel& model, bool checked);

// Attribute 1 of the receiver: a motor's attribute 0 or 6 clears the two
// others; leaving the charging point clears its data, entering it takes the
// project's default catalogue and one receiver; the board or transformer fed
// follows it (its UPS, the transformer's kind).
void SetAttribut1(TCirFormModel& model, uint8_t value, uint8_t schemaAmont);

} // namespace fer
