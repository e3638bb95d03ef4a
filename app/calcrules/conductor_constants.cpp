/*
 * Computes small values used when sizing a cable: harmonic factors, reduction options, a
 * protection class and the k factor. CalculCoefHarmonique and SetOptionsReduction also write into
 * the shared calculation record FRecCan, so they change what later readers of that record see; the
 * validity test only reads it.
 */
#include "calcrules/conductor_constants.h"

#include "document/project_document.h"
#include "helpers/protection_kinds.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

bool CodeHarmo(int code) { return code == 122 || code == 123 || code == 234 || code == 235; }

} // namespace

bool IsTauxHarmoniqueValide(const TProjectDocument& doc, int classe, int rate)
{
    if (classe == 1)
        return false;
    if (classe == 2)
        return true;
    const TRecCan& can = doc.FRecCan;
    const bool cei = can.DefVar.IsHarmoCEI;
    if (CodeHarmo(can.DefVar.CODE_NORME)) {
        if (cei) {
            // Only the side of 45 matters afterwards. Class 5 passes through both clamps, 60
            // becoming 45 then 46, so it is valid only with UNIPOL.
            if (classe > 2)
                rate = std::clamp(rate, 34, 45);
            if (classe == 5)
                rate = std::clamp(rate, 46, 100);
        } else {
            rate = 45;
        }
        return rate <= 45 || can.CabPol == UNIPOL;
    }
    if (cei && rate != 0)
        return rate <= 45;
    return true;
}

// applies and rate are read as well as written: applies can keep the caller's value when no branch
// sets it, so both must be initialised before the call.
void CalculCoefHarmonique(TProjectDocument& doc, int contenu, int classe, float& factor, bool& applies, int& rate)
{
    TRecCan& can = doc.FRecCan;
    factor = 1;
    can.KHarmo = 1;
    const bool cei = can.DefVar.IsHarmoCEI;
    if (contenu == 2 || (contenu >= 4 && contenu <= 7)) {
        if (classe == 2)
            applies = true;
        if (CodeHarmo(can.DefVar.CODE_NORME)) {
            if (classe == 4) {
                rate = cei ? std::clamp(rate, 34, 45) : 45;
                // Third harmonics of the three phases add up in the neutral: a rate of 40 gives
                // 1.2 times the phase current.
                can.KHarmo = rate * 3.0f / 100;
                applies = rate <= 45;
            } else if (classe == 5) {
                rate = cei ? std::clamp(rate, 46, 85) : 45;
                can.KHarmo = rate * 3.0f / 100;
                applies = can.CabPol == UNIPOL;
            }
        } else if (classe == 3) {
            if (!cei)
                rate = 45;
            else if (rate == 0)
                rate = 34;
            can.KHarmo = rate / 100.0f + 1;
            applies = rate <= 45;
        }
    }
    if (contenu == 2 || contenu == 4 || contenu == 7) {
        const float kn = can.DefVar.KNeutre != 0 ? can.DefVar.KNeutre : 0.86f;
        factor = applies ? kn : 1.0f;
    } else {
        // Contents 5 and 6 may have set KHarmo above, yet get no reduction factor.
        applies = false;
        factor = 1;
    }
}

bool SetOptionsReduction(TProjectDocument& doc, int typRecepteur)
{
    TRecCan& can = doc.FRecCan;
    const TOptCalcCab& o = doc.FOptCalc.OptCalcCab;
    const bool distribution = typRecepteur == 6 || typRecepteur == 7 || typRecepteur == 9;
    can.IsOptGenNeRed = distribution ? bool(o.RedNTab) : bool(o.RedNDiv);
    can.IsOptGenPeRed = distribution ? bool(o.RedPETab) : bool(o.RedPEDiv);
    return can.IsOptGenPeRed;
}

int ClasseProtBase(int b)
{
    if (IsBreakerKind(b))
        return 2;
    if (b == 7 || b == 16 || (b >= 18 && b <= 20))
        return 1;
    if (b >= 11 && b <= 14)
        return 3;
    return 0;
}

TKConduct::TKConduct(bool condActif, double rho20, bool touchePE, int tempFinale, int tempInitiale, int tempAmbiante,
                     int ame)
    : FAme(ame), FTempInitiale(tempInitiale), FTempFinale(tempFinale), FRho20(rho20 / 1e6)
{
    double beta = 202, qc = 0.0038;
    if (ame == 1 || ame == 4)
        beta = 234.5, qc = 0.00345;
    else if (ame == 2)
        beta = 228, qc = 0.0025;
    // A conductor that is neither active nor touching starts from the ambient temperature, not
    // from the given initial one.
    if (!condActif && !touchePE)
        FTempInitiale = tempAmbiante;
    // For copper at 17.241 mΩ·mm²/m going from 70 °C to 160 °C, 50927 × ln(1 + 90 / 304.5) is
    // about 13187, whose root rounds to 115.
    const double k = std::sqrt(qc * (beta + 20) / FRho20 *
                               std::log(1 + double(FTempFinale - FTempInitiale) / (beta + FTempInitiale)));
    // A zero resistivity or a final temperature below the initial one gives no finite root, and k
    // becomes 0.
    FKCond = std::isfinite(k) ? static_cast<int>(std::nearbyint(k)) : 0;
}

} // namespace fer
