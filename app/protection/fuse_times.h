#pragma once
// Melting times of the project's current fuse, the residual-current delay
// that acts for a circuit, and the current at which a protection clears in a
// given time.
#include "records/device_records.h"

#include <cstdint>
#include <functional>

namespace fer {

// The time (s) read on a fuse's curve for its rating at a current (A); 0 or
// less when the curve gives none.
using TFuseCurveTime = std::function<double(double rating, double current)>;

// The gG record's time comes from its curve: its curve name is "Crbe"
// (trimmed, letter case ignored) or its first two exponents are 0.
bool IsCourbeFusibleGG(const TTypgG& fuse);

// Melting time (s) of gG fuse `index` (1-based) of the loaded records at a
// current (A): 10000 below its conventional fusing current I2, else its
// curve's time when it has one, else its own time law; 0 without records.
double TempsFusiongG(const TTypgG* fuses, int count, int index, double current, const TFuseCurveTime& curve);

// Melting time (s) of an aM fuse of rating In at a current (A): its curve's
// time when it has one, else the standard's law (CENELEC or not); 0 without
// records.
double TempsFusionaM(bool loaded, bool curveFirst, double in, double current, bool cenelec,
                     const TFuseCurveTime& curve);

// The residual-current delay upstream of one side.
struct TUpstreamRcd {
    std::uint8_t ProtUCA = 0; // residual-current code of the upstream protection
    std::uint8_t Schema = 0;  // earthing system of that side
    std::int16_t TpDiffA = 0; // its delay, ms
};
// The delay (ms) of the residual-current device that acts for a circuit of
// residual-current code protUC: 0 for 6 and 7, its own for 2 to 5, for 1 the
// larger upstream delay outside IT (the backup side when given).
std::int16_t GetTempoDiffAmont(std::uint8_t protUC, std::int16_t ownDelay, const TUpstreamRcd& normal,
                               const TUpstreamRcd* backup);

// The current (kA) at which the device clears in `tForIcw` s (clamped to
// (0, 10000], 0 or less read as 1), searched downwards from `iccMax` (kA)
// and not below the device's threshold (kA); `timeAt` gives the operating
// time (s) at a current in kA.
double CourantPourTempsIcw(double tForIcw, double iccMax, double threshold,
                           const std::function<double(double currentKA)>& timeAt);

} // namespace fer
