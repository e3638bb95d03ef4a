#pragma once
// The record layouts of version 5.4 against 5.5: the sizes, the places of the
// fields the conversion reads or sets, and the diagram and picture blocks
// that supplies, boards, busbar trunking and circuits share, as packed blocks.
#include "converters/ansi_project_file.h"

#include <cstddef>
#include <cstdint>

namespace fer::v54 {

#pragma pack(push, 1)
struct [[gnu::packed]] TCirDataUnif54 {
    std::uint8_t WfStPage;
    std::int8_t PosCirAss;
    std::uint8_t WfTxt[10];
    char TxtGraph[161];
    std::uint8_t Symboles[10];
    std::uint8_t Redessiner;
    std::uint8_t NumArr;
};
struct [[gnu::packed]] TCirDataUnif55 {
    std::uint8_t WfStPageToSymboles[183];
    std::uint8_t NumArr;
    std::int32_t IdArticles[10];
};
struct [[gnu::packed]] TInsertImg54 {
    std::int16_t x0, y0;
    float Proportion;
    char FileName[261];
    std::int16_t Height, Width;
};
struct [[gnu::packed]] TInsertImg55 {
    std::int16_t x0, y0;
    float ProportionX, ProportionY;
    std::uint8_t Proportional;
    char FileName[261];
    std::int16_t Height, Width;
};
struct [[gnu::packed]] TOptCalcProt54 {
    std::uint8_t Filler[26];
    std::uint8_t AutomatProt, AvecSel, AvecLim, AvecCoord;
    float kDeclasstTh, kDeclasstFus, kDeclasstSpe;
    std::uint8_t TetaProtDis, TetaProtPdj, AvecCoordIT, FiliationFus, LimitationFus, VerifPdFInter;
    std::uint8_t Poles[7];
    std::uint8_t IsPseudoChrono, IdxTempInter, VerIcw;
};
#pragma pack(pop)

static_assert(sizeof(TCirDataUnif54) == 185 && sizeof(TCirDataUnif55) == 224);
static_assert(sizeof(TInsertImg54) == 273 && sizeof(TInsertImg55) == 278);
static_assert(offsetof(TInsertImg55, FileName) == 13 && offsetof(TInsertImg54, Height) == 269);
static_assert(offsetof(TOptCalcProt54, TetaProtDis) == 42 && offsetof(TOptCalcProt54, IdxTempInter) == 56);
static_assert(sizeof(TOptCalcProt54) == 58);

const TAnsiSizes& Sizes54();
const TAnsiPlaces& Places54();

// Offsets of the fixed part of a 5.4 file; its first record follows the backup supply.
inline constexpr int kPreferencesAt = 4677, kOptCalculAt = 6938, kSourceNAt = 7447, kFirstRecordAt = 13837;
static_assert(kSourceNAt + 2 * 3195 == kFirstRecordAt);

} // namespace fer::v54
