#pragma once
// The record of the trip-unit steps file (Crans2014.cra): one step table of a
// manufacturer.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TFileCrans (171 bytes).
struct [[gnu::packed]] TFileCrans {
    ShortString<5>   IDFabricant; // 0 the manufacturer's code
    std::int16_t     IDFichDisj;  // 6 the table's identifier, named by the breaker records
    std::uint8_t     ModeReglage; // 8 1 table, 2 linear step, 3 DIP switches (0 reads 1)
    ShortString<10>  Unite;       // 9 empty or "0": multiples of a reference
    ShortString<150> ChampCrans;  // 20 the values, separated by "|"
};

#pragma pack(pop)

static_assert(sizeof(TFileCrans) == 171 && alignof(TFileCrans) == 1);
static_assert(offsetof(TFileCrans, IDFichDisj) == 6);
static_assert(offsetof(TFileCrans, ModeReglage) == 8);
static_assert(offsetof(TFileCrans, Unite) == 9);
static_assert(offsetof(TFileCrans, ChampCrans) == 20);

} // namespace fer
