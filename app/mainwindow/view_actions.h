#pragma once
// The view commands of the main window: six actions, one per work view of a
// project window, and the synoptic of the distributions, checked one at a
// time (the ribbon's board and general diagram buttons follow them, so at
// most one of the two is down).
#include "records/preferences_afr.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace fer {

// "ActDispTableur" (1), "ActDispUnifTab" (2), "ActDispUnifGen" (3),
// "ActDispChemins" (4), "ActMiseEnArmoire" (5), "ActNomenclature" (6);
// empty for another view.
QString ViewActionName(TShowVision view);
// The view of one of the six actions; none for another name.
std::optional<TShowVision> ViewOfAction(const QString& name);
// The six view actions and "ActDispSynoptique", the synoptic's.
const QStringList& ViewGroupActionNames();

} // namespace fer
