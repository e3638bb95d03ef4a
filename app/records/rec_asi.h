#pragma once
// UPS record of a board (item record type 76).
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/deb_rec.h"
#include "records/shared_enums.h"

namespace fer {

#pragma pack(push, 1)

// TDataAsi (712 bytes).
struct [[gnu::packed]] TDataAsi {
    WideText<26>           RepTab;           // 0
    WideText<41>           GUIDTab;          // 52 GUID of its board, the key of the record
    std::uint8_t           ErroneTab;        // 134
    Bool8                  HorsCataLogue;    // 135
    WideText<61>           ASI_Catalogue;    // 136
    WideText<11>           IDFabricant;      // 258
    WideText<61>           ASI_Reference;    // 280
    WideText<51>           CodeTKR;          // 402
    WideText<26>           ASI_Repere;       // 504
    std::int16_t           ASI_Un;           // 556
    float                  ASI_Puissance;    // 558
    float                  nI3Max;           // 562
    std::int16_t           t3Max;            // 566
    float                  nI2Max;           // 568
    std::int16_t           t2Max;            // 572
    float                  nI1Max;           // 574
    std::int16_t           t1Max;            // 578
    float                  nI3Min;           // 580
    std::int16_t           t3Min;            // 584
    float                  nI2Min;           // 586
    std::int16_t           t2Min;            // 590
    float                  nI1Min;           // 592
    std::int16_t           t1Min;            // 596
    float                  ISurchA;          // 598
    float                  tSurchA;          // 602
    float                  ISurchB;          // 606
    float                  tSurchB;          // 610
    float                  ISurchC;          // 614
    float                  tSurchC;          // 618
    float                  ISurchD;          // 622
    float                  tSurchD;          // 626
    float                  ISurchE;          // 630
    float                  tSurchE;          // 634
    std::uint8_t           PosTransfo;       // 638
    TContenu               ContenuEntree;    // 639
    TContenu               ContenuSortie;    // 640
    std::uint8_t           RegNeSortie;      // 641
    Bool8                  WithIsoGalva;     // 642
    float                  Ukr;              // 643
    float                  Icw;              // 647
    float                  Tcw;              // 651
    Bool8                  ASI_OffLine;      // 655
    std::uint8_t           ASI_Nbre;         // 656
    std::uint8_t           ASI_NbreMin;      // 657
    std::uint8_t           ASI_NbreMax;      // 658
    Bool8                  UnBypassParASI;   // 659
    TTypeAlimSecuriteVital VitalAlimSecours; // 660
    std::uint8_t           VitalDureeFonct;  // 661
    std::uint8_t           Reserve[50];      // 662 reserved
};

// TRecASI (721 bytes): The UPS data attached to a board.
struct [[gnu::packed]] TRecASI {
    TDebRec  DebR;    // 0
    TDataAsi AsiData; // 9
};

#pragma pack(pop)

static_assert(sizeof(TDataAsi) == 712);
static_assert(alignof(TDataAsi) == 1);
static_assert(offsetof(TDataAsi, RepTab) == 0);
static_assert(offsetof(TDataAsi, GUIDTab) == 52);
static_assert(offsetof(TDataAsi, ErroneTab) == 134);
static_assert(offsetof(TDataAsi, HorsCataLogue) == 135);
static_assert(offsetof(TDataAsi, ASI_Catalogue) == 136);
static_assert(offsetof(TDataAsi, IDFabricant) == 258);
static_assert(offsetof(TDataAsi, ASI_Reference) == 280);
static_assert(offsetof(TDataAsi, CodeTKR) == 402);
static_assert(offsetof(TDataAsi, ASI_Repere) == 504);
static_assert(offsetof(TDataAsi, ASI_Un) == 556);
static_assert(offsetof(TDataAsi, ASI_Puissance) == 558);
static_assert(offsetof(TDataAsi, nI3Max) == 562);
static_assert(offsetof(TDataAsi, t3Max) == 566);
static_assert(offsetof(TDataAsi, nI2Max) == 568);
static_assert(offsetof(TDataAsi, t2Max) == 572);
static_assert(offsetof(TDataAsi, nI1Max) == 574);
static_assert(offsetof(TDataAsi, t1Max) == 578);
static_assert(offsetof(TDataAsi, nI3Min) == 580);
static_assert(offsetof(TDataAsi, t3Min) == 584);
static_assert(offsetof(TDataAsi, nI2Min) == 586);
static_assert(offsetof(TDataAsi, t2Min) == 590);
static_assert(offsetof(TDataAsi, nI1Min) == 592);
static_assert(offsetof(TDataAsi, t1Min) == 596);
static_assert(offsetof(TDataAsi, ISurchA) == 598);
static_assert(offsetof(TDataAsi, tSurchA) == 602);
static_assert(offsetof(TDataAsi, ISurchB) == 606);
static_assert(offsetof(TDataAsi, tSurchB) == 610);
static_assert(offsetof(TDataAsi, ISurchC) == 614);
static_assert(offsetof(TDataAsi, tSurchC) == 618);
static_assert(offsetof(TDataAsi, ISurchD) == 622);
static_assert(offsetof(TDataAsi, tSurchD) == 626);
static_assert(offsetof(TDataAsi, ISurchE) == 630);
static_assert(offsetof(TDataAsi, tSurchE) == 634);
static_assert(offsetof(TDataAsi, PosTransfo) == 638);
static_assert(offsetof(TDataAsi, ContenuEntree) == 639);
static_assert(offsetof(TDataAsi, ContenuSortie) == 640);
static_assert(offsetof(TDataAsi, RegNeSortie) == 641);
static_assert(offsetof(TDataAsi, WithIsoGalva) == 642);
static_assert(offsetof(TDataAsi, Ukr) == 643);
static_assert(offsetof(TDataAsi, Icw) == 647);
static_assert(offsetof(TDataAsi, Tcw) == 651);
static_assert(offsetof(TDataAsi, ASI_OffLine) == 655);
static_assert(offsetof(TDataAsi, ASI_Nbre) == 656);
static_assert(offsetof(TDataAsi, ASI_NbreMin) == 657);
static_assert(offsetof(TDataAsi, ASI_NbreMax) == 658);
static_assert(offsetof(TDataAsi, UnBypassParASI) == 659);
static_assert(offsetof(TDataAsi, VitalAlimSecours) == 660);
static_assert(offsetof(TDataAsi, VitalDureeFonct) == 661);
static_assert(offsetof(TDataAsi, Reserve) == 662);

static_assert(sizeof(TRecASI) == 721);
static_assert(alignof(TRecASI) == 1);
static_assert(offsetof(TRecASI, DebR) == 0);
static_assert(offsetof(TRecASI, AsiData) == 9);

} // namespace fer
