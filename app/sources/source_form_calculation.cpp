// "Calculer" in the supply dialog's model: the supply calculated from the
// working copy, the figures the dialog shows, and, when the supply stays to
// calculate, what the dialog says of it.
#include "sources/source_form_model.h"

#include "document/project_document.h"
#include "helpers/number_helpers.h"
#include "sources/source.h"
#include "sources/source_calc_failure.h"

#include <QScopedValueRollback>

namespace fer {

bool TGenFormModel::Calcule()
{
    Apply();
    TSource& s = FSource;
    TProjectDocument* doc = s.Affaire();
    const QString repere = s.FData.Repere.text();
    const bool verrou = s.FData.Verrou;
    s.SetVerrou(false);
    s.SetTensionsVides();
    const uint8_t nat = s.FData.NatSource;
    if (nat != 3 && nat != 4 && nat != 8)
        s.InitIks();
    bool ok = false;
    if (doc) {
        // The errors reported against the supply while it is calculated are
        // its reasons when it stays to calculate.
        doc->OublieRaisonsErreur(repere);
        const QScopedValueRollback noting(doc->FNoteRaisons, true);
        ok = s.fnCalcul(nullptr);
    } else {
        ok = s.fnCalcul(nullptr);
    }
    s.UpdateChampImped();
    s.SetVerrou(verrou);
    FRec = s.FData;
    FModified = true;
    FEchecCalcul.clear();
    if (!ok) {
        QStringList raisons = doc ? doc->RaisonsErreur(repere) : QStringList();
        raisons.removeDuplicates();
        // Without an error reported against the supply, its data error code
        // tells what stopped it.
        if (raisons.isEmpty() && doc)
            if (const QString texte = genform::TexteErreurDonneesSource(*doc, doc->FRecCan.IErrDon, nat);
                !texte.isEmpty())
                raisons << texte;
        FEchecCalcul = genform::TexteSourceNonCalculee(repere, raisons);
    }
    return ok;
}

QStringList TGenFormModel::Resultats() const
{
    const auto ka = [](float a) { return ShownDecimal(a / 1000.0, 2) + QStringLiteral(" kA"); };
    return {QStringLiteral("In : %1 A").arg(QString::number(FRec.INTransfo, 'f', 0)),
            QStringLiteral("Ik3 Max au tableau : %1").arg(ka(FRec.ICCMaxG)),
            QStringLiteral("Ik1 Max au tableau : %1").arg(ka(FRec.ICCMaxMonoG)),
            QStringLiteral("Ik2 Min au tableau : %1").arg(ka(FRec.Ik2MinG)),
            QStringLiteral("Ik1 Min au tableau : %1").arg(ka(FRec.ICCMonoG)),
            QStringLiteral("Ief au tableau : %1").arg(ka(FRec.IDG)),
            QStringLiteral("ΔU au tableau : %1 %").arg(ShownDecimal(FRec.DUG, 2)),
            FRec.ARecalculer ? QStringLiteral("Source à calculer") : QStringLiteral("Source calculée")};
}

} // namespace fer
