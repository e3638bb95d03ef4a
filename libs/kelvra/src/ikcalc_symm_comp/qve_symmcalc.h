// Sequence equivalent networks and short-circuit currents of a calculation network.
#pragma once

#include <vector>

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_calc_network_tools.h"

namespace qv::elec::detail {

// Declares the two stages of a short-circuit calculation: the Z1, Z2 and Z0 functions fill the
// impedances of a record, and the Ik functions run them and derive the currents. For all nodes, Z1
// and Z2 must be computed first on the same result map, because the Z0 pass skips records that
// already hold a failure.
QVResult ComputeZ1Z2AtPoint(QVGraph& graph, const std::vector<int32_t>& contributors, int32_t fault,
                            QVSCPointResult& record, ICalcEngineClient* client);
QVResult ComputeZ1Z2AtAllNodes(QVGraph& graph, const std::vector<int32_t>& contributors, QVSCPointResultMap& results,
                               ICalcEngineClient* client);
QVResult ComputeZ0AtPoint(QVGraph& graph, int32_t fault, QVSCPointResult& record, ICalcEngineClient* client);
QVResult ComputeZ0AtAllNodes(QVGraph& graph, const std::vector<int32_t>& sources, QVSCPointResultMap& results,
                             ICalcEngineClient* client);

// A null or empty excluded list keeps every branch in the calculation.
QVResult ComputeIkAtPoint(IQVPowerElecCalcNetwork& network, QVGraph& graph, const QVPowerElecCalcNetworkNode& fault,
                          QVSCPointResult& record, const QVBranchList* excluded, ICalcEngineClient* client);
QVResult ComputeIkAtAllNodes(IQVPowerElecCalcNetwork& network, QVGraph& graph, QVSCPointResultMap& results,
                             const QVBranchList* excluded, ICalcEngineClient* client);

} // namespace qv::elec::detail
