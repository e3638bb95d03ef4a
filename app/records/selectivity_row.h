#pragma once
// One row of the selectivity table of a circuit: the selectivity of its protection at
// the upstream, first-receiver and downstream fault currents, then the device compared.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/rec_cir.h"

namespace fer {

#pragma pack(push, 1)

// TDonDivSelec (393 bytes): the device the row compares
struct [[gnu::packed]] TDonDivSelec {
    WideText<26> Repere;      // 0
    WideText<51> Designation; // 52
    std::uint8_t TypeProt;    // 154
    std::uint8_t ProtCI;      // 155
    WideText<31> Famille;     // 156
    WideText<26> RefInterne;  // 218
    double       Calibre;     // 270
    float        Irth_In;     // 278
    float        IrMagn;      // 282
    std::int16_t Tempo;       // 286
    std::int16_t TempoDiff;   // 288
    std::uint8_t TypeCalcSel; // 290
    WideText<51> SyntheseSel; // 291
};

// TypTCS (465 bytes): one coordination and selectivity row
struct [[gnu::packed]] TypTCS {
    TSelecGraf   Selec;       // 0
    TDonDivSelec DonDivSelec; // 72
};

#pragma pack(pop)

static_assert(sizeof(TDonDivSelec) == 393);
static_assert(alignof(TDonDivSelec) == 1);
static_assert(offsetof(TDonDivSelec, Calibre) == 270);
static_assert(offsetof(TDonDivSelec, SyntheseSel) == 291);

static_assert(sizeof(TypTCS) == 465);
static_assert(alignof(TypTCS) == 1);
static_assert(offsetof(TypTCS, DonDivSelec) == 72);

} // namespace fer
