#pragma once
// The record layouts of version 5.10.1 that differ from 5.11 (calculation
// options without the cable-route file, busbar trunking without its second
// installation method and proximity block), as packed blocks, and the spans
// of the current layout they hold.
#include "converters/layout_spans.h"

#include <cstddef>
#include <cstdint>

namespace fer::v5101 {

#pragma pack(push, 1)
struct [[gnu::packed]] TOptCalcul5101 {
    std::uint8_t OptCalcProtToMfsFichier[590]; // up to NameCons.KasFichier
    std::uint8_t TblFichierToOptArcFlash[1149];
};
struct [[gnu::packed]] TRecKan5101 {
    std::uint8_t DebRToVitalKan[2506];
    std::uint8_t Buffer[50];
};
#pragma pack(pop)

static_assert(sizeof(TOptCalcul5101) == 1739);
static_assert(sizeof(TRecKan5101) == 2556 && offsetof(TRecKan5101, Buffer) == 2506);

// File offsets of a 5.10.1 project file (the same in 5.10).
inline constexpr int kPreferencesAt = 12023, kOptCalculAt = 16688, kSourceNAt = 18427;
static_assert(kOptCalculAt + int(sizeof(TOptCalcul5101)) == kSourceNAt);

const TVersionLayout& Layout();

} // namespace fer::v5101
