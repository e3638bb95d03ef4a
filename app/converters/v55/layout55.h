#pragma once
// The record layouts of version 5.5 against 5.6: the sizes, the places of the
// fields the conversion reads or sets, and the address block and options of
// 5.5 as packed blocks.
#include "converters/ansi_project_file.h"

#include <cstddef>
#include <cstdint>

namespace fer::v55 {

#pragma pack(push, 1)
// An address (client, study, ...); 5.6 inserts the country behind the town.
struct [[gnu::packed]] TRecCoord55 {
    std::uint8_t NomToVille[216];
    std::uint8_t Tel[26];
    std::uint8_t Fax[26];
    std::uint8_t eMail[51];
    char Memo[488];
};
struct [[gnu::packed]] TOptCalcul55 {
    std::uint8_t Filler0[26];
    std::uint8_t OptCalcProt[29];
    std::uint8_t Filler1[15];
    std::uint8_t OptCalcCab[22];
    std::uint8_t Filler2[14];
    std::uint8_t OptCalc[25];
    std::uint8_t Filler3[8];
    std::uint8_t NameCons[251];
    std::uint8_t Filler4[8];
    std::uint8_t OptChemin[46];
    float BornesSectionMax;
    std::uint8_t SectionsNorme[4][11];
    std::uint8_t Filler5[17];
};
#pragma pack(pop)

static_assert(sizeof(TRecCoord55) == 807 && offsetof(TRecCoord55, Memo) == 319);
static_assert(sizeof(TOptCalcul55) == 509);
static_assert(offsetof(TOptCalcul55, OptCalcCab) == 70 && offsetof(TOptCalcul55, NameCons) == 139);
static_assert(offsetof(TOptCalcul55, SectionsNorme) == 448);

inline constexpr int kCoord55 = 807, kCoord56 = 848;

const TAnsiSizes& Sizes55();
const TAnsiPlaces& Places55();

// Offsets of the fixed part of a 5.5 file.
inline constexpr int kPreferencesAt = 4677, kOptCalculAt = 7457, kSourceNAt = 7966;
static_assert(kOptCalculAt + 509 == kSourceNAt);

} // namespace fer::v55
