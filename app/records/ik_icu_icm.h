#pragma once
// The upstream short-circuit values of one supply side of the circuit or board
// being calculated, against which its protection is checked (currents in kA).
#include <cstddef>
#include <cstdint>

namespace fer {

#pragma pack(push, 1)

// TIkIcuIcm (33 bytes).
struct [[gnu::packed]] TIkIcuIcm {
    float IkMax;         // 0 largest prospective current
    float IfMax;         // 4 largest earth-fault current
    float IpMax;         // 8 largest peak
    float IpLim;         // 12 peak let through by the upstream protection
    float IkLim;         // 16 current limited by the upstream protection
    float IkIT;          // 20 double-fault current of an IT system
    float IkLimCoord;    // 24 current limited by the coordination device
    std::uint8_t QuelIkMax; // 28 1 single-phase, 2 two-phase, 3 three-phase gave IkMax
    float Ik23Max;       // 29 larger of the three-phase and two-phase maxima
};

#pragma pack(pop)

static_assert(sizeof(TIkIcuIcm) == 33);
static_assert(offsetof(TIkIcuIcm, QuelIkMax) == 28);
static_assert(offsetof(TIkIcuIcm, Ik23Max) == 29);

} // namespace fer
