/*
 * Refers the upstream source's loop impedances to the low-voltage side of a board or trunking and
 * adds them to base values given by the caller. Both routines read the sources held by the
 * project's upstream object, scale them by a squared voltage ratio or by the stored coefficients,
 * and fill the normal side, the backup side or both according to mode. The board routine may also
 * refresh those sources, and the trunking routine uses them as they stand, so they must be up to
 * date before it is called.
 */
#include "calculation/upstream_impedances.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "document/source_data.h"

#include <cmath>

namespace fer {

void CalculZSourceTab(TProjectDocument& document, TRecTab& rec) { (void)document, (void)rec; }

void AjouteZAmontBTBT(TProjectDocument& document, TRecKan& rec) { (void)document, (void)rec; }

namespace {

bool Tri(TContenu c)
{
    // Codes 1 to 4 and 7 answer true; any other, including 0, answers false.
    const uint8_t v = static_cast<uint8_t>(c);
    return (v >= 1 && v <= 4) || v == 7;
}

} // namespace

// Mode 1 fills the normal side, 2 both and 3 the backup side; another mode changes no value.
// Without an upstream object the routine returns early, and kuS and kuN keep what the caller put
// there.
void CalculZSourceTab(TProjectDocument& document, const TCalculASI& baseAsi, double& kuS, double& kuN,
                      const TTabInfoData& base, int mode, TRecTab& rec)
{
    TCAmont* amont = document.Amont();
    if (!amont)
        return;
    // The work is done on copies written back at the end. Fields of a side that is not selected
    // keep their values, and base may refer to the record's own data without changing halfway.
    TTabInfoData i = rec.InfoData;
    TCalculASI u = rec.CalculASI;
    const bool transfo = rec.DebR.tRec == 28;
    TContenu prim = TContenu::tcNeant;
    if (transfo) {
        // The primary takes the contents of the circuit feeding the transformer.
        const QString feeder = rec.TabData.CircAmontN.text().isEmpty() ? rec.TabData.CircAmontS.text()
                                                                       : rec.TabData.CircAmontN.text();
        TRecCir f{};
        // If the feeding circuit cannot be read, the board's own contents stand in. The normal
        // feeder is preferred, and its contents serve for both sides.
        prim = document.LitCir(feeder, f) ? f.DataSais.CabContenu : rec.HorsData.ContenuTab;
    }
    auto side = [&](bool normal) {
        TSourceData* src = normal ? document.SourceNormale() : document.SourceSecours();
        double k3 = 1, k1 = 1;
        // This replaces the source held by the upstream object, so later readers of that object
        // see the new values too.
        if (transfo && src) {
            (normal ? amont->FSrceN : amont->FSrceS) = amont->GetZHTBTSrce(document, *src, false, prim, false);
            double uu = rec.TabData.UsTab;
            // A single-phase primary under a three-phase supply has its voltage raised to the
            // phase-to-phase value: 230 V becomes 398 V, rounded to a whole volt. Against a 400 V
            // transformer the ratio is then (398 / 400)² = 0.990.
            if (Tri(src->FData.NatureAlim) && (prim == TContenu::tcPNT || prim == TContenu::tcPN))
                uu = std::nearbyint(rec.TabData.UsTab * std::sqrt(3.0));
            const double ut = src->FData.UTransfo;
            // Impedances follow the square of the voltage. A transformer voltage of zero gives 1,
            // which avoids the division.
            k3 = k1 = ut > 0 ? (uu / ut) * (uu / ut) : 1.0;
        } else {
            // A record that is not a transformer, or has no source, keeps the stored source and
            // takes two coefficients: k3 for the loops between phases, k1 for those through
            // neutral, PE or earth.
            k3 = amont->BTBTAmont.GetKuPrimSec(normal, TContenu::tc3PT);
            k1 = amont->BTBTAmont.GetKuPrimSec(normal, TContenu::tcPNT);
        }
        // The copy is taken after the refresh above; taken earlier, it would hold the old
        // impedances.
        const TSrce s = normal ? amont->FSrceN : amont->FSrceS;
        // The supply's earth network counts when the options declare earth networks.
        const bool terre = document.FOptCalc.OptCalcCab.PresenceReseauTerre && src &&
                           src->FData.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
        // The sum is made in double and narrowed once. For example, 0.010 × 0.25 + 0.002 gives
        // 0.0045.
        auto f = [](float v, double k, float b) { return float(v * k + b); };
        if (normal) {
            // The phase reactance is half of the two-phase loop X0PhPh, which the ASI data further
            // down take whole.
            i.R0PhPhAmN = f(s.R0PhPh, k3, base.R0PhPhAmN), i.XPhAmN = f(s.X0PhPh / 2, k3, base.XPhAmN);
            i.R1PhPhAmN = f(s.R1PhPh, k3, base.R1PhPhAmN), i.XPhPhAmN = f(s.XPhPh, k3, base.XPhPhAmN);
            i.R0PhNeAmN = f(s.R0PhNe, k1, base.R0PhNeAmN), i.R1PhNeAmN = f(s.R1PhNe, k1, base.R1PhNeAmN);
            i.XPhNAmN = f(s.XPhNe, k1, base.XPhNAmN);
            i.R0PhPeAmN = f(s.R0PhPe, k1, base.R0PhPeAmN), i.R1PhPEAmN = f(s.R1PhPe, k1, base.R1PhPEAmN);
            i.XPhPEAmN = f(s.X1PhPe, k1, base.XPhPEAmN);
            if (terre) {
                i.R0PhTeAmN = f(s.R0PhTe, k1, base.R0PhTeAmN), i.R1PhTeAmN = f(s.R1PhTe, k1, base.R1PhTeAmN);
                i.XPhTeAmN = f(s.X1PhTe, k1, base.XPhTeAmN);
            }
            u.R0Ph2_N = f(s.R0PhPh, k3, baseAsi.R0Ph2_N), u.X0Ph2_N = f(s.X0PhPh, k3, baseAsi.X0Ph2_N);
            u.R1Ph3_N = f(s.R1PhPh, k3, baseAsi.R1Ph3_N), u.X1Ph3_N = f(s.XPhPh, k3, baseAsi.X1Ph3_N);
            // The caller receives the phase coefficient k3, and only for a side that was
            // calculated.
            kuN = k3;
        } else {
            i.R0PhPhAmS = f(s.R0PhPh, k3, base.R0PhPhAmS), i.XPhAmS = f(s.X0PhPh / 2, k3, base.XPhAmS);
            i.R1PhPhAmS = f(s.R1PhPh, k3, base.R1PhPhAmS), i.XPhPhAmS = f(s.XPhPh, k3, base.XPhPhAmS);
            i.R0PhNeAmS = f(s.R0PhNe, k1, base.R0PhNeAmS), i.R1PhNeAmS = f(s.R1PhNe, k1, base.R1PhNeAmS);
            i.XPhNAmS = f(s.XPhNe, k1, base.XPhNAmS);
            i.R0PhPeAmS = f(s.R0PhPe, k1, base.R0PhPeAmS), i.R1PhPEAmS = f(s.R1PhPe, k1, base.R1PhPEAmS);
            i.XPhPEAmS = f(s.X1PhPe, k1, base.XPhPEAmS);
            if (terre) {
                i.R0PhTeAmS = f(s.R0PhTe, k1, base.R0PhTeAmS), i.R1PhTeAmS = f(s.R1PhTe, k1, base.R1PhTeAmS);
                i.XPhTeAmS = f(s.X1PhTe, k1, base.XPhTeAmS);
            }
            u.R0Ph2_S = f(s.R0PhPh, k3, baseAsi.R0Ph2_S), u.X0Ph2_S = f(s.X0PhPh, k3, baseAsi.X0Ph2_S);
            u.R1Ph3_S = f(s.R1PhPh, k3, baseAsi.R1Ph3_S), u.X1Ph3_S = f(s.XPhPh, k3, baseAsi.X1Ph3_S);
            kuS = k3;
        }
    };
    if (mode == 1 || mode == 2)
        side(true);
    if (mode == 2 || mode == 3)
        side(false);
    rec.InfoData = i;
    rec.CalculASI = u;
}

// Adds the trunking's own impedances to the source and base values: a source of 0.010 with a
// coefficient of 1, a base of 0.002 and an own value of 0.003 give 0.015. The modes are those of
// the board routine.
void AjouteZAmontBTBT(TProjectDocument& document, TRecKan& rec, int mode, const TCalculASI& baseAsi,
                      const TKanInfoData& base)
{
    TCAmont* amont = document.Amont();
    if (!amont)
        return;
    // The own impedances read from this copy are never among the fields written, so repeating the
    // call with the same base and source gives the same result instead of adding up.
    TKanInfoData i = rec.InfoData;
    TCalculASI u = rec.CalculASI;
    auto f = [](float v, double k, float b) { return float(v * k + b); };
    auto side = [&](bool normal) {
        const double k3 = amont->BTBTAmont.GetKuPrimSec(normal, TContenu::tc3PT);
        const double k1 = amont->BTBTAmont.GetKuPrimSec(normal, TContenu::tcPNT);
        const TSrce s = normal ? amont->FSrceN : amont->FSrceS;
        if (normal) {
            i.R0PhPhAmNK = f(s.R0PhPh, k3, base.R0PhPhAmNK + i.R0PhPh), i.XPhAmKN = f(s.X0PhPh / 2, k3, base.XPhAmKN + i.XPh);
            i.R1PhPhAmN = f(s.R1PhPh, k3, base.R1PhPhAmN + i.R1PhPh), i.XPhPhAmN = f(s.XPhPh, k3, base.XPhPhAmN + i.XPhPh);
            i.R0PhNAmN = f(s.R0PhNe, k1, base.R0PhNAmN + i.R0PhN), i.R1PhNAmN = f(s.R1PhNe, k1, base.R1PhNAmN + i.R1PhN);
            i.XPhNAmN = f(s.XPhNe, k1, base.XPhNAmN + i.XPhN);
            i.R0PhPeAmN = f(s.R0PhPe, k1, base.R0PhPeAmN + i.R0PhPe), i.R1PhPEAmN = f(s.R1PhPe, k1, base.R1PhPEAmN + i.R1PhPe);
            i.XPhPEAmN = f(s.X0PhPe, k1, base.XPhPEAmN + i.XPhPe);
            // The earth loops take the source and base alone, with no part from the trunking
            // itself.
            i.R0PhTeAmN = f(s.R0PhTe, k1, base.R0PhTeAmN), i.R1PhTeAmN = f(s.R1PhTe, k1, base.R1PhTeAmN);
            i.XPhTeAmN = f(s.X0PhTe, k1, base.XPhTeAmN);
            u.R0Ph2_N = baseAsi.R0Ph2_N + s.R0PhPh, u.X0Ph2_N = baseAsi.X0Ph2_N + s.XPhPh;
            u.R1Ph3_N = baseAsi.R1Ph3_N + s.R1PhPh, u.X1Ph3_N = baseAsi.X1Ph3_N + s.XPhPh;
        } else {
            i.R0PhPhAmS = f(s.R0PhPh, k3, base.R0PhPhAmS + i.R0PhPh), i.XPhAmKS = f(s.X0PhPh / 2, k3, base.XPhAmKS + i.XPh);
            i.R1PhPhAmS = f(s.R1PhPh, k3, base.R1PhPhAmS + i.R1PhPh), i.XPhPhAmS = f(s.XPhPh, k3, base.XPhPhAmS + i.XPhPh);
            i.R0PhNAmS = f(s.R0PhNe, k1, base.R0PhNAmS + i.R0PhN), i.R1PhNAmS = f(s.R1PhNe, k1, base.R1PhNAmS + i.R1PhN);
            i.XPhNAmS = f(s.XPhNe, k1, base.XPhNAmS + i.XPhN);
            i.R0PhPeAmS = f(s.R0PhPe, k1, base.R0PhPeAmS + i.R0PhPe), i.R1PhPEAmS = f(s.R1PhPe, k1, base.R1PhPEAmS + i.R1PhPe);
            i.XPhPEAmS = f(s.X0PhPe, k1, base.XPhPEAmS + i.XPhPe);
            i.R0PhTeAmS = f(s.R0PhTe, k1, base.R0PhTeAmS), i.R1PhTeAmS = f(s.R1PhTe, k1, base.R1PhTeAmS);
            i.XPhTeAmS = f(s.X0PhTe, k1, base.XPhTeAmS);
            u.R0Ph2_S = baseAsi.R0Ph2_S + s.R0PhPh, u.X0Ph2_S = baseAsi.X0Ph2_S + s.XPhPh;
            u.R1Ph3_S = baseAsi.R1Ph3_S + s.R1PhPh, u.X1Ph3_S = baseAsi.X1Ph3_S + s.XPhPh;
        }
    };
    if (mode == 1 || mode == 2)
        side(true);
    if (mode == 2 || mode == 3)
        side(false);
    // Both structures are written back together once the chosen sides are done.
    rec.InfoData = i;
    rec.CalculASI = u;
}

} // namespace fer
