#include "curves/circuit_chart.h"

#include "calculation/c_amont.h"
#include "curves/orvo_chart.h"
#include "curves/prot_graph_data.h"
#include "document/project_document.h"
#include "protection/device_curves.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

bool AvecRelais(int kind) { return kind == 6 || kind == 8 || kind == 9; }

void Ajoute(TOrvoChart& chart, const TProtGraphData& device, TDataCourbe curve, int role, bool generic = false)
{
    if (!IsCourbeValide(curve))
        return;
    curve.Crbe = uint8_t(role);
    TAttributsCrbe a;
    a.IsGeneric = generic;
    chart.Add(device.TypeProt, device, curve, a);
}

} // namespace

bool DrawCourbesCir(TOrvoChart& chart, TProjectDocument& doc, const TRecCir& rec, bool limitesSeules)
{
    const bool tout = !limitesSeules;
    chart.Clear();
    chart.FExtrapoler = true;
    // The upstream device: its curves read by the upstream walk, else its
    // generic curves from its settings. A chart without canvas shows no caption.
    TProtGraphData amont;
    QString message;
    const TCAmont* a = doc.Amont();
    if (a != nullptr && GetProtGraphDataAmont(doc, rec, amont, message, chart.FIsGraphic)) {
        if (IsCourbeValide(a->DonCrbeTCMinA) || IsCourbeValide(a->DonCrbeTCMaxA)) {
            Ajoute(chart, amont, a->DonCrbeTCMinA, 0);
            if (tout)
                Ajoute(chart, amont, a->DonCrbeTCMaxA, 1);
        } else {
            TGraphData g;
            Prot2GraphData(amont, g);
            TDataCourbe min{};
            GraphData2DataCourbeMin(g, min);
            Ajoute(chart, amont, min, 0, true);
            if (tout) {
                TDataCourbe max{};
                GraphData2DataCourbe(g, max);
                Ajoute(chart, amont, max, 1, true);
            }
        }
        if (AvecRelais(amont.TypeProt)) {
            if (tout)
                Ajoute(chart, amont, a->DonCrbeRthMaxA, 2);
            Ajoute(chart, amont, a->DonCrbeRthMinA, 3);
        }
    }
    // The circuit's device: the curves of the calculation record.
    const TRecCan& can = doc.FRecCan;
    TProtGraphData cir;
    cir.TypeProt = rec.DataSais.ProtBase;
    if (tout)
        cir.Repere = rec.DataSais.RepCir.text(); // the caption of a drawn chart
    cir.Calibre = rec.DataForc.ProtCalibre;
    cir.IrthMin = rec.DataForc.INSUR;
    cir.Icu = rec.CtrlX1.PCProtection;
    cir.IkMaxAv = rec.DataResult.ICCMaxAv * 1000.0;
    cir.IkMaxAm = (rec.IkLimMax > 0 ? rec.IkLimMax : rec.DataResult.ICCMaxAm) * 1000.0;
    if (tout)
        Ajoute(chart, cir, can.DonCrbeTCMin, 4);
    Ajoute(chart, cir, can.DonCrbeTCMax, 5);
    if (AvecRelais(cir.TypeProt)) {
        Ajoute(chart, cir, can.DonCrbeRthMax, 6);
        if (tout)
            Ajoute(chart, cir, can.DonCrbeRthMin, 7);
    }
    chart.BuildCourbes();
    if (AvecRelais(amont.TypeProt))
        chart.FusionCrbeComposites(3, 0);
    if (AvecRelais(cir.TypeProt))
        chart.FusionCrbeComposites(6, 5);
    return chart.GetNumCrbe(0) >= 0 && chart.GetNumCrbe(5) >= 0;
}

} // namespace fer
