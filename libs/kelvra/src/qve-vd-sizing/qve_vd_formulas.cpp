// The voltage-drop formulas of the sizing object: drops, counts, sections and
// lengths, approximate and exact.
#include <cmath>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_vd_sizing.h"

namespace qv::elec {

namespace {

// The result is never negative, so a leading and a lagging current of the same power factor are
// not told apart. A cosine of 0.8 gives 0.6; one outside −1 to 1 gives NaN.
double SinOf(double cosPhi) { return std::sin(std::acos(cosPhi)); }

// ceil(v) as a 16-bit count; false when it does not fit. A negative v (a
// negative admitted drop) has no count, even when it rounds up to zero.
bool CeilCount(double v, uint16_t& n)
{
    const double c = std::ceil(v);
    // Written as a negated condition so that NaN, for which every comparison is false, is refused
    // too. The range check has to come before the cast, which is undefined for a value that does
    // not fit.
    if (!(v >= 0.0 && c <= 65535.0))
        return false;
    n = static_cast<uint16_t>(c);
    return true;
}

} // namespace

QVResult QVVDSizing::VoltageDropFromSize(double u, double i, double cosPhi, double l, uint32_t size, double rho,
                                         double x, uint16_t n, double& du)
{
    return VoltageDropFromSection(u, i, cosPhi, l, QVElecBasicTools::SectionFromSize(size), rho, x, n, du);
}

QVResult QVVDSizing::VoltageDropFromSection(double u, double i, double cosPhi, double l, double s, double rho, double x,
                                            uint16_t n, double& du)
{
    du = 0.0;
    if (s == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // Turns resistivity and reactance per unit length into totals for the run, which is what
    // VoltageDrop expects.
    return VoltageDrop(u, i, cosPhi, l * rho / s, l * x, n, du);
}

QVResult QVVDSizing::VoltageDropFromLineConstants(double u, double i, double cosPhi, double l, double rPerKm,
                                                  double xPerKm, uint16_t n, double& du)
{
    // The constants are per kilometre and the length is in metres, hence the 0.001: 200 m at 0.5
    // per km makes 0.1.
    return VoltageDrop(u, i, cosPhi, l * rPerKm * 0.001, l * xPerKm * 0.001, n, du);
}

// Common end of the calls that follow the object's mode. The voltage matters to the exact formula
// only.
QVResult QVVDSizing::VoltageDrop(double u, double i, double cosPhi, double r, double x, uint16_t n, double& du)
{
    switch (m_mode) {
    case QV_VD_MODE_APPROX: return VoltageDropApprox(i, cosPhi, r, x, n, du);
    case QV_VD_MODE_EXACT: return VoltageDropExact(u, i, cosPhi, r, x, n, du);
    default: return QVE_E_MODE_NOT_SUPPORTED;
    }
}

QVResult QVVDSizing::CircuitVoltageDrop(double du, uint16_t supplyType, double& circuitDrop)
{
    // Goes from one conductor to the circuit: out and back for types 1 and 2, √3 for type 3. A
    // conductor drop of 3 V makes 6 V or about 5.2 V.
    switch (supplyType) {
    case 1:
    case 2: circuitDrop = 2.0 * du; return QVE_S_OK;
    case 3: circuitDrop = kSqrt3 * du; return QVE_S_OK;
    default: circuitDrop = 0.0; return QVE_E_NOT_IMPL;
    }
}

QVResult QVVDSizing::RelativeVoltageDrop(double du, double u, double& percent)
{
    // On this error the caller's percentage is left untouched, not cleared.
    if (u == 0.0)
        return QVE_E_DIV_BY_ZERO;
    percent = 100.0 * du / u;
    return QVE_S_OK;
}

QVResult QVVDSizing::ParallelCountForDrop(double duMax, double u, double i, double cosPhi, double rho, double x,
                                          double s, double l, uint16_t& n)
{
    switch (m_mode) {
    case QV_VD_MODE_APPROX: return ParallelCountApprox(duMax, i, cosPhi, rho, x, s, l, n);
    case QV_VD_MODE_EXACT: return ParallelCountExact(duMax, u, i, cosPhi, rho, x, s, l, n);
    default: return QVE_E_MODE_NOT_SUPPORTED;
    }
}

QVResult QVVDSizing::SectionForDrop(double duMax, double u, double i, double cosPhi, double rho, double x, double l,
                                    uint16_t n, double& s)
{
    switch (m_mode) {
    case QV_VD_MODE_APPROX: return SectionApprox(duMax, i, cosPhi, rho, x, l, n, s);
    case QV_VD_MODE_EXACT: return SectionExact(duMax, u, i, cosPhi, rho, x, l, n, s);
    default: return QVE_E_MODE_NOT_SUPPORTED;
    }
}

// Only the approximate formula is solved for length, so the voltage parameter has no name and
// exact mode is refused.
QVResult QVVDSizing::LengthForDrop(double duMax, double, double i, double cosPhi, double rho, double x, uint16_t n,
                                   double s, double& l)
{
    if (m_mode == QV_VD_MODE_APPROX)
        return LengthApprox(duMax, i, cosPhi, rho, x, n, s, l);
    return QVE_E_MODE_NOT_SUPPORTED;
}

QVResult QVVDSizing::BusbarVoltageDrop(double u, double i, double cosPhi, uint16_t feed, double l, double rPerKm,
                                       double xPerKm, double& du)
{
    // A length of practically zero is refused instead of giving a drop of zero; the test is on the
    // magnitude.
    if (std::fabs(l) < 0.000001)
        return QVE_E_MODE_NOT_SUPPORTED;
    const double r = l * rPerKm * 0.001;
    const double x = l * xPerKm * 0.001;
    double current;
    if (feed == 0 || feed == 1) {
        current = i;
    } else if (feed == 2) {
        // Feed 2 counts half the current over the full length, so 100 A is calculated as 50 A.
        current = i * 0.5;
    } else {
        return QVE_E_MODE_NOT_SUPPORTED;
    }
    if (m_mode == QV_VD_MODE_APPROX)
        return VoltageDropApprox(current, cosPhi, r, x, 1, du);
    if (m_mode == QV_VD_MODE_EXACT)
        return VoltageDropExact(u, current, cosPhi, r, x, 1, du);
    return QVE_E_MODE_NOT_SUPPORTED;
}

// Uses the approximate formula whatever mode the object is in.
QVResult QVVDSizing::VoltageDropApproxFromSection(double i, double cosPhi, double l, double s, double rho, double x,
                                                  uint16_t n, double& du)
{
    du = 0.0;
    if (s == 0.0)
        return QVE_E_DIV_BY_ZERO;
    return VoltageDropApprox(i, cosPhi, l * rho / s, l * x, n, du);
}

QVResult QVVDSizing::VoltageDropApprox(double i, double cosPhi, double r, double x, uint16_t n, double& du)
{
    if (n == 0)
        return QVE_E_DIV_BY_ZERO;
    // Drop of one conductor, with the current shared equally by n in parallel. With r = 0.1, x =
    // 0.05, a cosine of 0.8, 100 A and n = 2 it is (0.08 + 0.03) · 50 = 5.5 V.
    du = (r * cosPhi + x * SinOf(cosPhi)) * i / n;
    return QVE_S_OK;
}

QVResult QVVDSizing::VoltageDropExact(double u, double i, double cosPhi, double r, double x, uint16_t n, double& du)
{
    if (n == 0)
        return QVE_E_DIV_BY_ZERO;
    const double ip = i / n;
    const double sinPhi = SinOf(cosPhi);
    // The part of the drop at right angles to the voltage, which the approximate formula ignores.
    // With the numbers of VoltageDropApprox it is 50 · (0.04 − 0.06) = −1 V, and at 230 V the
    // exact drop is about 5.502 V instead of 5.5 V.
    const double q = ip * (x * cosPhi - r * sinPhi);
    const double radicand = u * u - q * q;
    // The quadrature part is larger than the voltage itself, so no real solution exists and the
    // square root would give NaN.
    if (radicand < 0.0)
        return QVE_E_FAIL;
    du = u + ip * (r * cosPhi + x * sinPhi) - std::sqrt(radicand);
    return QVE_S_OK;
}

QVResult QVVDSizing::ParallelCountApprox(double duMax, double i, double cosPhi, double rho, double x, double s,
                                         double l, uint16_t& n)
{
    n = 0;
    if (s == 0.0 || duMax == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // The approximate drop solved for n and rounded up, since a smaller count would exceed the
    // limit. A drop of 11 V for one conductor and a limit of 4 V give 2.75, hence 3. Zero current
    // gives a count of 0 and still succeeds.
    if (!CeilCount(i * l * (rho * cosPhi / s + x * SinOf(cosPhi)) / duMax, n)) {
        n = 0;
        return QVE_E_FAIL;
    }
    return QVE_S_OK;
}

QVResult QVVDSizing::ParallelCountExact(double duMax, double u, double i, double cosPhi, double rho, double x, double s,
                                        double l, uint16_t& n)
{
    n = 0;
    if (s == 0.0)
        return QVE_E_DIV_BY_ZERO;
    const double r = rho * l / s;
    const double xl = x * l;
    const double sinPhi = SinOf(cosPhi);
    const double b = r * cosPhi + xl * sinPhi;
    // With d = u − duMax, squaring the exact drop gives a quadratic in n whose leading factor is a
    // = u² − d², written here as a product. The value v below is its root with the positive square
    // root. For u = 230, duMax = 4, b = 0.11, r² + xl² = 0.0125 and 100 A, v is about 2.75 and the
    // count 3.
    const double a = (2.0 * u - duMax) * duMax;
    const double d = (u - duMax) * (u - duMax) * b * b + (xl * xl + r * r) * a;
    if (d < 0.0)
        return QVE_E_MATH_DOMAIN;
    // Happens when the limit is 0 or exactly twice the voltage; the root below divides by this
    // value.
    if (a == 0.0)
        return QVE_E_DIV_BY_ZERO;
    const double v = ((u - duMax) * b + std::sqrt(d)) * i / a;
    // Unlike the approximate count, a root of 0 is refused here, so zero current is an error. The
    // negated form refuses NaN as well.
    if (!(v > 0.0 && v <= 65535.0))
        return QVE_E_FAIL;
    n = static_cast<uint16_t>(std::ceil(v));
    return QVE_S_OK;
}

QVResult QVVDSizing::SectionApprox(double duMax, double i, double cosPhi, double rho, double x, double l, uint16_t n,
                                   double& s)
{
    s = 0.0;
    const double il = i * l;
    if (il == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // The resistance per unit length that the limit leaves once the reactance has taken its share.
    // With n = 1, 5 V, 100 A, 100 m, x = 0.00008 and a sine of 0.6 it is 0.0005 − 0.000048 =
    // 0.000452; with rho = 0.02 and a cosine of 0.8 the section is about 35.4.
    const double denominator = n * duMax / il - x * SinOf(cosPhi);
    if (denominator == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // The reactance alone already exceeds the admitted drop: no section keeps it.
    if (denominator < 0.0)
        return QVE_E_FAIL;
    s = rho * cosPhi / denominator;
    return QVE_S_OK;
}

QVResult QVVDSizing::SectionExact(double duMax, double u, double i, double cosPhi, double rho, double x, double l,
                                  uint16_t n, double& s)
{
    s = 0.0;
    if (n == 0)
        return QVE_E_DIV_BY_ZERO;
    const double ip = i / n;
    const double d = u - duMax;
    const double xp = x * l * ip;
    const double sinPhi = SinOf(cosPhi);
    // The inverse of the exact drop: with a = I'·R, (d + a·cos + X'·sin)² + (X'·cos − a·sin)² = U², so
    // a = −d·cos + √D with D = U² − (d·sin)² − X'² − 2·d·X'·sin, and S = ρ·L·I' / a = ρ·L·I'·(d·cos + √D) / E.
    const double disc = u * u - (d * sinPhi) * (d * sinPhi) - xp * xp - 2.0 * d * xp * sinPhi;
    // Tested before the square root: a negative value means that no resistance, however small,
    // meets the exact drop equation.
    if (disc < 0.0)
        return QVE_E_MATH_DOMAIN;
    // Equal to disc − (d·cos)², which is what remains after multiplying ρ·L·I' / (√D − d·cos)
    // above and below by √D + d·cos. It is 0 when the reactance alone uses up the admitted drop,
    // and the section would then be infinite.
    const double e = u * u - (xp * sinPhi + d) * (xp * sinPhi + d) - (xp * cosPhi) * (xp * cosPhi);
    if (e == 0.0)
        return QVE_E_DIV_BY_ZERO;
    s = (d * cosPhi + std::sqrt(disc)) * rho * l * ip / e;
    // A negative section is a negative I'·R: the reactance alone already
    // exceeds the admitted drop, and no section keeps it.
    if (!(s >= 0.0)) {
        // Reset so that a caller who ignores the result code does not find a negative section or a
        // NaN.
        s = 0.0;
        return QVE_E_FAIL;
    }
    return QVE_S_OK;
}

QVResult QVVDSizing::LengthApprox(double duMax, double i, double cosPhi, double rho, double x, uint16_t n, double s,
                                  double& l)
{
    l = 0.0;
    if (s == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // The drop per unit length of the whole current through one conductor. It is 0 when no current
    // flows, and then no length is limiting.
    const double denominator = i * (x * SinOf(cosPhi) + rho * cosPhi / s);
    if (denominator == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // For 5 V, 100 A, n = 1, s = 50, rho = 0.02, x = 0.00008 and a cosine of 0.8 the denominator
    // is 0.0368 and the length about 136 m.
    l = n * duMax / denominator;
    return QVE_S_OK;
}

} // namespace qv::elec
