#include "circuitsheet/receiver_mark.h"

#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/auto_names.h"
#include "document/project_document.h"
#include "editing/distribution_queries.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

bool MemeRepere(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A board, transformer or trunking fed: its mark is the circuit's downstream
// and receiver mark unless a source, board or trunking already has it.
template <typename Mark>
void RepereDistributionAval(TCirFormModel& model, const QString& valeur, Mark& repereAval, int aide,
                            TValidationRepereRecepteur& v)
{
    TRecCir& r = model.RecCir;
    if (MemeRepere(valeur, r.CtrlX2.RepAval.text()))
        return;
    if (NwRepDistExist(model.CurDoc, valeur) == 0) {
        if (valeur.isEmpty()) {
            v.Affiche = repereAval.text();
            return;
        }
        repereAval.setText(valeur);
        r.CtrlX2.RepAval.setText(valeur);
        r.CtrlX2.RepRecept.setText(valeur);
        v.Affiche = r.CtrlX2.RepRecept.text();
        v.Pris = true;
        return;
    }
    v.Avertissement = QStringLiteral("Le repère %1 est déjà utilisé pour une autre distribution (T3)").arg(valeur);
    v.AideContexte = aide;
    v.Affiche = repereAval.text();
    r.CtrlX2.RepAval.setText(repereAval.text());
}

} // namespace

TValidationRepereRecepteur dxRepRecepteurValidate(TCirFormModel& model, const QString& saisi, const QString& ancien)
{
    TRecCir& r = model.RecCir;
    TValidationRepereRecepteur v;
    v.Affiche = r.CtrlX2.RepRecept.text();
    if (!model.FInitialized)
        return v;
    // 1. Nothing more on a locked circuit (nor in a read-only project).
    model.SetModified(true);
    if (model.Verrouille() || model.CurDoc.GetModifInterdite())
        return v;
    v.DistAvalAReinitialiser = true;
    const QString valeur = saisi.trimmed();
    v.Affiche = valeur;
    TTRec& aval = model.CurDoc.FRecFer.Aval;
    switch (r.DataSais.TypRecepteur) {
    case 6:
    case 9:
        // 3. A board or an LV/LV transformer.
        RepereDistributionAval(model, valeur, aval.Tab.TabData.RepTab, 503, v);
        return v;
    case 7:
        // 4. A busbar trunking.
        RepereDistributionAval(model, valeur, aval.Kan.KanData.RepKan, 403, v);
        return v;
    default: break;
    }
    // 5. A number already taken by another receiver is refused.
    TAutoName* numeros = model.CurDoc.Circuits().UsedNumbersRepRecept();
    if (numeros && !MemeRepere(valeur, ancien.trimmed())) {
        const int numero = numeros->IsUniqueName(valeur);
        if (numero > 0 && numeros->GetUsed(numero)) {
            v.Affiche = r.CtrlX2.RepRecept.text();
            return v;
        }
    }
    r.CtrlX2.RepRecept.setText(valeur.left(25));
    if (numeros) {
        numeros->SetUniqueName(ancien, false);
        numeros->SetUniqueName(r.CtrlX2.RepRecept.text(), true);
    }
    v.Affiche = r.CtrlX2.RepRecept.text();
    v.Pris = true;
    return v;
}

} // namespace fer
