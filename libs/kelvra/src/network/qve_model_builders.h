// Builders of the devices of a host's model: two nodes, one branch and the
// device record per item, with derived values written back into the item.
#pragma once

#include "network/qve_network_model_binding.h"

namespace qv::elec::detail {

class QVModelBuilders {
public:
    explicit QVModelBuilders(QVNetworkModelBinding& binding) : m_binding(binding) {}

    void Feeder(qv::model::QVModelItemData* d, uint32_t id);
    void Generator(qv::model::QVModelItemData* d, uint32_t id);
    void Motor(qv::model::QVModelItemData* d, uint32_t id);
    void Transformer(qv::model::QVModelItemData* d, uint32_t id);
    void Connection(qv::model::QVModelItemData* d, uint32_t id);

private:
    // The common frame: nodes (types and voltages), branch, device record of
    // the type; answers the device record (null when it could not be made).
    QVData* Frame(uint32_t id, uint8_t recordType, uint8_t type1, double u1, uint8_t type2, double u2);
    double DesignCurrentFromNeighbours(qv::model::QVModelItemData* d) const;

    QVNetworkModelBinding& m_binding;
};

} // namespace qv::elec::detail
