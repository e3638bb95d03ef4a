#pragma once
// The distribution tree of a project: the main board on top, each board and
// busbar trunking once, under the distribution that feeds it (the board of
// its upstream circuit). A distribution whose feeder cannot be found, or that
// would close a loop, hangs from the top.
#include "projectwindow/tree_sort.h"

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
    bool statusOk = true; // the distribution needs no calculation
    bool expanded = true;
};

// Nodes in display order (each parent before its children).
std::vector<TDistribNode> BuildDistributionTree(TMDIChild& child);

// The tree in a sort mode: by diagram (tnSchema) the tree above; in any other
// mode the flat list of the tab strip's distributions of the supply shown
// (the source selector), each at the top.
std::vector<TDistribNode> BuildDistributionTree(TMDIChild& child, TTriNodes mode, TTriSens sens);

// The tab strip's boards and busbar trunkings with their currents, in tab
// order; a board's currents are those of the tree type (normal or backup).
std::vector<TDistribSortEntry> DistribSortEntries(TMDIChild& child);

} // namespace fer
