#pragma once
// Cable-route record (item record type 33).
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/deb_rec.h"

namespace fer {

#pragma pack(push, 1)

// TChemData (303 bytes).
struct [[gnu::packed]] TChemData {
    WideText<26>  Tenant;      // 0 first end of the route
    WideText<26>  Aboutissant; // 52 second end of the route
    std::int16_t  DeltaX;      // 104
    std::int16_t  DeltaY;      // 106
    std::int16_t  DeltaZ;      // 108
    WideText<4>   Pose;        // 110
    std::uint8_t  NombreTab;   // 118
    Bool8         Force;       // 119
    WideText<26>  Tablette;    // 120
    std::int16_t  LargDispo;   // 172
    std::int16_t  Largeur1;    // 174
    std::int16_t  Largeur2;    // 176
    std::uint8_t  hUtile;      // 178
    float         Charge;      // 179
    std::int16_t  NbLiaisons;  // 183
    std::int16_t  NbK;         // 185
    std::int16_t  SigmaI;      // 187
    Bool8         AfficheRep;  // 189
    std::uint32_t Couleur;     // 190
    std::int16_t  CoordX;      // 194
    std::int16_t  CoordY;      // 196
    std::int16_t  CoordZ;      // 198
    std::int16_t  NumTenant;   // 200
    std::int16_t  LSegment;    // 202
    std::uint8_t  Etat;        // 204
    WideText<41>  GUID;        // 205
    std::uint8_t  Buffer[16];  // 287 reserved
};

// TRecChem (312 bytes): A cable route.
struct [[gnu::packed]] TRecChem {
    TDebRec   DebR;     // 0
    TChemData ChemData; // 9
};

#pragma pack(pop)

static_assert(sizeof(TChemData) == 303);
static_assert(alignof(TChemData) == 1);
static_assert(offsetof(TChemData, Tenant) == 0);
static_assert(offsetof(TChemData, Aboutissant) == 52);
static_assert(offsetof(TChemData, DeltaX) == 104);
static_assert(offsetof(TChemData, DeltaY) == 106);
static_assert(offsetof(TChemData, DeltaZ) == 108);
static_assert(offsetof(TChemData, Pose) == 110);
static_assert(offsetof(TChemData, NombreTab) == 118);
static_assert(offsetof(TChemData, Force) == 119);
static_assert(offsetof(TChemData, Tablette) == 120);
static_assert(offsetof(TChemData, LargDispo) == 172);
static_assert(offsetof(TChemData, Largeur1) == 174);
static_assert(offsetof(TChemData, Largeur2) == 176);
static_assert(offsetof(TChemData, hUtile) == 178);
static_assert(offsetof(TChemData, Charge) == 179);
static_assert(offsetof(TChemData, NbLiaisons) == 183);
static_assert(offsetof(TChemData, NbK) == 185);
static_assert(offsetof(TChemData, SigmaI) == 187);
static_assert(offsetof(TChemData, AfficheRep) == 189);
static_assert(offsetof(TChemData, Couleur) == 190);
static_assert(offsetof(TChemData, CoordX) == 194);
static_assert(offsetof(TChemData, CoordY) == 196);
static_assert(offsetof(TChemData, CoordZ) == 198);
static_assert(offsetof(TChemData, NumTenant) == 200);
static_assert(offsetof(TChemData, LSegment) == 202);
static_assert(offsetof(TChemData, Etat) == 204);
static_assert(offsetof(TChemData, GUID) == 205);
static_assert(offsetof(TChemData, Buffer) == 287);

static_assert(sizeof(TRecChem) == 312);
static_assert(alignof(TRecChem) == 1);
static_assert(offsetof(TRecChem, DebR) == 0);
static_assert(offsetof(TRecChem, ChemData) == 9);

} // namespace fer
