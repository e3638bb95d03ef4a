#pragma once
// While a calculation run (a TBreakerDataScope) is open, the upstream walks
// its circuits made, by where each started: the circuits of one board, or of
// one busbar, walk up the same way and find the same devices. A walk is kept
// under everything of the circuit it reads (the distribution and busbar it
// starts from, the side, whether the circuit has a base protection of its
// own, its catalogue file's family, the LV/LV walk it starts with) and goes
// at a write upstream (the document's FUpstreamVersion), with another project
// or other project data the walk reads besides its records (the standard,
// the device files, the calculation options, the supplies), and at the end
// of the run (the catalogue folder, a setting, stays what it is for a run).
#include <QString>

#include <cstdint>

namespace fer {

class TProjectDocument;
class TCAmontReseau;

// Where a circuit's walk starts, as far as the walk reads the circuit.
struct TWalkStart {
    QString Dist, Jdb, FicCoord, BtbtDist;
    int Mode = 0, BtbtMode = 0;
    bool Base = false;
    bool operator==(const TWalkStart&) const = default;
};

// The walk kept for `start` on `doc` (then `result` is its answer); null
// when none was kept or outside a run.
const TCAmontReseau* KeptUpstreamWalk(TProjectDocument& doc, const TWalkStart& start, bool& result);
// Keeps `walk`, made from `start` after KeptUpstreamWalk found none for it
// on `doc` and while nothing upstream changed, with its answer.
// Answers the kept walk's number, given to its copy (0 when it is not kept).
uint64_t KeepUpstreamWalk(TProjectDocument& doc, const TWalkStart& start, const TCAmontReseau& walk, bool result);

} // namespace fer
