#pragma once
// The record layouts of version 5.10 that differ from 5.10.1: no data of
// safety and critical supplies (supplies, boards, busbar trunking and UPS are
// shorter; the circuit holds four of the fields of its later vital block at
// its end), as packed blocks, and the spans of the current layout they hold.
#include "converters/layout_spans.h"

#include <cstddef>
#include <cstdint>

namespace fer::v510 {

#pragma pack(push, 1)
struct [[gnu::packed]] TRecCir510 {
    std::uint8_t DebRToVitalCableFR[3046];     // up to the vital block of 5.10.1
    std::uint8_t SeuilDuDToRegCrans[2165];     // CirConformite.SeuilDuD .. RegCrans.NoCranPasDDRt
    std::uint8_t IsVital;
    std::uint8_t DureeIncendie;
    std::int16_t TempIncendie;
    std::int16_t LongVital;
    std::uint8_t IsDesequilibreToIkMaxChoixProt[60];
    std::uint8_t Buffer[42];
};
#pragma pack(pop)

static_assert(sizeof(TRecCir510) == 5319);
static_assert(offsetof(TRecCir510, IsVital) == 5211 && offsetof(TRecCir510, LongVital) == 5215);
static_assert(offsetof(TRecCir510, IsDesequilibreToIkMaxChoixProt) == 5217 && offsetof(TRecCir510, Buffer) == 5277);

inline constexpr int kSourceSize = 7794, kTabSize = 6220, kKanSize = 2545, kAsiSize = 629;

const TVersionLayout& Layout();
// The style record of style version 11 (14523 bytes) against the current one.
const TLayout& StyleLayout11();

} // namespace fer::v510
