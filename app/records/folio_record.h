/*
 * Fixes the byte image of one folio row as a packed record: no padding is inserted, so a field
 * starts where the sizes before it add up. Inserting or resizing a field moves everything behind
 * it, and the asserts at the end stop the build when that happens.
 */
#pragma once
// One row of the project's table Folios: an extra folio attached to a distribution.
// Texts are UTF-16 and end with a zero.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TFolioRec (2210 bytes): an extra folio of a distribution
struct [[gnu::packed]] TFolioRec {
    // A WideText<41> takes 82 bytes, 40 characters and the closing zero, which puts DistribAttache
    // at 82 and FolioID at 164.
    WideText<41>  FolioGUID;                // 0
    WideText<41>  DistribAttache;           // 82
    std::int32_t  FolioID;                  // 164
    std::int32_t  FolioType;                // 168
    std::int32_t  ModeleID;                 // 172
    Bool8         ModePortrait;             // 176
    std::uint8_t  NbCirPerPage;             // 177
    WideText<256> FichierAttache;           // 178
    std::int32_t  NumPage;                  // 690
    WideText<26>  RepereFolio;              // 694
    WideText<51>  DesignationFolio;         // 746
    Bool8         DefiniParFolio;           // 848
    std::uint8_t  TypeChoixFichier;         // 849
    TDateTime     DateFichier;              // 850
    // Kept as raw bytes, so no Windows header is needed here. 92 is the size of LOGFONTW: 28 bytes
    // of numbers and a face name of 32 UTF-16 units.
    std::uint8_t  LogFont[92];              // 858 LOGFONTW
    std::uint32_t FontColor;                // 950
    std::uint16_t wfFlags;                  // 954
    std::uint16_t Scale;                    // 956
    Bool8         AllwaysImpPg;             // 958
    WideText<5>   RevisionIndex;            // 959
    WideText<256> NomGenerique;             // 969
    WideText<11>  Extension;                // 1481
    WideText<256> NomGeneriqueAppExterne;   // 1503
    WideText<11>  ExtensionAppExterne;      // 2015
    Bool8         DefiniAfr;                // 2037
    std::uint8_t  TypeFav;                  // 2038 TTypeImp
    Bool8         PT_addautoTj;             // 2039
    WideText<51>  PT_template;              // 2040
    Bool8         PT_multiple;              // 2142
    Bool8         PT_array;                 // 2143
    Bool8         PT_addCircuitSeparator;   // 2144
    Bool8         PT_addCircuitOnApp;       // 2145
    // 32 bytes give 256 bits, one for each possible layer number from 0 to 255.
    std::uint8_t  NotVisibleDWGLayers[32];  // 2146 set of 0 .. 255
    std::uint8_t  NotPlottingDWGLayers[32]; // 2178 set of 0 .. 255
};

#pragma pack(pop)

// These check sums of sizes. Swapping FolioID and FolioType would leave them all true, so the
// order of equal-sized neighbours rests on the listing above.
static_assert(sizeof(TFolioRec) == 2210);
static_assert(alignof(TFolioRec) == 1);
static_assert(offsetof(TFolioRec, FichierAttache) == 178);
static_assert(offsetof(TFolioRec, LogFont) == 858);
static_assert(offsetof(TFolioRec, NotVisibleDWGLayers) == 2146);
static_assert(offsetof(TFolioRec, NotPlottingDWGLayers) == 2178);

} // namespace fer
