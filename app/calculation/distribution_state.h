#pragma once
// The calculation state of a distribution as the editing and the calculation
// read it: its own state, else that of its upstream side.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// The state of the board, else busbar trunking, of reference `repDist` (the
// current distribution when empty) in supply mode `modeCir`: its index
// item's state when not 0; else the state of its upstream side: the feeding
// circuit's state, or for the supply's own reference 2 when the supply is to
// recalculate and 0 otherwise. A busbar trunking and a board on the normal
// supply look at their normal feeder, a board on the backup supply at its
// backup feeder; a board on both takes mode 1 or 3 as asked, the tree's mode
// for 255, and for 0 the worse of both sides. 0 calculated, 2 to recalculate,
// 4, 8 non-compliant, 16 in error or not found.
uint8_t GetEtatDistribution(TProjectDocument& doc, uint8_t modeCir, const QString& repDist);

} // namespace fer
