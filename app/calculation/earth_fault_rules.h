#pragma once
// Whether a circuit's earth-fault current is left out of its fault checks.
namespace fer {

class TProjectDocument;
struct TRecCir;

// True when the circuit's and the board's earth-fault currents are not taken
// for the circuit: a TT earthing system upstream on the normal or the backup
// side (the fault current then flows through the earth electrodes).
bool IsIDefautCalcule(const TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
