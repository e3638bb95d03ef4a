#pragma once
// Whether a circuit's earth-fault currents are left out of its fault checks.
namespace fer {

class TProjectDocument;
struct TRecCir;

// True when the earth-fault currents ID and If max of the circuit are NOT
// computed (the callers then set them to 0 and show them blank): a TT
// upstream (normal or backup side), contents without a protective conductor that no earth network
// replaces, an armoured single-core cable on an a.c. supply, an RCD on the
// circuit, an RCD upstream outside IT or a link without protective conductor
// on the path; with a backup side, the RCD or the missing PE must hold on both sides.
bool IsIDefautCalcule(const TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
