// Results of one short-circuit point.
#pragma once

#include <complex>
#include <cstdint>

#include "kelvra/qve_sc_impedance_sets.h"

namespace qv::elec {

// A fresh record is all zeros, and its result of 0 equals QVE_S_UNCHANGED, so Succeeded accepts it
// before anything is calculated.
struct QVSCPointResult {
    using cx = std::complex<double>;
    QVSCSymmImpedanceSetModelSTP impedances{};
    QVSCCurrentSetModelSTP currents{};
    cx furtherCurrents[4]{};
    cx IkE2E[6]{};
    cx ip{};
    double kappa = 0.0;
    int32_t result = 0;
};

} // namespace qv::elec
