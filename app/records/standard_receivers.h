#pragma once
// Standard receivers, their translated names and the consumption classes, as one row
// of their tables in memory.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TypStd (216 bytes): one standard receiver; IDRec 0 means no row is prepared
struct [[gnu::packed]] TypStd {
    std::int16_t IDRec;        // 0
    WideText<13> Fichier;      // 2
    WideText<8>  Consom;       // 28
    std::uint8_t TypeConso;    // 44
    std::uint8_t TypRecept;    // 45
    WideText<61> NomRecepteur; // 46
    double       PElectrique;  // 168
    std::uint8_t Polarite;     // 176
    float        Rendmnt;      // 177
    double       INominal;     // 181
    Bool8        Is50Hz;       // 189
    Bool8        Is60Hz;       // 190
    Bool8        IsDC;         // 191
    float        KUtilisation; // 192
    float        KFoison;      // 196
    float        CosPhi;       // 200
    float        CosPhiDem;    // 204
    float        IDsurIN;      // 208
    std::int16_t UnMin;        // 212
    std::int16_t UnMax;        // 214
};

// TypStdTrad (178 bytes): the name of a standard receiver in one language
struct [[gnu::packed]] TypStdTrad {
    std::int16_t IdEntity;  // 0
    WideText<11> Langue;    // 2
    WideText<61> LongName;  // 24
    WideText<16> ShortName; // 146
};

// TypClConso (140 bytes): one consumption class
struct [[gnu::packed]] TypClConso {
    std::int16_t IDRec;         // 0
    WideText<61> ClassName;     // 2
    std::int32_t TypeRecepteur; // 124
    float        Coef1;         // 128
    float        Coef2;         // 132
    float        CoefNext;      // 136
};

#pragma pack(pop)

static_assert(sizeof(TypStd) == 216);
static_assert(alignof(TypStd) == 1);
static_assert(offsetof(TypStd, PElectrique) == 168);
static_assert(offsetof(TypStd, IDsurIN) == 208);
static_assert(offsetof(TypStd, UnMax) == 214);

static_assert(sizeof(TypStdTrad) == 178);
static_assert(alignof(TypStdTrad) == 1);
static_assert(offsetof(TypStdTrad, ShortName) == 146);

static_assert(sizeof(TypClConso) == 140);
static_assert(alignof(TypClConso) == 1);
static_assert(offsetof(TypClConso, CoefNext) == 136);

} // namespace fer
