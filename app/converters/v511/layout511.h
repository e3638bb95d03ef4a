/*
 * Spells out the 5.11 records as byte runs around their names and has the compiler check each
 * record's size and chosen offsets. Layout describes the same records a second time, as edits of
 * the 5.12 ones with literal offsets, so the two must be changed together. The constants at the
 * end place the fixed part of a project file.
 */
#pragma once
// The record layouts of version 5.11, whose names and references are 16
// characters wide (26 in 5.12), as packed blocks, and the spans of the
// current layout they hold.
#include "converters/layout_spans.h"

#include <cstddef>
#include <cstdint>

namespace fer::v511 {

using Name16 = std::uint8_t[32];

#pragma pack(push, 1)
// The name leads the record, so what follows it lies 20 bytes further on in 5.12.
struct [[gnu::packed]] TRecSource511 {
    Name16 Repere;
    std::uint8_t SchemaToReserve[7770];
};
// 9 + 32 + 452 puts ASI_Repere at 493; in 5.12 it is at 513, because RepTab before it is 20 bytes
// longer.
struct [[gnu::packed]] TRecASI511 {
    std::uint8_t DebR[9];
    Name16 RepTab;
    std::uint8_t GUIDTabToCodeTKR[452];
    Name16 ASI_Repere;
    std::uint8_t ASI_UnToReserve[156];
};
struct [[gnu::packed]] TRecChem511 {
    std::uint8_t DebR[9];
    Name16 Tenant, Aboutissant;
    std::uint8_t DeltaXToBuffer[199];
};
// RefInterneK comes after three names, so its 845 here becomes 845 + 3 * 20 = 905 in 5.12.
struct [[gnu::packed]] TRecKan511 {
    std::uint8_t DebRToU0Kan[14];
    Name16 CircAmontKan, RepKan;
    std::uint8_t DesiKan[102];
    Name16 Style;
    std::uint8_t TypDistrKanToSpecif[633];
    Name16 RefInterneK;
    std::uint8_t KAsymNToBuffer[1699];
};
// Twenty names make up the whole difference from 5.12: 6231 + 20 * 20 = 6631.
struct [[gnu::packed]] TRecTab511 {
    std::uint8_t DebRToU0Tab[14];
    Name16 RepTab;
    std::uint8_t DesiTabToKFoistT[106];
    Name16 PtTab, CircAmontN, StyleN;
    std::uint8_t ProtTabNToPresentationN[3];
    Name16 CircAmontS, StyleS;
    std::uint8_t ProtTabSToProtecForceN[56];
    Name16 RefInterneN, FamProtN1, FamProtN2, FamProtN3;
    std::uint8_t ModeChoixProtecNToProtecForceS[87];
    Name16 RefInterneS, FamProtS1, FamProtS2, FamProtS3;
    std::uint8_t ModeChoixProtecSToNbPolesAppareil2[2605];
    Name16 RepereProtN, RepereContactN, RepereRelaisThN, RepereProtS, RepereContactS, RepereRelaisThS;
    std::uint8_t DCDataNToBuffer[2720];
};
// The runs break at names and also where 5.12 inserts a field, so each insertion point can be read
// off as an offset.
struct [[gnu::packed]] TRecCir511 {
    std::uint8_t DebR[9];
    Name16 TabAmont, RepCir, Style;
    std::uint8_t CabContenuToProtUC[33];
    Name16 JdbAmont;
    std::uint8_t DistOrigineToModeCir[3];
    Name16 PtRecepteur;
    std::uint8_t zDesiCirToIsNeCharge[213];
    // 5.12 puts the single byte IsDUDemarrage before this field, which lies there at 418 + 5 * 20
    // + 1 = 519.
    std::uint8_t TypeHarmoniq;
    Name16 RepereCable;
    std::uint8_t NBCPHForceToProtecForce[27];
    Name16 RefInterne, RefInterneDTH, ProtFamille1, ProtFamille2, ProtFamille3;
    std::uint8_t ProtCalibreToDUTotal[228];
    // In 5.12 the 4 bytes of DUDTotal, at 1087, separate this run from the one above.
    std::uint8_t IrthMaxToProtNeutre[196];
    Name16 Contacteur, RelaisTh;
    std::uint8_t WithDeclIkMinToIsCCRetarde[53];
    Name16 RepAval, JdBAval, RepRecept;
    std::uint8_t IndiceToVitalCableFR[1793];
    // In 5.12 the 464 bytes of BorneIRVE come just before this run, which moves from 3068 to 3068
    // + 16 * 20 + 5 + 464 = 3857.
    std::uint8_t SeuilDuDToUL_UC[140];
    Name16 RepereProt, RepereContact, RepereRelaisTh;
    std::uint8_t SelecGrafToIkMaxChoixProt[1989];
    // Four bytes more than the 5.12 spare area; the Pad edit in Layout accounts for them.
    std::uint8_t Buffer[46];
};
#pragma pack(pop)

// A wrong run length stops the build here. The inner offsets also catch two errors that cancel out
// in the total.
static_assert(sizeof(TRecSource511) == 7802);
static_assert(sizeof(TRecASI511) == 681 && offsetof(TRecASI511, ASI_Repere) == 493);
static_assert(sizeof(TRecChem511) == 272 && offsetof(TRecChem511, DeltaXToBuffer) == 73);
static_assert(sizeof(TRecKan511) == 2576 && offsetof(TRecKan511, Style) == 180 &&
              offsetof(TRecKan511, RefInterneK) == 845);
static_assert(sizeof(TRecTab511) == 6231 && offsetof(TRecTab511, PtTab) == 152 &&
              offsetof(TRecTab511, CircAmontS) == 251 && offsetof(TRecTab511, RefInterneN) == 371 &&
              offsetof(TRecTab511, RefInterneS) == 586 && offsetof(TRecTab511, RepereProtN) == 3319 &&
              offsetof(TRecTab511, DCDataNToBuffer) == 3511);
static_assert(sizeof(TRecCir511) == 5339 && offsetof(TRecCir511, JdbAmont) == 138 &&
              offsetof(TRecCir511, PtRecepteur) == 173 && offsetof(TRecCir511, TypeHarmoniq) == 418 &&
              offsetof(TRecCir511, RefInterne) == 478 && offsetof(TRecCir511, ProtCalibreToDUTotal) == 638 &&
              offsetof(TRecCir511, IrthMaxToProtNeutre) == 866 && offsetof(TRecCir511, Contacteur) == 1062 &&
              offsetof(TRecCir511, RepAval) == 1179 && offsetof(TRecCir511, SeuilDuDToUL_UC) == 3068 &&
              offsetof(TRecCir511, RepereProt) == 3208 && offsetof(TRecCir511, SelecGrafToIkMaxChoixProt) == 3304 &&
              offsetof(TRecCir511, Buffer) == 5293);

// File offsets of the fixed part of a 5.11 project file.
inline constexpr int kPreferencesAt = 12023, kOptCalculAt = 16688, kSourceNAt = 18479, kSourceSAt = 27831,
                     kRecordsAt = 37183;
// 1550 bytes follow each source record: 18479 + 7802 + 1550 = 27831, and the same step again gives
// 37183.
static_assert(kSourceNAt + int(sizeof(TRecSource511)) + 1550 == kSourceSAt);
static_assert(kSourceSAt + int(sizeof(TRecSource511)) + 1550 == kRecordsAt);

const TVersionLayout& Layout();
// The style record of style version 12 (14525 bytes) against the current one.
const TLayout& StyleLayout12();

} // namespace fer::v511
