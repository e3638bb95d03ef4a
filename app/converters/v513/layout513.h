/*
 * Derives the 5.13 spans from offsets in the current structs and checks them against fixed 5.13
 * sizes and file positions while compiling. The packed structs carry raw bytes without typed
 * fields, and the assertions on them stop the build when a change to a current record alters an
 * old size or position. Several offsets come from the 5.14 header, so a change there reaches this
 * step too.
 */
#pragma once
// The record layouts of version 5.13 that differ from 5.14, as packed blocks,
// and the spans of the current layout they hold.
#include "converters/v514/layout514.h"
#include "records/info_afr.h"

namespace fer::v513 {

inline constexpr int kInfoGuid = int(offsetof(TInfoAfr, GUID));
inline constexpr int kInfoFiller = int(offsetof(TInfoAfr, Filler));
inline constexpr int kFiliationEnd = int(offsetof(TOptCalcul, OptCalcProt) + offsetof(TOptCalcProt, FiliationFusDisjSup100));
// Skips the three bytes added in 5.14: FiliationFusDisjSup100 is at 16, so the old data goes on at
// 19.
inline constexpr int kLimitationFus = kFiliationEnd + 3;
inline constexpr int kProx12 = 12; // TCirParal up to EspacemtCond

#pragma pack(push, 1)
struct [[gnu::packed]] TInfoAfr513 {
    std::uint8_t InfosToNameNorme[kInfoGuid];
    std::uint8_t Filler[41];
};
struct [[gnu::packed]] TOptCalcul513 {
    std::uint8_t OptCalcProtToFiliationFus[kFiliationEnd];
    std::uint8_t LimitationFusToTransfert[v514::kOptIz - kLimitationFus];
    std::uint8_t CalculsSuivantC15500ToFiller8[int(sizeof(TOptCalcul)) - v514::kOptIz - 1];
};
struct [[gnu::packed]] TRecSource513 {
    std::uint8_t RepereToIBNeutre[int(offsetof(TRecSource, CoefProx))];
    std::uint8_t CoefProx[kProx12];
    std::uint8_t KDesequilToReserve[int(sizeof(TRecSource)) - v514::kSrcKDesequil];
};
struct [[gnu::packed]] TRecKan513 {
    std::uint8_t DebRToKanReferencePGO[int(offsetof(TRecKan, CoefProx))];
    std::uint8_t CoefProx[kProx12];
    std::uint8_t Buffer[50];
};
// 5.13 lacks four bytes of the 5.14 proximity block and 13 of its buffer (37 against 50), which
// makes 6402 bytes instead of 6419.
struct [[gnu::packed]] TRecCir513 {
    std::uint8_t DebRToPCAssocie[v514::kCirPcEnd];
    std::uint8_t IcnToTextes[2071 - v514::kCirPcEnd];
    std::uint8_t CoefProx[kProx12];
    std::uint8_t DataHorsToIcu1TN[v514::kCirUSCharge - v514::kCirDataHors];
    std::uint8_t Buffer[37];
};
#pragma pack(pop)

static_assert(sizeof(TInfoAfr513) == 11982);
static_assert(offsetof(TInfoAfr513, Filler) == 11941);
static_assert(sizeof(TOptCalcul513) == 1918);
static_assert(offsetof(TOptCalcul513, LimitationFusToTransfert) == 16);
static_assert(sizeof(TRecSource513) == 7822);
static_assert(offsetof(TRecSource513, CoefProx) == 423);
static_assert(offsetof(TRecSource513, KDesequilToReserve) == 435);
static_assert(sizeof(TRecKan513) == 2656);
static_assert(offsetof(TRecKan513, CoefProx) == 2594);
static_assert(offsetof(TRecKan513, Buffer) == 2606);
static_assert(sizeof(TRecCir513) == 6402);
static_assert(offsetof(TRecCir513, CoefProx) == 2071);
static_assert(offsetof(TRecCir513, DataHorsToIcu1TN) == 2083);
static_assert(offsetof(TRecCir513, Buffer) == 6365);

// File offsets of the fixed part of a 5.13 project file.
inline constexpr int kPreferencesAt = 12023, kOptCalculAt = 16728, kSourceNAt = 18646, kSelectiviteNAt = 26468,
                     kSourceSAt = 28018, kSelectiviteSAt = 35840, kRecordsAt = 37390;
// The 41 bytes in front of the project information count too: 41 + 11982 = 12023, where the
// preferences start.
static_assert(41 + int(sizeof(TInfoAfr513)) == kPreferencesAt);
static_assert(kOptCalculAt + int(sizeof(TOptCalcul513)) == kSourceNAt);
// 18646 + 7822 = 26468; both supplies have this size, so the second one runs from 28018 to 35840.
static_assert(kSourceNAt + int(sizeof(TRecSource513)) == kSelectiviteNAt);
static_assert(kSelectiviteSAt + 1550 == kRecordsAt);

const TVersionLayout& Layout();

} // namespace fer::v513
