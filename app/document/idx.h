#pragma once
// Index items of the record lists: one per record of the working copy, with
// the record's reference, its offset and the keys that the program searches by.
#include "records/packed_types.h"
#include "records/shared_enums.h"
#include "records/text_fields.h"

#include <cstddef>
#include <cstdint>

namespace fer {

// Index item states set by the recalculation walk.
inline constexpr uint8_t kEtatARecalculer = 2;
inline constexpr uint8_t kEtatDejaVu = 16;

#pragma pack(push, 1)

// Boards 26, busbar trunkings 27, transformers 28, busbars 31.
struct [[gnu::packed]] TIdxDistrib {
    WideText<26> AmontN;
    WideText<26> AmontS;
    uint8_t ModeSecTab; // 1 normal only, 2 both, 3 backup only
    Bool8 ExpandN;
    Bool8 ExpandS;
    int16_t NivTab;
    Bool8 AvecASI;
    uint8_t VitalDist; // TTypeVital
    uint8_t VitalTempsFonct;
};

// Circuits and associated circuits 1..12.
struct [[gnu::packed]] TIdxCircuit {
    WideText<26> TabAmont;
    WideText<26> JdbAmont;
    WideText<26> JdBAval;
    WideText<26> RepAval;
    int8_t PosCirAss;
    uint8_t ModeCir;
    uint8_t WfStPage;
    WideText<5> Indice;
    Bool8 JdbIsVariateur;
    Bool8 CirIsInterne;
    uint8_t VitalCir; // TTypeVital
    uint8_t VitalDureeFonct;
    uint8_t VitalDureeIncendie;
};

// Cable routes 33.
struct [[gnu::packed]] TIdxChemin {
    WideText<26> Tenant;
    WideText<26> About;
    int32_t DeltaX;
    int32_t DeltaY;
    int32_t DeltaZ;
    WideText<4> Pose;
    Bool8 Force;
    int16_t NumTenant;
    int16_t LSegment;
    Bool8 Parcouru;
    Bool8 AfficheRepere;
    uint32_t Couleur;
};

// Revision indices 35 (the index text is the item's Repere).
struct [[gnu::packed]] TIdxIndice {
    TDateTime Date;
    WideText<36> Objet;
};

// Typical circuit blocks 126.
struct [[gnu::packed]] TIdxSchType {
    uint8_t NbrCir;
    WideText<51> Designation;
    WideText<151> Info;
    uint8_t TypeRecept1;
    Bool8 DCAutorise;
};

// UPS units 76 (found by the GUID of their board).
struct [[gnu::packed]] TIdxASI {
    WideText<26> RepereASI;
    uint8_t VitalASI; // TTypeAlimSecuriteVital
    int32_t VitalDureeFonctASI;
};

struct [[gnu::packed]] TIdx {
    WideText<26> Repere;
    int32_t IdxSeek;
    uint8_t Etat;
    Bool8 Nouveau;
    WideText<41> GUID;
    uint8_t TypeReseau; // TTypeReseau
    uint8_t Recept;
    union {
        TIdxDistrib Distrib;
        TIdxCircuit Cir;
        TIdxChemin Chem;
        TIdxIndice Ind;
        TIdxSchType Sch;
        TIdxASI Asi;
    };
};

// A free slot, kept in the first bytes of a free-slot list item.
struct [[gnu::packed]] TIdxLibres {
    int32_t Position; // offset of the slot in the working copy
    uint8_t TypeRec;  // type of the record that occupied it
    int32_t Suivant;  // offset of the next free slot, -1 at the end
};

#pragma pack(pop)

static_assert(offsetof(TIdx, IdxSeek) == 52);
static_assert(offsetof(TIdx, Etat) == 56);
static_assert(offsetof(TIdx, GUID) == 58);
static_assert(offsetof(TIdx, TypeReseau) == 140);
static_assert(offsetof(TIdx, Recept) == 141);
static_assert(offsetof(TIdx, Distrib) == 142);
static_assert(offsetof(TIdxDistrib, ModeSecTab) == 104);
static_assert(offsetof(TIdxDistrib, NivTab) == 107);
static_assert(sizeof(TIdxDistrib) == 112);
static_assert(offsetof(TIdxCircuit, PosCirAss) == 208);
static_assert(offsetof(TIdxCircuit, Indice) == 211);
static_assert(sizeof(TIdxCircuit) == 226);
static_assert(offsetof(TIdxChemin, Pose) == 116);
static_assert(offsetof(TIdxChemin, Couleur) == 131);
static_assert(offsetof(TIdx, Ind.Objet) == 150);
static_assert(offsetof(TIdx, Sch.Designation) == 143);
static_assert(offsetof(TIdx, Sch.Info) == 245);
static_assert(offsetof(TIdx, Sch.TypeRecept1) == 547);
static_assert(offsetof(TIdx, Sch.DCAutorise) == 548);
static_assert(offsetof(TIdx, Asi.VitalASI) == 194);
static_assert(offsetof(TIdx, Asi.VitalDureeFonctASI) == 195);
static_assert(sizeof(TIdx) == 549);
static_assert(sizeof(TIdxLibres) == 9);

// The free-slot view of a list item's first bytes.
TIdxLibres GetIdxLibres(const TIdx& item);
void SetIdxLibres(TIdx& item, const TIdxLibres& libres);

} // namespace fer
