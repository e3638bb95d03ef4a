#pragma once
// The record layouts of version 5.9 that differ from 5.10 (calculation
// options without the arc-flash options, circuits without the breaking
// capacities of their switching device, the touch-voltage and association
// checks), as packed blocks, and the spans of the current layout they hold.
#include "converters/layout_spans.h"

#include <cstddef>
#include <cstdint>

namespace fer::v59 {

#pragma pack(push, 1)
struct [[gnu::packed]] TRecCir59 {
    std::uint8_t DebRToPCAssocie[1037];             // up to CtrlX1.PCAssocie
    std::uint8_t CtrlX1RestToConformite[2132];      // the rest of CtrlX1 .. CirConformite (139 bytes)
    std::uint8_t AfterConformiteToRemediationUc[2086];
    std::uint8_t IkMaxChoixProt[4];
    std::uint8_t Buffer[43];
};
#pragma pack(pop)

static_assert(sizeof(TRecCir59) == 5302);
static_assert(offsetof(TRecCir59, AfterConformiteToRemediationUc) == 3169);
static_assert(offsetof(TRecCir59, Buffer) == 5259);

// File offsets of a 5.9 project file.
inline constexpr int kPreferencesAt = 12023, kOptCalculAt = 16688, kSourceNAt = 18417;
static_assert(kOptCalculAt + 1729 == kSourceNAt);

const TVersionLayout& Layout();

} // namespace fer::v59
