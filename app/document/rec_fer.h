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
    // The calculation of the circuit under way: its supply mode as corrected,
    // the upstream memo (switches found in the device base, Ib above the
    // upstream thermal setting) of each side, the board its feeder feeds, a
    // protection choice still to be made, and the project's totals of cable
    // pulling and connection hours.
    uint8_t MemMode = 0;
    int32_t GNoInBaseInterN = -1, GNoInBaseInterS = -1;
    bool IsIbSupIrthAmontN = false, IsIbSupIrthAmontS = false;
    int32_t NumTabSel = 0;
    bool ChoixAfaire = false;
    double HTirage = 0, HRacct = 0;
    // The busbar the selected circuit hangs on.
    QString JdBSelectionne;
    // A direct connection of the backup supply asked by a form, made once its
    // board is stored: the backup-only board and the normal board that takes it.
    int32_t NumTabS = 0, NumTabN = 0;
    bool bRaccordTabNenNS = false;
};

} // namespace fer
