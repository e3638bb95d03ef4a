#pragma once
// The record of the curve files (.crb) beside the device files: one
// time-current, let-through energy or peak-current curve of at most twelve
// points.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// One point: the value y, then the abscissa x. A 0 in either is an empty point.
struct [[gnu::packed]] TPointCourbe {
    double y; // 0
    double x; // 8
};

// TDataCourbe (265 bytes).
struct [[gnu::packed]] TDataCourbe {
    std::int32_t                   Num;       // 0 curve number the devices refer to
    ShortString<30>                Nom;       // 4 curve reference, or a fuse's rating as text
    std::int32_t                   MinMax;    // 35 which bound of a pair
    std::int32_t                   TypCrbe;   // 39 voltage class or delay class
    std::int32_t                   RefCrbe;   // 43
    std::int32_t                   Reflex;    // 47
    std::int32_t                   TolTInst;  // 51 tolerance of the instantaneous current, %
    RangeArray<TPointCourbe, 1, 12> PtData;   // 55
    std::int32_t                   fnc;       // 247 0 tripping, 4 energy, 5 peak, 11 energy correction
    std::int32_t                   NumLi;     // 251
    std::uint8_t                   Crbe;      // 255
    std::uint8_t                   Lissee;    // 256
    std::uint8_t                   Tmp[3];    // 257
    std::uint8_t                   NoInstant; // 260
    std::int32_t                   Reserve;   // 261
};

#pragma pack(pop)

static_assert(sizeof(TPointCourbe) == 16 && alignof(TPointCourbe) == 1);
static_assert(sizeof(TDataCourbe) == 265 && alignof(TDataCourbe) == 1);
static_assert(offsetof(TDataCourbe, Nom) == 4);
static_assert(offsetof(TDataCourbe, MinMax) == 35);
static_assert(offsetof(TDataCourbe, TypCrbe) == 39);
static_assert(offsetof(TDataCourbe, RefCrbe) == 43);
static_assert(offsetof(TDataCourbe, Reflex) == 47);
static_assert(offsetof(TDataCourbe, TolTInst) == 51);
static_assert(offsetof(TDataCourbe, PtData) == 55);
static_assert(offsetof(TDataCourbe, fnc) == 247);
static_assert(offsetof(TDataCourbe, NumLi) == 251);
static_assert(offsetof(TDataCourbe, Crbe) == 255);
static_assert(offsetof(TDataCourbe, Lissee) == 256);
static_assert(offsetof(TDataCourbe, NoInstant) == 260);
static_assert(offsetof(TDataCourbe, Reserve) == 261);

} // namespace fer
