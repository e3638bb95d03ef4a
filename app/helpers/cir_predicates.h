#pragma once
// Predicates over a circuit record and the program-wide values declared with
// the records.
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QString>
#include <cstdint>
#include <set>

namespace fer {

// The conductors of the circuit: neutral, protective conductor, PEN.
bool CirHasNeutral(const TRecCir& cir);
bool CirHasPE(const TRecCir& cir);
bool CirIsPEN(const TRecCir& cir);
// Receiver type 5 whose first attribute is the EV charging point (10) / 9.
bool IsCirType5Attr10(const TRecCir& cir);
bool IsCirType5Attr9(const TRecCir& cir);
// A record of type code 11 whose first attribute is 1.
bool IsRec11Attr1(const TTRec& rec);

// Style base kinds (1 .. 15) that the style lists offer.
extern std::set<uint8_t> AllowedStyleKinds;
inline const std::set<uint8_t> kInitialStyleKinds = {1, 2, 3, 4, 5, 6, 10};
// The name of the current installation standard (set by the start-up configuration).
extern QString CurrentStandardName;

} // namespace fer
