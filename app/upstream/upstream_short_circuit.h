#pragma once
// The short-circuit, earth-fault and peak currents stored in the record of a
// circuit's upstream distribution (FRecFer.Amont), turned into what the
// circuit needs at its origin.
#include "records/rec_cir.h"
#include "records/tt_rec.h"

namespace fer {

class TProjectDocument;

// The values read of the upstream record, per side, in A.
struct TIkAmont {
    float I1 = 0, I2 = 0, I3 = 0, If = 0;
    float IpMono = 0, IpPE = 0, Ip2 = 0, Ip3 = 0;
};
// A board's, or a trunking's (far end for distribution kinds 1 and 3, else
// head) values of a side; a trunking's backup earth fault is its own backup
// earth-fault current.
TIkAmont LitIkAmont(const TTRec& rec, bool backup);

struct TDonProtAmont {
    float Ik1 = 0;  // single-phase maximum (A); the caller's value when the circuit has no neutral
    int Phase = 0;  // phase code of the upstream distribution
    float Ik3 = 0;  // kA
    float IkMax = 0;
};
// Also writes the circuit's IpAmont, ICCMaxAm, ICCCrLimite and FRecCan.IfMaxAmont.
TDonProtAmont GetDonProtAmont(TProjectDocument& doc, TRecCir& rec, float ik1);
void InitDonAmontCirImpl(TProjectDocument& doc, TRecCir& rec);
// One value (A): kind 1 three-phase or two-phase maximum, 2 single-phase, 3 earth fault.
float GetZAmontTab(TProjectDocument& doc, const TRecCir& rec, int kind);

} // namespace fer
