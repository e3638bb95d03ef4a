#pragma once
// The current distribution of a project window: the board or busbar trunking
// shown in the views, and the circuits shown for it, row by row.
#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

class TAfrListItems;

struct TCurDist {
    int32_t IdxDist = 0;  // its number in its list, 0 when none
    uint8_t TypeDist = 0; // 26 board, 27 busbar trunking, 28 LV/LV transformer
};

struct TCurDistrib {
    QString FName;
    TCurDist FCurTabIdx;
    // Entry 0 holds no circuit; entries 1 to Count-1 are the circuit numbers of
    // the rows, in circuit-list order.
    std::vector<int32_t> FPCirDist;
    // The list that holds the current distribution (boards or busbar
    // trunkings), none until one is first made current; not owned.
    TAfrListItems* FDistribs = nullptr;
    // The reference being made current, only while it is being made so.
    QString STabName;
};

} // namespace fer
