#include "catalogues/catalogue_reads.h"

#include <atomic>

namespace fer {

namespace {

std::atomic<std::uint64_t>& Reads()
{
    static std::atomic<std::uint64_t> reads{0};
    return reads;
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

} // namespace fer
