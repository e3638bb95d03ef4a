#pragma once
// Whether a circuit's earth-fault current is left out of its fault checks.
namespace fer {

class TProjectDocument;
struct TRecCir;

// True when the circuit's and the board's earth-fault currents are not taken
// for the circuit: a TT earthing system upstream on the normal or the backup
// side (the fault current then flows through the earth electrodes).
bool IsIDefautCalcule(const TProjectDocument& doc, const TRecCir& rec);

// How the circuit is protected against earth faults: 1 when its overcurrent
// device need not clear them, 3 or 4 when it must. The rule belongs to the
// protective-conductor verification, which installs it; while none is
// installed an error goes to the log and the answer is 4 (must be cleared).
using TTypeProtDefautRule = int (*)(TProjectDocument& doc, const TRecCir& rec);
void SetTypeProtDefaut(TTypeProtDefautRule rule);
int TypeProtDefaut(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
