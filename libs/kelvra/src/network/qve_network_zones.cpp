// Graph copies with node maps, and voltage-zone collection.
#include "kelvra/qve_network_zones.h"

#include <new>

namespace qv::elec {

// Copies the graph and translates node ids of the source into ids of the copy. The list and the
// single id are each optional and are skipped unless both their input and output pointers are
// given. Translated ids are appended, so earlier content of mappedIds stays. The copy comes first,
// so target is already filled when an id turns out to be invalid.
QVResult CopyGraphWithNodeMap(QVGraph& graph, QVGraph& target, const std::vector<int32_t>* ids,
                              std::vector<int32_t>* mappedIds, const int32_t* id, int32_t* mappedId)
{
    std::vector<int32_t> map;
    const QVResult copied = graph.GetUtilities()->CopyTo(target, &map, nullptr, nullptr);
    if (Failed(copied))
        return copied;
    // The map is indexed by source id: with 5 entries, ids 0 to 4 pass, while -1 and 5 are
    // refused.
    auto inMap = [&map](int32_t n) { return n >= 0 && static_cast<size_t>(n) < map.size(); };
    // Every id is checked before anything is appended.
    if (ids != nullptr && mappedIds != nullptr) {
        for (int32_t n : *ids) {
            if (!inMap(n))
                return QVE_E_INVALID_ARG;
        }
    }
    if (id != nullptr && mappedId != nullptr && !inMap(*id))
        return QVE_E_INVALID_ARG;
    try {
        if (ids != nullptr && mappedIds != nullptr) {
            // Reserving first means that only this line can run out of memory; the push_back calls
            // then need no new storage, and a failure leaves mappedIds as it was.
            mappedIds->reserve(mappedIds->size() + ids->size());
            for (int32_t n : *ids)
                mappedIds->push_back(map[static_cast<size_t>(n)]);
        }
    } catch (const std::bad_alloc&) {
        return QVE_E_OUT_OF_MEMORY;
    }
    if (id != nullptr && mappedId != nullptr)
        *mappedId = map[static_cast<size_t>(*id)];
    return QVE_S_OK;
}

namespace {

// Gathers node ids during a traversal. The visitor only keeps references, so the graph and the id
// vector must outlive it.
class ZoneNodeCollector final : public QVGraph::QVVisitor {
public:
    ZoneNodeCollector(QVGraph& graph, std::vector<int32_t>& ids) : m_graph(graph), m_ids(ids) {}

    void Start(int32_t) override {}
    void Reach(int32_t) override {}
    void Process(int32_t node) override { m_ids.push_back(node); }
    // Answers QVE_S_UNCHANGED for an edge whose device is a two- or three-winding transformer,
    // where the voltage zone ends, and QVE_S_OK for the rest. An edge with no device or an invalid
    // record counts as an ordinary connection.
    QVResult Discover(int32_t edge, int32_t) override
    {
        const QVPowerElecCalcNetworkBranch branch(reinterpret_cast<QVData*>(m_graph.GetEdgeValue(edge)));
        auto* deviceRecord = branch.IsValid() ? static_cast<QVData*>(branch.GetDeviceDataPtr()) : nullptr;
        if (deviceRecord != nullptr) {
            const QVElecDevice device(deviceRecord);
            if (device.IsValid() && (device.IsDerivedFromType(QVTransformer::TYPE()) ||
                                     device.IsDerivedFromType(QVTransformer3Windings::TYPE())))
                return QVE_S_UNCHANGED;
        }
        return QVE_S_OK;
    }
    void Examine(int32_t, int32_t) override {}

private:
    QVGraph& m_graph;
    std::vector<int32_t>& m_ids;
};

} // namespace

// Appends the zone's nodes to the list without clearing it. The ids are gathered first and turned
// into node wrappers once the traversal is over.
QVResult CollectZoneNodes(QVGraph& graph, const QVPowerElecCalcNetworkNode& start, QVNodeList& nodes,
                          EngineClientContext*)
{
    if (start.GetData() == nullptr || !graph.IsValidNode(start.GetId()))
        return QVE_E_INVALID_ARG;
    std::vector<int32_t> ids;
    ZoneNodeCollector collector(graph, ids);
    const int32_t first = start.GetId();
    (void)graph.GetUtilities()->Traverse(collector, QVGraph::eBreadthFirst, &first, nullptr);
    nodes.reserve(nodes.size() + ids.size());
    for (int32_t id : ids)
        nodes.emplace_back(reinterpret_cast<QVData*>(graph.GetNodeValue(id)));
    return QVE_S_OK;
}

} // namespace qv::elec
