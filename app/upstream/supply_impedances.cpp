// The loop impedances of a supply at the installation's origin, chosen per
// loop from the supply's impedance sets by its contents, earthing, an LV/LV
// transformer on the circuit's path and its earth network.
#include "upstream/upstream_walk.h"

#include "calcrules/supply_loop_sets.h"
#include "calculation/earth_network.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "upstream/upstream_common.h"

namespace fer {

using namespace upstream;

namespace {

// Reactance of a link of length l with n cables in parallel, l × x / n: 50 m at 0.00008 per metre
// with two in parallel give 0.002. With n below 1 the value per metre is returned and the length
// plays no part.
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

// The transformer flags and poles are read from BTBTAmont as the transformer walk left them, so
// that walk has to come before this call.
TSrce TCAmontReseau::GetZHTBTSrce(TProjectDocument& doc, const TSourceData& source, bool calculTrAval,
                                  TContenu polesBTBT, bool fromBTBT)
{
    const TRecSource& g = source.FData;
    const bool normal = !source.IsSecours();
    const bool trExist = BTBTAmont.GetTrBTExist(normal);
    const bool viaTransfo = fromBTBT || trExist;
    // With a transformer on the path and a caller that is not asking for one, the poles at the
    // last primary replace those passed in.
    if (!fromBTBT && trExist)
        polesBTBT = BTBTAmont.GetLastPolesPrim(normal);
    const TTRec& aval = AvalRec(doc);
    const bool delta = BTBTAmont.GetTranfoDeltaTrouve(normal) ||
                       (calculTrAval && aval.recordType() == 28 && aval.Tab.TypeTransfo == 0 &&
                        (aval.Tab.Couplage == 1 || aval.Tab.Couplage == 3));
    const uint8_t nat = C(g.NatureAlim);
    // 1-3, 5. The phase-phase, phase-neutral and phase-PE loops.
    TSrce s = BouclesSourceVues(g, viaTransfo, polesBTBT, delta);
    // 4. Phase-earth.
    if (viaTransfo) {
        // Behind a transformer the supply's earth network is not used: the phase-earth loop copies
        // the phase-phase one.
        s.R0PhTe = s.R0PhPh, s.X0PhTe = s.X0PhPh, s.R1PhTe = s.R1PhPh, s.X1PhTe = s.XPhPh;
    } else {
        // A copy, so the earth values computed into it below do not reach the supply's own record.
        TResTerre res = g.ReseauTerre;
        const bool stored = (g.NatSource == 3 || g.NatSource == 4 || g.NatSource == 8) &&
                            res.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
        if (!stored)
            CalculRXResTerre(doc, res, true);
        const float rte = res.Rte, xte = res.Xte;
        const float k = doc.FOptCalc.OptCalcCab.KRho1Te;
        if (g.NatSource == 1 && (nat == 1 || nat == 2 || (nat >= 4 && nat <= 7) || nat == 9 || nat == 11) &&
            (g.CouplageTr == 1 || g.CouplageTr == 3) && g.Schema != 1) {
            // Half the phase loop without its RQ share, plus two thirds of RQ: with R0PhPhG 0.010
            // and RQMin 0.0006, 0.0044 + 0.0004 = 0.0048 before rte. The factor k weighs the earth
            // resistance in the R1 value alone.
            s.R0PhTe = rte + (g.R0PhPhG - 2 * g.RQMin) / 2 + 2.0f / 3 * g.RQMin;
            s.X0PhTe = g.XPhG - g.XQMin + 2.0f / 3 * g.XQMin + xte;
            s.R1PhTe = (g.R1PhPhG - 2 * g.RQMax) / 2 + 2.0f / 3 * g.RQMax + rte * k;
            s.X1PhTe = g.XPhG - g.XQMin + 2.0f / 3 * g.XQMax + xte;
        } else if (g.NatSource == 2) {
            // The link's reactance is added here to both the minimum and the maximum reactance.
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
    return s;
}

double GetXLiaisonGroupe(const TProjectDocument& doc, const TRecSource& source, double l, int n)
{
    return XLiaisonGroupe(doc, source, l, n);
}

} // namespace fer
