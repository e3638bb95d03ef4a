#pragma once
// Orders of the record area that a save writes: the entries of the record
// index of a fast save, and the record order of a compacting save.
#include "document/project_file_container.h"

#include <QStringList>
#include <vector>

namespace fer {

class TMDIChild;

// Index entries: the free slots in chain order (type of their last record +
// 128), the revision indices, circuits and associated circuits, the boards,
// transformers and busbar trunkings in the order of the distribution tabs
// (each caption looked up among the boards, then the busbar trunkings), then
// the boards and busbar trunkings that no tab shows (in list order), then
// the UPS units and the cable routes. The type of a record entry is its item's Recept.
std::vector<TIndexEntry> BuildRecordIndexEntries(TMDIChild& child, const QStringList& tabCaptions);

// Records of a compacting save, in order: revision indices, boards and
// transformers, UPS units, busbar trunkings, circuits, associated circuits,
// cable routes.
std::vector<TIndexEntry> CompactingRecordOrder(TMDIChild& child);

} // namespace fer
