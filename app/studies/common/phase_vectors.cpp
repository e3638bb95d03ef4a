/*
 * Sums currents per phase as active and reactive parts. AjouteCumul adds one load to one phase,
 * and AjouteTriphase, AjouteIPhases and AjouteCharge apply it to the phases concerned.
 * SommeCumulLig and AjouteICos do their own sums on the same principle.
 */
#include "studies/common/phase_vectors.h"

#include <cmath>

namespace fer {

bool EstTriphase(TContenu c)
{
    // A value in none of the three groups, such as 0, reaches the last loop of AjouteCharge.
    const auto v = static_cast<uint8_t>(c);
    return (v >= 1 && v <= 4) || v == 7;
}

bool EstMonophase(TContenu c)
{
    const auto v = static_cast<uint8_t>(c);
    return v == 5 || v == 6 || v == 10 || v == 11;
}

bool EstBiphase(TContenu c)
{
    const auto v = static_cast<uint8_t>(c);
    return v == 8 || v == 9;
}

bool EstMonoOuBi(TContenu c) { return EstMonophase(c) || EstBiphase(c); }

float PartReactive(float i, float cos)
{
    // 10 A at 0.8 gives 6 A. A factor rounded just above 1 makes s negative, and the test then
    // gives 0 instead of NaN.
    const float s = 1.0f - cos * cos;
    return s > 0 ? i * std::sqrt(s) : 0.0f;
}

void AjouteCumul(bool capa, const TCumul& in, TCumul& out, float cos, float i)
{
    // Callers pass the same object as in and out, so both parts are read before out is written.
    float a = in.ICosPhi;
    float r = in.ISinPhi;
    if (capa) {
        r -= i;
    } else {
        a += i * cos;
        r += PartReactive(i, cos);
    }
    out.ICosPhi = a;
    out.ISinPhi = r;
    // With parts 8 and 6, a 10 A capacitor leaves a reactive part of -4 and a magnitude of 8, not
    // 8.94.
    out.Iabs = r >= 0 ? std::sqrt(a * a + r * r) : std::fabs(a);
}

void AjouteTriphase(TCumulLig& cumul, bool capa, float i, float cos)
{
    for (int k = 0; k < 3; ++k)
        AjouteCumul(capa, cumul[k], cumul[k], cos, i);
}

void SommeCumulLig(const TCumulLig& a, const TCumulLig& b, TCumulLig& out)
{
    for (int k = 0; k < 3; ++k) {
        const float act = a[k].ICosPhi + b[k].ICosPhi;
        const float rea = a[k].ISinPhi + b[k].ISinPhi;
        out[k] = TCumul{std::sqrt(act * act + rea * rea), act, rea};
    }
}

void AjouteIPhases(const TCumulLig& cumul, float i[3], float cos[3])
{
    for (int k = 0; k < 3; ++k) {
        TCumul sum;
        AjouteCumul(false, cumul[k], sum, cos[k], i[k]);
        i[k] = sum.Iabs;
        // A zero sum leaves cos[k] as the caller gave it; CumulVersIPhases sets it to 0.
        if (sum.Iabs > 0)
            cos[k] = sum.ICosPhi / sum.Iabs;
    }
}

void CumulVersIPhases(const TCumulLig& cumul, float i[3], float cos[3])
{
    for (int k = 0; k < 3; ++k) {
        cos[k] = 0;
        i[k] = cumul[k].Iabs;
        if (i[k] > 0)
            cos[k] = cumul[k].ICosPhi / i[k];
    }
}

void AjouteICos(float& itot, float& costot, float cos, float i)
{
    // A load with zero current or zero power factor changes nothing. Otherwise 10 A at 0.8 plus 10
    // A at 0.6 gives p = 14, q = 14, so about 19.8 A at 0.707.
    if (!(i > 0 && cos > 0))
        return;
    const float p = itot * costot + i * cos;
    const float q = PartReactive(itot, costot) + PartReactive(i, cos);
    itot = std::sqrt(p * p + q * q);
    if (itot > 0.001f)
        costot = p / itot;
}

void AjouteCharge(const QString& phases, TContenu contenu, bool capa, TCumulLig& out, float cos, float i)
{
    out = TCumulLig{};
    if (EstTriphase(contenu)) {
        AjouteTriphase(out, capa, i, cos);
        return;
    }
    if (EstMonophase(contenu)) {
        bool ok = false;
        // The whole text is one number here: "2" is phase 2, a blank text falls back to phase 1,
        // and "12" adds no load.
        int k = phases.trimmed().toInt(&ok);
        if (!ok)
            k = 1;
        if (k >= 1 && k <= 3)
            AjouteCumul(capa, out[k - 1], out[k - 1], cos, i);
        return;
    }
    // Here each digit counts: "13" puts the full current on phases 1 and 3.
    for (int k = 1; k <= 3; ++k)
        if (phases.contains(QChar(u'0' + k)))
            AjouteCumul(capa, out[k - 1], out[k - 1], cos, i);
}

int PhaseLaPlusChargee(const TCumulLig& cumul)
{
    int best = 0;
    // Three equal currents, zeros included, give 2.
    for (int k = 1; k < 3; ++k)
        if (cumul[k].Iabs >= cumul[best].Iabs)
            best = k;
    return best;
}

} // namespace fer
