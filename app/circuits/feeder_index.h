#pragma once
// The circuits of a list by the distribution they feed, gathered once for a
// work that asks, at every feeder, whether another circuit feeds the same
// distribution (the upstream gathering of the calculation run): the question
// then costs the circuits feeding that name instead of a walk of the list.
//
// While a TFeederIndexScope is open on this thread for a list, OtherFeeder
// answers for a name of plain ASCII units, as SameRef compares it; the
// circuits whose fed name has other units are looked at each time, and any
// other name is left to the caller's walk. The index follows the items
// added, removed, moved or set (the list's revision) and the fed names
// written into the entries (FedNameWritten); each circuit it names is
// checked again as the walk would check it.
#include <QString>

namespace fer {

class TAfrListItems;

class TFeederIndexScope {
public:
    explicit TFeederIndexScope(TAfrListItems& circuits);
    ~TFeederIndexScope();
    TFeederIndexScope(const TFeederIndexScope&) = delete;
    TFeederIndexScope& operator=(const TFeederIndexScope&) = delete;

private:
    TAfrListItems& FCircuits;
};

namespace feederindex {

// Whether a circuit of `circuits` other than the one named `circuit` feeds
// the distribution `fed` (its fed name and its own name compared as SameRef
// compares them): in `found`; false when no scope keeps an index of the list
// or the index cannot answer for that name: the caller walks the list.
bool OtherFeeder(TAfrListItems& circuits, const QString& fed, const QString& circuit, bool& found);
// An entry of `circuits` took another fed name: the index is gathered again.
void FedNameWritten(const TAfrListItems& circuits);

} // namespace feederindex

} // namespace fer
