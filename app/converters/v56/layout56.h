#pragma once
// The record layouts of version 5.6 and of the 5.7 layout its step writes: the
// sizes, the places of the fields the conversion reads or sets, and the
// circuit of 5.6 as a packed block.
#include "converters/ansi_project_file.h"
#include "converters/v56/link_designation.h"

#include <cstddef>
#include <cstdint>

namespace fer::v56 {

#pragma pack(push, 1)
struct [[gnu::packed]] TRecCir56 {
    std::uint8_t DebRToKexP[218];
    std::uint8_t TypRecepteurToEtatCir[294];
    std::uint8_t FicConst[13];
    std::uint8_t FicDTH[13];
    std::uint8_t PCProtectionToLMaxProtegee[176];
    float CosPhi;
    float kUtil;
    std::uint8_t ULMaxiToKSurC[287];
    float KFoison;
    std::uint8_t AvecCoefDesToImgWidth[1123];
    std::int32_t Tarifs[3];
    std::uint8_t CalSupINeutreToKCumule[133];
    double PrixProt, TempsPoseProt;
    std::uint8_t Appareil2Present;
    std::uint8_t ConstAppareil2[13];
    std::uint8_t TypeAppareil2ToTypeReseau[697];
    std::uint8_t Buffer[26];
};
struct [[gnu::packed]] TOptCalcul56 {
    std::uint8_t OptCalcProtToOptCalc[102];
    std::uint8_t Fichiers[14][13];
    std::uint8_t AutreFichier[13];
    std::uint8_t MonnaieBase[4];
    std::uint8_t FichiersFa[4][13];
    std::uint8_t OptCheminToNormes[102];
    std::uint8_t Filler[16];
};
#pragma pack(pop)

static_assert(sizeof(TRecCir56) == 3034);
static_assert(offsetof(TRecCir56, CosPhi) == 714 && offsetof(TRecCir56, kUtil) == 718);
static_assert(offsetof(TRecCir56, KFoison) == 1009 && offsetof(TRecCir56, Appareil2Present) == 2297);
static_assert(offsetof(TRecCir56, TypeAppareil2ToTypeReseau) == 2311 && offsetof(TRecCir56, Buffer) == 3008);
static_assert(sizeof(TOptCalcul56) == 471);
static_assert(offsetof(TOptCalcul56, MonnaieBase) == 297 && offsetof(TOptCalcul56, OptCheminToNormes) == 353);

// Sizes of 5.6 (read) and of 5.7 (written).
const TAnsiSizes& Sizes56();
const TAnsiSizes& Sizes57();
const TAnsiPlaces& Places56();
const TAnsiPlaces& Places57();
// The link fields of a 5.7 supply.
const TLinkPlaces& LinkPlaces57();

// Offsets of the fixed part of a 5.6 file.
inline constexpr int kPreferencesAt = 5730, kOptCalculAt = 8545, kSourceNAt = 9016;
static_assert(kOptCalculAt + 471 == kSourceNAt);

} // namespace fer::v56
