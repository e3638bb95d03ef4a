#include "document/list_order_undo.h"

#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "document/undo_journal.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace fer {

namespace {

constexpr int32_t kHead = 2; // the list's undo type

} // namespace

bool JournalListOrder(TProjectDocument& doc, const TAfrListItems& list)
{
    TUndoRecorder* undo = doc.FerUndo();
    if (!undo || !undo->UndoActif(kUndoListOrder) || list.Count() == 0)
        return true;
    const uint16_t mother = TRecordStore::WriteUndoType(list);
    // An entry holds as many offsets as the journal's buffer takes.
    const int perEntry = (TFerUndo::MaxEntryData() - kHead) / int32_t(sizeof(int32_t));
    std::vector<uint8_t> entry;
    for (int first = 1; first <= list.Count(); first += perEntry) {
        const int n = std::min(perEntry, list.Count() - first + 1);
        entry.assign(size_t(kHead + n * int32_t(sizeof(int32_t))), 0);
        std::memcpy(entry.data(), &mother, sizeof mother);
        for (int k = 0; k < n; ++k) {
            const int32_t seek = list.GetIdx(first + k)->IdxSeek;
            std::memcpy(entry.data() + kHead + k * sizeof(int32_t), &seek, sizeof seek);
        }
        if (!undo->JournalData(entry.data(), int32_t(entry.size()), kUndoListOrder, first))
            return false;
    }
    return true;
}

bool RestoreListOrder(TProjectDocument& doc, const uint8_t* data, int32_t size, int32_t position)
{
    if (!data || size < kHead || (size - kHead) % int32_t(sizeof(int32_t)) != 0 || position < 1)
        return false;
    uint16_t mother = 0;
    std::memcpy(&mother, data, sizeof mother);
    TAfrListItems* list = TRecordStore(doc).ListOfMother(mother);
    if (!list)
        return false;
    const int count = list->Count();
    // order[p - 1]: the item now at position p once the entry's items are placed.
    std::vector<int> order(static_cast<size_t>(count));
    std::unordered_map<int32_t, int> at; // offset -> its place in `order`
    for (int p = 1; p <= count; ++p) {
        order[size_t(p - 1)] = p;
        at[list->GetIdx(p)->IdxSeek] = p;
    }
    // Each item swaps into its place: an item placed by an earlier entry of the
    // same order is never moved again, so the entries replay in any order.
    bool moved = false;
    const int n = (size - kHead) / int32_t(sizeof(int32_t));
    for (int k = 0; k < n && position + k <= count; ++k) {
        int32_t seek = 0;
        std::memcpy(&seek, data + kHead + k * sizeof(int32_t), sizeof seek);
        const auto found = at.find(seek);
        const int p = position + k;
        if (found == at.end() || found->second == p)
            continue;
        const int q = found->second;
        const int32_t there = list->GetIdx(order[size_t(p - 1)])->IdxSeek;
        std::swap(order[size_t(p - 1)], order[size_t(q - 1)]);
        at[there] = q;
        at[seek] = p;
        moved = true;
    }
    return moved && list->Reorder(order);
}

} // namespace fer
