#pragma once
// Marks and sizes of the project file container, over the fixed-part layout.
#include "records/fixed_part.h"
#include "records/opt_print_afr.h"

#include <cstdint>

namespace fer {

// End of the fixed part: the lowest offset of an item record.
inline constexpr int32_t kFixedPartSize = static_cast<int32_t>(fixedpart::kFixedPartSize);
// Size of the print parameters carried by the "QMI" chunk.
inline constexpr int32_t kSizeOptPrintAfr = static_cast<int32_t>(sizeof(TOptPrintAfr));

// "kW5" and a zero byte: the one mark of a project file.
inline constexpr char kProjectSignature[4] = {'k', 'W', '5', '\0'};
// "$DR$": the mark of every item record and free slot.
inline constexpr char kRecordSignature[4] = {'$', 'D', 'R', '$'};

static_assert(kSizeOptPrintAfr == 737);

} // namespace fer
