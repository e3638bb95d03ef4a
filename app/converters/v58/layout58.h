#pragma once
// The record layouts of version 5.8, whose texts are single-byte (a length
// byte then the characters, or characters up to a zero), and the spans of the
// current layout they hold, built from the tables of tables58.h.
#include "converters/layout_spans.h"

namespace fer::v58 {

inline constexpr int kInfosSize = 5691, kPrefsSize = 2758, kOptCalcSize = 956, kSourceSize = 4439, kHvSize = 864,
                     kCirSize = 3128, kTabSize = 3682, kKanSize = 1731, kChemSize = 169, kIndiceSize = 109,
                     kAsiSize = 372, kPrintSize = 381, kStyleSize = 7602, kBlockSlot = 4439, kBlockHead = 219;
// File offsets of a 5.8 project file.
inline constexpr int kPreferencesAt = 41 + kInfosSize, kSourceNAt = kPreferencesAt + kPrefsSize + kOptCalcSize;
static_assert(kPreferencesAt == 5732 && kSourceNAt == 9446);

const TVersionLayout& Layout();
// The print parameters of the print-parameters chunk.
const TLayout& PrintLayout();
// The style record of style version 10 against the current one.
const TLayout& StyleLayout10();

} // namespace fer::v58
