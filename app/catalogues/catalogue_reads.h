#pragma once
// A count of the catalogue files read into memory by this process. What keeps
// a view of records read from a catalogue (an index of a device slot) takes
// the count with it: a view taken at another count may be of other records.
#include <cstdint>

namespace fer {

std::uint64_t CatalogueReads();
// Called by the readers before they fill their records.
void NoteCatalogueRead();

// A count of the records of loaded catalogues changed in memory (EditRecord):
// a view that saw this count has seen every such change.
std::uint64_t CatalogueEdits();
void NoteCatalogueEdit();

} // namespace fer
