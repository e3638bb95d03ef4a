// Short-circuit currents of IEC 60909-0 from the sequence impedances of a point.
#include <cmath>

#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_standard_scc.h"

namespace qv::elec {

namespace {

using cx = std::complex<double>;
// Turns the sequence impedances of a point into its fault currents. Each current is a voltage,
// scaled by a voltage factor, over the impedance sum of its fault type. ComputeAll works in stages
// and stops at the first sequence set that is null, so a point without Z0 still gets its
// three-phase and two-phase currents.
constexpr double kSqrt2 = 1.4142135623730951;

// A division that fails gives a zero current instead of an infinite or undefined one.
cx Divide(const cx& n, const cx& d)
{
    cx q(0.0, 0.0);
    if (Failed(detail::CheckedComplexDivision(n, d, q)))
        return cx(0.0, 0.0);
    return q;
}

} // namespace

QVSCCurrentCalculator::~QVSCCurrentCalculator() = default;

// With c 1.1, u 400 and z 0.01 this is 440 / 0.01732, about 25403.
cx QVSCCurrentCalculator::ComputeIk3(double c, const cx& u, const cx& z) const { return Divide(c * u, kSqrt3 * z); }

cx QVSCCurrentCalculator::ComputeIk2(double c, const cx& u, const cx& z1, const cx& z2) const
{
    return Divide(c * u, z1 + z2);
}

// The first impedance counts twice. ComputeAll passes Z0 there and Z1 second, so swapping the
// arguments changes the result.
cx QVSCCurrentCalculator::ComputeIkE2E(double c, const cx& u, const cx& za, const cx& zb) const
{
    return Divide(kSqrt3 * c * u, 2.0 * za + zb);
}

cx QVSCCurrentCalculator::ComputeIk1(double c, const cx& u, const cx& za, const cx& zb, const cx& zc) const
{
    return Divide(kSqrt3 * c * u, za + zb + zc);
}

// An R/X of 0.1 gives 1.02 + 0.98 * exp(-0.3), about 1.746. For positive ratios the factor stays
// between 1.02 and 2.
double QVSCCurrentCalculator::ComputeKappa(const cx& z) const
{
    const double rx = z.imag() == 0.0 ? 0.0 : z.real() / z.imag();
    return 1.02 + 0.98 * std::exp(-3.0 * rx);
}

cx QVSCCurrentCalculator::ComputeIp(double kappa, const cx& i) const { return kappa * kSqrt2 * i; }

void QVSCCurrentCalculator::ComputeAll(const cx& u, QVSCPointResult& p) const
{
    const double un = std::hypot(u.real(), u.imag());
    const QVVoltageFactorsMgr* factors = m_standard->GetVoltageFactorsMgr();
    const double cmin = factors->Cmin(un);
    const double cmax = factors->Cmax(un);
    const auto& z1 = p.impedances.Z1;
    const auto& z2 = p.impedances.Z2;
    const auto& z0 = p.impedances.Z0;
    // Leaving early keeps whatever currents the record held before; nothing is reset here.
    if (QVSCImpedanceSetModelSTP::IsNull(z1))
        return;
    p.currents.Ik3SubTransientMax = ComputeIk3(cmax, u, z1.SubTransientMax);
    p.currents.Ik3TransientMax = ComputeIk3(cmax, u, z1.TransientMax);
    p.currents.Ik3SteadyMax = ComputeIk3(cmax, u, z1.SteadyMax);
    // The peak current follows the initial current: kappa of the sub-transient
    // impedance, so that a motor on the faulted busbar raises ip.
    p.kappa = ComputeKappa(z1.SubTransientMax);
    p.ip = ComputeIp(p.kappa, p.currents.Ik3SubTransientMax);
    if (QVSCImpedanceSetModelSTP::IsNull(z2))
        return;
    p.currents.Ik2SubTransientMin = ComputeIk2(cmin, u, z1.SubTransientMin, z2.SubTransientMin);
    p.currents.Ik2TransientMin = ComputeIk2(cmin, u, z1.TransientMin, z2.TransientMin);
    if (QVSCImpedanceSetModelSTP::IsNull(z0))
        return;
    // Members 0 to 2 take the minimum factor and 3 to 5 the maximum one, so the two loops depend
    // on the index order of the impedance set.
    for (int m = 0; m < 3; ++m)
        p.IkE2E[m] = ComputeIkE2E(cmin, u, z0[m], z1[m]);
    for (int m = 3; m < 6; ++m)
        p.IkE2E[m] = ComputeIkE2E(cmax, u, z0[m], z1[m]);
    p.currents.Ik1SubTransientMin = ComputeIk1(cmin, u, z0.SubTransientMin, z1.SubTransientMin, z2.SubTransientMin);
    p.currents.Ik1TransientMin = ComputeIk1(cmin, u, z0.TransientMin, z1.TransientMin, z2.TransientMin);
    p.currents.Ik1SubTransientMax = ComputeIk1(cmax, u, z0.SubTransientMax, z1.SubTransientMax, z2.SubTransientMax);
    p.currents.Ik1TransientMax = ComputeIk1(cmax, u, z0.TransientMax, z1.TransientMax, z2.TransientMax);
}

} // namespace qv::elec
