// Powers, currents, impedances, per-unit values and admissible-current formulas.
#include "kelvra/qve_elec_computations.h"

#include <cmath>

#include "kelvra/qv_physics_calcs.h"

namespace qv::elec {

namespace {

using cx = std::complex<double>;
using qv::mp::QVPhysicsCalcs;

// Holds formulas for power, current, voltage, impedance, per-unit values and conductor sizing as
// functions that keep no state between calls. The supply type selects a factor of 1 or √3; for an
// unknown type the power functions return 0, while the formulas that divide by the factor report
// an error. Shared helpers do the checked divisions and leave the output alone when the divisor is
// zero. An open circuit is represented by an agreed "infinite" impedance value, which the series,
// parallel and star-delta functions handle apart from ordinary arithmetic.
bool IsKnownSupply(uint16_t type) { return type >= 1 && type <= 4; }

// sin(phi) from cos(phi); false when 1 - cos² is negative.
bool SinFromCos(double cosPhi, double& sinPhi)
{
    // For cosPhi = 0.8, d = 0.36 and sinPhi = 0.6. The root is never negative, so the sign of the
    // angle is not recovered.
    const double d = 1.0 - cosPhi * cosPhi;
    if (d < 0.0)
        return false;
    sinPhi = std::sqrt(d);
    return true;
}

bool IsZero(const cx& z) { return z.real() == 0.0 && z.imag() == 0.0; }

bool IsInfinite(const cx& z)
{
    // Both parts must reach the infinite equivalent, matching what Infinite() builds. An impedance
    // with just one such part is treated as an ordinary number.
    return QVPhysicsCalcs::IsValueEquivalentToInfinite(z.real(), qv::mp::PQT_IMPEDANCE) &&
           QVPhysicsCalcs::IsValueEquivalentToInfinite(z.imag(), qv::mp::PQT_IMPEDANCE);
}

cx Infinite()
{
    const double v = QVPhysicsCalcs::GetInfiniteEquivalentValue(qv::mp::PQT_IMPEDANCE);
    return {v, v};
}

// a / (f * c) with the supply and divisor checks of the power formulas.
QVResult DivideBySupply(double a, uint16_t type, double c, double& out)
{
    // The type is tested before the divisor because an unknown type has the factor 0 and would
    // otherwise be reported as a division by zero. This path also clears out, while a zero divisor
    // leaves it unchanged.
    if (!IsKnownSupply(type)) {
        out = 0.0;
        return QVE_E_SUPPLY_TYPE;
    }
    const double d = QVElecComputations::SupplyFactor(type) * c;
    if (d == 0.0)
        return QVE_E_DIV_BY_ZERO;
    out = a / d;
    return QVE_S_OK;
}

QVResult DivideChecked(double a, double b, double& out)
{
    if (b == 0.0)
        return QVE_E_DIV_BY_ZERO;
    out = a / b;
    return QVE_S_OK;
}

} // namespace

namespace detail {

// Scales by the ratio of the divisor's smaller part to its larger one, which avoids squaring the
// parts and overflowing on large values. For 5 / (2 + i): r = 0.5 and d = 2.5, giving 2 - i. An
// exact zero divisor is an error; a NaN divisor gives a NaN quotient with QVE_S_OK.
QVResult CheckedComplexDivision(const cx& a, const cx& b, cx& q)
{
    if (IsZero(b))
        return QVE_E_DIV_BY_ZERO;
    const double nan = std::nan("");
    if (std::isnan(b.real()) || std::isnan(b.imag())) {
        q = cx(nan, nan);
        return QVE_S_OK;
    }
    double re, im, d;
    if (std::fabs(b.imag()) < std::fabs(b.real())) {
        const double r = b.imag() / b.real();
        d = b.real() + r * b.imag();
        re = (a.real() + a.imag() * r) / d;
        im = (a.imag() - a.real() * r) / d;
    } else {
        // The imaginary part is at least as large here and cannot be zero, since a zero b has
        // already returned.
        const double r = b.real() / b.imag();
        d = b.imag() + r * b.real();
        re = (a.real() * r + a.imag()) / d;
        im = (a.imag() * r - a.real()) / d;
    }
    if (std::isnan(d) || d == 0.0) {
        q = cx(nan, nan);
    } else {
        q = cx(re, im);
    }
    return QVE_S_OK;
}

} // namespace detail

using detail::CheckedComplexDivision;

double QVElecComputations::SupplyFactor(uint16_t supplyType)
{
    switch (supplyType) {
    case 1:
    case 2: return 1.0;
    case 3:
    case 4: return kSqrt3;
    default: return 0.0;
    }
}

// --- Powers -------------------------------------------------------------

double QVElecComputations::ActivePower(uint16_t type, double u, double i, double cosPhi)
{
    if (!IsKnownSupply(type))
        return 0.0;
    return SupplyFactor(type) * u * i * cosPhi;
}

double QVElecComputations::ReactivePower(uint16_t type, double u, double i, double cosPhi)
{
    double sinPhi;
    if (!SinFromCos(cosPhi, sinPhi) || !IsKnownSupply(type))
        return 0.0;
    return SupplyFactor(type) * u * i * sinPhi;
}

double QVElecComputations::ApparentPower(uint16_t type, double u, double i)
{
    if (!IsKnownSupply(type))
        return 0.0;
    return SupplyFactor(type) * u * i;
}

double QVElecComputations::DCPower(double u, double i) { return u * i; }

// --- Currents and voltages from powers ----------------------------------

QVResult QVElecComputations::CpteCurrentFromS(double s, uint16_t type, double u, double& i)
{
    return DivideBySupply(s, type, u, i);
}

QVResult QVElecComputations::CpteVoltageFromS(double s, uint16_t type, double i, double& u)
{
    return DivideBySupply(s, type, i, u);
}

QVResult QVElecComputations::CpteCurrentFromPcos(double p, uint16_t type, double u, double cosPhi, double& i)
{
    // The power factor joins the divisor, so cosPhi = 0 is reported as a division by zero, just
    // like u = 0.
    return DivideBySupply(p, type, u * cosPhi, i);
}

QVResult QVElecComputations::CpteCurrentFromQsin(double q, uint16_t type, double u, double sinPhi, double& i)
{
    return DivideBySupply(q, type, u * sinPhi, i);
}

QVResult QVElecComputations::CpteVoltageFromPIcos(double p, uint16_t type, double i, double cosPhi, double& u)
{
    return DivideBySupply(p, type, i * cosPhi, u);
}

QVResult QVElecComputations::CpteCurrentFromQcos(double q, uint16_t type, double u, double cosPhi, double& i)
{
    double sinPhi;
    // A cosPhi beyond ±1 is a domain error, reported ahead of an unknown supply type.
    if (!SinFromCos(cosPhi, sinPhi))
        return QVE_E_MATH_DOMAIN;
    return DivideBySupply(q, type, u * sinPhi, i);
}

QVResult QVElecComputations::CpteVoltageFromQIcos(double q, uint16_t type, double i, double cosPhi, double& u)
{
    double sinPhi;
    if (!SinFromCos(cosPhi, sinPhi))
        return QVE_E_MATH_DOMAIN;
    return DivideBySupply(q, type, i * sinPhi, u);
}

QVResult QVElecComputations::CpteDCCurrentFromPU(double p, double u, double& i) { return DivideChecked(p, u, i); }
QVResult QVElecComputations::CpteDCCurrentFromUR(double u, double r, double& i) { return DivideChecked(u, r, i); }
QVResult QVElecComputations::CpteDCVoltageFromPI(double p, double i, double& u) { return DivideChecked(p, i, u); }

QVResult QVElecComputations::CpteDCVoltageFromRI(double r, double i, double& u)
{
    u = r * i;
    return QVE_S_OK;
}

QVResult QVElecComputations::CpteCurrentFromcxSU(const cx& s, const cx& u, cx& i)
{
    return CheckedComplexDivision(s, u, i);
}

QVResult QVElecComputations::CpteCurrentFromcxUZ(const cx& u, const cx& z, cx& i)
{
    return CheckedComplexDivision(u, z, i);
}

QVResult QVElecComputations::CpteVoltageFromcxZI(const cx& z, const cx& i, cx& u)
{
    u = z * i;
    return QVE_S_OK;
}

QVResult QVElecComputations::CpteTanPhiFromPQ(double p, double q, double& tanPhi)
{
    return DivideChecked(q, p, tanPhi);
}

QVResult QVElecComputations::ReactivePowerCompensation(uint16_t type, double u, double i, double cosPhi1,
                                                       double cosPhi2, double& qc)
{
    const double p = ActivePower(type, u, i, cosPhi1);
    // Reactive power to be supplied at constant active power. For p = 100 kW, going from 0.8 to
    // 1.0 gives 100 * (0.75 - 0) = 75 kvar.
    qc = p * (std::tan(std::acos(cosPhi1)) - std::tan(std::acos(cosPhi2)));
    return QVE_S_OK;
}

QVResult QVElecComputations::UnitConversion(uint16_t type, uint16_t consumption, double u, double value, double factor,
                                            double cosPhi, double* i, double* p, double* q, double* s)
{
    const double given = value * factor;
    double current = 0.0;
    switch (consumption) {
    case 1: current = given; break;
    case 2: {
        // The given power is stored before the checks, so it is set even when the current cannot
        // be computed.
        if (p != nullptr)
            *p = given;
        if (!IsKnownSupply(type))
            return QVE_E_SUPPLY_TYPE;
        const double d = SupplyFactor(type) * u * cosPhi;
        if (d == 0.0)
            return QVE_E_DIV_BY_ZERO;
        current = given / d;
        break;
    }
    case 3: {
        if (q != nullptr)
            *q = given;
        const QVResult r = CpteCurrentFromQcos(given, type, u, cosPhi, current);
        if (Failed(r))
            return r;
        break;
    }
    case 4: {
        if (s != nullptr)
            *s = given;
        if (!IsKnownSupply(type))
            return QVE_E_SUPPLY_TYPE;
        const double d = SupplyFactor(type) * u;
        if (d == 0.0)
            return QVE_E_DIV_BY_ZERO;
        current = given / d;
        break;
    }
    default: return 0;
    }
    // The given power is not recomputed, which keeps it free of rounding. With a given current and
    // an unknown supply type these three become 0 without an error.
    if (consumption != 2 && p != nullptr)
        *p = ActivePower(type, u, current, cosPhi);
    if (consumption != 3 && q != nullptr)
        *q = ReactivePower(type, u, current, cosPhi);
    if (consumption != 4 && s != nullptr)
        *s = ApparentPower(type, u, current);
    if (i != nullptr)
        *i = current;
    return QVE_S_OK;
}

// --- Transformer ratios -------------------------------------------------

QVResult QVElecComputations::RatedTransformationRatio(double u1, double u2, double& k)
{
    return DivideChecked(u2, u1, k);
}

QVResult QVElecComputations::ZConversionFactor(double u1, double u2, double& c)
{
    if (u1 == 0.0)
        return QVE_E_DIV_BY_ZERO;
    const double r = u2 / u1;
    c = r * r;
    return QVE_S_OK;
}

QVResult QVElecComputations::ConvertImpedanceValue(const cx& z, double u1, double u2, cx& zOut)
{
    // Equal voltages need no conversion, and this shortcut also lets two zero voltages through
    // without an error. Otherwise 24 Ω at 20000 V becomes 24 * 0.0004 = 0.0096 Ω at 400 V.
    if (u1 == u2) {
        zOut = z;
        return QVE_S_OK;
    }
    double c;
    const QVResult r = ZConversionFactor(u1, u2, c);
    if (Failed(r))
        return r;
    zOut = z * c;
    return QVE_S_OK;
}

// --- Impedance arithmetic -----------------------------------------------

double QVElecComputations::Impedance(double r, double x) { return std::sqrt(r * r + x * x); }
// r must not exceed z in magnitude; otherwise the root of a negative number gives NaN.
double QVElecComputations::Reactance(double z, double r) { return std::sqrt(z * z - r * r); }
double QVElecComputations::Resistance(double z, double x) { return std::sqrt(z * z - x * x); }

void QVElecComputations::ParallelImpedance(const cx& z, cx& acc)
{
    // An open branch adds nothing in parallel, so acc stays as it is. This makes the infinite
    // value the neutral start for accumulating branches; 6 Ω and then 3 Ω give 18 / 9 = 2 Ω.
    if (IsInfinite(z))
        return;
    if (IsInfinite(acc)) {
        acc = z;
        return;
    }
    const cx sum = acc + z;
    if (IsZero(sum)) {
        acc = cx(0.0, 0.0);
        return;
    }
    cx q;
    CheckedComplexDivision(acc * z, sum, q);
    acc = q;
}

void QVElecComputations::SerieImpedance(const cx& z, cx& acc)
{
    // In series the roles reverse: one open element opens the chain, and acc then stays infinite
    // whatever follows. A series sum starts from zero.
    if (IsInfinite(z)) {
        acc = z;
        return;
    }
    if (IsInfinite(acc))
        return;
    acc = acc + z;
}

// Replaces three delta impedances by their star equivalents: a becomes ab/sum, b becomes bc/sum
// and c becomes ca/sum. Three of 3 Ω give 9 / 9 = 1 Ω each. The inputs are copied first because
// the same variables take the results.
QVResult QVElecComputations::DeltaToStarImpedances(cx& a, cx& b, cx& c)
{
    const cx a0 = a, b0 = b, c0 = c;
    const bool ia = IsInfinite(a0), ib = IsInfinite(b0), ic = IsInfinite(c0);
    const cx zero(0.0, 0.0);
    if (ia || ib || ic) {
        const cx inf = Infinite();
        if (ia && ib && ic)
            return QVE_S_OK;
        if (ia && ib) {
            // Two open sides leave a single impedance between two terminals. It goes whole into
            // one star arm with zero in the other, and the arm of the isolated terminal is open.
            a = inf, b = zero, c = c0;
        } else if (ia && ic) {
            a = zero, b = b0, c = inf;
        } else if (ib && ic) {
            a = a0, b = inf, c = zero;
        } else if (ia) {
            // With one open side the quotients are taken to their limit: as a grows, ab/sum tends
            // to b, bc/sum to 0 and ca/sum to c.
            a = b0, b = zero, c = c0;
        } else if (ib) {
            a = a0, b = c0, c = zero;
        } else {
            a = zero, b = b0, c = a0;
        }
        return QVE_S_OK;
    }
    const cx sum = a0 + b0 + c0;
    if (IsZero(sum))
        return QVE_E_DIV_BY_ZERO;
    cx qa, qb, qc;
    CheckedComplexDivision(a0 * b0, sum, qa);
    CheckedComplexDivision(b0 * c0, sum, qb);
    CheckedComplexDivision(c0 * a0, sum, qc);
    a = qa, b = qb, c = qc;
    return QVE_S_OK;
}

QVResult QVElecComputations::StarToDeltaImpedances(cx& a, cx& b, cx& c)
{
    const cx a0 = a, b0 = b, c0 = c;
    const bool ia = IsInfinite(a0), ib = IsInfinite(b0), ic = IsInfinite(c0);
    const int infinite = int(ia) + int(ib) + int(ic);
    if (infinite == 3)
        return QVE_S_OK;
    if (infinite > 0) {
        const cx inf = Infinite();
        if (infinite == 2) {
            // Two open arms cut each path between terminals, so the three delta sides are open.
            a = inf, b = inf, c = inf;
        } else if (ia) {
            // One open arm leaves the other two in series between their terminals; the sides that
            // touch the open arm are open.
            a = inf, b = inf, c = b0 + c0;
        } else if (ib) {
            a = a0 + c0, b = inf, c = inf;
        } else {
            a = inf, b = a0 + b0, c = inf;
        }
        return QVE_S_OK;
    }
    // Inverse of DeltaToStarImpedances: n / b, n / c and n / a restore a, b and c in that order.
    // Three arms of 1 Ω give n = 3 and sides of 3 Ω.
    const cx n = a0 * b0 + b0 * c0 + c0 * a0;
    cx q;
    QVResult r = CheckedComplexDivision(n, b0, q);
    if (Failed(r))
        return r;
    a = q;
    r = CheckedComplexDivision(n, c0, q);
    if (Failed(r))
        return r;
    b = q;
    r = CheckedComplexDivision(n, a0, q);
    if (Failed(r))
        return r;
    c = q;
    return QVE_S_OK;
}

QVElecComputations::cx QVElecComputations::CpteImpedanceDivisor(const cx& a, const cx& b, const cx& c)
{
    cx q(0.0, 0.0);
    const cx sum = b + c;
    if (IsZero(sum))
        return q;
    CheckedComplexDivision(a * c, sum, q);
    return q;
}

QVElecComputations::cx QVElecComputations::CpteCurrentDivisor(const cx& i, const cx& z1, const cx& z2,
                                                              const uint16_t& branch)
{
    cx q(0.0, 0.0);
    const cx sum = z1 + z2;
    if (IsZero(sum))
        return q;
    if (branch == 1) {
        // Each branch takes the share set by the opposite impedance: i = 10 with z1 = 1 and z2 = 4
        // puts 8 in branch 1 and 2 in branch 2. Another branch number leaves the result at 0.
        CheckedComplexDivision(i * z2, sum, q);
    } else if (branch == 2) {
        CheckedComplexDivision(i * z1, sum, q);
    }
    return q;
}

// --- Per-unit values ----------------------------------------------------

QVResult QVElecComputations::GetZpu(const cx& z, double sBase, double uBase, cx& zpu)
{
    const double u2 = uBase * uBase;
    if (u2 == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // The base impedance is uBase² / sBase, so 24 Ω at 20000 V and 1 MVA is 24 * 1e6 / 4e8 = 0.06.
    const double f = sBase / u2;
    zpu = cx(z.real() * f, z.imag() * f);
    return QVE_S_OK;
}

QVResult QVElecComputations::GetIpu(const cx& i, double sBase, double uBase, cx& ipu)
{
    if (sBase == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // The base current is sBase / uBase, without a √3: 50 A at 20000 V and 1 MVA is 1.
    const double f = uBase / sBase;
    ipu = cx(i.real() * f, i.imag() * f);
    return QVE_S_OK;
}

QVResult QVElecComputations::GetSpu(const cx& s, double base, cx& spu)
{
    return CheckedComplexDivision(s, cx(base, 0.0), spu);
}

QVResult QVElecComputations::GetVpu(const cx& v, double base, cx& vpu)
{
    return CheckedComplexDivision(v, cx(base, 0.0), vpu);
}

// --- Admissible currents ------------------------------------------------

QVResult QVElecComputations::CpteIzMin1cWithCorrections(double i, double k, uint16_t n, double& iz)
{
    // Current that one conductor must carry before correction: 300 A over n = 2 with k = 0.75 asks
    // for 200 A. CpteIzWithCorrections goes the other way.
    return DivideChecked(i, static_cast<double>(n) * k, iz);
}

QVResult QVElecComputations::CpteIzWithCorrections(double iz, double k, double n, double& izc)
{
    izc = iz * k * n;
    return QVE_S_OK;
}

QVResult QVElecComputations::CpteParalCondCountFromI(double i, double iz, double k, uint16_t& n)
{
    const double d = iz * k;
    if (d == 0.0)
        return QVE_E_DIV_BY_ZERO;
    const double count = std::ceil(i / d);
    // The negated range test also rejects a NaN, and it must come before the cast, which is
    // undefined for values that do not fit. 500 A with iz = 200 and k = 0.75 gives 3.33, so 4
    // conductors.
    if (!(count >= 0.0 && count <= kMaxParallelCount16)) {
        n = 0;
        return QVE_E_FAIL;
    }
    n = static_cast<uint16_t>(count);
    return QVE_S_OK;
}

double QVElecComputations::Iz_Formula1(double s, double a, double m) { return a * std::pow(s, m); }

double QVElecComputations::Iz_Formula2(double s, double a, double m, double b, double n)
{
    return a * std::pow(s, m) - b * std::pow(s, n);
}

QVResult QVElecComputations::CpteSectionFromI_Formula1(double i, double a, double m, double& s)
{
    if (a == 0.0 || m == 0.0)
        return QVE_E_DIV_BY_ZERO;
    s = std::pow(i / a, 1.0 / m);
    return QVE_S_OK;
}

QVResult QVElecComputations::CpteSectionFromI_Formula2(double i, double a, double m, double b, double n, double& s)
{
    if (a == 0.0 || m == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // Inverse of the first formula alone. With positive coefficients the second term lowers the
    // current, so this section is too small and serves as the start of the upward search.
    s = std::pow(i / a, 1.0 / m);
    if (b == 0.0 || n == 0.0)
        return QVE_S_OK;
    const double hundred = std::pow(10.0, 2.0);
    // Both currents are compared after rounding to two decimals, so a difference in the last
    // digits costs no extra steps.
    const double ir = std::round(hundred * i) / hundred;
    if (ir <= 0.0)
        return QVE_S_OK;
    double section = s;
    for (;;) {
        const double f = std::round(hundred * Iz_Formula2(section, a, m, b, n)) / hundred;
        section += 0.05;
        if (f >= ir)
            break;
        // A formula that never reaches the current (or a NaN) ends the search.
        if (!(section <= kFormula2MaxSection))
            return QVE_E_FAIL;
    }
    s = section;
    return QVE_S_OK;
}

// --- Temperature and scaling ---------------------------------------------

double QVElecComputations::GetResistAtNewTemperature(double theta, double r, double thetaRef, double alpha)
{
    if (theta == thetaRef)
        return r;
    // Linear in the temperature difference: 1 Ω at 20 °C with alpha = 0.004 becomes 1.2 Ω at 70
    // °C.
    return ((theta - thetaRef) * alpha + 1.0) * r;
}

QVResult QVElecComputations::Lambda(double x, double ref, double target, double& out)
{
    // Tested before the zero check, so ref = target = 0 returns x instead of an error.
    if (target == ref) {
        out = x;
        return QVE_S_OK;
    }
    if (ref == 0.0)
        return QVE_E_DIV_BY_ZERO;
    out = x * (target / ref);
    return QVE_S_OK;
}

} // namespace qv::elec
