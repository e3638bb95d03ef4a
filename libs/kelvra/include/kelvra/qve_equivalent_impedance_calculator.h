// Equivalent impedances of a network of keyed nodes and complex branches,
// seen from a set of source nodes.
#pragma once

#include <complex>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_result_codes.h"

namespace qv::elec {

using QVEquivalentImpedanceMap = std::unordered_map<int32_t, std::complex<double>>;

class KELVRA_API QVEquivalentImpedanceCalculator {
public:
    // Null when memory runs out or without the graph plug-in.
    static QVEquivalentImpedanceCalculator* Create();

    virtual void Destroy() = 0;
    // Key 0: the node takes part but receives no result.
    virtual int32_t AddNode(int32_t key) = 0;
    virtual QVResult AddBranch(int32_t from, int32_t to, const std::complex<double>& impedance) = 0;
    virtual QVResult ReserveNodes(uint32_t count) = 0;
    virtual QVResult ReserveBranches(uint32_t count) = 0;
    // The impedance between the sources, joined together, and the target.
    virtual QVResult ComputeEquivalentImpedance(const std::vector<int32_t>& sources, int32_t target,
                                                std::complex<double>* result) = 0;
    // One entry per keyed node reached from the sources.
    virtual QVResult ComputeEquivalentImpedances(const std::vector<int32_t>& sources,
                                                 QVEquivalentImpedanceMap& results) = 0;
    virtual ~QVEquivalentImpedanceCalculator();
};

} // namespace qv::elec
