#pragma once
// The distribution tree of a project: the main board on top, each board and
// busbar trunking once, under the distribution that feeds it (the board of
// its upstream circuit). A distribution whose feeder cannot be found, or that
// would close a loop, hangs from the top.
#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

class TMDIChild;

struct TDistribNode {
    QString name;
    uint8_t type = 0; // record type: board, transformer or busbar trunking
    int parent = -1;  // index of the feeding node, -1 at the top
    int depth = 0;
};

// Nodes in display order (each parent before its children).
std::vector<TDistribNode> BuildDistributionTree(TMDIChild& child);

} // namespace fer
