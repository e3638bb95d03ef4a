// Fills the impedance sets of a work graph's edges zone by zone from the
// fault, referred to the fault's voltage level.
#pragma once

#include "kelvra/qve_calc_network_tools.h"
#include "kelvra/qve_elec_device.h"

namespace qv::elec::detail {

class QVEdgeImpedanceSink {
public:
    virtual void ComputeEdgeImpedances(int32_t edge, const QVPowerElecCalcNetworkBranch& branch, QVStandard* standard,
                                       const QVStandardSCC::QVDeviceZkComputationContext& context) = 0;
    // Multiplies the edge's sets by k; infinite members stay infinite.
    virtual void ScaleEdgeImpedances(int32_t edge, double k) = 0;
    virtual ~QVEdgeImpedanceSink() = default;
};

// Scales a set by k, leaving infinite (open) members as they are.
void ScaleKeepingOpenMembers(QVSCImpedanceSetModelSTP& set, double k);

QVResult NetworkInitImpedance(QVGraph& graph, int32_t sourceVirtualNode, int32_t targetVirtualNode,
                              QVEdgeImpedanceSink& sink, double* outCoefficient, ICalcEngineClient* client);

} // namespace qv::elec::detail
