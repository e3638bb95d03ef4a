#pragma once
// The current distribution of a project window: the board or busbar trunking
// shown in the views, and the circuits shown for it, row by row.
#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

struct TCurDist {
    int32_t IdxDist = 0;  // its number in its list, 0 when none
    uint8_t TypeDist = 0; // 26 board, 27 busbar trunking, 28 LV/LV transformer
};

struct TCurDistrib {
    QString FName;
    TCurDist FCurTabIdx;
    std::vector<int32_t> FPCirDist; // circuit numbers, row by row
};

} // namespace fer
