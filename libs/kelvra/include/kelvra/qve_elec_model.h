// The host's electrical model as the calculation network reads it. The model
// lives in the host; the engine fixes only these operations and the byte
// offsets of the descriptor fields it reads and writes.
#pragma once

#include <cstdint>
#include <vector>

#include <qv/graphs/graph.h>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_result_codes.h"

namespace qv::model {

// Descriptor of an item: a block of fields at fixed byte offsets (the common
// head: kind at 4, category at 8, sub-kind at 12, variant at 16).
struct QVModelItemData;

struct QVModelItem {
    uint32_t id;
    uint32_t reserved;
    QVModelItemData* data;
};

// An element of the model's topology; `node` is the item's node id in the
// topology graph.
struct QVTopologyElement {
    uint32_t reserved;
    uint32_t node;
};

class KELVRA_API IQVElecModel {
public:
    virtual bool IsReadyForNetwork() = 0;
    // Null when there is no such item.
    virtual QVModelItem* GetItem(uint32_t id) = 0;
    // Null when the item has no topology node.
    virtual const QVTopologyElement* GetTopologyNode(QVModelItemData* data) = 0;
    // Node values are QVModelItem addresses; edge values connection-point flags.
    virtual qv::core::QVGraph* GetTopology() = 0;
    // Identifiers of the standards of a family (2000 short circuit, 1000
    // installation design) that the model uses; 2 when the list is valid.
    virtual qv::elec::QVResult GetStandardIds(uint16_t family, std::vector<uint16_t>* ids) = 0;

protected:
    virtual ~IQVElecModel();
};

} // namespace qv::model
