#pragma once
// The calculation state of a distribution as the editing and the calculation
// read it.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// The state of the board, else busbar trunking, of reference `repDist` (the
// current distribution when empty) in supply mode `modeCir`: 0 calculated,
// 2 to recalculate, 4, 8, 16 in error; 0 for an unknown reference.
uint8_t GetEtatDistribution(TProjectDocument& doc, uint8_t modeCir, const QString& repDist);

} // namespace fer
