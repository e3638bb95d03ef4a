#pragma once
// The record layouts of version 5.7.1 against those of 5.8: no fire class of
// cables, no earth conductors of circuits, no arc-fault protection, no HV
// block of the supplies.
#include "converters/layout_spans.h"

namespace fer::v571 {

inline constexpr int kPrefsSize = 2757, kOptCalcSize = 942, kSourceSize = 4426, kCirSize = 3050, kTabSize = 3678,
                     kKanSize = 1730, kStyleSize = 7578;
// File offsets of a 5.7.1 project file.
inline constexpr int kPreferencesAt = 5732, kSourceNAt = kPreferencesAt + kPrefsSize + kOptCalcSize,
                     kRecordsAt = kSourceNAt + 2 * kSourceSize;
static_assert(kSourceNAt == 9431 && kRecordsAt == 18283);

const TVersionLayout& Layout();
// The style record of style version 9 against the current one.
const TLayout& StyleLayout9();

} // namespace fer::v571
