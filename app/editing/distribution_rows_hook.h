#pragma once
// The rows of the project's configuration database that a deleted board or
// busbar trunking leaves behind: its enclosure sheet and its folios with
// their circuit placements. The project window owns that database and
// installs the hooks; the deletion of a distribution calls them with the
// distribution's GUID. An unset hook is written into the log.
#include <QString>
#include <functional>

namespace fer {

class TProjectDocument;

using TDistributionRowsFn = std::function<void(TProjectDocument& doc, const QString& guid)>;

struct TDistributionRowsHooks {
    TDistributionRowsFn DeleteArmoireByGUID;
    TDistributionRowsFn DeleteFoliosOfDistrib;
};

TDistributionRowsHooks& DistributionRowsHooks();

// The enclosure sheet of `guid`, then its folios.
void DeleteDistributionRows(TProjectDocument& doc, const QString& guid);

} // namespace fer
