/*
 * Fits the settings of a chosen breaker to the steps of its trip unit, for a circuit or one side
 * of a board. CransProtModifies loads the steps into a TCrans, then the fitting functions gather
 * the record's settings into a TSettingsToFit, run AjusteReglages on it and copy the results back.
 * The step numbers travel beside the settings in a TReglagesCrans copy. A record set by the
 * console is left alone on every path.
 */
#include "protection/setting_steps_fit.h"

#include "catalogues/text_field_stores.h"
#include "protection/breaker_steps.h"
#include "protection/trip_steps.h"
#include "records/device_records.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <cmath>
#include <type_traits>

namespace fer {

// Passes the settings one after another through GetValues, which gives back the fitted value and
// updates the step numbers handed to it. The order counts: INSUR comes before INCC, which may be
// scaled on it, and INCC before IInstant, which must not lie below it.
void AjusteReglages(TCrans& crans, bool board, bool lowerShortTime, std::uint8_t reglInIr, TSettingsToFit& s,
                    TReglagesCrans& steps)
{
    // Takes the step value for settings that have no field in TReglagesCrans to keep it.
    double scratch = 0;
    double prim = 0, fine = 0, value = 0;

    // Codes 1, 6 and 7 leave the residual current and its step number as they are; the residual
    // delay below is fitted for them too.
    if (s.ProtUC != 1 && s.ProtUC != 6 && s.ProtUC != 7) {
        prim = steps.NoCranPasDDRi;
        fine = prim;
        s.IrDiff = crans.GetValues(208, prim, true, scratch, fine, s.IrDiff, 0);
        steps.NoCranPasDDRi = prim;
    }

    prim = steps.NoCranPasDDRt;
    fine = prim;
    // The fraction is dropped toward zero before the cast: 59.9 becomes 59.
    s.TempoDiff = std::int16_t(std::trunc(crans.GetValues(209, prim, false, scratch, fine, s.TempoDiff, 0)));
    steps.NoCranPasDDRt = prim;

    prim = steps.NoCranPasLRiPrim;
    fine = steps.NoCranPasLRiFin;
    value = steps.CranPasLRiPrim;
    s.INSUR = float(crans.GetValues(202, prim, true, value, fine, s.INSUR, s.Calibre));
    steps.NoCranPasLRiPrim = prim;
    steps.NoCranPasLRiFin = fine;
    steps.CranPasLRiPrim = value;

    prim = steps.NoCranPasCRiPrim;
    fine = steps.NoCranPasCRiFin;
    value = steps.CranPasCRiPrim;
    // With ReglInIr 2 the reference is the long-time current just fitted, not the one the caller
    // gave; otherwise it is the rating.
    const double refCC = reglInIr == 2 ? double(s.INSUR) : s.Calibre;
    // A circuit asks for the lower step here; a board does so only when its caller says so.
    s.INCC = float(crans.GetValues(205, prim, board ? lowerShortTime : true, value, fine, s.INCC, refCC));
    steps.NoCranPasCRiPrim = prim;
    steps.NoCranPasCRiFin = fine;
    steps.CranPasCRiPrim = value;

    prim = steps.NoCranPasCRt;
    fine = prim;
    s.Tempo = std::int16_t(std::trunc(crans.GetValues(206, prim, false, scratch, fine, s.Tempo, 0)));
    steps.NoCranPasCRt = prim;

    // An instantaneous setting in use is raised to the fitted short-time current: 2000 A with INCC
    // at 3000 A becomes 3000 A. Values up to 0.1 count as no setting and are not raised.
    if (s.IInstant > 0.1f && !(s.IInstant > s.INCC))
        s.IInstant = s.INCC;
    prim = steps.NoCranPasInst;
    fine = prim;
    s.IInstant = float(crans.GetValues(207, prim, false, scratch, fine, s.IInstant, s.Calibre));
    steps.NoCranPasInst = prim;

    prim = steps.NoCranPasLRt;
    // A board starts both numbers from NoCranPasLRt and does not keep the fine result; a circuit
    // has a separate fine number.
    fine = board ? steps.NoCranPasLRt : steps.NoCranPasLRtFin;
    s.TLongRetard = float(crans.GetValues(203, prim, false, scratch, fine, s.TLongRetard, 0));
    steps.NoCranPasLRt = prim;
    if (!board)
        steps.NoCranPasLRtFin = fine;
    // Second pass on the same delay: it starts from the value the first pass returned, and its
    // step number replaces the one left in NoCranPasLRtFin.
    prim = steps.NoCranPasLRtFin;
    fine = prim;
    s.TLongRetard = float(crans.GetValues(210, prim, false, scratch, fine, s.TLongRetard, 0));
    steps.NoCranPasLRtFin = prim;
}

bool CransProtModifies(std::unique_ptr<TCrans>& crans, TProtFiles& pf, TRecCir& rec)
{
    if (rec.RegleParConsole)
        return false;
    TReglagesCrans steps = rec.RegCrans;
    const bool ok = LoadCransProt(crans, pf, rec.DataSais.ProtBase, rec.CtrlX1.FicConst.text(), steps,
                                  rec.DataForc.RefInterne.text());
    // Written back even when the load fails, so the record's step numbers follow what
    // LoadCransProt left in them.
    rec.RegCrans = steps;
    return ok && crans;
}

bool CransProtModifies(std::unique_ptr<TCrans>& crans, TProtFiles& pf, const TRecCir& rec, const QString& file,
                       const QString& ref)
{
    if (rec.RegleParConsole)
        return false;
    // The texts as the record's fields keep them.
    TReglagesCrans steps = rec.RegCrans;
    // AsStored passes both texts through the field types, so the lookup sees what it would see had
    // they been saved in the record.
    const bool ok = LoadCransProt(crans, pf, rec.DataSais.ProtBase, AsStored<decltype(rec.CtrlX1.FicConst)>(file),
                                  steps, AsStored<decltype(rec.DataForc.RefInterne)>(ref));
    return ok && crans;
}

namespace {

// Shared by both circuit entry points, so they fit the same fields. Calibre and ProtUC are only
// read; the other settings and the step numbers go back into the record.
void FitCircuitSettings(TCrans& crans, TRecCir& rec, const TTypDIS& dis)
{
    TSettingsToFit s;
    s.Calibre = rec.DataForc.ProtCalibre;
    s.INSUR = rec.DataForc.INSUR;
    s.INCC = rec.DataForc.INCC;
    s.Tempo = rec.CtrlX1.Tempo;
    s.IInstant = rec.CirEx.IInstant;
    s.IrDiff = rec.CtrlX1.zzIrDiff;
    s.TempoDiff = rec.CtrlX1.zzTempoDiff;
    s.TLongRetard = rec.TLongRetard;
    s.ProtUC = rec.DataSais.ProtUC;
    TReglagesCrans steps = rec.RegCrans;
    AjusteReglages(crans, false, true, dis.ReglInIr, s, steps);
    rec.RegCrans = steps;
    rec.DataForc.INSUR = s.INSUR;
    rec.DataForc.INCC = s.INCC;
    rec.CtrlX1.Tempo = s.Tempo;
    rec.CirEx.IInstant = s.IInstant;
    rec.CtrlX1.zzIrDiff = s.IrDiff;
    rec.CtrlX1.zzTempoDiff = s.TempoDiff;
    rec.TLongRetard = s.TLongRetard;
}

} // namespace

// Loads first, because the fit dereferences crans; a false answer means there may be no TCrans to
// use.
void AjusteReglagesCrans(std::unique_ptr<TCrans>& crans, TProtFiles& pf, TRecCir& rec, const TTypDIS& dis)
{
    if (!CransProtModifies(crans, pf, rec))
        return;
    FitCircuitSettings(*crans, rec, dis);
}

void AjusteReglagesCransCharges(const std::unique_ptr<TCrans>& crans, TRecCir& rec, const TTypDIS& dis, bool loaded)
{
    // As CransProtModifies leaves the record: console settings untouched, the
    // step numbers cleared when the device has no steps.
    if (rec.RegleParConsole)
        return;
    if (!loaded || !crans) {
        rec.RegCrans = TReglagesCrans{};
        return;
    }
    FitCircuitSettings(*crans, rec, dis);
}

// The comparison is exact apart from outer spaces, so case and inner spacing count and an edition
// not listed gives false.
bool IsGuideCransInf(const QString& refCalculIk)
{
    static const char* const editions[] = {"C15 500 (2015)", "C15 500 (2018)", "C15 500 (2020)", "C15 500 (2025)",
                                           "C15 500 (2026)"};
    for (const char* e : editions)
        if (refCalculIk.trimmed() == QLatin1String(e))
            return true;
    return false;
}

bool CransProtModifies(std::unique_ptr<TCrans>& crans, TProtFiles& pf, TRecTab& tab, bool normal)
{
    if (normal ? tab.RegleParConsoleN : tab.RegleParConsoleS)
        return false;
    TReglagesCrans steps = normal ? tab.RegCransN : tab.RegCransS;
    const bool ok = LoadCransProt(crans, pf, normal ? tab.TabData.ProtTabN : tab.TabData.ProtTabS,
                                  (normal ? tab.NSData.FicConstTN : tab.NSData.FicConstTS).text(), steps,
                                  (normal ? tab.NSData.RefInterneN : tab.NSData.RefInterneS).text());
    if (normal)
        tab.RegCransN = steps;
    else
        tab.RegCransS = steps;
    return ok && crans;
}

bool CransProtModifies(std::unique_ptr<TCrans>& crans, TProtFiles& pf, const TRecTab& tab, bool normal,
                       const QString& ref)
{
    if (normal ? tab.RegleParConsoleN : tab.RegleParConsoleS)
        return false;
    // refField below has the type of the normal side's field for both sides, which holds only
    // while the two types are the same.
    static_assert(std::is_same_v<decltype(tab.NSData.RefInterneN), decltype(tab.NSData.RefInterneS)>);
    decltype(tab.NSData.RefInterneN) refField;
    refField.setText(ref);
    TReglagesCrans steps = normal ? tab.RegCransN : tab.RegCransS;
    const bool ok = LoadCransProt(crans, pf, normal ? tab.TabData.ProtTabN : tab.TabData.ProtTabS,
                                  (normal ? tab.NSData.FicConstTN : tab.NSData.FicConstTS).text(), steps,
                                  refField.text());
    return ok && crans;
}

void AjusteReglagesCrans(std::unique_ptr<TCrans>& crans, TProtFiles& pf, TRecTab& tab, bool normal,
                         const TTypDIS& dis, bool lowerShortTime)
{
    if (!CransProtModifies(crans, pf, tab, normal))
        return;
    // The same round trip as for a circuit, on the fields of the side `normal` names. A setting
    // added to TSettingsToFit has to be read here and written back in both branches below.
    TTabNSData& ns = tab.NSData;
    TSettingsToFit s;
    s.Calibre = normal ? ns.CalProtN : ns.CalProtS;
    s.INSUR = normal ? ns.InSurchProtN : ns.InSurchProtS;
    s.INCC = normal ? ns.INCCProtN : ns.INCCProtS;
    s.Tempo = normal ? ns.TempoTN : ns.TempoTS;
    s.IInstant = normal ? tab.TabEx.IInstantN : tab.TabEx.IInstantS;
    s.IrDiff = normal ? ns.IrDiffTN : ns.IrDiffTS;
    s.TempoDiff = normal ? ns.TempoDiffTN : ns.TempoDiffTS;
    s.TLongRetard = normal ? tab.TLongRetardN : tab.TLongRetardS;
    s.ProtUC = normal ? tab.TabData.ProtUCN : tab.TabData.ProtUCS;
    TReglagesCrans steps = normal ? tab.RegCransN : tab.RegCransS;
    AjusteReglages(*crans, true, lowerShortTime, dis.ReglInIr, s, steps);
    if (normal) {
        tab.RegCransN = steps;
        ns.InSurchProtN = s.INSUR;
        ns.INCCProtN = s.INCC;
        ns.TempoTN = s.Tempo;
        tab.TabEx.IInstantN = s.IInstant;
        ns.IrDiffTN = s.IrDiff;
        ns.TempoDiffTN = s.TempoDiff;
        tab.TLongRetardN = s.TLongRetard;
    } else {
        tab.RegCransS = steps;
        ns.InSurchProtS = s.INSUR;
        ns.INCCProtS = s.INCC;
        ns.TempoTS = s.Tempo;
        tab.TabEx.IInstantS = s.IInstant;
        ns.IrDiffTS = s.IrDiff;
        ns.TempoDiffTS = s.TempoDiff;
        tab.TLongRetardS = s.TLongRetard;
    }
}

} // namespace fer
