#pragma once
// Check values of a UPS fault-current calculation (the UPS check window and
// the version comparison read them): per path (N normal, S backup) the
// currents of the eight short-circuit kinds, then their R and X.
#include <cstdint>

namespace fer {

struct TResASIPath {
    float Ik[8]{}; // Ik3Max, Ik2Max, Ik1Max, IftMax, Ik3Min, Ik2Min, Ik1Min, IftMin
    float R[8]{};  // R3Max … RfMin in the same order
    float X[8]{};  // X3Max … XfMin
};

struct TResASI {
    TResASIPath N, S;
};

} // namespace fer
