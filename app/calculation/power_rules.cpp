/*
 * Converts between currents and powers, using the contents code to choose the phase factor. The
 * functions keep no state and write nothing into the project; the two that take the project read
 * only its normal supply and its balance option.
 */
#include "calculation/power_rules.h"

#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/balance_unit.h"

#include <cmath>

namespace fer {

namespace {

bool ThreePhase(TContenu c)
{
    const auto v = static_cast<uint8_t>(c);
    return (v >= 1 && v <= 4) || v == 7;
}

bool SinglePhase(TContenu c)
{
    const auto v = static_cast<uint8_t>(c);
    return v == 5 || v == 6 || v == 10 || v == 11;
}

} // namespace

double CoefPuissancePhases(TContenu contenu)
{
    const auto v = static_cast<uint8_t>(contenu);
    if (v <= 4 || v == 7)
        return 3.0;
    if (v == 8 || v == 9)
        return std::sqrt(3.0);
    return 1.0;
}

double CalculCourantCosPhi(double u, TContenu contenu, double cosPhi, double compensation, double i)
{
    if (i < 1e-4)
        return 0;
    // Without a usable voltage the compensation cannot be turned into a current, so the current
    // comes back unchanged.
    if (u <= 0.01)
        return i;
    const double c = SinglePhase(contenu) ? 1.0 : std::sqrt(3.0);
    const double sinPhi = std::sqrt(std::max(0.0, 1.0 - cosPhi * cosPhi));
    const double a = i * cosPhi;
    // The compensation's own current comes off the reactive part only. For 400 V three-phase, 100
    // A at cos φ 0.8 and 20 kvar: active 80 A, reactive 60 − 28.9 = 31.1 A, so 85.8 A.
    const double r = i * sinPhi - compensation * 1000.0 / u / c;
    return std::sqrt(a * a + r * r);
}

double CalculCompensation(TContenu contenu, double u, double i, double cosPhi1, double cosPhi2)
{
    if (!(cosPhi1 > 0 && cosPhi1 <= 1 && cosPhi2 > 0 && cosPhi2 <= 1))
        return 0;
    const double k = ThreePhase(contenu) ? std::sqrt(3.0) : 1.0;
    const double sin1 = std::sqrt(1.0 - cosPhi1 * cosPhi1);
    const double sin2 = std::sqrt(1.0 - cosPhi2 * cosPhi2);
    // The active current stays the same, so the reactive part left at the target is sin2 × cos1 /
    // cos2 per ampere. 400 V three-phase, 100 A, from 0.8 to 1 gives √3 × 0.6 × 40 = 41.6 kvar.
    return k * (sin1 - sin2 * cosPhi1 / cosPhi2) * u * i / 1000.0;
}

bool SourceNormaleContinue(const TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n != nullptr && (n->FData.NatSource == 8 || n->FData.Frequence == 3);
}

double CalculIPhaseEquil(const TProjectDocument& doc, double u, TContenu contenu, bool monophase, double i, double cosPhi)
{
    if (i <= 0.01)
        return 0;
    const uint8_t unit = UniteElecBilan(doc.FOptCalc.OptBilanPuis);
    if (unit == 1)
        return i;
    // The supply's nature, not the standard a calculation loaded: a save or a
    // print outside a calculation gives the same power as the calculation.
    if ((unit >= 4 && unit <= 6) || SourceNormaleContinue(doc))
        cosPhi = 1;
    double p = i * u * cosPhi;
    if (ThreePhase(contenu) && !monophase)
        p *= std::sqrt(3.0);
    if (unit == 2 || unit == 4 || unit == 6)
        p /= 1000.0;
    return p;
}

} // namespace fer
