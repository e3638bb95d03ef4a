/*
 * Carries a circuit's external influences between the sheet's record and a TCoeffCirModel.
 * InfluencesDe fills the model, which can then be edited, and AppliqueInfluences writes it back as
 * one edit of the sheet. The record holds its factors as floats and the model as doubles, so both
 * directions convert.
 */
#include "circuitsheet/external_influences_button.h"

#include "calcrules/install_tables.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "helpers/circuit_adjustments.h"

#include <cmath>

namespace fer {

TCoeffCirModel InfluencesDe(const TCirFormModel& model)
{
    const TRecCir& r = model.RecCir;
    TCoeffCirModel m;
    m.FPoseEnterree = IsPoseEnterree(model.CurDoc, r.DataSais.Pose.text());
    m.BE2 = r.CirCoefs.BE2;
    m.BE3 = r.CirCoefs.BE3;
    m.AN3 = r.CirCoefs.AN3;
    m.ResSol = r.CirCoefs.ResSol;
    // A record that never had its influences set holds 0: no correction.
    m.KResSol = r.CirCoefs.KResSol > 0 ? double(r.CirCoefs.KResSol) : 1.0;
    m.KAutre = r.CirCoefs.KAutre > 0 ? double(r.CirCoefs.KAutre) : 1.0;
    m.KExp = r.DataSais.KexP > 0 ? double(r.DataSais.KexP) : 1.0;
    return m;
}

QString FamilleNormeDe(const TCirFormModel& model) { return model.CurDoc.FRecCan.DefVar.Famille.text(); }

bool AppliqueInfluences(TCirFormModel& model, const TCoeffCirModel& m)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return false;
    const TRecCir& r = model.RecCir;
    // The model's doubles are narrowed to float before comparing: a stored 0.85f differs from the
    // double 0.85, and an untouched dialog would otherwise count as an edit.
    const bool same = bool(r.CirCoefs.BE2) == m.BE2 && bool(r.CirCoefs.BE3) == m.BE3 &&
                      bool(r.CirCoefs.AN3) == m.AN3 && bool(r.CirCoefs.ResSol) == m.ResSol &&
                      r.CirCoefs.KResSol == float(m.KResSol) && r.CirCoefs.KAutre == float(m.KAutre) &&
                      r.DataSais.KexP == float(m.KExp);
    if (!same)
        model.EditField(QStringLiteral("KexP"), [&m](TRecCir& rec) {
            rec.CirCoefs.BE2 = m.BE2;
            rec.CirCoefs.BE3 = m.BE3;
            rec.CirCoefs.AN3 = m.AN3;
            rec.CirCoefs.ResSol = m.ResSol;
            rec.CirCoefs.KResSol = float(m.KResSol);
            rec.CirCoefs.KAutre = float(m.KAutre);
            rec.DataSais.KexP = float(m.KExp);
            UpdateKCumule(rec);
        });
    // Runs even when nothing was written. Rounding to four decimals makes 1.00004 count as 1
    // (10000), while 1.0001 gives 10001 and asks for the check.
    return !m.FPoseEnterree && std::lround(m.KExp * 10000) != 10000;
}

} // namespace fer
