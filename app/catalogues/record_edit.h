#pragma once
// The one way to change a record of a loaded catalogue in memory: the change
// is counted (CatalogueEdits), so that what keeps conversions of the records
// sees it.
#include "catalogues/catalogue_reads.h"
#include "catalogues/dta_cons.h"

namespace fer {

// Record n (1-based) of the slot, to be changed; none outside 1 to nb.
template <class R>
R* EditRecord(TConsSlot<R>& slot, int n)
{
    NoteCatalogueEdit();
    return n >= 1 && n <= slot.nb && n <= int(slot.Recs.size()) ? &slot.Recs[size_t(n - 1)] : nullptr;
}

} // namespace fer
