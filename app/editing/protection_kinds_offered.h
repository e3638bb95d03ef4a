#pragma once
// The protection kinds a circuit's list of kinds hides (the quick-entry
// sheet's protection column; the circuit sheet's kind field): the kinds no
// installed catalogue file serves, those a receiver may not take, those a
// DC supply has no device for, and the kinds a circuit feeding a board or a
// busbar may not take inside the utility's domain of a monitored-power
// connection (NF C 14-100).
#include "editing/c14100_exclusions.h"

namespace fer {

class TProjectDocument;
struct TRecCir;

// The kinds (0 to 20) the list of circuit `rec` does not offer.
TProtMask ProtectionKindsHidden(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
