/*
 * Holds the data of one breaker after the columns of the catalogue record TTypDIS have been
 * narrowed to single values: one making capacity, one derated rating and one figure per breaking
 * capacity. Most field names match that record, but types, order and offsets do not, so data must
 * pass between the two field by field. The record describes a single working situation, so a
 * change of voltage, temperature or earthing calls for the scalars to be chosen again. Size and
 * selected offsets are checked at compile time because the record is embedded in stored ones.
 */
#pragma once
// TDonDisjCir (446 bytes): one breaker as a circuit or a board side uses it,
// for one voltage column, one temperature column and one earthing situation;
// kept in circuit and board records. Currents in A, capacities in kA.
#include "records/packed_types.h"
#include "records/text_fields.h"

#include <cstddef>
#include <cstdint>

namespace fer {

#pragma pack(push, 1)

// The eight pole arrangements (1P1D 2P1D 2P2D 3P3D 4P3D 4P4D 4P3D+N/2 4P3D+N),
// 1 when allowed; in the choice parameters the codes of the allowed ones.
using TChampPoles = RangeArray<std::uint8_t, 1, 8>;

// A block copy from TTypDIS cannot work. CodeConstr shifts the start by 11 bytes, so Technologie
// goes from 104 to 115, and the scalar PdF then reverses the shift: IInstMin is at 139 there and
// at 122 here.
struct [[gnu::packed]] TDonDisjCir {
    ShortString<10>         CodeConstr;       // 0
    ShortString<25>         RefInterne;       // 11
    ShortString<25>         RefCoupure;       // 37
    ShortString<25>         RefDecl;          // 63
    ShortString<25>         RefDR;            // 89
    std::uint8_t            Technologie;      // 115
    std::int16_t            Declencheur;      // 116
    // One element of the eight in TTypDIS. The column used here must also be used for PdcNom,
    // PdcIT, AptCoup1P and Pdc1TN, or the record mixes voltages.
    float                   PdF;              // 118
    float                   IInstMin;         // 122
    float                   IInstMax;         // 126
    float                   SurclassCrCC;     // 130
    Bool8                   InstOnOffable;    // 134
    // A plain byte, where TTypDIS has the Bool8 I2TOnOffable, and the name differs too, so a copy
    // based on matching names would pass over it.
    std::uint8_t            I2TOnOff;         // 135
    std::uint16_t           NoSelectIInstOff; // 136
    std::int16_t            NoCoordContact;   // 138
    std::int16_t            NoCransLRiFin;    // 140
    std::int16_t            NoCranLRI;        // 142
    std::int16_t            NoCranLRT;        // 144
    std::int16_t            NoCranCRI;        // 146
    std::int16_t            NoCranCRT;        // 148
    std::uint8_t            TolCrCC;          // 150
    std::uint8_t            TolInst;          // 151
    std::int16_t            NoCranInst;       // 152
    double                  CaliBlocCoupure;  // 154
    double                  Calibre;          // 162
    // One temperature column of the eleven in TTypDIS. Calibre beside it stays the rating before
    // derating.
    double                  CalibreDec;       // 170
    // Bytes rather than Bool8, since the array may hold arrangement codes up to 8 as well as 0 or
    // 1. Test for a code or for a flag according to where the record is used.
    TChampPoles             Poles;            // 178
    // Sits right after Poles here but at 574, after the Icr coefficients, in TTypDIS.
    Bool8                   DemiDecAgitCR;    // 186
    double                  IrThMin;          // 187
    double                  IrmgMin;          // 195
    double                  IrmgMax;          // 203
    std::uint8_t            TypeDecl;         // 211
    std::uint8_t            Tolerance_CC;     // 212
    // Widened to 32 bits from the single byte of TTypDIS. Reading one byte here would leave the
    // next field three bytes out of step.
    std::int32_t            TDeclench;        // 213
    Bool8                   Selectif;         // 217
    std::int32_t            TempoMin_CR;      // 218
    std::int32_t            TempoMax_CR;      // 222
    std::uint8_t            ReglInIr;         // 226
    double                  CalUR;            // 227
    double                  PdcNom;           // 235
    double                  PdcNomUo;         // 243
    double                  PdcIT;            // 251
    std::uint8_t            AptCoup1P;        // 259
    Bool8                   Filiation_1_Pole; // 260
    Bool8                   DDR_Non_Sep;      // 261
    RangeArray<Bool8, 1, 4> DDR;              // 262
    double                  IrDiff_Min;       // 266
    double                  IrDiff_Max;       // 274
    std::int32_t            TempoDiff_Min;    // 282
    std::int32_t            TempoDiff_Max;    // 286
    // PU and TU are 16-bit unsigned, against 32-bit signed in TTypDIS. Values outside 0 to 65535
    // wrap when converted, so -1 would become 65535.
    std::uint16_t           PU;               // 290
    std::uint16_t           TU;               // 292
    std::int32_t            NoAsso;           // 294
    std::int32_t            NoSelect;         // 298
    std::int32_t            NoAssoSelRenf;    // 302
    std::int32_t            CrbesDecl;        // 306
    std::int32_t            CrbesI2t;         // 310
    std::int32_t            CrbesIp;          // 314
    double                  I2tA;             // 318
    double                  I2tB;             // 326
    double                  I2tX;             // 334
    double                  IcrA;             // 342
    double                  IcrB;             // 350
    double                  IcrX;             // 358
    double                  Icu2P2DSqrt3;     // 366
    std::int32_t            NoCDI;            // 374
    float                   TLRMin;           // 378
    float                   TLRMax;           // 382
    std::uint8_t            TypeSelLogic;     // 386
    Bool8                   IsBlocLimiteur;   // 387
    std::int16_t            NoCranCRiFin;     // 388
    std::int16_t            NoCranDDRi;       // 390
    std::int16_t            NoCranDDRt;       // 392
    Bool8                   IsTeteDeGroupe;   // 394
    Bool8                   IsTeteDeDepart;   // 395
    // IsTypeAbonne comes before IsConsolable here and after it in TTypDIS. Both are one byte, so
    // an exchange between them would not show up in the size.
    Bool8                   IsTypeAbonne;     // 396
    Bool8                   IsConsolable;     // 397
    float                   Icn;              // 398
    std::uint8_t            TolCrDCMin;       // 402
    std::uint8_t            Tolerance_ACMin;  // 403
    std::uint8_t            TolInstMin;       // 404
    Bool8                   IsThermOffable;   // 405
    Bool8                   IsCrOffable;      // 406
    Bool8                   IsPlugInStd;      // 407
    std::int32_t            NoCranStd;        // 408
    Bool8                   IsPlugInBas;      // 412
    std::int32_t            NoCranBas;        // 413
    Bool8                   IsPlugInHaut;     // 417
    std::int32_t            NoCranHaut;       // 418
    std::uint8_t            AFD;              // 422
    double                  IcuAsso400V;      // 423
    std::uint8_t            TypeDifferentiel; // 431
    std::int16_t            NoCransLRTFin;    // 432
    double                  Pdc1TN;           // 434
    std::int32_t            NoCoordTN;        // 442
};

#pragma pack(pop)

// The size check covers the sum of all members, while the offset checks pin chosen points along
// the way. Two neighbours of equal type between those points, such as NoCranLRI and NoCranLRT, can
// be swapped unnoticed.
static_assert(sizeof(TDonDisjCir) == 446);
static_assert(alignof(TDonDisjCir) == 1);
static_assert(offsetof(TDonDisjCir, RefInterne) == 11);
static_assert(offsetof(TDonDisjCir, Technologie) == 115);
static_assert(offsetof(TDonDisjCir, CaliBlocCoupure) == 154);
static_assert(offsetof(TDonDisjCir, Poles) == 178);
static_assert(offsetof(TDonDisjCir, TDeclench) == 213);
static_assert(offsetof(TDonDisjCir, PdcNom) == 235);
static_assert(offsetof(TDonDisjCir, DDR) == 262);
static_assert(offsetof(TDonDisjCir, PU) == 290);
static_assert(offsetof(TDonDisjCir, I2tA) == 318);
static_assert(offsetof(TDonDisjCir, Icu2P2DSqrt3) == 366);
static_assert(offsetof(TDonDisjCir, Icn) == 398);
static_assert(offsetof(TDonDisjCir, NoCranHaut) == 418);
static_assert(offsetof(TDonDisjCir, IcuAsso400V) == 423);
static_assert(offsetof(TDonDisjCir, Pdc1TN) == 434);
static_assert(offsetof(TDonDisjCir, NoCoordTN) == 442);

} // namespace fer
