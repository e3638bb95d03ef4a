#pragma once
// What a changed cell of the quick-entry sheet carries into the rest of its
// circuit before the circuit is written: a new protection kind resets the
// device choice, a new conductor content the forced protection, a new supply
// mode the phase balancing, and so on.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Brings `rec` (the row as typed, in the stored form) in line with what
// changed against `old` (the stored circuit).
void ApplyEntryChanges(TProjectDocument& doc, TRecCir& rec, const TRecCir& old);

// A busbar feeder on a busbar trunking whose distance from the origin
// changed gives that distance to the circuits under its busbar (and theirs).
void PropagateBusbarDistance(TProjectDocument& doc, const TRecCir& rec, const TRecCir& old);

// The device chosen for the circuit is forgotten (not forced, no reference,
// families nor ratings, automatic choice): the next calculation chooses again.
void ClearDeviceChoice(TRecCir& rec);

// A circuit that may carry an arc-fault detection device takes one when the
// project's standard requires it for its content; others carry none.
void ApplyArcFaultDefault(const TProjectDocument& doc, TRecCir& rec);

// A busbar feeder shows its simultaneity in the diversity column and the
// reverse: the two are exchanged between the record and the row (both ways).
void ExchangeBusbarCoefficients(TRecCir& rec);

} // namespace fer
