// Impedance and current sets of the short-circuit calculation: one value per
// combination of minimum/maximum current and sub-transient/transient/steady period.
#pragma once

#include <complex>

#include "kelvra/kelvra_export.h"

namespace qv::elec {

// Declaration order is also the numbering used by operator[]: 0 to 2 are the minimum values, 3 to
// 5 the maximum ones, each in the order sub-transient, transient, steady. Index 4 is therefore
// TransientMax, and reordering the members changes what indexed code reads.
struct KELVRA_API QVSCImpedanceSetModelSTP {
    using cx = std::complex<double>;
    static constexpr int kCount = 6;

    cx SubTransientMin;
    cx TransientMin;
    cx SteadyMin;
    cx SubTransientMax;
    cx TransientMax;
    cx SteadyMax;

    cx& operator[](int i) { return (&SubTransientMin)[i]; }
    const cx& operator[](int i) const { return (&SubTransientMin)[i]; }

    // Only acc can carry the result, since a is const and nothing is returned; the previous
    // content of acc is lost unless the caller copied it.
    static void Serie(const QVSCImpedanceSetModelSTP& a, QVSCImpedanceSetModelSTP& acc);
    static void Parallel(const QVSCImpedanceSetModelSTP& a, QVSCImpedanceSetModelSTP& acc);
    static void StarToDelta(QVSCImpedanceSetModelSTP& a, QVSCImpedanceSetModelSTP& b, QVSCImpedanceSetModelSTP& c);
    static void DeltaToStar(QVSCImpedanceSetModelSTP& a, QVSCImpedanceSetModelSTP& b, QVSCImpedanceSetModelSTP& c);
    // An integer factor selects this overload, because int to double is a standard conversion
    // while int to complex needs a constructor.
    static void MultiplyByCoefficient(QVSCImpedanceSetModelSTP& set, double k);
    static void MultiplyByCoefficient(QVSCImpedanceSetModelSTP& set, const cx& k);
    static bool IsNull(const QVSCImpedanceSetModelSTP& set);
};
// Fails as soon as a member is added or removed without adapting the count; a mere change of order
// passes unnoticed.
static_assert(sizeof(QVSCImpedanceSetModelSTP) == 6 * sizeof(std::complex<double>));

// Positive, negative and zero sequence, with the zero sequence last. There is no index operator at
// this level, so one value is reached as Z1[i], with i below 6.
struct KELVRA_API QVSCSymmImpedanceSetModelSTP {
    using cx = std::complex<double>;

    QVSCImpedanceSetModelSTP Z1;
    QVSCImpedanceSetModelSTP Z2;
    QVSCImpedanceSetModelSTP Z0;

    static void Serie(const QVSCSymmImpedanceSetModelSTP& a, QVSCSymmImpedanceSetModelSTP& acc);
    static void Parallel(const QVSCSymmImpedanceSetModelSTP& a, QVSCSymmImpedanceSetModelSTP& acc);
    static void StarToDelta(QVSCSymmImpedanceSetModelSTP& a, QVSCSymmImpedanceSetModelSTP& b,
                            QVSCSymmImpedanceSetModelSTP& c);
    static void DeltaToStar(QVSCSymmImpedanceSetModelSTP& a, QVSCSymmImpedanceSetModelSTP& b,
                            QVSCSymmImpedanceSetModelSTP& c);
    static void MultiplyByCoefficient(QVSCSymmImpedanceSetModelSTP& set, double k);
    static void MultiplyByCoefficient(QVSCSymmImpedanceSetModelSTP& set, const cx& k);
    static bool IsNull(const QVSCSymmImpedanceSetModelSTP& set);
};

// Not a full grid like the impedance sets: Ik3 has maximum values only, Ik2 minimum only, and the
// steady period exists for Ik3 alone. Equal indices do not correspond: 0 is a maximum here but a
// minimum in an impedance set, where the sub-transient maximum is index 3.
struct KELVRA_API QVSCCurrentSetModelSTP {
    using cx = std::complex<double>;
    static constexpr int kCount = 9;

    cx Ik3SubTransientMax;
    cx Ik3TransientMax;
    cx Ik3SteadyMax;
    cx Ik2SubTransientMin;
    cx Ik2TransientMin;
    cx Ik1SubTransientMin;
    cx Ik1TransientMin;
    cx Ik1SubTransientMax;
    cx Ik1TransientMax;

    cx& operator[](int i) { return (&Ik3SubTransientMax)[i]; }
    const cx& operator[](int i) const { return (&Ik3SubTransientMax)[i]; }
};
static_assert(sizeof(QVSCCurrentSetModelSTP) == 9 * sizeof(std::complex<double>));

class KELVRA_API QVShortCircuitCurrentPoint {
public:
    // The part of each current that flows through branch A when it divides
    // between A and B; `currents` and `out` may be the same record.
    static void ImpedanceDivisor(const QVSCCurrentSetModelSTP& currents, const QVSCSymmImpedanceSetModelSTP& za,
                                 const QVSCSymmImpedanceSetModelSTP& zb, QVSCCurrentSetModelSTP& out);
};

} // namespace qv::elec
