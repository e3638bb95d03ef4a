/*
 * Maps one cable row to fixed byte positions, with no padding between fields, so a row can be
 * handled as a single 555-byte block. The struct holds plain data without methods, and its texts
 * live inside the record rather than behind pointers. Declaration order is therefore the layout:
 * inserting, widening or reordering a field moves what follows it, and the asserts at the end
 * check the size and a selection of offsets during compilation.
 */
#pragma once
// One row of the cable catalogue table CablesTable in memory. Texts are zero-terminated
// UTF-16 arrays whose size counts the terminator.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TCableDB (555 bytes): one catalogue cable (a family at one section); ID -1 stands for no cable
struct [[gnu::packed]] TCableDB {
    std::int32_t ID;                 // 0
    Bool8        IsAutorise;         // 4
    // Room for 30 characters plus the terminator: 31 units of 2 bytes take 62 bytes, so the next
    // field starts at 5 + 62 = 67.
    WideText<31> FamilleCable;       // 5
    std::uint8_t TempMax;            // 67
    WideText<26> SectionCommerciale; // 68
    WideText<16> SectionTxt;         // 120
    double       SectionReelle;      // 152
    WideText<16> SectionReduiteTxt;  // 160
    double       SectionReduite;     // 192
    std::uint8_t NbConducteur;       // 200
    std::uint8_t MetalAme;           // 201
    Bool8        IsArme;             // 202
    std::uint8_t TypeConduct;        // 203
    Bool8        VertJaune;          // 204
    WideText<31> FamilleCuAl;        // 205
    std::int16_t TempAmbMin;         // 267
    std::int16_t TempAmbMax;         // 269
    std::int16_t TempMaxCC;          // 271
    WideText<51> IDFabricant;        // 273
    Bool8        IsEnterrable;       // 375
    WideText<6>  CodeFabricant;      // 376
    WideText<6>  IDTableNorme;       // 388
    WideText<6>  CodePays;           // 400
    WideText<6>  Version;            // 412
    std::uint8_t TypeAme;            // 424
    std::uint8_t Souplesse;          // 425
    // Offset 426 is not a multiple of 8, so this double is unaligned even in an aligned buffer.
    // Read it by value through the struct; an ordinary double pointer or reference to it assumes
    // an alignment the field lacks.
    double       RayCourb;           // 426
    double       Diametre;           // 434
    double       SectionTotale;      // 442
    double       Poids;              // 450
    std::int16_t Condition;          // 458
    std::uint8_t Ecran;              // 460
    std::uint8_t DomaineUtil;        // 461
    std::uint8_t UniteCablage;       // 462
    std::int32_t Couleur;            // 463
    Bool8        IsUV;               // 467
    std::uint8_t Feux;               // 468
    std::uint8_t TempRc;             // 469
    double       Rc;                 // 470
    double       Xc;                 // 478
    std::int16_t FreqXc;             // 486
    std::uint8_t TempR0;             // 488
    double       R0;                 // 489
    double       x0;                 // 497
    std::int16_t FreqX0;             // 505
    std::int16_t IzEnter;            // 507
    std::int16_t TempIzEnter;        // 509
    double       ResisSolIzEnter;    // 511
    double       ProfPseIzEnter;     // 519
    std::int16_t IzAir;              // 527
    std::int16_t TempIzAir;          // 529
    double       Capa;               // 531
    std::int16_t Un;                 // 539
    std::int16_t UnMaxTerre;         // 541
    std::int16_t UnMax;              // 543
    double       I2t1s;              // 545
    Bool8        RepriseAfr54;       // 553
    std::uint8_t MatiereIsolant;     // 554
};

#pragma pack(pop)

static_assert(sizeof(TCableDB) == 555);
// Holds because of the packing; with natural alignment the doubles would raise it to 8 and add
// padding.
static_assert(alignof(TCableDB) == 1);
// The checked offsets are spaced along the record, so a changed width shows up at the next one.
// Swapping two neighbours of equal size, such as TempAmbMin and TempAmbMax, still compiles.
static_assert(offsetof(TCableDB, SectionReelle) == 152);
static_assert(offsetof(TCableDB, IDFabricant) == 273);
static_assert(offsetof(TCableDB, Version) == 412);
static_assert(offsetof(TCableDB, Diametre) == 434);
static_assert(offsetof(TCableDB, Poids) == 450);
static_assert(offsetof(TCableDB, I2t1s) == 545);
static_assert(offsetof(TCableDB, MatiereIsolant) == 554);

} // namespace fer
