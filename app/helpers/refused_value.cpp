/*
 * Builds the French refusal sentences for typed values, as text for the caller to show.
 */
#include "helpers/refused_value.h"

namespace fer {

QString RefusedValueText(const QString& field, double lo, double hi)
{
    // Equal bounds, such as 0 and 0, mean that the field has no range to quote.
    if (hi > lo)
        return QStringLiteral("%1 : valeur refusée, de %2 à %3").arg(field, QString::number(lo), QString::number(hi));
    return QStringLiteral("%1 : valeur refusée").arg(field);
}

QString RefusedConsumptionText(const QString& typed)
{
    return QStringLiteral("Consommation refusée (%1) : un nombre supérieur à 0 suivi de son unité (kW, W, kVA, VA, "
                          "kVAR ou A)")
        .arg(typed);
}

} // namespace fer
