/*
 * Checks a revision index typed on the circuit sheet against the project's list and writes it to
 * the circuit. The list and the creation dialog come through two hooks in one static object shared
 * by the whole program. The list hook is called afresh for the names offered, the hint and the
 * check, so nothing here can go stale. An index is accepted in a fixed order: circuit editable,
 * text cut, unchanged text dropped, unknown name confirmed and created, then stored.
 */
#include "circuitsheet/revision_index_field.h"

#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

TSheetRevisionIndices& SheetRevisionIndices()
{
    static TSheetRevisionIndices hooks;
    return hooks;
}

namespace {

QList<TIndiceRevision> Indices(TProjectDocument& doc)
{
    const TSheetRevisionIndices& hooks = SheetRevisionIndices();
    // An unset hook gives an empty list, so each non-empty index that differs from the circuit's
    // then counts as new.
    return hooks.Liste ? hooks.Liste(doc) : QList<TIndiceRevision>();
}

} // namespace

QStringList IndicesOfferts(TProjectDocument& doc)
{
    QStringList noms;
    for (const TIndiceRevision& i : Indices(doc))
        noms << i.Nom;
    return noms;
}

QString IndiceHint(TProjectDocument& doc, const QString& texte)
{
    const QString phrase = QStringLiteral("Pour créer un nouvel indice saisissez un indice qui ne figure pas dans la liste");
    // Entries with a blank subject are passed over, leaving the phrase alone.
    for (const TIndiceRevision& i : Indices(doc))
        if (!texte.isEmpty() && i.Nom.compare(texte, Qt::CaseInsensitive) == 0 && !i.Objet.trimmed().isEmpty())
            return QLatin1Char('"') + i.Objet + QStringLiteral("\"\n") + phrase;
    return phrase;
}

QString ValideIndice(TCirFormModel& model, const QString& texte, const std::function<bool(const QString&)>& confirmer,
                     QWidget* owner)
{
    TRecCir& r = model.RecCir;
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return r.CtrlX2.Indice.text();
    // Cut before the comparisons, so what is looked up, asked about, created and stored is the
    // same text: " ABCDE " becomes "ABCD".
    QString valeur = texte.trimmed().left(4);
    if (valeur.compare(r.CtrlX2.Indice.text(), Qt::CaseInsensitive) == 0)
        return r.CtrlX2.Indice.text();
    // An empty text skips the check and clears the circuit's index.
    if (!valeur.isEmpty() && !IndicesOfferts(model.CurDoc).contains(valeur, Qt::CaseInsensitive)) {
        // A new index: created through the project's dialog, else refused.
        const TSheetRevisionIndices& hooks = SheetRevisionIndices();
        // The order matters: without a confirmer, or after a no, the creation dialog is not
        // opened.
        const bool cree =
            confirmer &&
            confirmer(QStringLiteral("L'indice de révision %1 n'existe pas\nCréer l'indice de révision ?").arg(valeur)) &&
            hooks.Creer && hooks.Creer(model.CurDoc, valeur, owner);
        if (!cree)
            return r.CtrlX2.Indice.text();
    }
    model.EditField(QStringLiteral("Indice"), [&valeur](TRecCir& rec) { rec.CtrlX2.Indice.setText(valeur); });
    model.SetModified(true);
    return r.CtrlX2.Indice.text();
}

} // namespace fer
