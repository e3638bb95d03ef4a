#pragma once
// A new project made from the supplies of a BIM export (the layout import's
// creation): the supplies waiting for the new project window, and the
// creation itself.
#include "exchange/source_bim.h"

#include <memory>

namespace fer {

class TMainFerlan5;
class TMDIChild;

// The supplies the project window being created takes; none outside a creation.
std::shared_ptr<TSourcesBim>& PendingBimSources();
// The new project window, active; none when it was not created (or a
// creation is already under way). Started with "/AFR", it takes that name.
TMDIChild* NouvelleAffaireFromBim(TMainFerlan5& window, const TSourcesBim& sources);

} // namespace fer
