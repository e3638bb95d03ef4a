#pragma once
// The installation-method tables of the project's standard held in memory, and the
// catalogue of the supply being edited.
#include "records/pose_records.h"
#include "records/source_catalogue_records.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace fer {

// The smallest section that keeps a circuit's voltage drop within its limit
// for a number of conductors in parallel, and its position in the catalogue list.
struct TChoixSec {
    double Section = 0;
    int32_t Index = 0;
};

struct TDtaCons2 {
    static constexpr int kMaxPose = 120, kMaxCoef = 200, kMaxListe = 480;
    std::array<TTypPos, kMaxPose> PoseCol{}; // method n at [n - 1]
    int16_t nbTypPose = 0;
    std::array<TTypCoef, kMaxCoef> CoefPose{};
    int16_t nbTypCoef = 0;
    QString ListeModePose; // a tab and the code of every method, at most 480 characters
    // Entry n (n conductors in parallel, 1 to MaxCondParalManu) at [n]; cleared when none fits.
    std::array<TChoixSec, 256> vChoixSec{};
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
