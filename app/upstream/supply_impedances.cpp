// The loop impedances of a supply at the installation's origin, chosen per
// loop from the supply's impedance sets by its contents, earthing, an LV/LV
// transformer on the circuit's path and its earth network.
#include "upstream/upstream_walk.h"

#include "calculation/earth_network.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "upstream/upstream_common.h"

namespace fer {

using namespace upstream;

namespace {

double XLiaisonGroupe(const TProjectDocument& doc, const TRecSource& s, double l, int n)
{
    const TDefVarSi& v = doc.FRecCan.DefVar;
    const uint8_t mode = static_cast<uint8_t>(s.CabMode);
    double x = mode <= 4 ? v.REACT_MULT : mode == 5 ? v.REACT_PLAT : v.REACT_SEPA;
    if (s.Frequence == 2)
        x *= 1.2;
    return n < 1 ? x : l * x / n;
}

} // namespace

TSrce TCAmontReseau::GetZHTBTSrce(TProjectDocument& doc, const TSourceData& source, bool calculTrAval,
                                  TContenu polesBTBT, bool fromBTBT)
{
    const TRecSource& g = source.FData;
    const bool normal = !source.IsSecours();
    const bool trExist = BTBTAmont.GetTrBTExist(normal);
    const bool viaTransfo = fromBTBT || trExist;
    if (!fromBTBT && trExist)
        polesBTBT = BTBTAmont.GetLastPolesPrim(normal);
    const uint8_t p = C(polesBTBT);
    const bool triPrim = viaTransfo && !Mono(polesBTBT);
    const TTRec& aval = doc.FRecCan.Aval;
    const bool delta = BTBTAmont.GetTranfoDeltaTrouve(normal) ||
                       (calculTrAval && aval.recordType() == 28 && aval.Tab.TypeTransfo == 0 &&
                        (aval.Tab.Couplage == 1 || aval.Tab.Couplage == 3));
    const uint8_t nat = C(g.NatureAlim);
    TSrce s;
    // 1. Phase-phase.
    if (!viaTransfo || (p >= 1 && p <= 4) || (p >= 7 && p <= 9)) {
        const float k = (nat == 8 || nat == 9) ? float(std::sqrt(3.0) / 2) : 1.0f;
        s.R0PhPh = g.NatSource == 8 ? g.R0PhPhG : k * g.R0PhPhG;
        s.X0PhPh = 2 * k * g.XPhG;
        s.R1PhPh = g.R1PhPhG;
        s.XPhPh = g.XPhPhG;
    } else {
        s.R0PhPh = g.R0PhNG, s.X0PhPh = g.XPhNGMin, s.R1PhPh = g.R1PhNG, s.XPhPh = g.XPhNG;
    }
    // 2. Phase-neutral: behind a delta transformer the neutral is its own.
    if (triPrim && delta)
        s.R0PhNe = g.R0PhPhG, s.X0PhNe = 2 * g.XPhG, s.R1PhNe = g.R1PhPhG, s.XPhNe = g.XPhPhG;
    else
        s.R0PhNe = g.R0PhNG, s.X0PhNe = g.XPhNGMin, s.R1PhNe = g.R1PhNG, s.XPhNe = g.XPhNG;
    // 3. Phase-PE.
    enum { PE, NE, PH } set;
    if (!viaTransfo && nat != 7 && g.Schema != 1 && g.Schema != 4)
        set = PE;
    else if ((nat == 2 || (nat >= 4 && nat <= 7)) && !triPrim)
        set = NE;
    else if ((nat == 1 || nat == 2 || nat == 5 || nat == 9 || nat == 11) && !delta)
        set = PE;
    else if (nat == 7 && !delta)
        set = NE;
    else
        set = PH;
    switch (set) {
    case PE: s.R0PhPe = g.R0PhPeG, s.X0PhPe = g.XPhPeMinG, s.R1PhPe = g.R1PhPeG, s.X1PhPe = g.XPhPeG; break;
    case NE: s.R0PhPe = g.R0PhNG, s.X0PhPe = g.XPhNGMin, s.R1PhPe = g.R1PhNG, s.X1PhPe = g.XPhNG; break;
    case PH: s.R0PhPe = g.R0PhPhG, s.X0PhPe = 2 * g.XPhG, s.R1PhPe = g.R1PhPhG, s.X1PhPe = g.XPhPhG; break;
    }
    // 4. Phase-earth.
    if (viaTransfo) {
        s.R0PhTe = s.R0PhPh, s.X0PhTe = s.X0PhPh, s.R1PhTe = s.R1PhPh, s.X1PhTe = s.XPhPh;
    } else {
        TResTerre res = g.ReseauTerre;
        const bool stored = (g.NatSource == 3 || g.NatSource == 4 || g.NatSource == 8) &&
                            res.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
        if (!stored)
            CalculRXResTerre(doc, res, true);
        const float rte = res.Rte, xte = res.Xte;
        const float k = doc.FOptCalc.OptCalcCab.KRho1Te;
        if (g.NatSource == 1 && (nat == 1 || nat == 2 || (nat >= 4 && nat <= 7) || nat == 9 || nat == 11) &&
            (g.CouplageTr == 1 || g.CouplageTr == 3) && g.Schema != 1) {
            s.R0PhTe = rte + (g.R0PhPhG - 2 * g.RQMin) / 2 + 2.0f / 3 * g.RQMin;
            s.X0PhTe = g.XPhG - g.XQMin + 2.0f / 3 * g.XQMin + xte;
            s.R1PhTe = (g.R1PhPhG - 2 * g.RQMax) / 2 + 2.0f / 3 * g.RQMax + rte * k;
            s.X1PhTe = g.XPhG - g.XQMin + 2.0f / 3 * g.XQMax + xte;
        } else if (g.NatSource == 2) {
            const float xl = float(XLiaisonGroupe(doc, g, g.LTRTGBT, g.NbPHG));
            s.R0PhTe = g.R0PhPhG / 2 + rte;
            s.X0PhTe = g.XPhPeMinG + xl + xte;
            s.R1PhTe = g.R1PhPhG / 2 + rte * k;
            s.X1PhTe = g.XPhPeG + xl + xte;
        } else if (stored) {
            s.R0PhTe = g.R0PhPeG, s.X0PhTe = g.XPhPeMinG, s.R1PhTe = g.R1PhPeG, s.X1PhTe = g.XPhPeG;
        } else {
            s.R0PhTe = g.R0PhPhG / 2 + rte;
            s.X0PhTe = s.X1PhTe = g.XPhG + xte;
            s.R1PhTe = g.R1PhPhG / 2 + rte * k;
        }
    }
    // 5.
    if (!viaTransfo && (nat == 1 || nat == 2 || nat == 5 || nat == 7 || nat == 9 || nat == 11) && g.Schema != 1 &&
        g.Schema != 4) {
        s.X1PhPe = g.XPhPeG;
        s.X0PhPe = g.XPhPeMinG;
    }
    return s;
}

double GetXLiaisonGroupe(const TProjectDocument& doc, const TRecSource& source, double l, int n)
{
    return XLiaisonGroupe(doc, source, l, n);
}

} // namespace fer
