#pragma once
// Which protection controls of the circuit sheet are shown and which may be
// edited, from the protection kind, the residual-current kind, the way the
// protection was chosen and the ranges of the device in its catalogue; the
// flags of the circuit that the controls no longer allow are corrected.
#include "records/don_disj_cir.h"
#include "records/rec_cir.h"

namespace fer {

class TProjectDocument;

struct TControlState {
    bool shown = true;
    bool enabled = true;
};

// The protection controls of the circuit sheet, by their role.
struct TProtectionControls {
    TControlState ProtCalibre, INSUR, INCC, Tempo;
    TControlState IInstant, lbIInstant, IInstantOnOff;
    TControlState I2TOnOff, lbI2TOnOff;
    TControlState TLongRetard, lbTLongRetard;
    TControlState IrDiff, TempoDiff, lbTempoDiff;
    TControlState RetardCCRequis, RetardDDRRequis;
    TControlState RegleParConsole, RefProt, Verrou, InspRelaisTh;
};

// Refreshes `c` for the circuit `rec` (and writes its I2TOnOff,
// IInstantOnOff, DDRSepare, IsDDRRetarde and IsCCRetarde). `typeFichier` is
// the kind of the device's manufacturer file (1 the current format).
// `device` is the breaker's catalogue data; none: it is read from the
// circuit's manufacturer file and reference (a breaker not found counts as
// not forced).
void AfficheRetardCC(TProjectDocument& doc, TRecCir& rec, int typeFichier, TProtectionControls& c,
                     const TDonDisjCir* device = nullptr);

} // namespace fer
