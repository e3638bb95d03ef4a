/*
 * Works out the state of the logic selectivity box and of its two times, and brings the circuit's
 * record into line with it. The document version of MajSelLogique gathers the upstream breakers
 * and the catalogue data, then hands them to the version that decides on plain values.
 * SetSelLogique applies the user's click through the model's EditField.
 */
#include "circuitsheet/logic_selectivity_rows.h"

#include "calculation/c_amont.h"
#include "catalogues/catalogue_header.h"
#include "circuitsheet/circuit_form_model.h"
#include "curves/clearing_time.h"
#include "curves/logic_selectivity.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/device_files.h"
#include "records/rec_cir.h"

#include <QFileInfo>

#include <initializer_list>

namespace fer {

namespace {

bool Disjoncteur(int kind)
{
    for (int k : {1, 2, 3, 4, 5, 6, 10, 17})
        if (kind == k)
            return true;
    return false;
}

QString SansExtension(const QString& file) { return QFileInfo(file.trimmed()).completeBaseName(); }

TSelLogiqueAmont LitAmont(const TCAmont* amont)
{
    TSelLogiqueAmont a;
    // With no upstream the result keeps Existe false, which AmontSelLogique refuses.
    if (!amont)
        return a;
    a.Existe = true;
    a.ProtA = amont->FData.ProtA;
    a.TypeSelLogic = amont->FDataDisjA.TypeSelLogic;
    a.TempoMin = amont->FDataDisjA.TempoMin_CR;
    a.TempoMax = amont->FDataDisjA.TempoMax_CR;
    a.FicProtA = amont->FData.FicProtA;
    return a;
}

} // namespace

bool AmontSelLogique(const TSelLogiqueAmont& amont, const QString& ficConst)
{
    // The delay range must have some width and reach 31: 0 to 31 passes, 31 to 31 and 0 to 30 do
    // not. The file names are compared without folder, last extension or case.
    return amont.Existe && Disjoncteur(amont.ProtA) && amont.TypeSelLogic == 1 && amont.TempoMin < amont.TempoMax &&
           amont.TempoMax >= 31 &&
           SansExtension(ficConst).compare(SansExtension(amont.FicProtA), Qt::CaseInsensitive) == 0;
}

TSelLogiqueRows MajSelLogique(TRecCir& rec, const TSelLogiqueAmont& normal, const TSelLogiqueAmont& secours,
                              uint8_t typeSelLogic, const QString& codeConstr)
{
    TSelLogiqueRows rows;
    // For another kind of protection all rows stay hidden and the record is not touched.
    if (!Disjoncteur(rec.DataSais.ProtBase))
        return rows;
    // 2-3. The upstream breaker of the side that feeds the circuit.
    const QString fic = rec.CtrlX1.FicConst.text();
    const uint8_t mode = rec.DataSais.ModeCir;
    bool amont = AmontSelLogique(normal, fic);
    // Mode 1 relies on the normal side alone. Mode 2 accepts either side. In mode 3 an existing
    // secours side decides alone, even when the normal side qualifies; without one, the normal
    // side's answer stands.
    if (!amont || (mode != 1 && mode != 2 && secours.Existe))
        amont = secours.Existe && (mode == 2 || mode == 3) && AmontSelLogique(secours, fic);
    // 4-5. The circuit's breaker offers it; its times under the maker "SCH".
    const bool offre = typeSelLogic == 1 || typeSelLogic == 2;
    const bool sch = codeConstr.trimmed().compare(QLatin1String("SCH"), Qt::CaseInsensitive) == 0;
    rows.BoxVisible = offre;
    rows.TimesVisible = offre && sch;
    // 6-8.
    rows.BoxEnabled = offre && amont;
    // Must come before TimesEnabled and the times are settled, as both follow the flag left here.
    if (!rows.BoxEnabled)
        rec.IsSelLogic = false;
    rows.TimesEnabled = rec.IsSelLogic;
    if (!rec.IsSelLogic || !sch) {
        rec.T2Logic = 0;
        rec.T3Logic = 0;
    }
    return rows;
}

TSelLogiqueRows MajSelLogique(TProjectDocument& doc, TRecCir& rec)
{
    uint8_t type = 0;
    QString code;
    const TCurveFiles cf = CurveFilesOf(doc);
    // When a condition fails or the breaker is not found, type stays 0, so the box is hidden and
    // the record's flag cleared.
    if (cf.Dta && Disjoncteur(rec.DataSais.ProtBase) && !rec.CtrlX1.FicConst.text().trimmed().isEmpty()) {
        TProtFiles pf;
        pf.DtaCons = cf.Dta;
        pf.RepBase = cf.Folder;
        const TSourceData* n = doc.SourceNormale();
        pf.SourceCCBatterie = n && n->FData.NatSource == 8;
        TTypDIS dis{};
        TEnTeteDis header;
        if (GetTypDisByRef(pf, rec.CtrlX1.FicConst.text().trimmed(), rec.DataSais.ProtBase, false, dis, header,
                           rec.DataForc.RefInterne.text()) > 0) {
            type = dis.TypeSelLogic;
            code = QString::fromLatin1(header.CodeConstrTKR);
        }
    }
    return MajSelLogique(rec, LitAmont(doc.Amont()), LitAmont(doc.AmontS()), type, code);
}

void SetSelLogique(TCirFormModel& model, bool checked)
{
    TProjectDocument& doc = model.CurDoc;
    const TCAmont* amont = doc.Amont();
    model.EditField(QStringLiteral("IsSelLogic"), [checked, &doc, amont](TRecCir& r) {
        r.IsSelLogic = checked;
        if (checked) {
            // The breaker's logic selectivity fills the times it decides.
            double t3 = r.T3Logic, t2 = r.T2Logic;
            // Without an upstream breaker the times already in the record are written back
            // unchanged.
            if (amont)
                IsSelLogicPossible(doc, r, amont->FData.ProtA, amont->FData.FicProtA, t3, t2);
            r.T3Logic = int16_t(t3);
            r.T2Logic = int16_t(t2);
        } else {
            r.T2Logic = 0;
            r.T3Logic = 0;
        }
    });
}

} // namespace fer
