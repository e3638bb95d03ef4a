/*
 * Works out where the fields added in 5.15 sit in the current structs, so that the spans can pass
 * around them, and proves the old sizes and file positions with assertions. The packed structs
 * describe the old records as runs of bytes, most of them named after their first and last fields.
 * The 5.13 layout is built on several of these offsets, so moving one affects both steps.
 */
#pragma once
// The record layouts of version 5.14 that differ from 5.15, as packed blocks,
// and the spans of the current layout they hold.
#include "converters/layout_spans.h"
#include "records/opt_calcul.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"

#include <cstddef>
#include <cstdint>

namespace fer::v514 {

inline constexpr int kCtrlX1 = int(offsetof(TRecCir, CtrlX1));
inline constexpr int kCirPcEnd = kCtrlX1 + int(offsetof(TCirCtrlX1, IsForcPCAssocie));
// The old data resumes after the eight-byte PCAssocieF; the gap from kCirPcEnd to here holds
// IsForcPCAssocie and PCAssocieF, which the rules fill.
inline constexpr int kCirIcn = kCtrlX1 + int(offsetof(TCirCtrlX1, PCAssocieF) + sizeof(double));
// The span stops in front of NbCouchesComplementaires, so 16 bytes of the proximity block come
// from the file.
inline constexpr int kCirProxEnd = int(offsetof(TRecCir, CoefProx) + offsetof(TCirParal, NbCouchesComplementaires));
inline constexpr int kCirDataHors = int(offsetof(TRecCir, DataHors));
inline constexpr int kCirUSCharge = int(offsetof(TRecCir, USCharge));
inline constexpr int kCirBuffer = int(offsetof(TRecCir, Buffer));
inline constexpr int kKanProxEnd = int(offsetof(TRecKan, CoefProx) + offsetof(TCirParal, NbCouchesComplementaires));
inline constexpr int kKanBuffer = int(offsetof(TRecKan, Buffer));
inline constexpr int kSrcProxEnd = int(offsetof(TRecSource, CoefProx) + offsetof(TCirParal, NbCouchesComplementaires));
inline constexpr int kSrcKDesequil = int(offsetof(TRecSource, KDesequil));
inline constexpr int kOptIz = int(offsetof(TOptCalcul, OptCalc) + offsetof(TOptCalc, DeterminationIZ));

#pragma pack(push, 1)
struct [[gnu::packed]] TRecCir514 {
    std::uint8_t DebRToPCAssocie[kCirPcEnd];       // DebR .. CtrlX1.PCAssocie
    // 2071 is the old position of CoefProx: 2071 - 1262 leaves 809 bytes for this run.
    std::uint8_t IcnToTextes[2071 - kCirPcEnd];    // CtrlX1.Icn .. Textes
    std::uint8_t CoefProx[16];                     // TCirParal without NbCouchesComplementaires
    std::uint8_t DataHorsToIcu1TN[kCirUSCharge - kCirDataHors];
    std::uint8_t Buffer[50];
};
struct [[gnu::packed]] TRecKan514 {
    std::uint8_t DebRToKanReferencePGO[int(offsetof(TRecKan, CoefProx))];
    std::uint8_t CoefProx[16];
    std::uint8_t Buffer[50];
};
struct [[gnu::packed]] TRecSource514 {
    std::uint8_t RepereToIBNeutre[int(offsetof(TRecSource, CoefProx))];
    std::uint8_t CoefProx[16];
    std::uint8_t KDesequilToReserve[int(sizeof(TRecSource)) - kSrcKDesequil];
};
// One byte shorter than TOptCalcul, as DeterminationIZ alone is left out: 1921 against 1922.
struct [[gnu::packed]] TOptCalcul514 {
    std::uint8_t OptCalcProtToTransfert[kOptIz]; // OptCalcProt .. OptCalc.TransfertTypCalcCir
    std::uint8_t CalculsSuivantC15500ToFiller8[int(sizeof(TOptCalcul)) - kOptIz - 1];
};
#pragma pack(pop)

// These numbers are fixed by existing 5.14 files; when one fails after a record change, the spans
// need adapting, not the number.
static_assert(sizeof(TRecCir514) == 6419);
static_assert(offsetof(TRecCir514, IcnToTextes) == 1262);
static_assert(offsetof(TRecCir514, CoefProx) == 2071);
static_assert(offsetof(TRecCir514, DataHorsToIcu1TN) == 2087);
static_assert(offsetof(TRecCir514, Buffer) == 6369);
static_assert(sizeof(TRecKan514) == 2660);
static_assert(offsetof(TRecKan514, CoefProx) == 2594);
static_assert(offsetof(TRecKan514, Buffer) == 2610);
static_assert(sizeof(TRecSource514) == 7826);
static_assert(offsetof(TRecSource514, CoefProx) == 423);
static_assert(sizeof(TOptCalcul514) == 1921);

// File offsets of the fixed part of a 5.14 project file.
inline constexpr int kInfoAfrAt = 41, kPreferencesAt = 12105, kOptCalculAt = 16810, kSourceNAt = 18731,
                     kSelectiviteNAt = 26557, kSourceSAt = 28107, kSelectiviteSAt = 35933, kRecordsAt = 37483;
// Each part starts where the one before ends: 16810 + 1921 = 18731, then 18731 + 7826 = 26557.
static_assert(kOptCalculAt + int(sizeof(TOptCalcul514)) == kSourceNAt);
static_assert(kSourceNAt + int(sizeof(TRecSource514)) == kSelectiviteNAt);
static_assert(kSourceSAt + int(sizeof(TRecSource514)) == kSelectiviteSAt);
static_assert(kSelectiviteSAt + 1550 == kRecordsAt);

const TVersionLayout& Layout();

} // namespace fer::v514
