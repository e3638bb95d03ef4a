#pragma once
// Head of every item record of a project file.
#include <cstddef>
#include <cstdint>

namespace fer {

#pragma pack(push, 1)
struct [[gnu::packed]] TDebRec {
    int32_t Signature; // "$DR$" for a record or a free slot
    int32_t LibreS;    // free-chain link, or a file offset in index entries
    uint8_t tRec;      // record type code; +128 marks a free slot in the index
};
#pragma pack(pop)

static_assert(sizeof(TDebRec) == 9);
static_assert(offsetof(TDebRec, LibreS) == 4);
static_assert(offsetof(TDebRec, tRec) == 8);

} // namespace fer
