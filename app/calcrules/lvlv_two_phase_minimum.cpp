/*
 * Computes the minimum two-phase current at a circuit's end for the normal and backup supplies.
 * The conductor and trunking parts are worked out once, then the lambda cote adds the reference
 * impedances and source of one side. A UPS found upstream is handled either by its own
 * calculation, when IsASI15500 holds, or by limiting the finished current.
 */
#include "calcrules/lvlv_two_phase_minimum.h"

#include "calcrules/impedances.h"
#include "calcrules/origin_fault_currents.h"
#include "calcrules/trunking_impedances.h"
#include "calculation/c_amont.h"
#include "calculation/ups_fault_current.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <cmath>

namespace fer {

namespace {

using C = TContenu;

constexpr int kIk2Min = 6; // the UPS's short-circuit kind of the minimum two-phase current

bool Triphase(C c) { return c == C::tc3PT || c == C::tc3PNT || c == C::tc3P || c == C::tc3PN || c == C::tc3PPEN; }

} // namespace

void CalculIk2MinBTBT(TProjectDocument& doc, const TRecCir& rec, int mode, double& backup, double& normal)
{
    // A side that the mode does not compute keeps the caller's value, apart from this threshold
    // and the final rounding.
    if (backup < 0.1)
        backup = 0;
    if (normal < 0.1)
        normal = 0;
    if (!Triphase(rec.DataSais.CabContenu)) {
        backup = normal = 0;
        return;
    }
    TRecCan& can = doc.FRecCan;
    const double l = rec.DataSais.Longueur;
    const double r = CalculRPhase(doc, rec, 5, false, l) / 2;
    const double x = CalculXConducteur(doc, rec, l, false, rec.DataForc.NBCPH);
    const double xk = CalculZBoucleKana(doc, rec, 11);
    const double k = RapportRhoR2R1(can);
    const TCAmont* amont = doc.Amont();
    // Read from the normal upstream data, yet it decides the method for both sides.
    const bool guide = amont && amont->IsASI15500(false);
    auto cote = [&](bool n) {
        // Without backup upstream data the normal object stands in, but its backup fields are the
        // ones read.
        const TCAmont* side = n ? amont : (doc.AmontS() ? doc.AmontS() : amont);
        const double rRef = n ? can.R1PhPhRefAMN : can.R1PhPhRefAMS;
        const double xRef = n ? can.XPhPhRefAMN : can.XPhPhRefAMS;
        const double rLoop = k * rRef + 2 * r + xk;
        const double xLoop = 2 * x + can.XPhPhKan + xRef;
        const bool asi = side && (n ? side->FAsiTrouveN : side->FAsiTrouveS);
        if (guide && asi) {
            double xa = 0, ra = 0;
            side->SetReseauASI(n ? 1 : 3, kIk2Min, false, false, xa, ra);
            float ik = float(2 * CalculZBoucle(doc, rec, xLoop, rLoop, xa, ra) / std::sqrt(3.0));
            const TDataAsi d = side->GetDonASI(n ? 1 : 3);
            TTRec none{};
            // CalculIkASI gets a working copy because rec is const.
            TRecCir circuit = rec;
            CalculIkASI(doc, true, kIk2Min, none, circuit, d.nI2Max, d.nI2Min, n ? 1 : 3, ik, ik, float(ra),
                        float(xa), ik);
            return double(ik);
        }
        double rs = 0, xs = 0;
        if (side) {
            const TSrce& s = n ? side->FSrceN : side->FSrceS;
            const double ratio = side->BTBTAmont.GetKuPrimSec(n, C::tc3PT);
            // Like rRef, the source resistance is scaled by k; the reactance takes the transformer
            // ratio alone.
            rs = s.R1PhPh * ratio * k;
            xs = s.XPhPh * ratio;
        }
        // The factor 2/√3 turns the loop result into the two-phase current: 1000 gives about 1155.
        double ik = 2 * CalculZBoucle(doc, rec, xLoop, rLoop, xs, rs) / std::sqrt(3.0);
        if (!guide) {
            // The UPSs of both supplies are looked at, whichever side is being computed, and each
            // one found limits the current in turn.
            for (const bool sideN : {true, false}) {
                const TCAmont* u = sideN ? amont : doc.AmontS();
                if (u && (sideN ? u->FAsiTrouveN : u->FAsiTrouveS)) {
                    const TDataAsi d = u->GetDonASI(sideN ? 1 : 3);
                    ik = LimiteIccASI(false, ik, d.nI2Min, d.ASI_NbreMax, d.ASI_NbreMin);
                }
            }
        }
        return ik;
    };
    // Mode 1 computes the normal side, 3 the backup side and 2 both.
    if (mode == 1 || mode == 2)
        normal = cote(true);
    if (mode == 2 || mode == 3)
        backup = cote(false);
    const double pas = can.TolCCDisj;
    if (normal > 0.1)
        normal = ArrondiCourantDefaut(normal, pas);
    if (backup > 0.1)
        backup = ArrondiCourantDefaut(backup, pas);
}

} // namespace fer
