#pragma once
// The colours of the board diagram's columns: a column is drawn in the
// colour of its circuit's calculation state, or of its distribution's.
#include <cstdint>

namespace fer {

class TProjectDocument;

// The colour of a column of state `state` in supply mode `mode` (circuit
// number noCir, 0 for an incoming column).
uint32_t ColumnColour(TProjectDocument& doc, uint8_t state, uint8_t mode, int noCir);

} // namespace fer
