#pragma once
// The project window's work record: the circuit being edited and the
// distributions around it.
#include "records/rec_asi.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

namespace fer {

struct TRecFer {
    TRecCir DonEcranCir{}; // the circuit shown in the circuit sheet
    TRecCir OldCur{};      // the circuit as it was when the edit began
    TTRec Amont{};         // the distribution that feeds the current circuit
    TTRec Aval{};          // the distribution it feeds, after the edit
    TTRec OldAval{};       // ... and before
    TRecASI AvalAsi{};     // the UPS of that distribution
    bool CalAval = false;
    int32_t IErrDon = 0;
};

} // namespace fer
