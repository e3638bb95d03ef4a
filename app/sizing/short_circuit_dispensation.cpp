/*
 * Decides whether a circuit may skip the short-circuit withstand check of its conductors, then
 * sets the control and the label to match. The decision comes first and can clear the option but
 * never sets it. The text naming the standard is built afterwards and has no effect on the
 * decision.
 */
#include "sizing/short_circuit_dispensation.h"

#include "document/project_document.h"
#include "document/source_data.h"

namespace fer {

namespace {

// Kinds whose overload protection also covers the short-circuit withstand of the conductors.
bool KindCouvrant(int kind)
{
    return (kind >= 1 && kind <= 5) || kind == 7 || kind == 17 || kind == 19 || kind == 20;
}

} // namespace

void LibelleOptionNorme(TProjectDocument* doc, uint8_t protBase, uint8_t posThermique, TOptionControl* control,
                        QString* label, bool calcCC, float length, bool& option)
{
    // With calcCC set but no document, the option keeps its value; it is cleared here only when
    // calcCC is false. A check box stays enabled on this path, while a grid row is disabled.
    if (!(calcCC && doc)) {
        if (control)
            control->enabled = control->kind == TOptionControl::CheckBox;
        if (label)
            label->clear();
        if (!calcCC)
            option = false;
        return;
    }
    const int calcule = doc->FRecCan.ProtFictiveCir;
    bool permise;
    // The calculated kind counts only at thermal positions 2 and 5, whereas a covering protBase is
    // accepted at every position. If neither covers, the calculated kind and the length decide:
    // kind 8 at length 2 is permitted, kind 12 at length 2 or kind 8 at length 4 is not. A
    // negative length permits the option whatever the kinds.
    if ((posThermique == 2 || posThermique == 5) && KindCouvrant(calcule))
        permise = true;
    else if (length < 0)
        permise = true;
    else if (KindCouvrant(protBase))
        permise = true;
    else
        permise = !((calcule >= 10 && calcule <= 16) || calcule == 18 || length > 3);
    if (!permise)
        option = false;
    if (control)
        control->enabled = permise;
    // The standard's name is only shown: without a label or a grid row there is nothing to name.
    if (!label && !(control && control->kind == TOptionControl::GridRow))
        return;

    const TDefVarSi& norme = doc->FRecCan.DefVar;
    const TSourceData* source = doc->SourceNormale();
    const QString nomSource = source ? source->FData.NameNorme.text() : QString();
    QString nom = nomSource;
    if (nom.compare(norme.NORME.text(), Qt::CaseInsensitive) == 0)
        nom = norme.NrmIntitule.text() + QLatin1Char(' ') + norme.NrmAnnee.text();
    const auto texte = [&](const QString& n) {
        return norme.IsC15100France ? QStringLiteral("(Norme %1 - 435.1)").arg(n)
                                    : QStringLiteral("(Vérifier si applicable pour la norme %1).").arg(n);
    };
    if (label) {
        *label = texte(nom);
    } else if (control && control->kind == TOptionControl::GridRow) {
        const QString t = texte(nomSource);
        // The hint is added to, not replaced, so this test keeps repeated calls from stacking the
        // same sentence.
        if (!control->hint.contains(t))
            control->hint += (control->hint.isEmpty() ? QString() : QStringLiteral("\r")) + t;
    }
}

} // namespace fer
