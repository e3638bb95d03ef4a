#include "curves/circuit_chart.h"

#include "calculation/c_amont.h"
#include "curves/orvo_chart.h"
#include "document/project_document.h"
#include "protection/device_curves.h"
#include "records/rec_cir.h"

#include <cstring>

namespace fer {

namespace {

bool AvecRelais(int kind) { return kind == 6 || kind == 8 || kind == 9; }

bool MemeCourbe(const TDataCourbe& a, const TDataCourbe& b)
{
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof a) == 0;
}

// Every field of the device data a chart reads, which is all of them but
// the device's own curves (HasCurve, Lower, Upper: a chart lays the curves it
// is given): a field added to them must be compared here too (the size below
// tells).
bool MemeAppareil(const TProtGraphData& a, const TProtGraphData& b)
{
    static_assert(sizeof(TProtGraphData) == 864, "a field of TProtGraphData is missing from the comparison");
    return a.NumDisj == b.NumDisj && a.TypeProt == b.TypeProt && a.Calibre == b.Calibre && a.TfInst == b.TfInst &&
           a.Icu == b.Icu && a.RetardCC == b.RetardCC && a.IrCC == b.IrCC && a.IkMaxAv == b.IkMaxAv &&
           a.IkMaxAm == b.IkMaxAm && a.IkMinAv == b.IkMinAv && a.IrthMin == b.IrthMin &&
           a.IsElectronic == b.IsElectronic && a.ReglINIr == b.ReglINIr && a.TolCRMax == b.TolCRMax &&
           a.TolIMax == b.TolIMax && a.IsI2tOn == b.IsI2tOn && a.RetardLR == b.RetardLR && a.IInst == b.IInst &&
           a.IInstOnOff == b.IInstOnOff && a.Tension == b.Tension && a.RetardMin == b.RetardMin &&
           a.IsPseudoChroMxAm == b.IsPseudoChroMxAm && a.IsPseudoChroMxAv == b.IsPseudoChroMxAv &&
           a.IsPseudoChroMiAv == b.IsPseudoChroMiAv && a.ModeChoixProt == b.ModeChoixProt &&
           a.TypeCrbeTI == b.TypeCrbeTI && a.Irs == b.Irs && a.KpI2t == b.KpI2t && a.KUI2t == b.KUI2t &&
           a.I2tAdmRec == b.I2tAdmRec && a.TMaxLR == b.TMaxLR && a.TolCRMin == b.TolCRMin &&
           a.TolIMin == b.TolIMin && a.Repere == b.Repere && a.Construct == b.Construct &&
           a.Familles == b.Familles && a.RefInterne == b.RefInterne && a.Designation == b.Designation &&
           a.FamilleRth == b.FamilleRth;
}

void Ajoute(TCourbesCirChart& c, bool amont, TDataCourbe curve, int role, bool generic = false)
{
    if (!IsCourbeValide(curve))
        return;
    curve.Crbe = uint8_t(role);
    TCourbesCirChart::TCourbe& k = c.Courbes[size_t(c.Nombre++)];
    k.Courbe = curve;
    k.Amont = amont;
    k.Generique = generic;
}

} // namespace

bool TCourbesCirChart::operator==(const TCourbesCirChart& o) const
{
    if (Nombre != o.Nombre)
        return false;
    for (int i = 0; i < Nombre; ++i) {
        const TCourbe &a = Courbes[size_t(i)], &b = o.Courbes[size_t(i)];
        if (a.Amont != b.Amont || a.Generique != b.Generique || !MemeCourbe(a.Courbe, b.Courbe))
            return false;
    }
    return MemeAppareil(Cir, o.Cir) && MemeAppareil(Amont, o.Amont);
}

TCourbesCirChart CourbesCirChart(TProjectDocument& doc, const TRecCir& rec, bool limitesSeules, bool withCaption)
{
    const bool tout = !limitesSeules;
    TCourbesCirChart c;
    // The upstream device: its curves read by the upstream walk, else its
    // generic curves from its settings. A chart without canvas shows no caption.
    QString message;
    const TCAmont* a = doc.Amont();
    const bool lu = a != nullptr && GetProtGraphDataAmont(doc, rec, c.Amont, message, withCaption);
    if (!withCaption) {
        // Nor its mark, designation and maker, which only its label shows:
        // the charts of circuits under devices alike are the same.
        c.Amont.Repere.clear();
        c.Amont.Designation.clear();
        c.Amont.Construct.clear();
    }
    if (lu) {
        if (IsCourbeValide(a->DonCrbeTCMinA) || IsCourbeValide(a->DonCrbeTCMaxA)) {
            Ajoute(c, true, a->DonCrbeTCMinA, 0);
            if (tout)
                Ajoute(c, true, a->DonCrbeTCMaxA, 1);
        } else {
            TGraphData g;
            Prot2GraphData(c.Amont, g);
            TDataCourbe min{};
            GraphData2DataCourbeMin(g, min);
            Ajoute(c, true, min, 0, true);
            if (tout) {
                TDataCourbe max{};
                GraphData2DataCourbe(g, max);
                Ajoute(c, true, max, 1, true);
            }
        }
        if (AvecRelais(c.Amont.TypeProt)) {
            if (tout)
                Ajoute(c, true, a->DonCrbeRthMaxA, 2);
            Ajoute(c, true, a->DonCrbeRthMinA, 3);
        }
    }
    // The circuit's device: the curves of the calculation record. Its
    // caption and its currents at the end are marked on a drawn chart only.
    const TRecCan& can = doc.FRecCan;
    TProtGraphData& cir = c.Cir;
    cir.TypeProt = rec.DataSais.ProtBase;
    if (tout) {
        cir.Repere = rec.DataSais.RepCir.text();
        cir.IkMaxAv = rec.DataResult.ICCMaxAv * 1000.0;
    }
    cir.Calibre = rec.DataForc.ProtCalibre;
    cir.IrthMin = rec.DataForc.INSUR;
    cir.Icu = rec.CtrlX1.PCProtection;
    cir.IkMaxAm = (rec.IkLimMax > 0 ? rec.IkLimMax : rec.DataResult.ICCMaxAm) * 1000.0;
    if (tout)
        Ajoute(c, false, can.DonCrbeTCMin, 4);
    Ajoute(c, false, can.DonCrbeTCMax, 5);
    if (AvecRelais(cir.TypeProt)) {
        Ajoute(c, false, can.DonCrbeRthMax, 6);
        if (tout)
            Ajoute(c, false, can.DonCrbeRthMin, 7);
    }
    return c;
}

bool PoseCourbesCir(TOrvoChart& chart, const TCourbesCirChart& c)
{
    chart.Clear();
    chart.FExtrapoler = true;
    for (int i = 0; i < c.Nombre; ++i) {
        const TCourbesCirChart::TCourbe& k = c.Courbes[size_t(i)];
        const TProtGraphData& device = k.Amont ? c.Amont : c.Cir;
        TAttributsCrbe a;
        a.IsGeneric = k.Generique;
        chart.Add(device.TypeProt, device, k.Courbe, a);
    }
    chart.BuildCourbes();
    if (AvecRelais(c.Amont.TypeProt))
        chart.FusionCrbeComposites(3, 0);
    if (AvecRelais(c.Cir.TypeProt))
        chart.FusionCrbeComposites(6, 5);
    return chart.GetNumCrbe(0) >= 0 && chart.GetNumCrbe(5) >= 0;
}

bool DrawCourbesCir(TOrvoChart& chart, TProjectDocument& doc, const TRecCir& rec, bool limitesSeules)
{
    return PoseCourbesCir(chart, CourbesCirChart(doc, rec, limitesSeules, chart.FIsGraphic));
}

} // namespace fer
