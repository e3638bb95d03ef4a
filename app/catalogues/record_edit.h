#pragma once
// The one way to change a record of a loaded catalogue in memory: the change
// is counted (CatalogueEdits), so that what keeps conversions of the records
// sees it.
#include "catalogues/catalogue_reads.h"
#include "catalogues/dta_cons.h"

namespace fer {

// Record n (1-based) of the slot, to be changed; none outside 1 to nb, and
// then no edit is counted.
template <class R>
R* EditRecord(TConsSlot<R>& slot, int n)
{
    if (n < 1 || n > slot.nb || n > int(slot.m_recs.size()))
        return nullptr;
    NoteCatalogueEdit();
    return &slot.m_recs[size_t(n - 1)];
}

} // namespace fer
