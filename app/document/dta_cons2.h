#pragma once
// The installation-method tables of the project's standard held in memory, and the
// catalogue of the supply being edited.
#include "records/pose_records.h"
#include "records/source_catalogue_records.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace fer {

// One solution of the link sizing for a number of conductors in parallel:
// the section, its position in the family's current section list and the
// symmetry factor it was sized with.
struct TypFntrSec {
    double Sec = 0;
    int32_t nCb = 0;
    double Fs = 0;
};

// Rows of the solution table, by criterion.
enum TLigneChoixSec : int {
    lcsCourant = 1,      // current criterion, section chosen
    lcsChuteTension = 2, // voltage drop
    lcsPersonnes = 3,    // protection of persons
    lcsCourtCircuit = 4, // short circuit
    lcsCourantTheo = 5,  // current criterion, theoretical section before rounding
    lcsNeutre = 6,       // neutral by current, chosen
    lcsNeutreTheo = 7,   // neutral by current, theoretical
};

// The solution table: row r (1 to 7) at [r - 1], n conductors in parallel at
// [n]. A column per count the sizing's limit can hold (a byte), so no count
// overruns it.
struct TChoixSecTable {
    static constexpr int kLignes = 7, kColonnes = 256;
    std::array<std::array<TypFntrSec, kColonnes>, kLignes> Rows{};
    TypFntrSec& operator()(int ligne, int n)
    {
        FUsed = std::max(FUsed, std::min(n + 1, int(kColonnes)));
        return Rows[std::size_t(ligne - 1)][std::size_t(n)];
    }
    const TypFntrSec& operator()(int ligne, int n) const { return Rows[std::size_t(ligne - 1)][std::size_t(n)]; }
    // Every cell back to zero (only the columns written since the last clear can hold anything).
    void Clear()
    {
        for (auto& row : Rows)
            std::fill(row.begin(), row.begin() + FUsed, TypFntrSec{});
        FUsed = 0;
    }

private:
    int FUsed = 0; // columns [0, FUsed) may have been written
};

struct TDtaCons2 {
    static constexpr int kMaxPose = 120, kMaxCoef = 200, kMaxListe = 480;
    std::array<TTypPos, kMaxPose> PoseCol{}; // method n at [n - 1]
    int16_t nbTypPose = 0;
    std::array<TTypCoef, kMaxCoef> CoefPose{};
    int16_t nbTypCoef = 0;
    QString ListeModePose; // a tab and the code of every method, at most 480 characters
    // A number given anew (never twice) each time the tables are loaded; 0
    // for tables never loaded. The rows a lookup keeps hold for one number.
    std::uint64_t Generation = 0;
    // The solutions of the link sizing by criterion and number of conductors in parallel.
    TChoixSecTable vChoixSec;
    // The catalogue file of the supply being edited or calculated (DonAppGen):
    // its transformers or its generator sets, entry n at [n - 1].
    static constexpr int kMaxTypTr = 1000, kMaxTypGe = 1000;
    std::vector<TTypTR> TabTR;
    int16_t NbTypTr = 0;
    std::vector<TTypGE> TabGE;
    int16_t NbTypGE = 0;
    // The section (mm²) of the single PE that goes with n conductors per
    // phase, at [n] for n = 1 to 20; 0 where the cable constants give none.
    std::array<float, 21> SectionPEUnique{};
};

} // namespace fer
