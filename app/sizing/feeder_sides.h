#pragma once
// What the passes of a feeder's distribution share: the contents classes, the
// upstream impedances of each supply side at the circuit's origin, the
// thirteen upstream values of a board side, and the reconciliation of a
// board's upstream-circuit references with the circuit's supply mode.
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;
struct TRecCan;

// Contents 1 to 4 and 7 (three phases).
bool ContenuTriphase(TContenu c);
// Contents 2 and 4 to 7 (a neutral or PEN).
bool ContenuAvecNeutre(TContenu c);
// Contents 5 and 6 (phase and neutral).
bool ContenuMono(TContenu c);

// The upstream impedances (Ω) and drop (%) at the circuit's origin of one side.
struct TRefAmont {
    float R0PhPh, R1PhPh, XPh, XPhPh, R0PhNe, R1PhN, XPhN, R0PhPe, R1PhPE, XPhPE, R0PhTe, R1PhTe, XPhTe;
    float Ru0PhPh2, Xu0PhPh2, Ru1PhPh3, Xu1PhPh3, RPEAmont, DUamont;
};
TRefAmont RefAmont(const TRecCan& can, bool secours);

// The thirteen upstream values of one side of a board, in their record order.
struct TCoteTab {
    float R0PhPh, R1PhPh, XPh, XPhPh, R0PhNe, R1PhNe, XPhN, R0PhPe, R1PhPE, XPhPE, R0PhTe, R1PhTe, XPhTe;
};
TCoteTab LitCoteTab(const TRecTab& t, bool secours);
void EcritCoteTab(TRecTab& t, bool secours, const TCoteTab& v);

// Step one of a fed board's update: the board's normal and backup feeder
// references against the circuit's supply mode. A backup side naming another
// circuit than the normal one, for a circuit fed on both sides: with the
// project's downstream calculation on (FRecFer.CalAval) that circuit is
// deleted inside its own undo step (logged, C115) and the backup side takes
// the normal feeder; otherwise C116 and nothing changes. `verifDouble` off:
// the both-sides case is not looked at.
void ReconcilieAmontsTab(TProjectDocument& doc, const TRecCir& rec, TRecTab& t, bool verifDouble);

} // namespace fer
