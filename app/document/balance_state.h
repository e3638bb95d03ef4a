#pragma once
// What the phase balancing and the power balance of a project keep between
// their steps: current vectors, the adjustment options of the distributions,
// and the phase groups of a distribution of a balancing run.
#include "records/packed_types.h"
#include "records/text_fields.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

// A current as a vector: its magnitude and its active and reactive parts (A,
// reactive positive when inductive).
struct TCumul {
    float Iabs = 0;
    float ICosPhi = 0;
    float ISinPhi = 0;
};

// One current vector per phase; index 0 is phase 1.
struct TCumulLig {
    TCumul Ph[3];
    TCumul& operator[](int k) { return Ph[k]; }
    const TCumul& operator[](int k) const { return Ph[k]; }
};

#pragma pack(push, 1)
// The adjustment options of one distribution of the power balance.
struct [[gnu::packed]] TOptAdjust {
    std::uint8_t ModeAlime;  // supply mode of the distribution (1, 2, 3)
    Bool8 Adjusted;
    WideText<26> RepDist;
    float Disponibilite;     // availability wanted, %
    std::uint8_t ModeCalc;   // 0 mean of the phases, 1 most loaded phase
    Bool8 WithSJB;           // sub-busbars included
    Bool8 EtaitA0;           // its feeding current or supply was zero
};
#pragma pack(pop)
static_assert(sizeof(TOptAdjust) == 61);

class TProjectDocument;
class TEquilPhase;

// The working state of the phase balancing and the power balance of one
// project, kept between their steps while the project is open.
struct TBalanceState {
    bool IsFromBP = false;        // the balancing was started from the power balance
    bool IsBilanFait = false;     // the power balance is up to date with the circuits' currents
    QString DistribEquilName;     // the distribution balanced in its window
    float CosPhiCurDist = 0;      // its power factor, computed by the confirmed run
    TCumulLig CumulICurDist;      // its phase totals as its window left them
    TCumulLig CumulITab;          // line currents of the board being balanced
    QString MemRepFixe;           // the phases of the fixed loads after the last rotation
    // The network the power balance shows: 0 normal, 1 backup.
    uint8_t ModeAlimActifPourBP = 0;
    // The adjustment options of the power balance's distributions, in its order.
    std::vector<TOptAdjust> TabOptAdjust;
    // The window object of this project's balancing that runs, none outside
    // a run (set and cleared by its scope, app/studies/equil_phase.h).
    TEquilPhase* EquilWindow = nullptr;
};

// The state of a project, made at its first use and freed with the project.
TBalanceState& BalanceState(const TProjectDocument& doc);

} // namespace fer
