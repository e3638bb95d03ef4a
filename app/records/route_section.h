#pragma once
// One section of a cable route as the cross-section window shows it.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TRecCoupe (8306 bytes): a section of a cable route and the circuits laid in it
struct [[gnu::packed]] TRecCoupe {
    std::int16_t   ID;     // 0
    std::int16_t   No;     // 2 section number
    WideText<26>   Tenant; // 4
    WideText<26>   Abouti; // 56
    std::int16_t   Long;   // 108 length
    std::int16_t   Nbre;   // 110 number of circuits
    WideText<4097> Coupe;  // 112 the circuits' references
};

#pragma pack(pop)

static_assert(sizeof(TRecCoupe) == 8306);
static_assert(alignof(TRecCoupe) == 1);
static_assert(offsetof(TRecCoupe, Coupe) == 112);

} // namespace fer
