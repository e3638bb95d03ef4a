#include "circuits/supply_names.h"

#include "document/source.h"

namespace fer {

QString SupplyName(const TSource* source) { return source ? source->FData.Repere.text() : QString(); }

bool IsSupplyName(const TSource* normale, const TSource* secours, const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const TSource* s : {normale, secours}) {
        const QString n = SupplyName(s);
        if (!n.isEmpty() && QString::compare(n, name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace fer
