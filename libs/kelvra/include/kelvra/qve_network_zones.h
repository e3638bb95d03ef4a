// Copy of a network graph with translated node ids, and the nodes of a
// voltage zone (reached from a node without crossing a transformer).
#pragma once

#include <cstdint>
#include <vector>

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_calc_network_tools.h"

namespace qv::elec {

// Copies graph into target (replacing its content) and translates node ids
// into the copy's: `ids` appended to `mappedIds`, `id` into `mappedId` (each
// pair used when both are given). An id of a removed node gives -1; an id
// outside the graph's node table answers 0x80020002 and appends nothing.
KELVRA_API QVResult CopyGraphWithNodeMap(QVGraph& graph, QVGraph& target, const std::vector<int32_t>* ids,
                                         std::vector<int32_t>* mappedIds, const int32_t* id, int32_t* mappedId);

// Appends to `nodes` the nodes of the start node's zone in breadth-first
// order, the start node first; 2.
KELVRA_API QVResult CollectZoneNodes(QVGraph& graph, const QVPowerElecCalcNetworkNode& start, QVNodeList& nodes,
                                     EngineClientContext* context);

} // namespace qv::elec
