#pragma once
// A record of the standards file "Normes.nrm": the installation standard, its
// edition and the network it applies to. Only the fields the standards lists
// read have names; the rest of the record is kept as reserved bytes.
#include "document/records/packed_types.h"
#include "document/records/text_fields.h"

#include <cstddef>
#include <cstdint>

namespace fer {

#pragma pack(push, 1)
struct TDefVarSi {
    ShortString<12> NORME;        // 0 the standard's name
    Bool8 BCENELEC;               // 13 the standard's type
    std::uint8_t Reserved1[131];  // 14
    std::uint8_t CODE_NORME;      // 145 numeric code
    std::uint8_t Reserved2;       // 146
    std::int16_t NrmFrequence;    // 147 network frequency; 0 a DC standard
    ShortString<12> Famille;      // 149
    ShortString<10> NrmAnnee;     // 162 edition year
    ShortString<25> NrmIntitule;  // 173 title
    std::uint8_t Reserved3[77];   // 199
    Bool8 NrmActive;              // 276 offered in the lists
    std::uint8_t Reserved4[6];    // 277
    Bool8 IsSurchC15100;          // 283
    Bool8 IsTypeMarine;           // 284
    std::uint8_t Reserved5[82];   // 285
};
#pragma pack(pop)

static_assert(sizeof(TDefVarSi) == 367);
static_assert(offsetof(TDefVarSi, BCENELEC) == 13);
static_assert(offsetof(TDefVarSi, CODE_NORME) == 145);
static_assert(offsetof(TDefVarSi, NrmFrequence) == 147);
static_assert(offsetof(TDefVarSi, Famille) == 149);
static_assert(offsetof(TDefVarSi, NrmAnnee) == 162);
static_assert(offsetof(TDefVarSi, NrmIntitule) == 173);
static_assert(offsetof(TDefVarSi, NrmActive) == 276);
static_assert(offsetof(TDefVarSi, IsSurchC15100) == 283);
static_assert(offsetof(TDefVarSi, IsTypeMarine) == 284);

} // namespace fer
