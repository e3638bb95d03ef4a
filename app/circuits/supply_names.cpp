/*
 * Reads the names of the two supplies and tests a name against them; a missing supply counts as
 * one without a name.
 */
#include "circuits/supply_names.h"

#include "document/source_data.h"

namespace fer {

QString SupplyName(const TSourceData* source) { return source ? source->FData.Repere.text() : QString(); }

bool IsSupplyName(const TSourceData* normale, const TSourceData* secours, const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const TSourceData* s : {normale, secours}) {
        const QString n = SupplyName(s);
        // An unnamed supply reserves nothing, so it is skipped here.
        if (!n.isEmpty() && QString::compare(n, name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace fer
