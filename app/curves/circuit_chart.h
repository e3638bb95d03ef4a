#pragma once
// The time-current curves of a circuit's protection and of its upstream
// protection laid on a chart without canvas, for the selectivity between them.
#include <cstdint>

namespace fer {

class TProjectDocument;
class TOrvoChart;
struct TRecCir;

// Fills `chart` (cleared first) with the upstream device's curves (roles 0 to
// 3, from the upstream data) and the circuit's device curves (roles 4 to 7,
// the curves of the calculation record), builds it and merges a device with
// its separate thermal relay (kinds 6, 8 and 9); true when both the upstream
// minimum and the circuit's maximum curve are on the chart. A device with no
// curve read leaves its roles empty: the limits then answer "not determined".
// `limitesSeules` draws only the roles the selectivity limits and the times
// of the two devices read (0 and 3 upstream, 5 and 6 of the circuit): those
// answers are the same as on the whole chart, which costs twice the work.
bool DrawCourbesCir(TOrvoChart& chart, TProjectDocument& doc, const TRecCir& rec, bool limitesSeules = false);

} // namespace fer
