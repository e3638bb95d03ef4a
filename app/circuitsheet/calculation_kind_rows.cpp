/*
 * Applies edits of a circuit's calculation kind, reason, receiver mark and drive option to the
 * record held by the form model, and builds the texts shown for them. Choosing a kind runs in a
 * fixed order: the edit goes through EditField, the drive rule then overrides its flags, and the
 * warning is worked out last from the flags that remain.
 */
#include "circuitsheet/calculation_kind_rows.h"

#include "circuitsheet/cable_mark_rows.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "editing/edit_rules.h"
#include "helpers/technical_opinion.h"
#include "records/rec_cir.h"

namespace fer {

QString TitreCirCalcule(TTypeCalcul kind, const QString& motif)
{
    QString t;
    switch (kind) {
    case TTypeCalcul::tc_Complet: return QString();
    case TTypeCalcul::tc_Partiel: t = QStringLiteral("Liaison partiellement calculée"); break;
    case TTypeCalcul::tc_Protection: t = QStringLiteral("Calcul protection"); break;
    case TTypeCalcul::tc_HorsEtude: t = QStringLiteral("Liaison hors étude"); break;
    case TTypeCalcul::tc_AutreReferentiel: t = QStringLiteral("Liaison non calculée"); break;
    }
    // Only the colon is added, never the reason itself; a reason made of blanks counts as none.
    if (!motif.trimmed().isEmpty())
        t += QLatin1Char(':');
    return t;
}

void SetMotifNonCalcul(TCirFormModel& model, const QString& text)
{
    // A reason changes no figure: the sheet is only modified.
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    model.RecCir.MotifNonCalcul.setText(text.left(50));
    model.SetModified(true);
}

QString SetCirRepere(TCirFormModel& model, const QString& text)
{
    const QString mark = MajusculesAvantChiffre(text).left(25);
    model.EditField(QStringLiteral("RepRecept"), [&mark](TRecCir& r) { r.CtrlX2.RepRecept.setText(mark); });
    // Read back from the record, so the caller gets the mark really held, cut to 25 characters or
    // left unchanged.
    return model.RecCir.CtrlX2.RepRecept.text();
}

bool VerifCirVariateur(TCirFormModel& model, bool amontVariateur)
{
    TRecCir& r = model.RecCir;
    if (!(amontVariateur || (r.CirVariateur && r.StyleSpec == 2)))
        return false;
    // Copy taken before the forced values, so a second call on a record already held to them
    // returns false.
    const TRecCir before = r;
    r.CirCalcule = TTypeCalcul::tc_Partiel;
    r.IsCalcDU = true;
    r.IsCalcCI = false;
    r.IsCalcCC = false;
    if (amontVariateur)
        r.IsVerifIcu = false;
    return r.CirCalcule != before.CirCalcule || r.IsCalcCI != before.IsCalcCI || r.IsCalcCC != before.IsCalcCC ||
           r.IsCalcDU != before.IsCalcDU || r.IsVerifIcu != before.IsVerifIcu;
}

QString AvisCriteres(const TRecCir& rec)
{
    return HorsAvisTechnique(32, rec.IsCalcSI, rec.IsVerifIcu, rec.IsCalcCC, rec.IsCalcCI, rec.IsCalcDU);
}

QString SetCirCalcule(TCirFormModel& model, TTypeCalcul kind, bool amontVariateur)
{
    TRecCir& r = model.RecCir;
    if (kind == r.CirCalcule)
        return QString();
    if (kind == TTypeCalcul::tc_AutreReferentiel)
        return QString();
    TProjectDocument& doc = model.CurDoc;
    // Stays false when EditField does not run the edit; the drive rule and the warning are then
    // skipped.
    bool fait = false;
    model.EditField(QStringLiteral("CirCalcule"), [&](TRecCir& rec) {
        rec.CirCalcule = kind;
        rec.MotifNonCalcul.clear();
        if (const auto& type = EditRules().SetCirCalculeType)
            type(doc, kind, rec);
        fait = true;
    });
    if (!fait)
        return QString();
    // Must follow the edit: behind a drive, choosing tc_Complet ends as tc_Partiel here.
    VerifCirVariateur(model, amontVariateur);
    return AvisCriteres(r);
}

void SetCirVariateur(TCirFormModel& model, bool checked)
{
    TProjectDocument& doc = model.CurDoc;
    model.EditField(QStringLiteral("CirVariateur"), [checked, &doc](TRecCir& r) {
        r.CirVariateur = checked;
        doc.SetOptCalcCir(r, false, false);
        const bool moteur = r.DataSais.TypRecepteur == 1;
        if (r.CirVariateur && r.StyleSpec == 2) {
            r.IsCalcCI = false;
            r.IsCalcCC = false;
            r.IsCalcDU = true;
            if (moteur) {
                r.CirAttr1 = 6;
                r.CirAttr2 = 2;
            }
        } else {
            // Also reached with the box checked when StyleSpec is not 2.
            r.IsCalcCI = r.IsCalcCC = r.IsCalcDU = true;
            // Only the exact pair 6, 2 is reset; a motor with 6, 1 keeps its attributes.
            if (moteur && r.CirAttr1 == 6 && r.CirAttr2 == 2)
                r.CirAttr1 = r.CirAttr2 = r.CirAttr3 = 0;
        }
    });
}

} // namespace fer
