#pragma once
// How the earth faults of a circuit are to be cleared, which the fault-current,
// protective-conductor and thermal-stress checks share.
#include "records/rec_cir.h"

namespace fer {

class TProjectDocument;

// 1: the earth faults need not be cleared by the overcurrent device (no PE
// and no earth network, armoured single-core cable, an RCD, or TT without RCD
// delay); 3: they must be, and the short-circuit check is off or the earth
// network is a measured one; 4: they must be, and neither holds. Works on
// `doc`, the caller's project window.
int TypeProtDefaut(const TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
