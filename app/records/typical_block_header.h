#pragma once
// The header of one block of the typical-block file (457 bytes): the block's
// reference, the number of record slots that follow it, its designation and
// its information text.
#include "records/text_fields.h"

#include <cstdint>

namespace fer {

#pragma pack(push, 1)
struct [[gnu::packed]] TItemSType {
    WideText<26> Name;      // 0 at most 25 characters; empty: no block
    std::uint8_t Nbre;      // 52 record slots that follow (1..255)
    WideText<51> Designat;  // 53
    WideText<151> Info;     // 155
};
#pragma pack(pop)
static_assert(sizeof(TItemSType) == 457);

} // namespace fer
