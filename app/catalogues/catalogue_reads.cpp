/*
 * Holds two process-wide atomic counters that only go up, so a different value means something
 * changed since.
 */
#include "catalogues/catalogue_reads.h"

#include <atomic>

namespace fer {

namespace {

std::atomic<std::uint64_t>& Reads()
{
    // Built on first call, so code running during static initialisation can already count.
    static std::atomic<std::uint64_t> reads{0};
    return reads;
}

std::atomic<std::uint64_t>& Edits()
{
    static std::atomic<std::uint64_t> edits{0};
    return edits;
}

} // namespace

std::uint64_t CatalogueReads()
{
    return Reads().load(std::memory_order_acquire);
}

void NoteCatalogueRead()
{
    Reads().fetch_add(1, std::memory_order_acq_rel);
}

std::uint64_t CatalogueEdits()
{
    return Edits().load(std::memory_order_acquire);
}

void NoteCatalogueEdit()
{
    Edits().fetch_add(1, std::memory_order_acq_rel);
}

} // namespace fer
