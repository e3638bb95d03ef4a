#pragma once
// The order of a record list in the undo journal: a reorder (a sort of the
// circuits, the diagram order) changes no record, so the order it replaces is
// journaled as entries of its own, and undoing puts the items back in it.
#include <cstdint>

namespace fer {

class TAfrListItems;
class TProjectDocument;

// Journals the order of `list` in the open undo action (nothing without one);
// false when an entry could not be written.
bool JournalListOrder(TProjectDocument& doc, const TAfrListItems& list);

// Replays one entry of a journaled order: the items whose offsets it holds go
// back to the positions from `position` on. True when an item moved.
bool RestoreListOrder(TProjectDocument& doc, const uint8_t* data, int32_t size, int32_t position);

} // namespace fer
