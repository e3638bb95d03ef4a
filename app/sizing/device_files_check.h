#pragma once
// Makes sure that the manufacturer file a circuit names for its protection is
// the one loaded for its device kind before the protection is chosen (the
// loading itself is the protection folder's), and the busbar-trunking file of
// a trunking feeder before its trunking is chosen.
#include "protection/device_file_slots.h"

namespace fer {

class TProjectDocument;
struct TRecCir;

// Makes the busbar-trunking file of the fed trunking (FRecFer.Aval) the
// loaded one, then chooses its trunking type: the item's index, 0 with `done`
// false when none fits. A trunking of length 0 gives error 77 and clears the
// trunking impedances.
int PrepareChoixCana(TProjectDocument& doc, TRecCir& rec, bool& done);

} // namespace fer
