#pragma once
// The settings a trip unit offers for one of its step tables, in the setting's
// own unit, so that an editor can list them.
#include <vector>

namespace fer {

class TCrans;

// The achievable settings of table `code` (TCodeCran) for the reference
// value `reference` (the rating for the long-time and instantaneous
// currents, the long-time current or the rating for the short-time current),
// lowest first, each fitted to the steps as a typed value would be. Empty
// when the trip unit has no such table, the table is a linear step (any value
// of its range is typed) or a table of multiples has no reference.
std::vector<double> ValeursDesCrans(TCrans& crans, int code, double reference);

} // namespace fer
