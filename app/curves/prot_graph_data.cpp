/*
 * Gathers what a time-current chart needs about a protective device, and reads clearing times on
 * its curve. Data comes in three ways: from a curve file alone, from a circuit and its catalogue
 * data, or from the project's upstream device. The circuit path also writes its tripping curves
 * into the calculation record that the document shares with the charts, while the other two fill
 * only the record they hand back. For a generic curve, Prot2GraphData must run first, since the
 * two GraphData2DataCourbe functions draw from the bands it computes. Currents change between A
 * and kA along the way, so check the unit of a field before using it.
 */
#include "curves/prot_graph_data.h"

#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"
#include "curves/clearing_time.h"
#include "curves/orvo_chart.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/protection_kinds.h"
#include "protection/choice_context.h"
#include "protection/device_files.h"
#include "protection/fuse_choice.h"
#include "protection/magnetic_tolerances.h"
#include "protection/protection_curves.h"
#include "records/rec_cir.h"

#include <algorithm>

#include <cmath>

namespace fer {

// Returns with HasCurve false when the file gives nothing or when a breaker has no positive
// rating. In the second case a fresh record is returned, so that curves still in multiples are not
// handed out as amperes.
TProtGraphData GetProtGraphData(TCourbesEnMemoire& curves, const QString& folder, const TCurveRequest& request,
                                double rating)
{
    TProtGraphData data;
    if (LitProtFichier(curves, folder, request, data.Lower, data.Upper) <= 0)
        return data;
    if (!IsFuseKind(request.Kind)) {
        if (rating <= 0)
            return TProtGraphData{};
        // A curve in multiples of the settings is laid on the device's; a plain one is in multiples of In.
        for (TDataCourbe* c : {&data.Lower, &data.Upper})
            if (!CourbePourReglage(*c, request.Setting))
                ScaleCurvePoints(*c, rating, 1);
    }
    // The band as the charts read it: the total-clearing curve its maximum.
    data.Upper.MinMax = 0;
    data.Lower.MinMax = 1;
    // Only the upper bound decides, because TempsCoupureCourbe reads its times on that curve
    // alone.
    data.HasCurve = IsCourbeValide(data.Upper);
    return data;
}

// Builds a one-curve chart for each call and reads the time on it. A return of 0 means "no time"
// only when hasTime is false, so callers must test the flag and not the value.
double TempsCoupureCourbe(const TProtGraphData& data, double current, bool& hasTime)
{
    hasTime = false;
    if (!data.HasCurve || current <= 0)
        return 0;
    // Read on a time-current chart, as the curves are drawn.
    TOrvoChart chart;
    chart.FExtrapoler = true;
    chart.Add(data.TypeProt, data, data.Upper, TAttributsCrbe{});
    chart.BuildCourbes();
    if (chart.Items(0).GetLastPointWin() < 0)
        return 0;
    hasTime = true;
    // The current comes in amperes and the chart is asked in kA: 2500 A is read at 2.5.
    return chart.GetATFonc(current / 1000);
}

int GetTempsCoupureCourbeMs(const TProtGraphData& data, double current, bool& hasTime)
{
    // The fraction of a millisecond is dropped, not rounded: 0.0425 s gives 42.
    return int(std::trunc(TempsCoupureCourbe(data, current, hasTime) * 1000));
}

} // namespace fer

namespace fer {

// Given for choice mode 3, and when a circuit's device is refused although a breaking capacity was
// found for it.
QString TexteI2tNonTraitee()
{
    return QStringLiteral("Type de protection non traité ou hors catalogue.");
}

// Given when there is no upstream device, when one is refused for a reason other than mode 3, and
// when a circuit's device is refused with Icu at 0.
QString TexteSelNonTraitee()
{
    return QStringLiteral("Sélectivité par superposition de courbes non traitée");
}

// Works in three stages: settings by device family, then fault currents if asked, then curves from
// the files. A refusal is held in `ok` until the first two are done, so on false `out` carries
// settings and currents but no names or TypeProt, and the calculation record is untouched.
bool GetProtGraphData(TProjectDocument& doc, const TRecCir& rec, TProtGraphData& out, bool askDraw, bool withFaults,
                      bool isMain, QString& message)
{
    bool ok = true;
    const std::uint8_t mode = rec.CtrlX1.ModeChoixProtec;
    // Mode 3 sets the message at once, so a call without askDraw can return true and still leave
    // this text in `message`.
    if (mode == 3)
        message = TexteI2tNonTraitee();
    // An added circuit's currents are carried to the voltage of the circuit
    // shown (the voltage its curve was copied at over the upstream voltage).
    const TCAmont* upstream = doc.Amont();
    const double uRef = upstream ? upstream->FData.UnRefA : 0;
    // The ratio is 1 for the main circuit, and also when either voltage is too small to be usable,
    // which keeps a zero uRef out of the division. For an added circuit at 400 V under a 20000 V
    // reference it is 0.02, so a 100 A setting is drawn at 2 A.
    const double ratio = (isMain || doc.FRecCan.UCirCrbe < 2 || uRef < 1) ? 1 : doc.FRecCan.UCirCrbe / uRef;
    out = TProtGraphData{};
    out.KpI2t = 1;
    out.KUI2t = 1;
    out.I2tAdmRec = 0;
    const int kind = rec.DataSais.ProtBase;
    const TSourceData* normal = doc.SourceNormale();
    const bool battery = normal && normal->FData.NatSource == 8;
    TDonDisjCir d{}; // a breaker's catalogue data
    if (IsFuseKind(kind)) {
        out.Icu = 100;
        if (kind >= 18 && kind <= 20) {
            out.KpI2t = float(GetCoefTempFusible(kind, rec.DataSais.CosPhi));
            out.I2tAdmRec = float(rec.I2tAdm);
        }
        out.RetardCC = 0;
        // Kinds 8 and 9 take their setting from INSUR, the other fuses from INCC. The rating stays
        // INCC for both.
        const double setting = (kind == 8 || kind == 9) ? rec.DataForc.INSUR : rec.DataForc.INCC;
        out.IrthMin = setting;
        out.IrCC = setting * ratio;
        out.Calibre = rec.DataForc.INCC;
        // The caption is composed before IrthMin is multiplied by the ratio, so that it names the
        // setting on the device itself and not the one carried to another voltage. The breaker
        // branch keeps the same order.
        out.Familles = QString::asprintf("%s %.5gA", qPrintable(rec.DataForc.ProtFamille2.text()), out.IrthMin);
        out.IrthMin *= ratio;
    } else {
        out.IsI2tOn = rec.CirEx.I2TOnOff;
        out.Calibre = rec.DataForc.ProtCalibre * ratio;
        out.IrthMin = (kind == 6 || kind == 10) ? rec.DataForc.ProtCalibre : rec.DataForc.INSUR;
        out.IrCC = rec.DataForc.INCC / 1000.0 * ratio;
        out.RetardCC = rec.CtrlX1.Tempo / 1000.0;
        TChoiceContext ctx(doc);
        if (IsBreakerKind(kind))
            d = ctx.Breaker(rec.CtrlX1.FicConst.text().trimmed(), 0, kind, rec.CirConformite.ColPdCNominal,
                            rec.CirConformite.ColPdCIT, rec.CirConformite.ColPdC1TN, TTabOptions{},
                            rec.DataSais.CabContenu, rec.DataForc.RefInterne.text());
        const bool offable = bool(d.InstOnOffable);
        out.IInstOnOff = offable && rec.CirEx.IInstantOnOff;
        // Converted from A to kA: 12000 gives 12 at ratio 1. A release that can be switched off
        // and is off, or has no setting, gets 10000 kA, which puts its step far beyond real fault
        // currents. A device without that option and without a setting gets 0, meaning no
        // instantaneous part.
        out.IInst = (rec.CirEx.IInstant > 0 && !out.IInstOnOff) ? ratio * rec.CirEx.IInstant / 1000
                                                                 : (offable ? ratio * 10000 : 0);
        double pdcNom = d.PdcNom;
        if (battery && pdcNom == 0)
            pdcNom = 100;
        out.RetardLR = rec.TLongRetard;
        out.TMaxLR = d.TLRMax;
        out.Familles = QString::asprintf("%s %s %.5gA", qPrintable(d.RefCoupure.text()), qPrintable(d.RefDecl.text()),
                                         out.IrthMin);
        out.IrthMin *= ratio;
        out.FamilleRth = rec.CtrlX1.RelaisTh.text();
        // The four tolerances fall back on one another, so their order matters: the magnetic upper
        // one first, then its lower one, then the instantaneous upper and lower. With only
        // Tolerance_CC given, at 20, all four become 20.
        out.TolCRMax = d.Tolerance_CC != 0 ? d.Tolerance_CC : GetKImagPercent(doc.FRecCan.DefVar, kind);
        out.TolCRMin = std::uint8_t(d.Tolerance_ACMin != 0 ? d.Tolerance_ACMin : out.TolCRMax);
        // Catalogue time in ms, kept in s. Below 1 ms it counts as not given and 30 ms is used, so
        // TfInst is 0.03.
        out.TfInst = (d.TDeclench < 1 ? 30 : d.TDeclench) / 1000.0;
        // On a battery the test bears on the circuit's IkLimMax, since a missing breaking capacity
        // has just been replaced by 100 and would pass every time.
        if ((battery ? rec.IkLimMax * ratio : pdcNom) <= 0)
            ok = false;
        // Set even when the device is refused, because the choice of message below depends on it.
        out.Icu = pdcNom;
        out.ReglINIr = d.ReglInIr;
        out.RetardMin = d.TempoMin_CR / 1000.0;
        out.TolIMax = d.TolInst != 0 ? d.TolInst : out.TolCRMax;
        out.TolIMin = std::uint8_t(d.TolInstMin != 0 ? d.TolInstMin : out.TolIMax);
    }
    if (withFaults) {
        const double iccMaxAm = rec.DataResult.ICCMaxAm, iccMaxAv = rec.DataResult.ICCMaxAv;
        const double ikMin = GetIccMinCir(doc, rec) / 1000;
        // The flag is raised when IkLimMax lies more than 2 % below the unlimited value: 9.7
        // against 10 kA is 3 % and raises it, 9.9 is 1 % and does not. For the minimum current
        // further down, the percentage is taken of the limited value instead.
        out.IsPseudoChroMxAm = rec.IkLimMax > 0 && iccMaxAm > 0 && (iccMaxAm - rec.IkLimMax) / iccMaxAm * 100 > 2;
        out.IsPseudoChroMxAv = rec.IkLimMaxExt > 0 && iccMaxAv > 0 && (iccMaxAv - rec.IkLimMaxExt) / iccMaxAv * 100 > 2;
        out.IsPseudoChroMiAv = rec.IkLimMinExt > 0 && (ikMin - rec.IkLimMinExt) / rec.IkLimMinExt * 100 > 2;
        // The limited current is preferred when there is one, otherwise the unlimited one is used.
        // Both are in kA and are stored in A.
        out.IkMaxAm = ratio * 1000 * (rec.IkLimMax > 0 ? rec.IkLimMax : iccMaxAm);
        out.IkMaxAv = ratio * 1000 * (rec.IkLimMaxExt > 0 ? rec.IkLimMaxExt : iccMaxAv);
        out.IkMinAv = rec.IkLimMinExt > 0 ? ratio * 1000 * rec.IkLimMinExt : ratio * ikMin * 1000;
    }
    if (askDraw && mode == 3)
        ok = false;
    if (!ok) {
        message = out.Icu != 0 ? TexteI2tNonTraitee() : TexteSelNonTraitee();
        out.ModeChoixProt = mode;
        return false;
    }
    out.Repere = rec.DataSais.RepCir.text();
    out.Designation = rec.DataSais.zDesiCir.text();
    out.Construct = rec.CtrlX1.FicConst.text();
    out.TypeProt = kind;
    // The device's curves, into the calculation record.
    TRecCan& can = doc.FRecCan;
    const TCurveFiles cf = CurveFilesOf(doc);
    // Kinds 0 and 11 to 15, or absent curve files, skip the reading. The function still returns
    // true, with HasCurve false and the record's curves left as they were.
    if (cf.Dta && cf.Courbes && kind != 0 && !(kind >= 11 && kind <= 15)) {
        TProtCurvesInput in;
        in.Kind = kind;
        in.File = rec.CtrlX1.FicConst.text().trimmed();
        in.Ref = rec.DataForc.RefInterne.text();
        in.Rating = IsFuseKind(kind) ? rec.DataForc.INCC : rec.DataForc.ProtCalibre;
        in.Contents = std::uint8_t(rec.DataSais.CabContenu);
        in.Pole = rec.CtrlX1.ProtNeutre;
        in.FusesInParallel = rec.IsFusInParal;
        in.Delay = rec.CtrlX1.Tempo;
        in.AssocRef = (kind == 6 || kind == 8 || kind == 9) ? rec.CtrlX1.RelaisTh.text().trimmed() : QString();
        in.AssocFile = rec.CtrlX1.FicDTH.text().trimmed();
        // Uses the catalogue data `d` read in the breaker branch above, so that branch must have
        // run before.
        if (IsBreakerKind(kind))
            in.Setting = ReglageCourbe(d, kind, rec.DataForc.ProtCalibre, rec.DataForc.INSUR, rec.DataForc.INCC,
                                       rec.CtrlX1.Tempo, GetKImagPercent(doc.FRecCan.DefVar, kind));
        const TProtCurves c = GetICCTableau(*cf.Courbes, cf.Folder, *cf.Dta, in);
        if (isMain) {
            can.DonCrbeTCMax = c.TCMax;
            can.DonCrbeTCMin = c.TCMin;
            can.DonCrbeRthMax = c.AssocMax;
            can.DonCrbeRthMin = c.AssocMin;
            can.DonCrbeI2t = c.I2t;
            can.DonCrbeIp = c.Ip;
            // Read to draw on a chart that asks the upstream device at its
            // fault current: a release switched off upstream lets the curve
            // go to the end of its points.
            const TCAmont* a = doc.Amont();
            if (!askDraw && withFaults && a && a->FData.IInstOnOffA && a->FDataDisjA.InstOnOffable) {
                can.DonCrbeTCMax.Reflex = 0;
                can.DonCrbeTCMin.Reflex = 0;
            }
        } else {
            // An added circuit has its own four places in the record, so the main circuit's curves
            // survive. Its let-through curves I2t and Ip are not stored.
            can.DonCrbeTCMaxEx = c.TCMax;
            can.DonCrbeTCMinEx = c.TCMin;
            can.DonCrbeRthMaxEx = c.AssocMax;
            can.DonCrbeRthMinEx = c.AssocMin;
            for (TDataCourbe* e : {&can.DonCrbeTCMaxEx, &can.DonCrbeTCMinEx, &can.DonCrbeRthMaxEx, &can.DonCrbeRthMinEx})
                if (ratio != 1)
                    ScaleCurvePoints(*e, ratio, 1);
        }
        // Lower and Upper of `out` are not filled on this path: the points are in the calculation
        // record, and this flag only says whether the tripping curves were found.
        out.HasCurve = c.CrbesTCOk;
    }
    out.ModeChoixProt = mode;
    return true;
}

// Describes the upstream device from the project's data. The circuit `rec` gives only the fault
// currents and, on a battery, the value used as Icu. No voltage ratio is applied and no curve is
// read. ModeChoixProt and IkMaxAm are filled even on false, once an upstream record exists.
bool GetProtGraphDataAmont(TProjectDocument& doc, const TRecCir& rec, TProtGraphData& out, QString& message,
                           bool withCaption)
{
    out = TProtGraphData{};
    const TCAmont* amont = doc.Amont();
    if (!amont) {
        message = TexteSelNonTraitee();
        return false;
    }
    const TDonAmont& a = amont->FData;
    const TSourceData* normal = doc.SourceNormale();
    const bool battery = normal && normal->FData.NatSource == 8;
    const int kind = a.ProtA;
    // A battery passes here without a nominal breaking capacity. For a breaker, the check on Icu
    // below then decides.
    bool ok = kind != 0 && !(kind >= 11 && kind <= 15) && (a.IcuNomA > 0 || battery) && a.ModeChoixA != 3;
    if (ok) {
        out.KpI2t = 1;
        out.KUI2t = 1;
        const bool parallel = a.NbreMinProtParalA >= 2 && a.NbreMaxProtParalA >= 2;
        if (IsFuseKind(kind)) {
            out.Icu = 100;
            out.RetardCC = 0;
            out.IrthMin = (kind == 8 || kind == 9) ? a.INSurA : a.INCCA;
            out.IrCC = out.IrthMin;
            out.Calibre = a.INCCA;
            if (withCaption)
                out.Familles = parallel ? QString::asprintf("%s %dx%.5gA", qPrintable(a.FamDeclA),
                                                            int(a.NbreMinProtParalA), out.IrthMin)
                                        : QString::asprintf("%s %.5gA", qPrintable(a.FamDeclA), out.IrthMin);
        } else {
            const TTypDIS& dis = amont->FDataDisjA;
            out.RetardLR = a.RetardLRA;
            out.TMaxLR = dis.TLRMax;
            out.Calibre = a.CalibreA;
            out.IsI2tOn = a.I2tOnOffA;
            const bool offable = bool(dis.InstOnOffable);
            out.IInstOnOff = offable && a.IInstOnOffA;
            out.IInst = (a.IInstA > 0 && !out.IInstOnOff) ? a.IInstA / 1000 : (offable ? 10000 : 0);
            out.IrthMin = (kind == 6 || kind == 10) ? a.CalibreA : a.INSurA;
            // The breaker caption treats the setting as the total of the devices in parallel: 800
            // A over two reads "2x400A". The fuse caption prints its setting undivided.
            const int n = std::max(1, int(a.NbreMinProtParalA));
            if (withCaption)
                out.Familles = parallel ? QString::asprintf("%s %s %dx%.5gA", qPrintable(a.FamCoupA),
                                                            qPrintable(a.FamDeclA), n, out.IrthMin / n)
                                        : QString::asprintf("%s %s %.5gA", qPrintable(a.FamCoupA),
                                                            qPrintable(a.FamDeclA), out.IrthMin);
            out.IrCC = a.INCCA / 1000.0;
            out.RetardCC = amont->FTempoA / 1000.0;
            out.TolCRMax = dis.Tolerance_CC;
            out.TolIMax = dis.TolInst;
            out.TolCRMin = dis.Tolerance_ACMin;
            out.TolIMin = dis.TolInstMin;
            out.TfInst = dis.TDeclench / 1000.0;
            out.Icu = battery ? rec.IkLimMax : a.IcuNomA;
            out.ReglINIr = dis.ReglInIr;
            out.RetardMin = dis.TempoMin_CR / 1000.0;
            // On a battery Icu has just been taken from the circuit's IkLimMax, so a circuit
            // without that current is refused here.
            ok = out.Icu > 0;
        }
        out.Repere = a.RepereA;
        out.Designation = a.DesignA;
        out.Construct = a.FicProtA;
        out.TypeProt = kind;
    }
    if (!ok)
        message = a.ModeChoixA == 3 ? TexteI2tNonTraitee() : TexteSelNonTraitee();
    out.ModeChoixProt = a.ModeChoixA;
    const double iccMaxAm = rec.DataResult.ICCMaxAm;
    const double ikLimMax = rec.IkLimMax;
    if (iccMaxAm > 0 && ikLimMax > 0) {
        if (!battery)
            out.IsPseudoChroMxAm = (iccMaxAm - ikLimMax) / iccMaxAm * 100 > 2;
        out.IkMaxAm = ikLimMax * 1000;
    } else {
        out.IkMaxAm = iccMaxAm * 1000;
    }
    return ok;
}

// Turns settings into bands of current and time, without reading any file. Fields that do not
// apply stay 0, and GenericCurve relies on this to leave out the instantaneous step.
void Prot2GraphData(const TProtGraphData& d, TGraphData& out)
{
    out = TGraphData{};
    out.Repere = d.Repere;
    out.TTherm = 5;
    // The longest clearing time is the device's own time plus its delay: 0.03 + 0.1 gives 0.13 s.
    // The shortest, further down, is 60 % of it, 0.078 s.
    out.TMaxCC = d.TfInst + d.RetardCC;
    const int kind = d.TypeProt;
    const bool adjustable = kind == 1 || kind == 5 || kind == 6 || kind == 10 || kind == 17;
    if (adjustable) {
        // A pickup of 5 kA with 20 % on both sides gives a band from 4 to 6 kA.
        out.IrCCMin = d.IrCC * (1 - d.TolCRMin / 100.0);
        out.IrCCMax = d.IrCC * (1 + d.TolCRMax / 100.0);
    } else {
        out.IrCCMax = d.IrCC;
        // The lower pickup of kinds 2, 3 and 4 is 5, 3 or 10 times this base, brought from A to
        // kA: kind 3 at 100 A gives 0.3. The upper one is IrCC as it stands, without tolerance.
        const double base = d.ReglINIr == 2 ? d.IrthMin : d.Calibre;
        if (kind == 2)
            out.IrCCMin = 5 * base / 1000;
        else if (kind == 3)
            out.IrCCMin = 3 * base / 1000;
        else if (kind == 4)
            out.IrCCMin = 10 * base / 1000;
        // No lower pickup from the curve letter: the lower tolerance, taken as
        // the percentage it is, below the pickup.
        if (out.IrCCMin <= 0)
            out.IrCCMin = d.IrCC * (1 - d.TolCRMin / 100.0);
    }
    out.TMinCC = out.TMaxCC * 0.6;
    out.Icu = d.Icu;
    // Without an instantaneous setting the IInst limits stay 0, which can never exceed a positive
    // IrCCMax, so the curve keeps a single step.
    if (IsBreakerKind(kind) && d.IInst > 0) {
        out.IInstMin = d.IInst * (1 - d.TolIMin / 100.0);
        out.IInstMax = d.IInst * (1 + d.TolIMax / 100.0);
        out.TMaxIInst = d.TfInst * 1.2;
        out.TMinIInst = d.TfInst * 0.8;
    }
}

namespace {

// Draws either bound from the same rules: `minimum` picks the low or high currents and times, and
// the kA values become amperes.
void GenericCurve(const TGraphData& g, bool minimum, TDataCourbe& out)
{
    out = TDataCourbe{};
    out.MinMax = minimum ? 1 : 0;
    const double irCC = (minimum ? g.IrCCMin : g.IrCCMax) * 1000;
    const double tCC = minimum ? g.TMinCC : g.TMaxCC;
    const double iInst = (minimum ? g.IInstMin : g.IInstMax) * 1000;
    const double tInst = minimum ? g.TMinIInst : g.TMaxIInst;
    // Each point is time first, then current. Points 6 to 8 drop vertically at the pickup from
    // TTherm to tCC, the last two being the same point.
    out.PtData.set(6, TPointCourbe{g.TTherm, irCC});
    out.PtData.set(7, TPointCourbe{tCC, irCC});
    out.PtData.set(8, TPointCourbe{tCC, irCC});
    // The upper limits decide for both bounds, so the minimum and maximum curves have the same
    // number of steps. With the instantaneous part above the pickup, the curve runs flat to iInst,
    // drops to tInst and ends at Icu. Otherwise it runs flat at tCC up to Icu.
    if (g.IrCCMax < g.IInstMax) {
        out.PtData.set(9, TPointCourbe{tCC, iInst});
        out.PtData.set(10, TPointCourbe{tInst, iInst});
        out.PtData.set(11, TPointCourbe{tInst, g.Icu * 1000});
    } else {
        out.PtData.set(9, TPointCourbe{tCC, g.Icu * 1000});
    }
}

} // namespace

void GraphData2DataCourbe(const TGraphData& data, TDataCourbe& out)
{
    GenericCurve(data, false, out);
}

void GraphData2DataCourbeMin(const TGraphData& data, TDataCourbe& out)
{
    // For a band of 4 to 6 kA this curve drops at 4000 A, and the maximum one at 6000 A.
    GenericCurve(data, true, out);
}

} // namespace fer
