#pragma once
// One entry of a project's exchange journal (table ExchangeHistory). Texts are
// zero-terminated UTF-16 arrays holding one character less than their size.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// Kinds of exchange recorded in the journal.
enum class TIOType : std::uint8_t {
    ioInconnu = 0,
    ioPrinter = 1,
    ioFile = 2,
    ioImportText = 3,
    ioExportText = 4,
    ioImportImplant = 5,
    ioExportImplant = 6,
    ioExportGraphic = 7,
    ioImportSPAC = 8,
    ioExportMDB = 9,
    ioImportHT = 10,
    ioImportFBIM = 11,
    ioExportXML = 12,
    ioExportArcFlash = 13,
    ioExportVXL = 14,
};
template <>
struct EnumTraits<TIOType> {
    static constexpr std::uint8_t count = 15;
};

// TExchangeHistory (2164 bytes): one file exchange of the project
struct [[gnu::packed]] TExchangeHistory {
    std::int32_t  IONum;          // 0 below 1 asks for a new entry
    WideText<41>  IOGUID;         // 4
    TIOType       IOType;         // 86
    WideText<51>  IOModele;       // 87
    WideText<261> IONomFichier;   // 189
    TDateTime     IODate;         // 711
    WideText<5>   IOIndiceG;      // 719
    std::uint8_t  IOStatus;       // 729
    WideText<51>  IOAuteur;       // 730
    WideText<51>  IODestinataire; // 832
    WideText<101> IOObjet;        // 934
    WideText<513> IOCommentaire;  // 1136
    Bool8         IOPartiel;      // 2162
    Bool8         IOCanceled;     // 2163
};

#pragma pack(pop)

static_assert(sizeof(TExchangeHistory) == 2164);
static_assert(alignof(TExchangeHistory) == 1);
static_assert(offsetof(TExchangeHistory, IONomFichier) == 189);
static_assert(offsetof(TExchangeHistory, IODate) == 711);
static_assert(offsetof(TExchangeHistory, IOCommentaire) == 1136);
static_assert(offsetof(TExchangeHistory, IOCanceled) == 2163);

} // namespace fer
