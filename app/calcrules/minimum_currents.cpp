/*
 * Computes a circuit's minimum short-circuit currents from its loop impedances, then picks the one
 * its protection has to clear. Conductor resistances and reactances are taken once and combined
 * with the upstream impedances of the normal or backup network; a UPS found on that side gets a
 * second calculation. The results are rounded, the three-phase values derived from them, and the
 * figures for the supply mode written into the circuit. The protection rule reads those fields
 * back, so it runs the minimum and earth-fault calculations first.
 */
#include "calcrules/minimum_currents.h"

#include "calcrules/impedances.h"
#include "calcrules/max_fault_currents.h"
#include "calcrules/origin_fault_currents.h"
#include "calcrules/trunking_impedances.h"
#include "calculation/c_amont.h"
#include "calculation/ups_fault_current.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "document/source_data.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

using C = TContenu;

constexpr int kI2Min = 6, kI1Min = 7;

bool Triphase(C c) { return c == C::tc3PT || c == C::tc3PNT || c == C::tc3P || c == C::tc3PN || c == C::tc3PPEN; }

void Nettoie(float& v)
{
    // The finite test comes first because a NaN would pass the comparison with 0.1 and stay.
    if (!std::isfinite(v) || v < 0.1f)
        v = 0;
}

float Fini(double v) { return std::isfinite(v) ? float(v) : 0.0f; }

// The smaller of two values; the first when they do not compare.
float PlusPetit(float a, float b) { return b < a ? b : a; }

} // namespace

void CalculIcc3Min(const TProjectDocument& doc, const TRecCir& rec, bool store, float i2MinN, float i2MinS,
                   float& i3MinN, float& i3MinS)
{
    (void)doc, (void)store;
    if (!Triphase(rec.DataSais.CabContenu)) {
        i3MinN = i3MinS = 0;
        return;
    }
    // For example 866 A between two phases gives 2 × 866 / 1.732, about 1000 A.
    i3MinN = Fini(2.0 * i2MinN / std::sqrt(3.0));
    i3MinS = Fini(2.0 * i2MinS / std::sqrt(3.0));
}

void CalculIccMinASI(TProjectDocument& doc, TRecCir& rec, bool store, TIccMin& io)
{
    const TConducteursCir k(doc, rec);
    CalculIccMinASI(doc, rec, store, io, k);
}

void CalculIccMinASI(TProjectDocument& doc, TRecCir& rec, bool store, TIccMin& io, const TConducteursCir& k)
{
    // Networks outside the supply mode, and I2 for PN and PNT contents, are not computed below:
    // what the caller put in `io` goes through to the rounding, hence the clearing.
    for (float* v : {&io.I1MinN, &io.I1MinS, &io.I2MinN, &io.I2MinS, &io.I3MinN, &io.I3MinS})
        Nettoie(*v);
    const TRecCan& can = doc.FRecCan;
    const TCirResultForc& f = rec.DataForc;
    const double lc = rec.DataSais.Longueur;
    const double ratio = RapportRhoR2R1(can);
    const C contenu = rec.DataSais.CabContenu;
    double runPh = 0;
    // RPhase also fills runPh, which stays undivided for use as the neutral's resistance. Only rph
    // is halved, or quartered for tc1P: a result of 0.4 gives 0.2 here, and 0.4 again in the
    // two-phase loop, which takes 2 * rph.
    double rph = k.RPhase(5, false, lc, runPh) / (contenu == C::tc1P ? 4 : 2);
    const double xph = k.X(lc, false, f.NBCPH);
    const double xn = k.X(lc, false, f.NBCN);
    const double rk = CalculZBoucleKana(doc, rec, 12);
    // A neutral of the phases' section and number is the phases' run.
    const double rn = f.SN == f.SPH && f.NBCN == f.NBCPH ? runPh : k.R(5, false, lc, f.SN, f.NBCN);
    static const TCAmont none;
    // An empty upstream stands in when the document has none, so the references below can be
    // bound.
    const TCAmont* first = doc.Amont() ? doc.Amont() : &none;
    const uint8_t mode = rec.DataSais.ModeCir;

    // One network: I1 min, and I2 min for contents other than PN(T). Inlined
    // at its calls: it runs at every minimum-current calculation.
    auto network = [&](bool backup, float& i1, float& i2) __attribute__((always_inline)) {
        // The backup side's own upstream supplies the UPS and the voltage ratio when there is one,
        // but the source impedances come from `first` in both cases.
        const TCAmont* side = backup && doc.AmontS() ? doc.AmontS() : first;
        const TSrce& src = backup ? first->FSrceS : first->FSrceN;
        const bool normal = !backup;
        const int path = backup ? 3 : 1;
        const bool asiFound = backup ? side->FAsiTrouveS : side->FAsiTrouveN;
        const double ku1 = side->BTBTAmont.GetKuPrimSec(normal, C::tcPNT);
        const double xRefN = backup ? can.XPhNRefAMS : can.XPhNRefAMN;
        const double rRefN = backup ? can.R1PhNRefAMS : can.R1PhNRefAMN;
        i1 = Fini(CalculIkPhNe(doc, rec, false, true, path, ku1 * src.XPhNe, ku1 * src.R1PhNe * ratio,
                               xph + xn + can.XPhNkan + xRefN, rph + rn + rk + ratio * rRefN));
        if (asiFound) {
            // With a UPS, the loop is computed again with zero source impedance and the UPS's xa
            // and ra in place of the upstream reference values. CalculIkASI gets both currents,
            // the network's i1 and iku, and its result takes the place of i1.
            const TDataAsi asi = side->GetDonASI(path);
            double xa = 0, ra = 0;
            side->SetReseauASI(path, kI1Min, false, false, xa, ra);
            const float rl = Fini(rph + rn + rk + ratio * ra), xl = Fini(xph + xn + can.XPhNkan + xa);
            const float iku = Fini(CalculIkPhNe(doc, rec, true, true, path, 0, 0, xl, rl));
            CalculIkASI(doc, store, kI1Min, doc.FRecFer.Aval, rec, asi.nI1Max, asi.nI1Min, path, i1, iku, rl, xl, i1);
        }
        // These contents have no second phase, so i2 keeps the value it came in with.
        if (contenu == C::tcPNT || contenu == C::tcPN)
            return;
        const double rk2 = CalculZBoucleKana(doc, rec, 11);
        const double ku3 = side->BTBTAmont.GetKuPrimSec(normal, C::tc3PT);
        const double xRef = backup ? can.XPhPhRefAMS : can.XPhPhRefAMN;
        const double rRef = backup ? can.R1PhPhRefAMS : can.R1PhPhRefAMN;
        // Two phase conductors in series make the loop: no neutral term, and the phase-to-phase
        // reference values in place of the phase-to-neutral ones.
        i2 = Fini(CalculZBoucle(doc, rec, ku3 * src.XPhPh, ku3 * src.R1PhPh * ratio, 2 * xph + can.XPhPhKan + xRef,
                                2 * rph + rk2 + ratio * rRef));
        if (asiFound) {
            const TDataAsi asi = side->GetDonASI(path);
            double xa = 0, ra = 0;
            side->SetReseauASI(path, kI2Min, false, false, xa, ra);
            const float rl = Fini(2 * rph + rk2 + ratio * ra), xl = Fini(2 * xph + can.XPhPhKan + xa);
            const float iku = Fini(CalculZBoucle(doc, rec, 0, 0, xl, rl));
            CalculIkASI(doc, store, kI2Min, doc.FRecFer.Aval, rec, asi.nI2Max, asi.nI2Min, path, i2, iku, rl, xl, i2);
        }
    };
    // Mode 1 uses the normal network, 3 the backup one and 2 both.
    if (mode == 1 || mode == 2)
        network(false, io.I1MinN, io.I2MinN);
    if (mode == 2 || mode == 3)
        network(true, io.I1MinS, io.I2MinS);
    // Rounded down to the step, so that a minimum current never rises.
    const double step = can.TolCCDisj > 0 ? can.TolCCDisj : 1.0;
    for (float* v : {&io.I1MinN, &io.I2MinN, &io.I1MinS, &io.I2MinS})
        *v = float(ArrondiCourantDefaut(*v, step));
    // Last, because the three-phase values are derived from the rounded two-phase ones and are not
    // rounded themselves.
    CalculIcc3Min(doc, rec, store, io.I2MinN, io.I2MinS, io.I3MinN, io.I3MinS);
}

namespace {

void IccMinCir(TProjectDocument& doc, TRecCir& rec, const TConducteursCir& k)
{
    TIccMin m;
    CalculIccMinASI(doc, rec, true, m, k);
    // Any other mode leaves the circuit's fields as they were.
    switch (rec.DataSais.ModeCir) {
    case 1:
        rec.CtrlX1.ICC1 = m.I1MinN, rec.CtrlX1.ICC2Min = m.I2MinN, rec.DataASI.Ik3Min = m.I3MinN;
        break;
    case 2:
        rec.CtrlX1.ICC1 = PlusPetit(m.I1MinN, m.I1MinS);
        rec.CtrlX1.ICC2Min = PlusPetit(m.I2MinN, m.I2MinS);
        rec.DataASI.Ik3Min = PlusPetit(m.I3MinN, m.I3MinS);
        break;
    case 3:
        rec.CtrlX1.ICC1 = m.I1MinS, rec.CtrlX1.ICC2Min = m.I2MinS, rec.DataASI.Ik3Min = m.I3MinS;
        break;
    default: break;
    }
}

} // namespace

void CalculIccMinCir(TProjectDocument& doc, TRecCir& rec)
{
    const TConducteursCir k(doc, rec);
    IccMinCir(doc, rec, k);
}

double IccMinProtection(TProjectDocument& doc, TRecCir& rec, int32_t& code, bool withID)
{
    code = 1;
    // Neither calculation changes what the conductors are taken from.
    const TConducteursCir k(doc, rec);
    IccMinCir(doc, rec, k);
    const TCirResultForc& f = rec.DataForc;
    CalculIDefautCir(doc, rec, f.NBCPH, f.SPH, f.NBCPE, f.SPE, k);
    // Read after both calculations, which have just written these fields.
    const double icc1 = rec.CtrlX1.ICC1, icc2 = rec.CtrlX1.ICC2Min, ik3 = rec.DataASI.Ik3Min;
    const double id = rec.CtrlX1.ID;
    // Contents without three phases have Ik3Min at 0, and the two-phase value is then taken.
    double i = ik3 > 1e-4 && ik3 <= icc2 ? ik3 : icc2;
    // The phase-to-neutral value wins when it is usable and i is either larger or negligible: i =
    // 800 with icc1 = 500 gives 500 and code 2, while icc1 = 0 leaves i and code 1.
    if (!((i > 0.1 && i <= icc1) || icc1 < 0.1) && icc1 > 0.1) {
        i = icc1;
        code = 2;
    }
    const TSourceData* src = doc.SourceNormale();
    const bool dcBattery = src && src->FData.NatSource == 8 && doc.FRecCan.DefVar.NrmFrequence == 0 && id > 0.1;
    const uint8_t uc = rec.DataSais.ProtUC;
    const bool rcd = uc >= 2 && uc <= 5;
    // With `withID`, id = 300 against i = 500 gives 300 and code 3; a ProtUC from 2 to 5 keeps
    // 500.
    if ((withID || dcBattery) && id > 0.1 && id < i && !rcd) {
        i = id;
        code = 3;
    }
    // Under a DC battery the retained current replaces ICC2Min whatever the code, so later readers
    // of that field get it.
    if (dcBattery)
        rec.CtrlX1.ICC2Min = float(i);
    return i;
}

} // namespace fer
