/*
 * Lays out one catalogue breaker as a packed 722-byte record. It holds data only: code that shares
 * the layout relies on the order and width of the fields, so a new or resized member shifts
 * whatever follows it. Related values are not always adjacent, because several families continue
 * further down the record. The assertions at the end pin the size and a few offsets spread along
 * it.
 */
#pragma once
// A catalogue breaker as the printing dataset of devices mirrors it. Members whose
// name starts with a digit in the declaration carry it in their comment.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TTypDIS52 (722 bytes): one breaker of a manufacturer's catalogue
struct [[gnu::packed]] TTypDIS52 {
    // Each of these texts takes 26 bytes, one more than its 25 characters, which is why the next
    // one starts at 26 and the fourth at 78.
    ShortString<25> RefInterne;       // 0
    ShortString<25> RefCoupure;       // 26
    ShortString<25> RefDecl;          // 52
    ShortString<25> RefDR;            // 78
    std::uint8_t    Technologie;      // 104
    // A 16-bit value at an odd offset: with natural alignment it would move to 106 and shift the
    // rest of the record, so the packing is essential.
    std::int16_t    Declencheur;      // 105
    // Eight floats in ascending order of suffix, four bytes apart: the one for 415 is the fourth,
    // at 107 + 3 × 4 = 119. The order agrees with the voltage columns, where 415 V is the bound of
    // column 4.
    float           PdF60;            // 107
    float           PdF133;           // 111
    float           PdF240;           // 115
    float           PdF415;           // 119
    float           PdF440;           // 123
    float           PdF500;           // 127
    float           PdF660;           // 131
    float           PdF1000;          // 135
    float           IInstMin;         // 139
    float           IInstMax;         // 143
    float           SurclassCrCC;     // 147
    Bool8           InstOnOffable;    // 151
    Bool8           I2TOnOffable;     // 152
    std::int16_t    NoSelectIInstOff; // 153
    std::int16_t    NoCoordContact;   // 155
    // The 16-bit Cran numbers are split over the record: five here, NoCranInst after two tolerance
    // bytes at 169, three more from 590 and NoCransLRTFin at 626. Code that handles them as a set
    // has to visit all four places.
    std::int16_t    NoCransLRiFin;    // 157
    std::int16_t    NoCranLRI;        // 159
    std::int16_t    NoCranLRt;        // 161
    std::int16_t    NoCranCRI;        // 163
    std::int16_t    NoCranCRt;        // 165
    std::uint8_t    TolCrCC;          // 167
    std::uint8_t    TolInst;          // 168
    std::int16_t    NoCranInst;       // 169
    double          CaliBlocCoupure;  // 171
    double          Calibre;          // 179
    // Eleven doubles whose suffix rises by 5, so the offset is 187 + 8 × (suffix − 20) / 5. For
    // Cal40 that gives 187 + 32 = 219.
    double          Cal20;            // 187
    double          Cal25;            // 195
    double          Cal30;            // 203
    double          Cal35;            // 211
    double          Cal40;            // 219
    double          Cal45;            // 227
    double          Cal50;            // 235
    double          Cal55;            // 243
    double          Cal60;            // 251
    double          Cal65;            // 259
    double          Cal70;            // 267
    // A C++ identifier cannot begin with a digit, hence the added P. Code that matches members by
    // their declared names has to map these eight.
    Bool8           P1P1D;            // 275 as 1P1D
    Bool8           P2P1D;            // 276 as 2P1D
    Bool8           P2P2D;            // 277 as 2P2D
    Bool8           P3P3D;            // 278 as 3P3D
    Bool8           P4P3D;            // 279 as 4P3D
    Bool8           P4P4D;            // 280 as 4P4D
    Bool8           P4P3DN2;          // 281 as 4P3DN2
    Bool8           P4P3DNSup;        // 282 as 4P3DNSup
    double          IrThMin;          // 283
    double          IrmgMin;          // 291
    double          IrmgMax;          // 299
    std::uint8_t    TypeDecl;         // 307
    std::uint8_t    Tolerance_CC;     // 308
    std::uint8_t    TDeclench;        // 309
    Bool8           Selectif;         // 310
    std::int32_t    TempoMin_CR;      // 311
    std::int32_t    TempoMax_CR;      // 315
    std::uint8_t    ReglInIr;         // 319
    double          CalUR;            // 320
    // These are doubles, unlike the PdF floats with the same suffixes, so the step is eight bytes:
    // Icu415 is at 328 + 3 × 8 = 352. The IcuIT group follows directly at 392, in the same order.
    double          Icu60;            // 328
    double          Icu133;           // 336
    double          Icu240;           // 344
    double          Icu415;           // 352
    double          Icu440;           // 360
    double          Icu500;           // 368
    double          Icu660;           // 376
    double          Icu1000;          // 384
    double          IcuIT60;          // 392
    double          IcuIT133;         // 400
    double          IcuIT240;         // 408
    double          IcuIT415;         // 416
    double          IcuIT440;         // 424
    double          IcuIT500;         // 432
    double          IcuIT660;         // 440
    double          IcuIT1000;        // 448
    // One flag byte per voltage, in the same order as the capacities above: the flag for 415 is at
    // 456 + 3 = 459.
    Bool8           Apti1P60;         // 456
    Bool8           Apti1P133;        // 457
    Bool8           Apti1P240;        // 458
    Bool8           Apti1P415;        // 459
    Bool8           Apti1P440;        // 460
    Bool8           Apti1P500;        // 461
    Bool8           Apti1P660;        // 462
    Bool8           Apti1P1000;       // 463
    Bool8           Filiation_1_Pole; // 464
    Bool8           DDR_Non_Sep;      // 465
    Bool8           Diff10mA;         // 466
    Bool8           Diff30mA;         // 467
    Bool8           Diff300mA;        // 468
    Bool8           DiffRegl;         // 469
    double          IrDiff_Min;       // 470
    double          IrDiff_Max;       // 478
    std::int32_t    TempoDiff_Min;    // 486
    std::int32_t    TempoDiff_Max;    // 490
    std::int32_t    PU;               // 494
    std::int32_t    TU;               // 498
    std::int32_t    NoAsso;           // 502
    std::int32_t    NoSelect;         // 506
    std::int32_t    NoAssoSelRenf;    // 510
    std::int32_t    CrbesDecl;        // 514
    std::int32_t    CrbesI2t;         // 518
    std::int32_t    CrbesIp;          // 522
    double          I2tA;             // 526
    double          I2tB;             // 534
    double          I2tX;             // 542
    double          IcrA;             // 550
    double          IcrB;             // 558
    double          IcrX;             // 566
    Bool8           DemiDecAgitCR;    // 574
    // The single flag byte after the six doubles leaves this and the following numbers on odd
    // offsets, so they should be copied out before their address is needed.
    std::int32_t    NoCDI;            // 575
    float           TLRMin;           // 579
    float           TLRMax;           // 583
    std::uint8_t    TypeSelLogic;     // 587
    Bool8           IsBlocLimiteur;   // 588
    std::uint8_t    Fonction;         // 589
    std::int16_t    NoCranCRiFin;     // 590
    std::int16_t    NoCranDDRi;       // 592
    std::int16_t    NoCranDDRt;       // 594
    Bool8           IsTeteDeGroupe;   // 596
    Bool8           IsTeteDeDepart;   // 597
    Bool8           IsConsolable;     // 598
    Bool8           IsTypeAbonne;     // 599
    // A four-byte float, although the Icu values are doubles; widening it changes the offsets from
    // 604 onwards.
    float           Icn;              // 600
    std::uint8_t    TolCrDCMin;       // 604
    std::uint8_t    Tolerance_ACMin;  // 605
    std::uint8_t    TolInstMin;       // 606
    Bool8           IsThermOffable;   // 607
    Bool8           IsCrOffable;      // 608
    // Three pairs of a one-byte flag and a 32-bit number, five bytes each, starting at 609, 614
    // and 619 and ending at 624.
    Bool8           IsPlugInStd;      // 609
    std::int32_t    NoCranStd;        // 610
    Bool8           IsPlugInBas;      // 614
    std::int32_t    NoCranBas;        // 615
    Bool8           IsPlugInHaut;     // 619
    std::int32_t    NoCranHaut;       // 620
    std::uint8_t    AFD;              // 624
    std::uint8_t    TypeDifferentiel; // 625
    std::int16_t    NoCransLRTFin;    // 626
    // The third capacity group stands apart from Icu and IcuIT but keeps their order and
    // eight-byte step: Icu1TN415 is at 628 + 24 = 652.
    double          Icu1TN60;         // 628
    double          Icu1TN133;        // 636
    double          Icu1TN240;        // 644
    double          Icu1TN415;        // 652
    double          Icu1TN440;        // 660
    double          Icu1TN500;        // 668
    double          Icu1TN660;        // 676
    double          Icu1TN1000;       // 684
    std::int32_t    NoCoordTN;        // 692
    // The last 26 bytes close the record at 696 + 26 = 722, the size asserted below.
    ShortString<25> Num_Traitement;   // 696
};

#pragma pack(pop)

// A width change before a pinned field fails at that field, which narrows down where the layout
// moved. Exchanging two neighbours of equal width, such as IrmgMin and IrmgMax, passes every check
// here, so their order has to be kept by hand.
static_assert(sizeof(TTypDIS52) == 722);
static_assert(alignof(TTypDIS52) == 1);
static_assert(offsetof(TTypDIS52, CaliBlocCoupure) == 171);
static_assert(offsetof(TTypDIS52, P1P1D) == 275);
static_assert(offsetof(TTypDIS52, CalUR) == 320);
static_assert(offsetof(TTypDIS52, IrDiff_Min) == 470);
static_assert(offsetof(TTypDIS52, Icn) == 600);
static_assert(offsetof(TTypDIS52, Num_Traitement) == 696);

} // namespace fer
