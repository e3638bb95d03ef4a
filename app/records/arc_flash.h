/*
 * Fixes the byte layout of two arc-flash rows, one for a study and one for a study case. Packing
 * removes padding, the trailing numbers give each field's byte offset, and the assertions at the
 * end stop the build when the sizes or the checked offsets move. Both rows carry Num, TabGUID,
 * ProtectionAFS and ModeAlimAFS with the same types but, after TabGUID, at different offsets.
 */
#pragma once
// Rows of the arc-flash study (tables ArcFlash and ArcFlashDetail). Texts are zero-terminated
// UTF-16 arrays.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/shared_enums.h"

namespace fer {

#pragma pack(push, 1)

// TRecArcFlash (443 bytes): one study row: a board, a supply mode and a protection location
struct [[gnu::packed]] TRecArcFlash {
    std::int32_t  Num;                        // 0
    // Each character takes two bytes, so 41 of them fill 82 bytes and TabRep starts at 4 + 82 =
    // 86. One place goes to the terminating zero, which leaves 40 for text.
    WideText<41>  TabGUID;                    // 4
    WideText<26>  TabRep;                     // 86
    WideText<26>  CirRep;                     // 138
    Bool8         Selection;                  // 190
    std::uint8_t  ProtectionAFS;              // 191 TTypeDetailAF
    std::uint8_t  FacteurForme;               // 192
    std::int16_t  Context;                    // 193
    // The double sits at an odd offset. Copy it to a local before passing it by reference or
    // pointer, since a packed field need not meet the alignment that a plain double pointer
    // assumes.
    double        Voltage;                    // 195
    std::int16_t  GroundingCan;               // 203
    std::int16_t  GroundingAFSstd;            // 205
    WideText<26>  Device;                     // 207
    std::int16_t  TypeProtCan;                // 259
    std::int16_t  TypeDeclCan;                // 261
    std::int16_t  ProtTypeAFSstd;             // 263
    std::int16_t  CBtypeAFSstd;               // 265
    std::int16_t  CBTripUnitTypeAFSstd;       // 267
    std::int16_t  FuseClassAFSstd;            // 269
    double        ProtRating;                 // 271
    double        SCC;                        // 279
    double        TripCur;                    // 287
    double        ArcingTime;                 // 295
    std::int16_t  EnergyUnit;                 // 303
    std::int16_t  DistanceUnit;               // 305
    double        ArcEnergyLimit;             // 307
    Bool8         ckCalc;                     // 315
    double        Ia;                         // 316
    double        Ei;                         // 324
    double        WdLimit;                    // 332
    double        Wd;                         // 340
    double        CondGap;                    // 348
    std::int16_t  PPE;                        // 356
    TDateTime     DateModif;                  // 358
    std::uint32_t CirColor;                   // 366
    Bool8         RazResult;                  // 370
    std::int16_t  GapValueSpecification;      // 371
    std::int16_t  WorkDistValueSpecification; // 373
    std::int16_t  EnvValueSpecification;      // 375
    std::int16_t  SafetyStandard;             // 377
    std::int16_t  CalcStandard;               // 379
    std::int16_t  CondCfg2002;                // 381
    std::int16_t  CondCfg2018;                // 383
    double        PhysicalDim_H;              // 385
    double        PhysicalDim_W;              // 393
    double        PhysicalDim_P;              // 401
    double        LimitedApproachBndry;       // 409
    double        RestrictedApproachBndry;    // 417
    double        ProhibitedApproachBndry;    // 425
    double        ProhibitedApproachBndry2;   // 433
    // The enum must stay one byte wide: a wider underlying type would push ModeAlimAFS off 442 and
    // fail the assertions.
    TContenu      ContenuTab;                 // 441
    std::uint8_t  ModeAlimAFS;                // 442 1 normal supply, 3 backup supply
};

// TRecArcFlashDetail (124 bytes): one study case of a row
struct [[gnu::packed]] TRecArcFlashDetail {
    std::int32_t Num;           // 0
    WideText<41> TabGUID;       // 4
    std::uint8_t ProtectionAFS; // 86
    std::int16_t StudyCase;     // 87
    double       Ia;            // 89
    double       ArcingTime;    // 97
    double       Ei;            // 105
    double       WdLimit;       // 113
    std::int16_t PPE;           // 121
    std::uint8_t ModeAlimAFS;   // 123
};

#pragma pack(pop)

// The checks catch a field added, removed or resized, but not two unchecked neighbours of equal
// width changing places: swapping Ia and Ei would still compile and exchange their values in
// existing data.
static_assert(sizeof(TRecArcFlash) == 443);
static_assert(alignof(TRecArcFlash) == 1);
static_assert(offsetof(TRecArcFlash, Voltage) == 195);
static_assert(offsetof(TRecArcFlash, DateModif) == 358);
static_assert(offsetof(TRecArcFlash, ContenuTab) == 441);
static_assert(offsetof(TRecArcFlash, ModeAlimAFS) == 442);

// Here Ia is pinned at 89, yet ArcingTime and Ei could still be swapped unnoticed, so keep the
// declaration order by hand.
static_assert(sizeof(TRecArcFlashDetail) == 124);
static_assert(alignof(TRecArcFlashDetail) == 1);
static_assert(offsetof(TRecArcFlashDetail, Ia) == 89);
static_assert(offsetof(TRecArcFlashDetail, ModeAlimAFS) == 123);

} // namespace fer
