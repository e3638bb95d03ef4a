/*
 * Describes one board enclosure as a flat, packed record: one-byte codes for choices, flags for
 * options, and fixed-width texts for what a code cannot express. Several codes are followed
 * directly by their own free text, so the two should be read and written together. The end of the
 * record is a set of general-purpose fields in groups of five: long texts, short texts, dates and
 * flags. All texts have a fixed width, so a longer string has to be cut before it is stored.
 */
#pragma once
// The enclosure information of a board (table Armoire of the project).
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TInfoArmoireEx (2504 bytes): the enclosure of a board; Repere DEFAULT is the project's default
struct [[gnu::packed]] TInfoArmoireEx {
    // WideText<41> takes 82 bytes, two per character. A GUID written with braces and hyphens has
    // 38 characters and fits.
    WideText<41>  GUID;                 // 0
    WideText<26>  Repere;               // 82
    std::uint8_t  MarqueApp;            // 134
    // Free text paired with the code just before it. The same pattern holds for TypeEnv, Couleur,
    // Matiere and Serrure, while IndiceAutre follows a group of three index codes and a service
    // index.
    WideText<26>  MarqueAppAutre;       // 135
    std::uint8_t  TypeEnv;              // 187
    WideText<26>  TypeEnvAutre;         // 188
    std::uint8_t  Couleur;              // 240
    WideText<26>  CouleurAutre;         // 241
    std::uint8_t  Matiere;              // 293
    WideText<26>  MatiereAutre;         // 294
    std::uint8_t  Position;             // 346
    std::uint8_t  Dimensions;           // 347
    // The three dimensions are signed 16-bit numbers, so none can exceed 32767.
    std::int16_t  DimensionH;           // 348
    std::int16_t  DimensionL;           // 350
    std::int16_t  DimensionP;           // 352
    std::int16_t  SeparationTrspt;      // 354
    std::uint8_t  Forme;                // 356
    std::uint8_t  IndiceIP;             // 357
    std::uint8_t  IndiceIK;             // 358
    std::uint8_t  IndiceService;        // 359
    WideText<26>  IndiceAutre;          // 360
    Bool8         Socle;                // 412
    std::uint8_t  GaineCable;           // 413
    Bool8         Porte;                // 414
    std::uint8_t  Charniere;            // 415
    std::uint8_t  Serrure;              // 416
    WideText<26>  SerrureAutre;         // 417
    std::uint8_t  Etiquette;            // 469
    Bool8         RepDepart;            // 470
    WideText<26>  CouleurDepart;        // 471
    Bool8         RepGoulottes;         // 523
    Bool8         RepPlastrons;         // 524
    Bool8         RepCellules;          // 525
    std::uint8_t  CoupureGeneral;       // 526
    std::uint8_t  Disjoncteurs;         // 527
    Bool8         PortePlans;           // 528
    std::uint8_t  Alimentation;         // 529
    std::uint8_t  DepartCables;         // 530
    std::uint8_t  BorniersPosition;     // 531
    std::uint8_t  BorniersType;         // 532
    std::uint8_t  DispositionJdbHrz;    // 533
    std::uint8_t  ImplantationMateriel; // 534
    Bool8         ReperageFils;         // 535
    Bool8         ReperageDeparts;      // 536
    Bool8         ReperageMateriel;     // 537
    std::uint8_t  ReperageType;         // 538
    // Independent flags rather than one code: the layout does not stop several Terre flags, or
    // none, from being set. The Cable and JdbRepart groups work the same way.
    Bool8         TerreBorne;           // 539
    Bool8         TerreCollBarrette;    // 540
    Bool8         TerreBorneIndif;      // 541
    Bool8         CableToron;           // 542
    Bool8         CableGoulotte;        // 543
    Bool8         CableIndif;           // 544
    Bool8         JdbRepartPhasePoly;   // 545
    Bool8         JdbRepartPhaseMultic; // 546
    Bool8         JdbRepartPhaseRepart; // 547
    Bool8         JdbRepartPhaseIndif;  // 548
    Bool8         RespectCCTP;          // 549
    TDateTime     CCTPDate;             // 550
    WideText<51>  CCTPRef;              // 558
    // The longest text: 513 × 2 = 1026 bytes, which takes it from 660 to 1686.
    WideText<513> Observations;         // 660
    Bool8         JoindreFiche;         // 1686
    WideText<51>  Local;                // 1687
    WideText<51>  LibreSL1;             // 1789
    WideText<51>  LibreSL2;             // 1891
    WideText<51>  LibreSL3;             // 1993
    WideText<51>  LibreSL4;             // 2095
    WideText<51>  LibreSL5;             // 2197
    WideText<16>  LibreSS1;             // 2299
    WideText<16>  LibreSS2;             // 2331
    WideText<16>  LibreSS3;             // 2363
    WideText<16>  LibreSS4;             // 2395
    WideText<16>  LibreSS5;             // 2427
    // Each date takes 8 bytes at an odd offset, so copy the value out instead of keeping a pointer
    // to it.
    TDateTime     LibreD1;              // 2459
    TDateTime     LibreD2;              // 2467
    TDateTime     LibreD3;              // 2475
    TDateTime     LibreD4;              // 2483
    TDateTime     LibreD5;              // 2491
    Bool8         LibreB1;              // 2499
    Bool8         LibreB2;              // 2500
    Bool8         LibreB3;              // 2501
    Bool8         LibreB4;              // 2502
    Bool8         LibreB5;              // 2503
};

#pragma pack(pop)

static_assert(sizeof(TInfoArmoireEx) == 2504);
static_assert(alignof(TInfoArmoireEx) == 1);
// Confirms the total length of the many codes and flags before it, not their order. Two adjacent
// flags such as RepGoulottes and RepPlastrons could change places without failing a check.
static_assert(offsetof(TInfoArmoireEx, CCTPDate) == 550);
static_assert(offsetof(TInfoArmoireEx, Observations) == 660);
static_assert(offsetof(TInfoArmoireEx, LibreD1) == 2459);
// The last byte of the record, 2504 - 1.
static_assert(offsetof(TInfoArmoireEx, LibreB5) == 2503);

} // namespace fer
