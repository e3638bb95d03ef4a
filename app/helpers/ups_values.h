#pragma once
// Whether a UPS data block is complete enough to calculate with.
#include "records/rec_asi.h"

namespace fer {

// Power, unit counts, the maximum fault-current multiples its output contents
// need and their durations are all given.
bool CheckRecValues(const TDataAsi& asi);

} // namespace fer
