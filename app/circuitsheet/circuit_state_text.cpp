/*
 * Turns a circuit's state code and its criteria flags into the label shown to the user, and tells
 * the caller whether to show it as an alert. The record's own state is taken first, then the
 * project's state for the circuit's mark. State 4 borrows its wording from the cable helper. A
 * zero state that rests on part of the criteria gets their names added in brackets.
 */
#include "circuitsheet/circuit_state_text.h"

#include "calculation/c_amont.h"
#include "calculation/small_routines.h"
#include "document/project_document.h"
#include "editing/sheet_services.h"
#include "records/rec_cir.h"

namespace fer {

QString GetNonConformeText(const TRecCir& rec)
{
    QString subject = QStringLiteral("Câble");
    // The subject changes for receiver type 7 alone, and its length then decides: 12 gives
    // "Liaison non conforme", 0 gives "Cana. Préf. non conforme".
    if (rec.DataSais.TypRecepteur == 7)
        subject = rec.DataSais.Longueur != 0 ? QStringLiteral("Liaison") : QStringLiteral("Cana. Préf.");
    return QStringLiteral("%1 non conforme").arg(subject);
}

QString GetCirStateText(TProjectDocument& doc, const TRecCir& rec, bool& alert, bool shortText, bool useRecordState)
{
    const QString mark = rec.DataSais.RepCir.text();
    if (mark.isEmpty())
        return {};
    alert = false;
    uint8_t etat = rec.DataResult.EtatCir;
    if (etat == 0 && !useRecordState)
        etat = GetEtatCir(doc, mark);
    const bool si = rec.IsCalcSI, du = rec.IsCalcDU, ci = rec.IsCalcCI, cc = rec.IsCalcCC;
    QString text;
    switch (etat) {
    case 0:
        text = si || du || ci || cc ? QStringLiteral("Circuit conforme") : QStringLiteral("Circuit non vérifié");
        break;
    case 2:
        text = QStringLiteral("Circuit à recalculer");
        // A circuit to recalculate is an alert only if the record already holds a cable result.
        alert = !rec.DataResult.Cable.isEmpty();
        break;
    case 4:
        text = GetNonConformeText(rec);
        alert = true;
        break;
    case 8:
        text = QStringLiteral("Prot. non conforme");
        alert = true;
        break;
    case 16:
        text = QStringLiteral("Circuit erroné");
        alert = true;
        break;
    case 32:
        text = QStringLiteral("Circuit non vérifié");
        break;
    default:
        break;
    }
    if (etat == 0 && (si || du || ci || cc) && !shortText) {
        const TCAmont* amont = doc.Amont();
        const bool variateur = amont != nullptr && amont->FData.IsAlimVariatA;
        // Behind a drive, the two criteria si and du are enough to count as complete, and ci and
        // cc are not named.
        const bool complet = variateur ? si && du : si && du && ci && cc;
        if (!complet) {
            QStringList names;
            if (si)
                names << NomCritere(2);
            if (du)
                names << NomCritere(4);
            if (!variateur && ci)
                names << NomCritere(3);
            if (!variateur && cc)
                names << NomCritere(1);
            text += QStringLiteral(" (") + names.join(QLatin1Char(' ')).trimmed() + QStringLiteral(")");
        }
    }
    return text.isEmpty() ? QStringLiteral("?") : text;
}

} // namespace fer
