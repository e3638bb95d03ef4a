#pragma once
// The calculation criteria, attributes and internal-circuit rows of the
// circuit sheet's complementary data. No widget.
#include <cstdint>

namespace fer {

class TBaseDAO;
class TCirFormModel;

enum class TCritereCalcul { Surcharges, ChuteTension, ContactsIndirects, CourtCircuit, Icu };

// A criterion box changed: the record's flag takes it (the breaking
// capacities are never checked under a DC battery supply), a charging point
// checked for indirect contacts takes its catalogue's mode-4 flag, the
// calculation choice follows the flags, and the circuit is to recalculate.
void SetCritereCalcul(TCirFormModel& model, TCritereCalcul which, bool checked);

// The common end of every calculation option changed: the circuit is to
// recalculate, and a protection with logic selectivity is selective by it.
void OptionCalculChange(TCirFormModel& model);

// "I²t max admissible (A²s)" typed (negative: 0).
void SetI2tAdm(TCirFormModel& model, double value);

// "Circuit interne": an internal circuit leaves through no terminal block.
void SetCirInterne(TCirFormModel& model, bool checked);

// Attribute 1 of the receiver: a motor's attribute 0 or 6 clears the two
// others; leaving the charging point clears its data, entering it takes the
// project's default catalogue and one receiver; the board or transformer fed
// follows it (its UPS, the transformer's kind). A board, transformer or
// miscellaneous receiver takes the receiver symbol of its attribute (`dao`:
// the symbol-line builder, the project's when not given); a sub-busbar gets
// the project's drive rules again.
void SetAttribut1(TCirFormModel& model, uint8_t value, uint8_t schemaAmont);
void SetAttribut1(TCirFormModel& model, uint8_t value, uint8_t schemaAmont, TBaseDAO* dao);

} // namespace fer
