/*
 * Turns the per-kilometre impedances of a busbar trunking type into the ohms of the downstream
 * trunking, kept in the calculation record doc.FRecCan, and reads back from that record the
 * resistance a fault loop meets. CalculZKana looks the type up and hands its values to
 * CalculRXKana, which clears and refills the record. CalculZBoucleKana only reads it, so its
 * answer reflects the last fill. The catalogue must already be cached in FRecCan.DtaCons,
 * otherwise the record ends up cleared.
 */
#include "calcrules/trunking_impedances.h"

#include "catalogues/dta_cons.h"

#include "calcrules/impedances.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <cmath>

namespace fer {

void CalculRXKana(TProjectDocument& doc, int type, const TImpedKan& perKm)
{
    TRecCan& c = doc.FRecCan;
    // Each pointer table is matched by position with its value table below, so a field added or
    // moved in one needs the same place in the other.
    float* const resistances[] = {&c.R0PhKan,  &c.R0PhPhKan, &c.R0PhNKan,  &c.R0PhPeKan, &c.R1PhKan,  &c.R1PhPhKan,
                                  &c.R1PhNkan, &c.R1PhPEkan, &c.R2PhPhKan, &c.R2PhNKan,  &c.R2PhPeKan};
    float* const reactances[] = {&c.XPhKan, &c.XPhPhKan, &c.XPhNkan, &c.XPhPEKan};
    const float rValues[] = {perKm.R0Ph,  perKm.R0PhPh, perKm.R0PhN,  perKm.R0PhPe, perKm.R1Ph,  perKm.R1PhPh,
                             perKm.R1PhN, perKm.R1PhPE, perKm.R2PhPh, perKm.R2PhN,  perKm.R2PhPe};
    const float xValues[] = {perKm.XPh, perKm.XPhPh, perKm.XPhN, perKm.XPhPE};
    for (float* v : resistances)
        *v = 0;
    for (float* v : reactances)
        *v = 0;
    if (type <= 0)
        return;
    // The length is in metres: 25 gives 0.025 km, and 0.2 Ω/km becomes 0.005 Ω.
    const double km = double(doc.FRecFer.Aval.Kan.KanData.LongKan) / 1000.0;
    const double f = CoefFrequence(doc);
    // A NaN or infinite product is stored as 0 so that it cannot spread into later sums.
    const auto fini = [](double v) { return std::isfinite(v) ? float(v) : 0.0f; };
    for (std::size_t i = 0; i < std::size(resistances); ++i)
        *resistances[i] = fini(rValues[i] * km);
    for (std::size_t i = 0; i < std::size(reactances); ++i)
        *reactances[i] = fini(xValues[i] * km * f);
}

void CalculZKana(TProjectDocument& doc, int index, bool pen, int type)
{
    const TDtaCons* cons = doc.FRecCan.DtaCons.get();
    const TTypKan* t = (cons && index >= 1 && index <= 500) ? (type == 5 ? cons->Kas : cons->Kan).At(index) : nullptr;
    if (!t) {
        CalculRXKana(doc, 0, TImpedKan{});
        return;
    }
    TImpedKan z;
    z.R0Ph = t->R0Ph;
    z.R0PhPh = t->R0PhPh;
    z.R0PhN = t->R0PhN;
    z.R0PhPe = t->R0PhPe;
    z.R1Ph = t->R1Ph;
    z.R1PhPh = t->R1PhPh;
    z.R1PhN = t->R1PhN;
    z.R1PhPE = t->R1PhPE;
    z.R2PhPh = t->R2PhPh;
    z.R2PhN = t->R2PhN;
    z.R2PhPe = t->R2PhPe;
    z.XPh = t->XPh;
    z.XPhPh = t->XPhPh;
    z.XPhN = t->XPhN;
    z.XPhPE = t->XPhPE;
    // The PEN bar carries the fault current back: the phase plus the PEN resistance.
    if (pen && t->rb1_pn > 0)
        z.R0PhPe = z.R1PhPE = z.R2PhPe = t->R0Ph + t->rb1_pn;
    // The index serves here only as a value above 0, which lets the fill go ahead.
    CalculRXKana(doc, index, z);
}

double CalculZBoucleKana(const TProjectDocument& doc, const TRecCir& rec, int kind)
{
    if (rec.DataSais.TypRecepteur != 7)
        return 0;
    const TRecCan& c = doc.FRecCan;
    const int state = EtatProtectionCir(doc, rec);
    const uint8_t distr = doc.FRecFer.Aval.Kan.KanData.TypDistrKan;
    const int classe = (distr == 1 || distr == 2 || distr == 5) ? 2 : 1;
    const bool cenelec = c.DefVar.BCENELEC;
    // The third temperature case under a fuse-like device and outside the CENELEC rules.
    const bool chaud = !(state != 1 && cenelec);
    switch (kind) {
    case 3:
        // This loop does not follow chaud: outside CENELEC it stays at the second temperature
        // case, while kinds 11 and 12 take the third.
        if (cenelec && ((classe == 2 && state != 2) || (classe == 1 && state == 1 && c.TfSupTAdmUC)))
            return c.R2PhPeKan;
        return c.R1PhPEkan;
    case 11: return chaud ? c.R2PhPhKan : c.R1PhPhKan;
    case 12: return chaud ? c.R2PhNKan : c.R1PhNkan;
    case 13: return c.R0PhNKan;
    default: return c.R0PhPhKan;
    }
}

} // namespace fer
