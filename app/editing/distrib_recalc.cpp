// A distribution marked to recalculate with what it feeds (the callback that
// the busbar recalculation walk calls for each fed distribution).
#include "editing/distrib_recalc.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"

namespace fer {

void ARecalDistribution(TProjectDocument& doc, const QString& distribution, bool normale)
{
    if (distribution.isEmpty())
        return;
    doc.Circuits().SetARecalCir(distribution, QString());
    doc.RecalcDistribs(distribution, normale, false);
}

} // namespace fer
