/*
 * Keeps one clamped circuit limit and one optional list in file-level variables reached through
 * free functions; the list pointer is null before creation and again after freeing.
 */
#include "services/program_limits.h"

#include <algorithm>
#include <memory>

namespace fer {

namespace {

uint16_t gMaxCirs = kDefaultMaxCirs;
std::unique_ptr<QStringList> gVisited;

} // namespace

uint16_t MaxCirs() { return gMaxCirs; }

void SetMaxCirs(int value) { gMaxCirs = static_cast<uint16_t>(std::clamp(value, 1, kMaxMaxCirs)); }

QStringList* VisitedDistributions() { return gVisited.get(); }

void CreateVisitedDistributions()
{
    // A second creation keeps the existing list and its entries.
    if (!gVisited)
        gVisited = std::make_unique<QStringList>();
}

void FreeVisitedDistributions() { gVisited.reset(); }

} // namespace fer
