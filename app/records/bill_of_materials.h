#pragma once
// Lines of the bill of materials that the printing datasets show: cables, protective
// devices, busbar trunking, receivers and associated devices of each distribution.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TNomCab (181 bytes): one cable of the bill of materials
struct [[gnu::packed]] TNomCab {
    WideText<26> Distribution; // 0
    WideText<31> TypeCable;    // 52
    WideText<31> Cable;        // 114
    std::uint8_t Ame;          // 176
    std::int32_t Qte;          // 177
};

// TNomProt (218 bytes): one protective device of the bill of materials
struct [[gnu::packed]] TNomProt {
    WideText<26> Distribution; // 0
    std::uint8_t Appareil;     // 52
    WideText<26> Fichier;      // 53
    WideText<51> Design;       // 105
    float        Calibre;      // 207
    std::uint8_t ProtNeutre;   // 211
    std::uint8_t Courbe;       // 212
    std::uint8_t Differentiel; // 213
    std::int32_t Qte;          // 214
};

// TNomKana (155 bytes): one busbar trunking of the bill of materials
struct [[gnu::packed]] TNomKana {
    WideText<26> Distribution; // 0
    WideText<26> Fichier;      // 52
    WideText<21> KanaPref;     // 104
    float        IBKan;        // 146
    std::uint8_t ContenuKan;   // 150
    std::int32_t Longueur;     // 151
};

// TNomRecept (357 bytes): one receiver of the bill of materials
struct [[gnu::packed]] TNomRecept {
    WideText<26> Distribution; // 0
    std::uint8_t TypeRecept;   // 52
    WideText<21> Recepteur;    // 53
    double       SommeIb;      // 95
    std::int32_t Qte;          // 103
    WideText<26> NomProduit;   // 107
    WideText<26> CodProduit;   // 159
    WideText<61> Fabricant;    // 211
    WideText<11> Annee;        // 333
    std::uint8_t Attribut1;    // 355
    Bool8        Mode4;        // 356
};

// TNomAppAss (98 bytes): one associated device of the bill of materials (the short receiver line)
struct [[gnu::packed]] TNomAppAss {
    WideText<26> Distribution; // 0
    WideText<21> Designation;  // 52
    std::int32_t Qte;          // 94
};

#pragma pack(pop)

static_assert(sizeof(TNomCab) == 181);
static_assert(alignof(TNomCab) == 1);
static_assert(offsetof(TNomCab, Qte) == 177);

static_assert(sizeof(TNomProt) == 218);
static_assert(alignof(TNomProt) == 1);
static_assert(offsetof(TNomProt, Calibre) == 207);
static_assert(offsetof(TNomProt, Qte) == 214);

static_assert(sizeof(TNomKana) == 155);
static_assert(alignof(TNomKana) == 1);
static_assert(offsetof(TNomKana, Longueur) == 151);

static_assert(sizeof(TNomRecept) == 357);
static_assert(alignof(TNomRecept) == 1);
static_assert(offsetof(TNomRecept, SommeIb) == 95);
static_assert(offsetof(TNomRecept, Mode4) == 356);

static_assert(sizeof(TNomAppAss) == 98);
static_assert(alignof(TNomAppAss) == 1);
static_assert(offsetof(TNomAppAss, Qte) == 94);

} // namespace fer
