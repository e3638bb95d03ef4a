/*
 * Computes the physical quantities of the model one voltage row at a time, from plain numbers and
 * coefficient structs, and holds no state between calls. The arcing current comes first, since
 * energy and boundary both take it as input, along with the enclosure factor. Those two share one
 * exponent: the energy adds the distance term to it, while the boundary solves the same equation
 * for the distance. Row results are then blended for the system voltage, except up to 0.6 kV,
 * where a separately computed value is taken. Functions that can fail return a result code and
 * deliver their value through a reference.
 */
#include "ieee1584_2018_model.h"

#include <cmath>

namespace qv::elec::detail {

namespace {

constexpr double kInchPerMm = 0.03937;

// k4 Ibf^7 + k5 Ibf^6 + k6 Ibf^5 + k7 Ibf^4 + k8 Ibf^3 + k9 Ibf^2 + k10 Ibf
double EnergyDenominator(const EnergyCoeffs2018& c, double ibf)
{
    double p = 0.0;
    for (int i = 3; i <= 9; ++i)
        p = p * ibf + c.k[i];
    return p * ibf;
}

// The exponent shared by the energy and the boundary, without the distance
// and time terms: k1 + k2 lg G + k3 Ia / P + k11 lg Ibf + k13 lg Ib + lg(1 / CF).
QVResult CommonExponent(const EnergyCoeffs2018& c, double gap, double ibf, double ia, double ib, double cf,
                        double& exponent)
{
    const double p = EnergyDenominator(c, ibf);
    // The polynomial divides k3 Ia in the exponent, so an exact zero is refused before the
    // division.
    if (p == 0.0)
        return QVE_E_INVALID_PARAM;
    if (cf <= 0.0 || !std::isfinite(cf))
        return QVE_E_INVALID_PARAM;
    exponent = c.k[0] + c.k[1] * std::log10(gap) + c.k[2] * ia / p + c.k[10] * std::log10(ibf) +
               c.k[12] * std::log10(ib) + std::log10(1.0 / cf);
    return QVE_S_OK;
}

// Size in inches for a dimension in mm, with only the part beyond 660.4 mm scaled by voltage. At
// dim = 660.4 the scaled part vanishes and the result is 26 in, which meets the plain conversion
// used just below that size.
double EquivalentSize(double dim, double vkV, double a, double b)
{
    return (660.4 + (dim - 660.4) * ((vkV + a) / b)) / 25.4;
}

} // namespace

QVResult ArcingCurrentAtRow2018(const ArcCurrentCoeffs2018& c, double ibf, double gap, double& iarc)
{
    iarc = 0.0;
    // Written as a negated comparison so that NaN is refused too; both values go into a logarithm
    // below.
    if (!(ibf > 0.0) || !(gap > 0.0))
        return QVE_E_MATH_DOMAIN;
    double poly = 0.0;
    for (int i = 3; i <= 9; ++i)
        poly = poly * ibf + c.k[i]; // k4 Ibf^6 + ... + k9 Ibf + k10
    iarc = std::pow(10.0, c.k[0] + c.k[1] * std::log10(ibf) + c.k[2] * std::log10(gap)) * poly;
    // Far outside the ranges of the tables the polynomial turns negative: such a
    // current has no energy, and counting it as 0 would understate the result.
    if (!(iarc > 0.0) || !std::isfinite(iarc)) {
        iarc = 0.0;
        return QVE_E_MATH_DOMAIN;
    }
    return QVE_S_OK;
}

double InterpolateByVoltage2018(const RowValues2018& rows, double vkV, double valueUpTo600V)
{
    if (vkV <= 0.6)
        return valueUpTo600V;
    // x1 is the line through the 600 V and 2700 V rows, x2 the line through the 2700 V and 14 300
    // V rows. Between 0.6 and 2.7 kV the weight moves from x1 to x2: rows 10, 20, 30 at 1.65 kV
    // give x1 = 15, x2 = 19.1 and, at half weight each, 17.05. Above 14.3 kV x2 extrapolates.
    const double x1 = (rows.at2700 - rows.at600) / 2.1 * (vkV - 2.7) + rows.at2700;
    const double x2 = (rows.at14300 - rows.at2700) / 11.6 * (vkV - 14.3) + rows.at14300;
    if (vkV <= 2.7)
        return (x1 * (2.7 - vkV) + x2 * (vkV - 0.6)) / 2.1;
    return x2;
}

QVResult FinalArcingCurrentLv2018(double vkV, double ibf, double iarc600, double& iarc)
{
    iarc = 0.0;
    if (vkV == 0.0 || ibf == 0.0 || iarc600 == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // At 0.6 kV the ratio is 1 and the second term vanishes, so the result is iarc600 itself. At
    // 0.48 kV with ibf = 20 and iarc600 = 15, the radicand is 1.5625 x (0.004444 - 0.0009) =
    // 0.005538, giving about 13.44 kA.
    const double ratio = 0.6 / vkV;
    const double radicand =
        ratio * ratio * (1.0 / (iarc600 * iarc600) - (0.36 - vkV * vkV) / ((0.6 * ibf) * (0.6 * ibf)));
    if (radicand == 0.0)
        return QVE_E_DIV_BY_ZERO;
    if (!(radicand > 0.0))
        return QVE_E_MATH_DOMAIN;
    iarc = 1.0 / std::sqrt(radicand);
    return QVE_S_OK;
}

double VariationFactor2018(const double k[7], double vkV)
{
    double v = 0.0;
    for (int i = 0; i < 7; ++i)
        v = v * vkV + k[i];
    return v;
}

QVResult EnclosureCorrection2018(const EnclosureCoeffs2018& c, uint16_t config, double vkV, double height, double width,
                                 double depth, double& cf, bool* shallowOut)
{
    cf = 1.0;
    if (shallowOut)
        *shallowOut = false;
    if (!c.inBox)
        return QVE_S_OK;
    // Shallow enclosure: low voltage, height and width below 508 mm, depth up to 203.2 mm.
    const bool shallow =
        vkV < 0.6 && height * width != 0.0 && depth != 0.0 && width < 508.0 && height < 508.0 && depth <= 203.2;
    if (shallowOut)
        *shallowOut = shallow;

    // A width under 508 mm counts as 20 in unless the enclosure is shallow: 400 mm gives 15.75 in
    // when shallow and 20 in otherwise. A size of 0 is never shallow, so it also ends at 20 in.
    // From 1244.6 mm on the width stops growing.
    double w1;
    if (width < 508.0)
        w1 = shallow ? width * kInchPerMm : 20.0;
    else if (width < 660.4)
        w1 = width * kInchPerMm;
    else if (width < 1244.6)
        w1 = EquivalentSize(width, vkV, c.a, c.b);
    else
        w1 = EquivalentSize(1244.6, vkV, c.a, c.b);

    // The height follows the same steps, but for VCB it stays a plain conversion above 660.4 mm,
    // capped at 49 in, which is 1244.6 mm.
    double h1;
    const bool vcb = config == EC_VCB;
    if (height < 508.0)
        h1 = shallow ? height * kInchPerMm : 20.0;
    else if (height < 660.4)
        h1 = height * kInchPerMm;
    else if (height < 1244.6)
        h1 = vcb ? height * kInchPerMm : EquivalentSize(height, vkV, c.a, c.b);
    else
        h1 = vcb ? 49.0 : EquivalentSize(1244.6, vkV, c.a, c.b);

    const double ees = (w1 + h1) / 2.0;
    const double* b = shallow ? c.shallow : c.typical;
    const double f = b[0] * ees * ees + b[1] * ees + b[2];
    if (!(f > 0.0) || !std::isfinite(f))
        return QVE_E_INVALID_PARAM;
    cf = shallow ? 1.0 / f : f;
    return QVE_S_OK;
}

QVResult EnergyAtRow2018(const EnergyCoeffs2018& c, double gap, double ibf, double distance, double ia, double ib,
                         double cf, double tMs, double& energy)
{
    energy = 0.0;
    if (!(gap > 0.0) || !(ibf > 0.0) || !(distance > 0.0))
        return QVE_E_MATH_DOMAIN;
    // No current means no energy, reported as success. The caller relies on this when the current
    // up to 600 V was not computed.
    if (!(ia > 0.0) || !(ib > 0.0))
        return QVE_S_OK;
    double exponent = 0.0;
    const QVResult r = CommonExponent(c, gap, ibf, ia, ib, cf, exponent);
    if (Failed(r))
        return r;
    energy = 12.552 / 50.0 * tMs * std::pow(10.0, exponent + c.k[11] * std::log10(distance));
    return QVE_S_OK;
}

QVResult BoundaryAtRow2018(const EnergyCoeffs2018& c, double gap, double ibf, double ia, double ib, double cf,
                           double tMs, double& boundary)
{
    boundary = 0.0;
    if (!(gap > 0.0) || !(ibf > 0.0))
        return QVE_E_MATH_DOMAIN;
    if (!(ia > 0.0) || !(ib > 0.0))
        return QVE_S_OK;
    // Unlike the energy, which is simply 0 for a zero time, the boundary divides by the time and
    // needs it positive.
    if (!(tMs > 0.0))
        return QVE_E_INVALID_PARAM;
    if (c.k[11] == 0.0)
        return QVE_E_INVALID_PARAM;
    double exponent = 0.0;
    const QVResult r = CommonExponent(c, gap, ibf, ia, ib, cf, exponent);
    if (Failed(r))
        return r;
    // The energy equation solved for the distance. Put back into EnergyAtRow2018, this distance
    // gives 12.552 / 50 x 20 = 5.02 J/cm2.
    boundary = std::pow(10.0, (exponent - std::log10(20.0 / tMs)) / (-c.k[11]));
    return QVE_S_OK;
}

} // namespace qv::elec::detail
