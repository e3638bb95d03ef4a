// Project window: a distribution marked to recalculate with what it feeds (the
// callback that the busbar recalculation walk calls for each fed distribution).
#include "circuits/list_circuits.h"
#include "document/mdi_child.h"

namespace fer {

void TMDIChild::ARecalDistribution(const QString& distribution, bool normale)
{
    if (distribution.isEmpty())
        return;
    FCircuits->SetARecalCir(distribution, QString());
    RecalcDistribs(distribution, normale, false);
}

} // namespace fer
