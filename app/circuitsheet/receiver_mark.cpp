/*
 * Checks a mark typed for what a circuit feeds and writes it into the circuit record when it is
 * accepted. The receiver type picks the path: type 10 goes through the busbar check, types 6, 9
 * and 7 through the mark of the downstream distribution, and other types through the list of used
 * receiver numbers. The outcome comes back in one result structure with the text to show and a
 * possible warning, so display is left to the caller. The caller also has to supply the previous
 * mark, which is needed to undo a refusal or release a number.
 */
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
    // Zero means no distribution has this mark yet. An empty entry is still turned down here and
    // the stored mark is shown again.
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

// Whether another busbar of the circuit's board has the mark `repere`.
bool JdbExisteSurLeTableau(TCirFormModel& model, const QString& repere)
{
    TListCircuits& circuits = model.CurDoc.Circuits();
    if (!circuits.JdbExist())
        return false;
    const QString tableau = model.RecCir.DataSais.TabAmont.text().trimmed();
    // Circuits are numbered from 1. The one being edited is skipped, or its own stored copy would
    // count as a duplicate.
    for (int i = 1; i <= circuits.Count(); ++i) {
        if (i == model.FNumeroCir)
            continue;
        TRecCir c{};
        circuits.GetItems(i, c);
        if (c.DataSais.TypRecepteur == 10 && MemeRepere(c.DataSais.TabAmont.text().trimmed(), tableau) &&
            MemeRepere(c.CtrlX2.JdBAval.text().trimmed(), repere))
            return true;
    }
    return false;
}

// A busbar circuit: its mark names its busbar.
void RepereJdb(TCirFormModel& model, const QString& valeur, const QString& ancien, TValidationRepereRecepteur& v)
{
    TRecCir& r = model.RecCir;
    auto& jdb = r.CtrlX2.JdBAval;
    v.Affiche = jdb.text();
    if (MemeRepere(valeur, jdb.text()))
        return;
    if (valeur.isEmpty())
        return;
    jdb.setText(valeur);
    if (jdb.isEmpty())
        jdb.setText(ancien);
    r.CtrlX2.RepRecept = jdb;
    // The mark the circuit had at first stays acceptable even if another busbar shares it: a
    // circuit opened with B1 can go to B2 and back to B1 without the warning.
    if (JdbExisteSurLeTableau(model, jdb.text()) && !MemeRepere(jdb.text(), model.FCirInitial.CtrlX2.JdBAval.text())) {
        v.Avertissement = QStringLiteral("Repère de jeux de barres existant (C79)");
        v.AideContexte = 279;
        jdb.setText(ancien);
        r.CtrlX2.RepRecept = jdb;
    } else {
        v.Pris = true;
    }
    // The busbar fed carries the busbar's mark as it stands.
    model.CurDoc.FRecFer.Aval.Jdb.TabData.RepTab.setText(jdb.text());
    v.Affiche = jdb.text();
}

} // namespace

QString RepereAffiche(const TRecCir& rec)
{
    return rec.DataSais.TypRecepteur == 10 ? rec.CtrlX2.JdBAval.text() : rec.CtrlX2.RepRecept.text();
}

TValidationRepereRecepteur dxRepRecepteurValidate(TCirFormModel& model, const QString& saisi, const QString& ancien)
{
    TRecCir& r = model.RecCir;
    TValidationRepereRecepteur v;
    v.Affiche = RepereAffiche(r);
    if (!model.FInitialized)
        return v;
    // 1. Nothing more on a locked circuit (nor in a read-only project).
    model.SetModified(true);
    if (model.Verrouille() || model.CurDoc.GetModifInterdite())
        return v;
    // Set ahead of the switch, so a refused mark asks for the reload as well as an accepted one.
    v.DistAvalAReinitialiser = true;
    const QString valeur = saisi.trimmed();
    v.Affiche = valeur;
    TTRec& aval = model.CurDoc.FRecFer.Aval;
    switch (r.DataSais.TypRecepteur) {
    case 10:
        // 2. A busbar.
        RepereJdb(model, valeur, ancien, v);
        return v;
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
    // Retyping the old mark skips the check, since its number is already registered for this very
    // circuit and would be refused.
    if (numeros && !MemeRepere(valeur, ancien.trimmed())) {
        const int numero = numeros->IsUniqueName(valeur);
        if (numero > 0 && numeros->GetUsed(numero)) {
            v.Affiche = r.CtrlX2.RepRecept.text();
            return v;
        }
    }
    r.CtrlX2.RepRecept.setText(valeur.left(25));
    // The old mark is released before the new one is registered. When both are the same, the
    // reverse order would leave a mark in use recorded as free. The stored text is registered,
    // after the cut to 25 characters.
    if (numeros) {
        numeros->SetUniqueName(ancien, false);
        numeros->SetUniqueName(r.CtrlX2.RepRecept.text(), true);
    }
    v.Affiche = r.CtrlX2.RepRecept.text();
    v.Pris = true;
    return v;
}

} // namespace fer
