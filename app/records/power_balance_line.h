#pragma once
// The balance line of one distribution in the power balance. Texts are 2-byte code units.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TBilan (243 bytes): the power balance of one distribution
struct [[gnu::packed]] TBilan {
    WideText<26> Repere;       // 0
    WideText<51> Designation;  // 52
    Bool8        BilDistVide;  // 154 as Vide
    float        SommeIB;      // 155
    float        KFoison;      // 159
    float        CosPhi;       // 163
    float        KSommeIB;     // 167
    float        IAutorise;    // 171
    float        IDispo;       // 175
    float        Dispo;        // 179 available share, %
    WideText<21> NumeroPlan;   // 183
    std::uint8_t ModeDist;     // 225 supply mode
    Bool8        Verrou;       // 226 distribution locked
    float        SommePuis;    // 227
    float        KSommePuis;   // 231
    float        PuisAutorise; // 235
    float        PuisDispo;    // 239
};

#pragma pack(pop)

static_assert(sizeof(TBilan) == 243);
static_assert(alignof(TBilan) == 1);
static_assert(offsetof(TBilan, SommeIB) == 155);
static_assert(offsetof(TBilan, NumeroPlan) == 183);
static_assert(offsetof(TBilan, PuisDispo) == 239);

} // namespace fer
