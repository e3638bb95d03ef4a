#pragma once
// The index of the typical circuit blocks: one item per block of the
// typical-block file, in file order (1-based), at most 500. An item keeps the
// block's reference, number of records, designation and information, the
// record type its insertion stands for (TypeRecept1), whether it may go into
// a DC installation, and in IdxSeek the offset of its header in the file.
#include "document/afr_list_items.h"
#include "records/typical_block_header.h"

namespace fer {

inline constexpr uint8_t kRecSchmType = 126;

class TListSchmType : public TAfrListItems {
public:
    static constexpr int kMaxBlocks = 500;
    explicit TListSchmType(TAfrListOwner* owner = nullptr) : TAfrListItems(owner, kMaxBlocks, kRecSchmType) {}

    using TAfrListItems::Add;
    using TAfrListItems::MajIdx;
    // Indexes the block of header `value`: when a block of that reference is
    // already indexed, item `index` is refreshed; else an item is appended and
    // refreshed. The count.
    int Add(int index, int32_t aSeek, const TItemSType& value, bool isDCAutorise, uint8_t typeRecept);
    // Sets item `index` (a new item when `index` is beyond the count) from the
    // block's header; a bad index raises and changes nothing. The count.
    int MajIdx(int index, int32_t aSeek, const TItemSType& value, bool isDCAutorise, uint8_t typeRecept);
    // The 1-based position of the block of that reference (letter case
    // ignored), -1 when there is none.
    int ExistSchmTyp(const QString& aRepere) const;
};

} // namespace fer
