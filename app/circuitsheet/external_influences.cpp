/*
 * Multiplies the selected influence coefficients and KAutre into KExp, held between 0.1 and 2.
 * FormShow sets the coefficient values for the standard and the laying method, then Recalcule must
 * run again after each change.
 */
#include "circuitsheet/external_influences.h"

#include <algorithm>

namespace fer {

namespace {

constexpr double kKExpMin = 0.1, kKExpMax = 2;

} // namespace

void TCoeffCirModel::FormShow(const QString& familleNorme)
{
    ValBE2 = 1;
    ValBE3 = familleNorme.trimmed().compare(QLatin1String("RGIE-AREI"), Qt::CaseInsensitive) == 0 ? 0.8 : 0.85;
    ValAN3 = 0.85;
    if (FPoseEnterree) {
        AN3 = false;
    } else {
        KResSol = 1;
        ResSol = false;
    }
    Recalcule();
}

void TCoeffCirModel::Recalcule()
{
    double r = 1;
    if (BE2)
        r *= ValBE2;
    if (BE3)
        r *= ValBE3;
    if (AN3)
        r *= ValAN3;
    if (ResSol)
        r *= KResSol;
    else
        KResSol = 1;
    const double brut = r * KAutre;
    const double t = std::clamp(brut, kKExpMin, kKExpMax);
    // KAutre absorbs the limit so the product still equals KExp: r = 0.8 with KAutre 0.1 gives
    // 0.08, raised to 0.1, and KAutre becomes 0.125. The test on brut avoids dividing by zero.
    if (t != brut && brut > 0)
        KAutre = t / r;
    KExp = t;
}

} // namespace fer
