#pragma once
// The installation-method tables of the project's standard held in memory.
#include "calcrules/records/pose_records.h"

#include <QString>
#include <array>
#include <cstdint>

namespace fer {

struct TDtaCons2 {
    static constexpr int kMaxPose = 120, kMaxCoef = 200, kMaxListe = 480;
    std::array<TTypPos, kMaxPose> PoseCol{}; // method n at [n - 1]
    int16_t nbTypPose = 0;
    std::array<TTypCoef, kMaxCoef> CoefPose{};
    int16_t nbTypCoef = 0;
    QString ListeModePose; // a tab and the code of every method, at most 480 characters
};

} // namespace fer
