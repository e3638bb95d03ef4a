#pragma once
// The options of the automatic calculation, kept by the main window for its whole life
// and edited by the calculation-options dialog (whose dataset mirrors the first five).
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// Run mode of the automatic calculation.
enum class TCalcAutoArret : std::uint8_t {
    caa_Toujours = 0,  // stop on each circuit
    caa_SurErreur = 1, // stop on a calculation error
    caa_Jamais = 2,    // always go on
};
template <>
struct EnumTraits<TCalcAutoArret> {
    static constexpr std::uint8_t count = 3;
};

// TOptCalcAuto (7 bytes): automatic-calculation options
struct [[gnu::packed]] TOptCalcAuto {
    Bool8          Limite;             // 0 only what must be recalculated
    TCalcAutoArret ArretCirc;          // 1
    Bool8          ToutOptCalcAv;      // 2
    Bool8          ValiderAlertes;     // 3
    Bool8          AvecRapport;        // 4
    Bool8          AvecBilanPuissance; // 5
    Bool8          AvecEquilibrage;    // 6
};

#pragma pack(pop)

static_assert(sizeof(TOptCalcAuto) == 7);
static_assert(alignof(TOptCalcAuto) == 1);
static_assert(offsetof(TOptCalcAuto, AvecRapport) == 4);
static_assert(offsetof(TOptCalcAuto, AvecEquilibrage) == 6);

} // namespace fer
