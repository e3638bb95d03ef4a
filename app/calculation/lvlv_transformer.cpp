/*
 * Passes an LV/LV transformer's ratings through CalculZGroupe, keeps the resulting Rt and Xt in
 * the record, and derives the returned loop values from them.
 */
#include "calculation/lvlv_transformer.h"

#include "calculation/source_impedances.h"

#include <cmath>

namespace fer {

void CalculZTrBTBT(TProjectDocument& doc, TRecTab& t, TContenu prim, double& r, double& x, double& x0)
{
    r = x = x0 = 0;
    if (t.TypeTransfo == 2)
        return;
    const uint8_t p = static_cast<uint8_t>(prim), c = static_cast<uint8_t>(t.HorsData.ContenuTab);
    const bool primTri = (p >= 1 && p <= 4) || p == 7;
    const bool secMono = c == 5 || c == 6 || c == 10 || c == 11;
    // A three-phase primary with a single-phase secondary raises the no-load voltage by √3: 230 V
    // is passed on as 398 V.
    const double k = primTri && secMono ? std::sqrt(3.0) : 1.0;
    uint8_t couplage = t.Couplage;
    if ((c == 1 || c == 3 || (c >= 8 && c <= 11)) && couplage == 2)
        couplage = 1;
    if (c == 2 || c == 4 || c == 7)
        couplage = 2;
    int16_t uVide = t.UVideTransfo;
    if (uVide == 0)
        uVide = t.TabData.U0Tab;
    TZGroupe z;
    z.R = t.Rt, z.X = t.Xt;
    CalculZGroupe(doc, t.CaractSource, int16_t(std::nearbyint(uVide * k)), 0, t.BilanData.PTrBT, t.BilanData.UccTrBT,
                  t.Pkrt, t.TypeTransfo != 0, t.HorsData.ContenuTab, couplage, z, 0);
    t.Rt = float(z.R);
    t.Xt = float(z.X);
    x0 = z.X0;
    if ((t.TabData.TabNeutre == 1 || t.TabData.TabNeutre == 4) && couplage == 1)
        x0 = t.Xt;
    // Doubled from the stored floats, so the results agree with what the record keeps.
    r = 2.0 * t.Rt;
    x = 2.0 * t.Xt;
}

} // namespace fer
