/*
 * Finds the current used for a switch's short-time withstand and stores it in the record. A
 * function giving the protecting device's operating time for a current in kA is built first, from
 * the fuse curves for a fuse-switch or from the upstream devices otherwise. That function is then
 * solved for the record's withstand time. An empty function means no time source, and the
 * resulting current is then 0.
 */
#include "protection/switch_icw.h"

#include "calculation/c_amont.h"
#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "protection/choice_context.h"
#include "protection/fuse_choice.h"
#include "protection/fuse_times.h"
#include "records/rec_cir.h"

#include <algorithm>

namespace fer {

namespace {

// The fuse-switch kinds: a switch that takes gG (7, 19 gR, 20 gS) or aM
// (16, 18 aR) fuse-links.
bool FuseSwitchKind(int kind) { return kind == 7 || kind == 16 || (kind >= 18 && kind <= 20); }

// Null tells the caller that the kind is not of this family, which sends it on to the aM slots.
const TConsSlot<TTypgG>* GGSlot(const TDtaCons& dta, int kind)
{
    switch (kind) {
    case 7: return &dta.Fus;
    case 19: return &dta.FusGR;
    case 20: return &dta.FusGS;
    default: return nullptr;
    }
}

const TConsSlot<TTypaM>* AMSlot(const TDtaCons& dta, int kind)
{
    switch (kind) {
    case 16: return &dta.FusAM;
    case 18: return &dta.FusAR;
    default: return nullptr;
    }
}

} // namespace

// The returned function takes kA and converts to amperes itself. It holds pointers into the
// catalogue or to the upstream objects, so it must not outlive them.
TIcwTimeAt TempsIcwAppareil(const TChoiceContext& ctx, const TRecCir& w)
{
    const int kind = w.DataSais.ProtBase;
    const double rating = w.DataForc.INCC;
    const TDtaCons* dta = ctx.Files.DtaCons;
    if (FuseSwitchKind(kind)) {
        if (!dta || !(rating > 0))
            return {};
        if (const TConsSlot<TTypgG>* gg = GGSlot(*dta, kind)) {
            TFuseState state;
            // Looked up once by rating, with no reference given, so that repeated calls of the
            // function only read the curve.
            const int index = IndexFusibleParCalibre(*dta, state, {}, kind, QString(), false, rating);
            if (index <= 0)
                return {};
            return [gg, index](double ka) { return TempsFusiongG(gg->Data(), gg->nb, index, ka * 1000, nullptr); };
        }
        // Only kinds 16 and 18 get this far, so the slot is found; an empty table is signalled by
        // the first argument below.
        const TConsSlot<TTypaM>* am = AMSlot(*dta, kind);
        const bool cenelec = ctx.Norme().BCENELEC;
        return [am, rating, cenelec](double ka) {
            return TempsFusionaM(am && am->nb > 0, false, rating, ka * 1000, cenelec, nullptr);
        };
    }
    TCAmont* const normal = ctx.AmontN;
    TCAmont* const backup = ctx.AmontS;
    if (!normal && !backup)
        return {};
    return [normal, backup](double ka) {
        double t = kTempsProtInconnu;
        // The longer of the normal and backup times wins, since the switch must withstand the
        // slower case; a missing source is skipped.
        for (TCAmont* a : {normal, backup})
            if (a)
                t = std::max(t, a->GetTFonctProtAmont(1, ka * 1000));
        return t;
    };
}

double GetIkForIcw(const TRecCir& w, const TIcwTimeAt& timeAt)
{
    if (w.CtrlX1.ModeChoixProtec == 3 || !timeAt)
        return 0;
    // Without a positive maximum short-circuit current, and a positive time at that current, there
    // is nothing to solve.
    const double iccMax = w.DataResult.ICCMaxAm;
    if (!(iccMax > 0) || !(timeAt(iccMax) > 0))
        return 0;
    // A stored time of 0 counts as 1, and 20000 as 10000; the record itself is unchanged.
    const double tForIcw = std::clamp(double(w.TForIcw), 1.0, 10000.0);
    // In kA like the function's argument: 160 A becomes 0.16. A fuse-switch uses its fuse rating.
    const double rating =
        (FuseSwitchKind(w.DataSais.ProtBase) ? double(w.DataForc.INCC) : double(w.DataForc.ProtCalibre)) / 1000;
    return CourantPourTempsIcw(tForIcw, iccMax, rating, timeAt);
}

void AjusteIkIcwInter(TChoiceContext& ctx, TRecCir& w, bool isTab)
{
    const int kind = w.DataSais.ProtBase;
    // Mode 3 yields a current of 0 below, but the time is still reset in the record.
    if (w.CtrlX1.ModeChoixProtec == 3)
        w.TForIcw = 1;
    if (isTab && FuseSwitchKind(kind) && ctx.Files.DtaCons) {
        TFuseState state;
        const int index =
            IndexFusibleParCalibre(*ctx.Files.DtaCons, state, {}, kind, QString(), false, w.DataForc.INCC);
        // The document's index is shared state; a failed lookup leaves its previous value.
        if (index > 0)
            ctx.Doc.FRecCan.NumPRCC = index;
    }
    w.IkForIcw = float(GetIkForIcw(w, TempsIcwAppareil(ctx, w)));
}

} // namespace fer
