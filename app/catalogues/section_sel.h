#pragma once
// A catalogue cable chosen for a circuit's phase, neutral or PE conductors,
// with the sections it was chosen for.
#include "records/cable_db.h"
#include "document/rec_can.h"

namespace fer {

struct TSectionSel {
    TCableDB CableDB{}; // ID -1: no cable
    double Sph = 0, Sne = 0, Spe = 0;
    TypPol PolCab = MULTIPOL;

    TSectionSel() { CableDB.ID = -1; }
    bool HasCable() const { return CableDB.ID > 0; }
};

} // namespace fer
