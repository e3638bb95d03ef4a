#pragma once
// Sizes of the project records and the byte offsets of the few fields that
// the shared helpers read from a whole record held as bytes. The offsets are
// those of the packed records of the project file.
#include "project/records/deb_rec.h"

#include <cstddef>
#include <cstdint>

namespace fer::recfields {

// Whole-record sizes by kind.
inline constexpr std::size_t kSizeTTRec = 7828; // the largest record (a source)
inline constexpr std::size_t kSizeRecCir = 6434;
inline constexpr std::size_t kSizeRecTab = 6657;
inline constexpr std::size_t kSizeRecKan = 2663;
inline constexpr std::size_t kSizeRecChem = 312;

// Record header (TDebRec) at offset 0 of every record.
inline constexpr std::size_t kDebRecTRec = offsetof(TDebRec, tRec);
static_assert(kDebRecTRec == 8 && sizeof(TDebRec) == 9);

// Marks are fixed arrays of 26 UTF-16 code units.
inline constexpr std::size_t kMarkUnits = 26;

// TRecCir: DataSais at 9, CtrlX2 at 1453.
inline constexpr std::size_t kCirDataSais = 9;
inline constexpr std::size_t kCirRepCir = kCirDataSais + 52;        // DataSais.RepCir
inline constexpr std::size_t kCirCabContenu = kCirDataSais + 156;   // DataSais.CabContenu (TContenu byte)
inline constexpr std::size_t kCirJdbAmont = kCirDataSais + 189;     // DataSais.JdbAmont
inline constexpr std::size_t kCirTypRecepteur = kCirDataSais + 506; // DataSais.TypRecepteur
inline constexpr std::size_t kCirCtrlX2 = 1453;
inline constexpr std::size_t kCirRepAval = kCirCtrlX2 + 0;          // CtrlX2.RepAval
inline constexpr std::size_t kCirJdBAval = kCirCtrlX2 + 52;         // CtrlX2.JdBAval
inline constexpr std::size_t kCirAttr1 = 5254;                      // CirAttr1

// TRecTab: TabData at 9; TRecKan: KanData at 9.
inline constexpr std::size_t kTabRepTab = 9 + 5;   // TabData.RepTab
inline constexpr std::size_t kKanRepKan = 9 + 57;  // KanData.RepKan

static_assert(kCirRepCir + 2 * kMarkUnits <= kCirCabContenu);
static_assert(kCirJdbAmont + 2 * kMarkUnits <= kCirTypRecepteur);
static_assert(kCirTypRecepteur < kCirDataSais + 563);
static_assert(kCirJdBAval + 2 * kMarkUnits <= kCirCtrlX2 + 217);
static_assert(kCirAttr1 < kSizeRecCir);
static_assert(kTabRepTab + 2 * kMarkUnits <= 9 + 429);
static_assert(kKanRepKan + 2 * kMarkUnits <= 9 + 395);
static_assert(kSizeRecCir <= kSizeTTRec && kSizeRecTab <= kSizeTTRec && kSizeRecKan <= kSizeTTRec);

} // namespace fer::recfields
