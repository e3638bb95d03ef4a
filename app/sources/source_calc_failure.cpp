/*
 * Words the failure of a supply's calculation in two steps: one function turns a data error code
 * into a reason, the other joins reasons under the supply's name.
 */
#include "sources/source_calc_failure.h"

#include "sizing/calc_errors.h"

namespace fer::genform {

QString TexteErreurDonneesSource(const TProjectDocument& doc, int32_t code, uint8_t nature)
{
    switch (code) {
    case 0:
        return {};
    case 1:
        return nature == 3 ? QStringLiteral("Un ou des Ik sont à 0.") : QString();
    case 19:
        return QStringLiteral("Fichier Source à définir (G19)");
    case 20:
        return QStringLiteral("Les caractéristiques Transfo sont à définir (G20)");
    case 21:
        return QStringLiteral("Tableau aval erroné car alimenté par deux schémas de liaisons à la terre différents (T2)");
    default:
        // The link is sized as a circuit: its codes are the circuit's.
        return TexteErreurCircuit(doc, code).section(QLatin1Char('\r'), 0, 0).trimmed();
    }
}

QString TexteSourceNonCalculee(const QString& repere, const QStringList& raisons)
{
    if (raisons.isEmpty())
        return QStringLiteral("La source %1 n'a pas pu être calculée.\rLe journal de calcul en donne la raison.")
            .arg(repere);
    // The two-argument arg() fills both places in one pass, so a supply name holding "%2" is left
    // as typed; the '\r' puts each reason on its own line.
    return QStringLiteral("La source %1 n'a pas pu être calculée.\r%2").arg(repere, raisons.join(QLatin1Char('\r')));
}

} // namespace fer::genform
