/*
 * Lays out the values one board takes over from the board upstream of it, as two packed records of
 * plain data with no methods. The first is the byte image of the exchange file, so the order and
 * width of its fields are the format itself. The second is a shorter form kept in memory, with one
 * voltage drop in place of two sides and fault currents in place of loops. Both share field names
 * but at different offsets, so the one cannot be overlaid on the other as a whole.
 */
#pragma once
// The upstream data copied from a board, as the exchange file holds them.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
#include <cstddef>
#include <cstdint>

#include "records/dist_parts.h"
#include "records/packed_types.h"
#include "records/rec_asi.h"
#include "records/shared_enums.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TRecupDonTab (2341 bytes): the loops of the normal side then the backup
// side, the board's voltages, contents, options and UPS data.
struct [[gnu::packed]] TRecupDonTab {
    // The _N loops fill bytes 0 to 51 and the _S loops repeat them in the same order, so a backup
    // value sits 52 bytes after its normal twin: XPhTe_N at 48, XPhTe_S at 100.
    float R0PhPh_N, R1PhPh_N, XPh_N, XPhPh_N;    // 0
    float R0PhNe_N, R1PhNe_N, XPhNe_N;           // 16
    float R0PhPe_N, R1PhPe_N, XPhPe_N;           // 28
    float R0PhTe_N, R1PhTe_N, XPhTe_N;           // 40
    float R0PhPh_S, R1PhPh_S, XPh_S, XPhPh_S;    // 52
    float R0PhNe_S, R1PhNe_S, XPhNe_S;           // 68
    float R0PhPe_S, R1PhPe_S, XPhPe_S;           // 80
    float R0PhTe_S, R1PhTe_S, XPhTe_S;           // 92
    // From here on the two sides no longer form blocks: each N value is followed directly by its S
    // value, 4 bytes further.
    float XPhNeMin_N, XPhNeMin_S;                // 104
    float X0PhPe_N, X0PhPe_S;                    // 112
    float X0PhTe_N, X0PhTe_S;                    // 120
    std::int32_t ModeTab;                        // 128
    TContenu ContenuTab;                         // 132
    std::uint8_t TabNeutre;                      // 133
    std::int16_t UsTab;                          // 134
    std::int16_t U0Tab;                          // 136
    // Packing first matters here: 138 is not a multiple of 4, so natural alignment would move this
    // float to 140 and shift the rest of the record.
    float DeltaU_N, DeltaU_S;                    // 138
    float LocDeclasstTh, LocDeclasstFus;         // 146
    std::uint8_t LocTetaProtDis, LocTetaProtPdj; // 154
    std::uint8_t IdxTempInter;                   // 156
    Bool8 IsCalcSI, IsCalcDU, IsCalcCI, IsCalcCC; // 157
    float INTransfo;                             // 161
    WideText<13> NameNormeSrc;                   // 165
    // Each WideText unit takes two bytes: 261 units are 522 bytes, which leads from 191 to 713.
    WideText<261> AffaireSrc;                    // 191
    WideText<41> GUIDTableauSrc;                 // 713
    TDateTime DateSaveTableauSrc;                // 795
    TDataAsi DataASIN;                           // 803
    TDataAsi DataASIS;                           // 1515
    TCalculASI CalculASI;                        // 2227
    float RPECumuleN, RPECumuleS;                // 2283
    Bool8 ASI_Oui;                               // 2291
    Bool8 ReseauTerre_Oui;                       // 2292
    std::uint8_t ULMaxi;                         // 2293
    // Pads the record to its fixed size. A new field has to take its bytes from here, so a float
    // would leave 43.
    std::uint8_t Reserve[47];                    // 2294
};

// TRecupDonTabIk (92 bytes, in memory only): the currents and options of an
// upstream board without its loops.
struct [[gnu::packed]] TRecupDonTabIk {
    float DeltaU;                                 // 0
    // Down to NameNormeSrc the fields keep the order and widths they have in TRecupDonTab, 142
    // bytes lower: 146 there is 4 here, 165 there is 23 here.
    float LocDeclasstTh, LocDeclasstFus;          // 4
    std::uint8_t LocTetaProtDis, LocTetaProtPdj;  // 12
    std::uint8_t IdxTempInter;                    // 14
    Bool8 IsCalcSI, IsCalcDU, IsCalcCI, IsCalcCC; // 15
    float INTransfo;                              // 19
    WideText<13> NameNormeSrc;                    // 23
    Bool8 ASI_Oui, ReseauTerre_Oui;               // 49
    std::uint8_t ULMaxi;                          // 51
    float Ik2Ik3Max, Ik1Max, Ik2Min, Ik1Min, IfMax, IfTableau; // 52
    float Ip3SecHT, Ip1SecHT, nSecHT, n1SecHT;    // 76
};

#pragma pack(pop)

static_assert(sizeof(TRecupDonTab) == 2341);
// Proves that the normal block is exactly 52 bytes long, on which the N to S distance rests.
static_assert(offsetof(TRecupDonTab, R0PhPh_S) == 52);
static_assert(offsetof(TRecupDonTab, XPhTe_S) == 100);
static_assert(offsetof(TRecupDonTab, XPhNeMin_N) == 104);
static_assert(offsetof(TRecupDonTab, X0PhTe_S) == 124);
static_assert(offsetof(TRecupDonTab, ModeTab) == 128);
static_assert(offsetof(TRecupDonTab, ContenuTab) == 132);
static_assert(offsetof(TRecupDonTab, UsTab) == 134);
static_assert(offsetof(TRecupDonTab, DeltaU_N) == 138);
static_assert(offsetof(TRecupDonTab, LocTetaProtDis) == 154);
static_assert(offsetof(TRecupDonTab, IsCalcSI) == 157);
static_assert(offsetof(TRecupDonTab, INTransfo) == 161);
static_assert(offsetof(TRecupDonTab, NameNormeSrc) == 165);
static_assert(offsetof(TRecupDonTab, AffaireSrc) == 191);
static_assert(offsetof(TRecupDonTab, GUIDTableauSrc) == 713);
static_assert(offsetof(TRecupDonTab, DateSaveTableauSrc) == 795);
static_assert(offsetof(TRecupDonTab, DataASIN) == 803);
static_assert(offsetof(TRecupDonTab, DataASIS) == 1515);
static_assert(offsetof(TRecupDonTab, CalculASI) == 2227);
static_assert(offsetof(TRecupDonTab, RPECumuleN) == 2283);
static_assert(offsetof(TRecupDonTab, ASI_Oui) == 2291);
static_assert(offsetof(TRecupDonTab, ULMaxi) == 2293);
static_assert(offsetof(TRecupDonTab, Reserve) == 2294);
static_assert(sizeof(TRecupDonTabIk) == 92);
static_assert(offsetof(TRecupDonTabIk, INTransfo) == 19);
static_assert(offsetof(TRecupDonTabIk, NameNormeSrc) == 23);
static_assert(offsetof(TRecupDonTabIk, ULMaxi) == 51);
static_assert(offsetof(TRecupDonTabIk, Ik2Ik3Max) == 52);
static_assert(offsetof(TRecupDonTabIk, n1SecHT) == 88);

} // namespace fer
