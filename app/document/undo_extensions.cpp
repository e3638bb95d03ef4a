/*
 * Keeps one process-wide table of replay functions, found by project address and entry type.
 */
#include "document/undo_extensions.h"

#include <map>
#include <utility>

namespace fer {

namespace {

using TKey = std::pair<const TProjectDocument*, uint16_t>;

// The address is compared, never followed, so a row stays until an empty function removes it.
std::map<TKey, TUndoEntryReplay>& replays()
{
    static std::map<TKey, TUndoEntryReplay> r;
    return r;
}

} // namespace

void SetUndoEntryReplay(const TProjectDocument* doc, uint16_t type, TUndoEntryReplay replay)
{
    if (replay)
        replays()[{doc, type}] = std::move(replay);
    else
        replays().erase({doc, type});
}

bool ReplayUndoEntry(const TProjectDocument& doc, uint16_t type, const uint8_t* data, int32_t size, int32_t position)
{
    const auto it = replays().find({&doc, type});
    if (it == replays().end() || !it->second)
        return false;
    // A copy: the replay may set or remove replays itself.
    const TUndoEntryReplay replay = it->second;
    return replay(data, size, position);
}

// Empty functions are never stored, so a key that is found has a replay to run.
bool HasUndoEntryReplay(const TProjectDocument& doc, uint16_t type) { return replays().count({&doc, type}) > 0; }

} // namespace fer
