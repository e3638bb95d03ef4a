/*
 * Applies the installation method, conductor metal and proximity factor to the sheet's circuit and
 * keeps the fields that depend on them consistent. User choices go through the model's EditField;
 * SetPose and VerifModePose then also update the record directly through the shared rules for
 * methods. Those rules read the cable, the standard and the catalogue from the document, so the
 * same code can be allowed for one circuit and refused for another.
 */
#include "circuitsheet/installation_method.h"

#include "calcrules/install_tables.h"
#include "calcrules/method_lists.h"
#include "catalogues/cable_labels.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/cable_maker_change.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

#include <cstring>

namespace fer {

namespace {

// Stops a choice while the sheet is still loading, when it is locked, or when the document forbids
// changes.
bool Modifiable(const TCirFormModel& model)
{
    return model.FInitialized && !model.Verrouille() && !model.CurDoc.GetModifInterdite();
}

// Empty when the document has no normal source; the warning then shows no standard name.
QString NomNorme(TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n ? n->FData.NameNorme.text() : QString();
}

} // namespace

QStringList ListePose(TCirFormModel& model)
{
    return ModesPoseCable(model.CurDoc, model.RecCir);
}

QStringList DesignationsPose(TCirFormModel& model)
{
    TProjectDocument& doc = model.CurDoc;
    const TRecCir& r = model.RecCir;
    // Without a cable catalogue the cable is taken as one that may be buried, so no method is left
    // out on that account.
    bool enterrable = true;
    if (doc.FerCables)
        enterrable = doc.FerCables->EstEnterrable(r.CableCodeConstTKR.text(), r.DataSais.TypCable.text());
    TListeModePose lists(&doc);
    QStringList designations =
        lists.GetListeModePose(r.CirCalcule == TTypeCalcul::tc_AutreReferentiel, r.DataSais.CabMode,
                               TTypeListModePose::mdp_Designation, false, enterrable)
            .split(QStringLiteral("\r\n"));
    // One a line, the last one ended too.
    if (!designations.isEmpty() && designations.last().isEmpty())
        designations.removeLast();
    return designations;
}

void SetPose(TCirFormModel& model, const QString& code, const std::function<void(const QString&)>& warn)
{
    if (!Modifiable(model))
        return;
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    // 1. The method; 3. its factors.
    const float kn = r.DataSais.KN;
    model.EditField(QStringLiteral("Pose"), [&code](TRecCir& rec) { rec.DataSais.Pose.setText(code.left(3)); });
    // Read back from the record rather than taken from `code`, so the rules below see the method
    // as stored, cut to three characters.
    const QString pose = r.DataSais.Pose.text();
    AvertPoseVDE(doc, pose, false, r.DataSais.RepCir.text());
    MajModePoseCir(doc, r);
    // 4. The proximity factor the standards give such a method.
    const uint8_t norme = doc.FRecCan.DefVar.CODE_NORME;
    // The order decides. A VDE group sets 1 and asks for manual entry whatever the standard's
    // code; 36A and 36B under the four listed standards set 1 silently; only in the remaining
    // cases is a changed factor announced. `warn` may be empty, so it is tested before each call.
    if (IsPose72AB73AB(&doc, pose) || IsPose72CF73CF85(&doc, pose)) {
        r.DataSais.KN = 1.0f;
        if (warn)
            warn(QStringLiteral("Veuillez saisir manuellement les coefficients de proximité selon les tables de la "
                                "norme VDE 276-1000."));
    } else if ((norme == 122 || norme == 123 || norme == 234 || norme == 235) &&
               (pose.compare(QLatin1String("36A"), Qt::CaseInsensitive) == 0 ||
                pose.compare(QLatin1String("36B"), Qt::CaseInsensitive) == 0)) {
        r.DataSais.KN = 1.0f;
    } else if (r.IsCalcSI && r.DataSais.KN != kn && warn) {
        warn(QStringLiteral("Le mode de pose a changé. Le coefficient de proximité est proposé pour les conditions "
                            "les plus défavorables."));
    }
}

void VerifModePose(TCirFormModel& model, bool avertir)
{
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    // 1-2. The method among those of the cable, its factors known.
    const int index = ListeModesPoseCable(doc, r);
    // K52G at -1 marks factors not loaded yet, so a listed method still goes on to InitModePoseCir
    // in that case. A negative index means the method is not in the cable's list.
    if (r.K52G != -1 && index >= 0)
        return;
    // 3. A method the cable does not allow.
    if (index < 0 && avertir && !doc.GetModifInterdite())
        doc.Warning(r.DataSais.RepCir.text(),
                    QStringLiteral("Le mode de pose %1 n'est pas conforme au type de câble sélectionné ou il n'existe "
                                   "pas dans la norme %2.")
                            .arg(r.DataSais.Pose.text(), NomNorme(doc)) +
                        QStringLiteral("\r\nAdaptez le mode de pose au type de câble et/ou à la norme"),
                    0, mtError);
    // 4. The default method when needed; without a warning asked for, the
    // replacement is silent.
    if (index < 0 && !avertir) {
        // The new method must be in the record before MajModePoseCir, which loads the factors for
        // the method it finds there.
        r.DataSais.Pose.setText(ChoixModePoseDefaut(doc, r).left(3));
        MajModePoseCir(doc, r);
    } else {
        InitModePoseCir(doc, r, index, false);
    }
}

void SetAmeCable(TCirFormModel& model, uint8_t ame)
{
    if (!Modifiable(model))
        return;
    TProjectDocument& doc = model.CurDoc;
    model.EditField(QStringLiteral("AmeCable"), [ame, &doc](TRecCir& r) {
        r.DataSais.AmeCable = ame;
        // A multi-core cable of that metal carries its protective conductor.
        if (r.DataSais.CabMode == TModePol::MULTI && ame == 4)
            r.DataSais.CabMode = TModePol::MULTI_et_T;
        if (doc.FerCables) {
            // The family is looked up from the current cable type, then asked for in the new
            // metal. A type the catalogue does not know is left as it is, and the new name is cut
            // to 30 characters.
            const QString label = FamilleDuCatalogue(doc.FerCables->ListeFamilles(), r.DataSais.TypCable.text());
            if (!label.isEmpty())
                r.DataSais.TypCable.setText(doc.FerCables->GetFamilleMetal(label, ame).left(30));
        }
    });
}

void SetKN(TCirFormModel& model, float kn)
{
    model.EditField(QStringLiteral("KN"), [kn](TRecCir& r) {
        r.DataSais.KN = kn;
        // Zeroes the whole block, so the typed factor no longer stands beside a layout that would
        // give another one. Clearing it byte by byte requires CoefProx to stay a plain, trivially
        // copyable structure.
        std::memset(static_cast<void*>(&r.CoefProx), 0, sizeof r.CoefProx);
    });
}

} // namespace fer
