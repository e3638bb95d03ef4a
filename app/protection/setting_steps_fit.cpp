#include "protection/setting_steps_fit.h"

#include "protection/breaker_steps.h"
#include "protection/trip_steps.h"
#include "records/device_records.h"
#include "records/rec_cir.h"

#include <cmath>

namespace fer {

void AjusteReglages(TCrans& crans, bool board, bool lowerShortTime, std::uint8_t reglInIr, TSettingsToFit& s,
                    TReglagesCrans& steps)
{
    double scratch = 0;
    double prim = 0, fine = 0, value = 0;

    if (s.ProtUC != 1 && s.ProtUC != 6 && s.ProtUC != 7) {
        prim = steps.NoCranPasDDRi;
        fine = prim;
        s.IrDiff = crans.GetValues(208, prim, true, scratch, fine, s.IrDiff, 0);
        steps.NoCranPasDDRi = prim;
    }

    prim = steps.NoCranPasDDRt;
    fine = prim;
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
    const double refCC = reglInIr == 2 ? double(s.INSUR) : s.Calibre;
    s.INCC = float(crans.GetValues(205, prim, board ? lowerShortTime : true, value, fine, s.INCC, refCC));
    steps.NoCranPasCRiPrim = prim;
    steps.NoCranPasCRiFin = fine;
    steps.CranPasCRiPrim = value;

    prim = steps.NoCranPasCRt;
    fine = prim;
    s.Tempo = std::int16_t(std::trunc(crans.GetValues(206, prim, false, scratch, fine, s.Tempo, 0)));
    steps.NoCranPasCRt = prim;

    if (s.IInstant > 0.1f && !(s.IInstant > s.INCC))
        s.IInstant = s.INCC;
    prim = steps.NoCranPasInst;
    fine = prim;
    s.IInstant = float(crans.GetValues(207, prim, false, scratch, fine, s.IInstant, s.Calibre));
    steps.NoCranPasInst = prim;

    prim = steps.NoCranPasLRt;
    fine = board ? steps.NoCranPasLRt : steps.NoCranPasLRtFin;
    s.TLongRetard = float(crans.GetValues(203, prim, false, scratch, fine, s.TLongRetard, 0));
    steps.NoCranPasLRt = prim;
    if (!board)
        steps.NoCranPasLRtFin = fine;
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
    rec.RegCrans = steps;
    return ok && crans;
}

void AjusteReglagesCrans(std::unique_ptr<TCrans>& crans, TProtFiles& pf, TRecCir& rec, const TTypDIS& dis)
{
    if (!CransProtModifies(crans, pf, rec))
        return;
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
    AjusteReglages(*crans, false, true, dis.ReglInIr, s, steps);
    rec.RegCrans = steps;
    rec.DataForc.INSUR = s.INSUR;
    rec.DataForc.INCC = s.INCC;
    rec.CtrlX1.Tempo = s.Tempo;
    rec.CirEx.IInstant = s.IInstant;
    rec.CtrlX1.zzIrDiff = s.IrDiff;
    rec.CtrlX1.zzTempoDiff = s.TempoDiff;
    rec.TLongRetard = s.TLongRetard;
}

} // namespace fer
