#pragma once
// The record layouts of version 5.12 that differ from 5.13 (boards and
// circuits), as packed blocks, and the spans of the current layout they hold.
#include "converters/layout_spans.h"

#include <cstddef>
#include <cstdint>

namespace fer::v512 {

#pragma pack(push, 1)
struct [[gnu::packed]] TRecTab512 {
    std::uint8_t DebRToPdCMonoIT_S[1284];
    std::uint8_t FlagImporteToRegCransN[4731]; // HorsData.FlagImporte .. RegCransN.NoCranPasDDRt
    std::uint8_t RegCransS[88];                // eleven step values
    std::uint8_t UVideTransfoToBuffer[528];
};
struct [[gnu::packed]] TRecCir512 {
    std::uint8_t DebRToIrveDescription[3755];
    std::uint8_t IrveFiller[102];
    std::uint8_t SeuilDuDToColPdCIT[139];       // CirConformite up to ColPdCIT
    std::uint8_t UL_UCToRegCrans[2086];         // CirConformite.UL_UC .. RegCrans.NoCranPasDDRt
    std::uint8_t IsDesequilibreToVerifIcu[64];  // IsDesequilibre .. PCProtectionVerifIcu
    std::uint8_t Buffer[42];
};
#pragma pack(pop)

static_assert(sizeof(TRecTab512) == 6631);
static_assert(offsetof(TRecTab512, FlagImporteToRegCransN) == 1284);
static_assert(offsetof(TRecTab512, RegCransS) == 6015);
static_assert(offsetof(TRecTab512, UVideTransfoToBuffer) == 6103);
static_assert(sizeof(TRecCir512) == 6188);
static_assert(offsetof(TRecCir512, IrveFiller) == 3755);
static_assert(offsetof(TRecCir512, SeuilDuDToColPdCIT) == 3857);
static_assert(offsetof(TRecCir512, UL_UCToRegCrans) == 3996);
static_assert(offsetof(TRecCir512, IsDesequilibreToVerifIcu) == 6082);
static_assert(offsetof(TRecCir512, Buffer) == 6146);

// The fixed part of a 5.12 project file lies as in 5.13.
inline constexpr int kPreferencesAt = 12023, kSourceNAt = 18646;

const TVersionLayout& Layout();

} // namespace fer::v512
