#pragma once
// Print parameters of a project (inside the preferences and in the file's "QMI" chunk).
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TOptPrintAfr (737 bytes): Print parameters; the "QMI" chunk stores it with its first byte set to 1.
struct [[gnu::packed]] TOptPrintAfr {
    Bool8         bDistri_Toutes;     // 0
    Bool8         DossierParTableau;  // 1
    std::int32_t  LangueImp;          // 2
    TDateTime     DateDoc;            // 6
    WideText<21>  NumeroPlan;         // 14
    Bool8         PageGarde;          // 56
    Bool8         ListeFolios;        // 57
    std::int32_t  TypeDoc;            // 58
    std::int32_t  IDDoc;              // 62
    Bool8         ModeFolioActif;     // 66
    WideText<26>  LogoAffaire;        // 67
    WideText<26>  LogoAffaire2;       // 119
    WideText<26>  LogoAffaire3;       // 171
    WideText<256> LogoAffaire4;       // 223
    Bool8         PageDeGardeGlobale; // 735
    Bool8         ModePGO;            // 736
};

#pragma pack(pop)

static_assert(sizeof(TOptPrintAfr) == 737);
static_assert(alignof(TOptPrintAfr) == 1);
static_assert(offsetof(TOptPrintAfr, bDistri_Toutes) == 0);
static_assert(offsetof(TOptPrintAfr, DossierParTableau) == 1);
static_assert(offsetof(TOptPrintAfr, LangueImp) == 2);
static_assert(offsetof(TOptPrintAfr, DateDoc) == 6);
static_assert(offsetof(TOptPrintAfr, NumeroPlan) == 14);
static_assert(offsetof(TOptPrintAfr, PageGarde) == 56);
static_assert(offsetof(TOptPrintAfr, ListeFolios) == 57);
static_assert(offsetof(TOptPrintAfr, TypeDoc) == 58);
static_assert(offsetof(TOptPrintAfr, IDDoc) == 62);
static_assert(offsetof(TOptPrintAfr, ModeFolioActif) == 66);
static_assert(offsetof(TOptPrintAfr, LogoAffaire) == 67);
static_assert(offsetof(TOptPrintAfr, LogoAffaire2) == 119);
static_assert(offsetof(TOptPrintAfr, LogoAffaire3) == 171);
static_assert(offsetof(TOptPrintAfr, LogoAffaire4) == 223);
static_assert(offsetof(TOptPrintAfr, PageDeGardeGlobale) == 735);
static_assert(offsetof(TOptPrintAfr, ModePGO) == 736);

} // namespace fer
