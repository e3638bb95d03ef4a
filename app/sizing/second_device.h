#pragma once
// The second switching device of a circuit (the contactor or thermal relay
// that goes with a motor protection) and the warning on a reduced PEN.
#include "protection/pole_arrangements.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Records the second device of a motor protection (kinds 6, 8, 9) or of a
// circuit that already has one: present, rated at least at the current the
// protection must carry, with a pole arrangement of a switching device.
void InitAppareil2Cir(TProjectDocument& doc, TRecCir& rec);
// The first code 7 to 10 (a device without trip unit) of the list, else its
// first code.
std::uint8_t PolesAppareil2Liste(const TPoleList& list);
// Sets the project's reduced-PEN flag of a 3P+PEN cable or busbar trunking
// and warns when the PEN is reduced: `clauseText` names the clauses of the
// standard in force, otherwise the warning asks for an overcurrent detection
// on the PEN. `rec` may be the image of a source link laid out as a circuit.
void VerifPENReduit(TProjectDocument& doc, TRecCir& rec, bool clauseText);

} // namespace fer
