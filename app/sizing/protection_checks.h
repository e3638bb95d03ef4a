#pragma once
// The checks of the protective device of a circuit while it is calculated:
// the current its limitation lets through, and the three-phase current a
// two-phase circuit takes in IT.
#include "records/curve_record.h"
#include "records/shared_enums.h"

namespace fer {

class TProjectDocument;

// The current let through by a device of kind `kind` with limitation curve
// `curve` for the prospective current `ik` (in the unit of `ik`): limited
// when `forceLimitation`, or when the options ask for it (breakers, fuses);
// a breaker without curve (number 0) limits nothing.
double CorrigeCourantRecepteur(const TProjectDocument& doc, int kind, const TDataCourbe& curve, bool forceLimitation,
                               double bound, float ik);

// A two-phase circuit in IT takes the upstream three-phase maximum current
// (side 1 normal, 2 the larger of both, 3 backup); any other circuit `current`.
float GetIccTriAmontIT(const TProjectDocument& doc, int side, TContenu contenu, float current);

} // namespace fer
