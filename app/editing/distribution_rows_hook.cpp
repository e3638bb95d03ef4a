/*
 * Passes the deletion of a distribution on to two callbacks kept in one table for the whole
 * process. Each is looked up at the moment of the call, so an unset one gives a warning and does
 * not stop the other.
 */
#include "editing/distribution_rows_hook.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDistributionRows, "ferlan.distributionrows")

namespace fer {

TDistributionRowsHooks& DistributionRowsHooks()
{
    static TDistributionRowsHooks hooks;
    return hooks;
}

namespace {

void Call(const TDistributionRowsFn& fn, const char* name, TProjectDocument& doc, const QString& guid)
{
    if (fn)
        fn(doc, guid);
    else
        qCWarning(lcDistributionRows) << name << "is not installed: the rows of" << guid << "stay";
}

} // namespace

void DeleteDistributionRows(TProjectDocument& doc, const QString& guid)
{
    // An empty GUID names no distribution, so this returns before any hook is called or reported
    // unset.
    if (guid.isEmpty())
        return;
    const TDistributionRowsHooks& hooks = DistributionRowsHooks();
    Call(hooks.DeleteArmoireByGUID, "DeleteArmoireByGUID", doc, guid);
    Call(hooks.DeleteFoliosOfDistrib, "DeleteFoliosOfDistrib", doc, guid);
}

} // namespace fer
