#pragma once
// Undo entries of data that lives outside the project's records (the pictures
// of a diagram, kept in the project's configuration database): whoever
// journals such an entry says how to put it back. Nothing is written into the
// working copy when one is undone.
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;

// A board-diagram picture as it was before a gesture: its 955-byte record,
// then its index (Int32) in the picture list of the diagram.
inline constexpr uint16_t kUndoDiagramImage = 28;
// The enclosure-sheet rows of a board's GUID as they were before an edit
// (enclosure_sheet_undo.h).
inline constexpr uint16_t kUndoEnclosureSheet = 29;

// Puts an entry's data back; true when it changed something.
using TUndoEntryReplay = std::function<bool(const uint8_t* data, int32_t size, int32_t position)>;

// Sets the replay of the entries of `type` for `doc` (only its address is
// kept); an empty function removes it.
void SetUndoEntryReplay(const TProjectDocument* doc, uint16_t type, TUndoEntryReplay replay);
// Replays an entry through the replay set for its type; false when none is set.
bool ReplayUndoEntry(const TProjectDocument& doc, uint16_t type, const uint8_t* data, int32_t size, int32_t position);
// Whether entries of `type` have a replay for `doc`.
bool HasUndoEntryReplay(const TProjectDocument& doc, uint16_t type);

} // namespace fer
