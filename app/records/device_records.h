#pragma once
// The records of the manufacturers' device files: circuit-breakers (.dug,
// .dmi/.dmd, .dmt, .dst), fuses (gG-type .fsb/.fgr/.fgs, aM-type .fsa/.far)
// and thermal relays (.dth, and the fuse-with-relay files .amt/.g1t).
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// The 6-byte real of the older layouts, kept as its bytes.
struct [[gnu::packed]] Real48 {
    // No built-in C++ type has this size, so the bytes must be converted to a double before any
    // arithmetic. Copying them into the low or high part of a double does not give the number.
    std::uint8_t bytes[6];
};

// TTypDIS (769 bytes): one circuit-breaker.
struct [[gnu::packed]] TTypDIS {
    // A ShortString<25> occupies 26 bytes, one more than its capacity, so the four references fill
    // bytes 0 to 103 and the first number starts at 104.
    ShortString<25>            RefInterne;       // 0
    ShortString<25>            RefCoupure;       // 26
    ShortString<25>            RefDecl;          // 52
    ShortString<25>            RefDR;            // 78
    std::uint8_t               Technologie;      // 104
    // Starts at an odd offset because a single byte precedes it. With natural alignment it would
    // move to 106 and shift what follows.
    std::int16_t               Declencheur;      // 105
    // Voltage columns run from 1 to 8, and column c lies at 107 + 4 × (c - 1), so column 3 is at
    // 115. A column number of 0 or 9 would fall outside the array.
    RangeArray<float, 1, 8>    PdF;              // 107 making capacity per voltage column
    float                      IInstMin;         // 139
    float                      IInstMax;         // 143
    float                      SurclassCrCC;     // 147
    Bool8                      InstOnOffable;    // 151
    Bool8                      I2TOnOffable;     // 152
    std::uint16_t              NoSelectIInstOff; // 153
    std::int16_t               NoCoordContact;   // 155
    std::int16_t               NoCransLRiFin;    // 157
    std::int16_t               NoCranLRI;        // 159
    std::int16_t               NoCranLRt;        // 161
    std::int16_t               NoCranCRI;        // 163
    std::int16_t               NoCranCRt;        // 165
    std::uint8_t               TolCrCC;          // 167
    std::uint8_t               TolInst;          // 168
    std::int16_t               NoCranInst;       // 169
    // An 8-byte real at offset 171 is not aligned. Copy the value out, or assign through the
    // record; do not form a double pointer to it, since dereferencing a misaligned pointer is
    // undefined behaviour.
    double                     CaliBlocCoupure;  // 171
    double                     Calibre;          // 179
    // Temperature columns run from 1 to 11, a different index from the voltage columns. Column 11
    // is at 187 + 8 × 10 = 267 and ends at 275, where Poles begins.
    RangeArray<double, 1, 11>  CalibreDec;       // 187 derated rating per temperature column
    // One flag per pole arrangement, in the order listed here. The position carries the meaning:
    // 2P2D is the third, at byte 277, so reordering the list would change what stored files say.
    RangeArray<Bool8, 1, 8>    Poles;            // 275 1P1D 2P1D 2P2D 3P3D 4P3D 4P4D 4P3D+N/2 4P3D+N>
    double                     IrThMin;          // 283
    double                     IrmgMin;          // 291
    double                     IrmgMax;          // 299
    std::uint8_t               TypeDecl;         // 307
    std::uint8_t               Tolerance_CC;     // 308
    std::uint8_t               TDeclench;        // 309
    Bool8                      Selectif;         // 310
    std::int32_t               TempoMin_CR;      // 311
    std::int32_t               TempoMax_CR;      // 315
    std::uint8_t               ReglInIr;         // 319
    double                     CalUR;            // 320
    // Uses the same eight columns as PdF but with 8-byte elements: column 3 is at 328 + 8 × 2 =
    // 344. A column chosen for one array must be used for PdcIT, AptCoup1P and Icu1TN too, or the
    // values describe different voltages.
    RangeArray<double, 1, 8>   PdcNom;           // 328 kA per voltage column
    RangeArray<double, 1, 8>   PdcIT;            // 392
    RangeArray<std::uint8_t, 1, 8> AptCoup1P;    // 456
    Bool8                      Filiation_1_Pole; // 464
    Bool8                      DDR_Non_Sep;      // 465
    RangeArray<Bool8, 1, 4>    DDR;              // 466
    double                     IrDiff_Min;       // 470
    double                     IrDiff_Max;       // 478
    std::int32_t               TempoDiff_Min;    // 486
    std::int32_t               TempoDiff_Max;    // 490
    // PU and TU are 32-bit here but 16-bit in the fuse records and in TDonDisjCir. A value above
    // 65535 does not fit there: 70000 converted to 16 unsigned bits becomes 4464.
    std::int32_t               PU;               // 494
    std::int32_t               TU;               // 498
    std::int32_t               NoAsso;           // 502
    std::int32_t               NoSelect;         // 506
    std::int32_t               NoAssoSelRenf;    // 510
    std::int32_t               CrbesDecl;        // 514
    std::int32_t               CrbesI2t;         // 518
    std::int32_t               CrbesIp;          // 522
    // Two groups of three coefficients, I2t and Icr, each in the order A, B, X. Only I2tA and IcrX
    // are pinned by asserts, so exchanging two of the fields between them would still compile.
    double                     I2tA;             // 526
    double                     I2tB;             // 534
    double                     I2tX;             // 542
    double                     IcrA;             // 550
    double                     IcrB;             // 558
    double                     IcrX;             // 566
    Bool8                      DemiDecAgitCR;    // 574
    std::int32_t               NoCDI;            // 575
    float                      TLRMin;           // 579
    float                      TLRMax;           // 583
    std::uint8_t               TypeSelLogic;     // 587
    Bool8                      IsBlocLimiteur;   // 588
    std::uint8_t               Fonction;         // 589
    std::int16_t               NoCranCRiFin;     // 590
    std::int16_t               NoCranDDRi;       // 592
    std::int16_t               NoCranDDRt;       // 594
    Bool8                      IsTeteDeGroupe;   // 596
    Bool8                      IsTeteDeDepart;   // 597
    Bool8                      IsConsolable;     // 598
    Bool8                      IsTypeAbonne;     // 599
    float                      Icn;              // 600
    std::uint8_t               TolCrDCMin;       // 604
    std::uint8_t               Tolerance_ACMin;  // 605
    std::uint8_t               TolInstMin;       // 606
    Bool8                      IsThermOffable;   // 607
    Bool8                      IsCrOffable;      // 608
    // Three pairs of a flag and a 32-bit number start here, each 5 bytes long: Std at 609, Bas at
    // 614 and Haut at 619. The one-byte flag puts the number right behind it, without alignment.
    Bool8                      IsPlugInStd;      // 609
    std::int32_t               NoCranStd;        // 610
    Bool8                      IsPlugInBas;      // 614
    std::int32_t               NoCranBas;        // 615
    Bool8                      IsPlugInHaut;     // 619
    std::int32_t               NoCranHaut;       // 620
    std::uint8_t               AFD;              // 624
    std::uint8_t               TypeDifferentiel; // 625
    std::int16_t               NoCransLRTFin;    // 626
    RangeArray<double, 1, 8>   Icu1TN;           // 628
    std::int32_t               NoCoordTN;        // 692
    std::uint8_t               Num_Traitement[26]; // 696
    // Fills the record up to 769 bytes. A field carved out of it must shorten it by the same
    // amount: a 4-byte field at 722 would leave 43 bytes starting at 726, and the offset assert on
    // Reserve must follow.
    std::uint8_t               Reserve[47];      // 722
};

// TTypgG (207 bytes): a gG-type fuse (gG, gR, gS). Its operating time
// follows three segments time = Fact × I^Exp, each up to a multiple Id_In.
struct [[gnu::packed]] TTypgG {
    ShortString<25>            RefInterne; // 0
    ShortString<25>            Nom;        // 26
    double                     Calibre;    // 52
    double                     I2;         // 60 conventional fusing current
    ShortString<25>            Crbe;       // 68
    std::uint16_t              PUpole;     // 94
    std::uint16_t              TUpole;     // 96
    // Id_In, Fact and Exp are parallel arrays: element k of each describes segment k. Segment 2 is
    // read from bytes 102, 114 and 126. For example, Fact 5000 with Exp -2 gives 5000 × 100^-2 =
    // 0.5 for a current of 100.
    RangeArray<float, 1, 3>    Id_In;      // 98
    RangeArray<float, 1, 3>    Fact;       // 110
    RangeArray<float, 1, 3>    Exp;        // 122
    Bool8                      IsInParal;  // 134
    // Six voltage columns, against eight in TTypaM and TTypDIS, so a loop bound or column number
    // taken from those records can run past the end here.
    RangeArray<double, 1, 6>   Icu;        // 135 kA per voltage column
    float                      IsurIn;     // 183
    std::uint8_t               Taille;     // 187
    std::uint8_t               Reserve[19]; // 188
};

// TTypaM (153 bytes): an aM-type fuse (aM, aR).
struct [[gnu::packed]] TTypaM {
    ShortString<25>            RefInterne; // 0
    ShortString<25>            Nom;        // 26
    double                     Calibre;    // 52
    std::uint16_t              PUpole;     // 60
    std::uint16_t              TUpole;     // 62
    Bool8                      IsInParal;  // 64
    // Eight columns of 8 bytes, ending at 129. The fields up to Calibre match TTypgG, but PUpole
    // comes straight after it at 60, where TTypgG holds I2, so the two fuse records cannot be read
    // through one another.
    RangeArray<double, 1, 8>   Icu;        // 65
    float                      IsurIn;     // 129
    std::uint8_t               Taille;     // 133
    std::uint8_t               Reserve[19]; // 134
};

// TypDth (71 bytes): a thermal relay.
struct [[gnu::packed]] TypDth {
    // Iemax, PU and TU are Real48 in both relay records, whereas PU and TU are integers in the
    // breaker record. Common code has to convert them by type.
    Real48          Iemax;   // 0
    std::uint8_t    noCoord; // 6
    ShortString<25> CONTACT; // 7
    ShortString<25> THERM;   // 33
    Real48          PU;      // 59
    Real48          TU;      // 65
};

// TypaMTh (96 bytes): a fuse with its thermal relay.
struct [[gnu::packed]] TypaMTh {
    Real48          Iemax;   // 0
    // Takes the place of noCoord in TypDth, which moves CONTACT from 7 to 32 and THERM from 33 to
    // 58.
    ShortString<25> sectFus; // 6
    ShortString<25> CONTACT; // 32
    ShortString<25> THERM;   // 58
    Real48          PU;      // 84
    Real48          TU;      // 90
};

#pragma pack(pop)

// The size is also the step from one record to the next in an array: record n starts at 769 × n,
// so an error of one byte would spoil each record after the first. An alignment of 1 lets a record
// start at any address.
static_assert(sizeof(TTypDIS) == 769 && alignof(TTypDIS) == 1);
static_assert(offsetof(TTypDIS, Technologie) == 104);
static_assert(offsetof(TTypDIS, Declencheur) == 105);
static_assert(offsetof(TTypDIS, PdF) == 107);
static_assert(offsetof(TTypDIS, IInstMin) == 139);
static_assert(offsetof(TTypDIS, SurclassCrCC) == 147);
static_assert(offsetof(TTypDIS, NoSelectIInstOff) == 153);
// Between two pinned offsets the asserts check the total length, not the order. NoCoordContact and
// NoCransLRiFin, both 16-bit and both between 153 and 159, could be swapped without a build error,
// so compare the offset comments as well.
static_assert(offsetof(TTypDIS, NoCranLRI) == 159);
static_assert(offsetof(TTypDIS, NoCranCRt) == 165);
static_assert(offsetof(TTypDIS, TolCrCC) == 167);
static_assert(offsetof(TTypDIS, NoCranInst) == 169);
static_assert(offsetof(TTypDIS, CaliBlocCoupure) == 171);
static_assert(offsetof(TTypDIS, Calibre) == 179);
static_assert(offsetof(TTypDIS, CalibreDec) == 187);
static_assert(offsetof(TTypDIS, Poles) == 275);
static_assert(offsetof(TTypDIS, IrThMin) == 283);
static_assert(offsetof(TTypDIS, IrmgMin) == 291);
static_assert(offsetof(TTypDIS, IrmgMax) == 299);
static_assert(offsetof(TTypDIS, TypeDecl) == 307);
static_assert(offsetof(TTypDIS, Selectif) == 310);
static_assert(offsetof(TTypDIS, TempoMin_CR) == 311);
static_assert(offsetof(TTypDIS, ReglInIr) == 319);
static_assert(offsetof(TTypDIS, CalUR) == 320);
static_assert(offsetof(TTypDIS, PdcNom) == 328);
static_assert(offsetof(TTypDIS, PdcIT) == 392);
static_assert(offsetof(TTypDIS, AptCoup1P) == 456);
static_assert(offsetof(TTypDIS, Filiation_1_Pole) == 464);
static_assert(offsetof(TTypDIS, DDR) == 466);
static_assert(offsetof(TTypDIS, IrDiff_Min) == 470);
static_assert(offsetof(TTypDIS, TempoDiff_Min) == 486);
static_assert(offsetof(TTypDIS, PU) == 494);
static_assert(offsetof(TTypDIS, NoAsso) == 502);
static_assert(offsetof(TTypDIS, CrbesDecl) == 514);
static_assert(offsetof(TTypDIS, CrbesIp) == 522);
static_assert(offsetof(TTypDIS, I2tA) == 526);
static_assert(offsetof(TTypDIS, IcrX) == 566);
static_assert(offsetof(TTypDIS, DemiDecAgitCR) == 574);
static_assert(offsetof(TTypDIS, NoCDI) == 575);
static_assert(offsetof(TTypDIS, TLRMin) == 579);
static_assert(offsetof(TTypDIS, TypeSelLogic) == 587);
static_assert(offsetof(TTypDIS, Fonction) == 589);
static_assert(offsetof(TTypDIS, NoCranCRiFin) == 590);
static_assert(offsetof(TTypDIS, NoCranDDRt) == 594);
static_assert(offsetof(TTypDIS, IsTeteDeGroupe) == 596);
static_assert(offsetof(TTypDIS, IsTypeAbonne) == 599);
static_assert(offsetof(TTypDIS, Icn) == 600);
static_assert(offsetof(TTypDIS, TolCrDCMin) == 604);
static_assert(offsetof(TTypDIS, IsThermOffable) == 607);
static_assert(offsetof(TTypDIS, NoCranStd) == 610);
static_assert(offsetof(TTypDIS, IsPlugInBas) == 614);
static_assert(offsetof(TTypDIS, NoCranBas) == 615);
static_assert(offsetof(TTypDIS, NoCranHaut) == 620);
static_assert(offsetof(TTypDIS, AFD) == 624);
static_assert(offsetof(TTypDIS, NoCransLRTFin) == 626);
static_assert(offsetof(TTypDIS, Icu1TN) == 628);
static_assert(offsetof(TTypDIS, NoCoordTN) == 692);
static_assert(offsetof(TTypDIS, Num_Traitement) == 696);
static_assert(offsetof(TTypDIS, Reserve) == 722);

static_assert(sizeof(TTypgG) == 207 && alignof(TTypgG) == 1);
static_assert(offsetof(TTypgG, Calibre) == 52);
static_assert(offsetof(TTypgG, I2) == 60);
static_assert(offsetof(TTypgG, Crbe) == 68);
static_assert(offsetof(TTypgG, PUpole) == 94);
// These three checks keep the segment arrays 12 bytes apart, which is three floats each.
static_assert(offsetof(TTypgG, Id_In) == 98);
static_assert(offsetof(TTypgG, Fact) == 110);
static_assert(offsetof(TTypgG, Exp) == 122);
static_assert(offsetof(TTypgG, IsInParal) == 134);
static_assert(offsetof(TTypgG, Icu) == 135);
static_assert(offsetof(TTypgG, IsurIn) == 183);
static_assert(offsetof(TTypgG, Taille) == 187);

static_assert(sizeof(TTypaM) == 153 && alignof(TTypaM) == 1);
static_assert(offsetof(TTypaM, PUpole) == 60);
static_assert(offsetof(TTypaM, IsInParal) == 64);
static_assert(offsetof(TTypaM, Icu) == 65);
static_assert(offsetof(TTypaM, IsurIn) == 129);
static_assert(offsetof(TTypaM, Taille) == 133);

// 6 + 1 + 26 + 26 + 6 + 6 = 71, so the checks also confirm that Real48 stays 6 bytes long.
static_assert(sizeof(TypDth) == 71 && alignof(TypDth) == 1);
static_assert(offsetof(TypDth, noCoord) == 6);
static_assert(offsetof(TypDth, CONTACT) == 7);
static_assert(offsetof(TypDth, THERM) == 33);
static_assert(offsetof(TypDth, PU) == 59);
static_assert(offsetof(TypDth, TU) == 65);

static_assert(sizeof(TypaMTh) == 96 && alignof(TypaMTh) == 1);
static_assert(offsetof(TypaMTh, sectFus) == 6);
static_assert(offsetof(TypaMTh, CONTACT) == 32);
static_assert(offsetof(TypaMTh, THERM) == 58);
static_assert(offsetof(TypaMTh, PU) == 84);
static_assert(offsetof(TypaMTh, TU) == 90);

} // namespace fer
