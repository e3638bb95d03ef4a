// Building a calculation network from a host's electrical model, and writing
// results back into it.
#include "network/qve_network_model_binding.h"

#include <cmath>
#include <deque>
#include <limits>

#include "kelvra/qve_rmtg_mapping.h"
#include "network/qve_model_builders.h"
#include "network/qve_model_descriptor.h"

namespace qv::model {
// Defined here once, so that classes derived from the interface can link against it.
IQVElecModel::~IQVElecModel() = default;
}

namespace qv::elec::detail {

using qv::model::QVModelItem;
using qv::model::QVModelItemData;

namespace {
// A voltage magnitude below this counts as not set.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
}

// Takes a hold on the context that the destructor gives back. The network is kept by reference and
// has to outlive the binding.
QVNetworkModelBinding::QVNetworkModelBinding(IQVPowerElecCalcNetwork& network, EngineClientContext* context)
    : m_network(network), m_context(AcquireEngineContext(context))
{}

QVNetworkModelBinding::~QVNetworkModelBinding() { ReleaseEngineContext(m_context); }

// Forgets the mapping and the model but leaves the network's nodes, the items' data and the two
// stored standards alone.
void QVNetworkModelBinding::ClearBinding()
{
    m_nodeToItem.clear();
    m_itemToNode.clear();
    m_dataToItem.clear();
    m_itemToData.clear();
    m_model = nullptr;
}

// Answers -1 for an unknown key, the same value the graph uses for no node.
int32_t QVNetworkModelBinding::NodeOfKey(QVItemKey key) const
{
    auto it = m_itemToNode.find(key);
    return it == m_itemToNode.end() ? -1 : it->second;
}

// Falls back from a point to the item as a whole. An item built as one node is known only by type
// 0 and index 0, so each of its points ends there. Items with two nodes have no such entry: a
// feeder is registered at types 10 and 2, and asking it for type 1 gives -1.
int32_t QVNetworkModelBinding::NodeAtPoint(uint32_t itemId, uint8_t type, uint16_t index) const
{
    const int32_t n = NodeOfKey(MakeItemKey(itemId, type, index));
    return n != -1 ? n : NodeOfKey(MakeItemKey(itemId, 0, 0));
}

// Both maps are written together so that lookups work in either direction. A node without data is
// left out.
void QVNetworkModelBinding::RegisterNode(const QVPowerElecCalcNetworkNode& node, QVItemKey key)
{
    if (node.GetData() == nullptr)
        return;
    m_nodeToItem[node.GetId()] = key;
    m_itemToNode[key] = node.GetId();
}

// Registering an item again replaces its record in the item map, so the latest one is found.
void QVNetworkModelBinding::RegisterData(QVData* record, uint32_t itemId)
{
    if (record == nullptr)
        return;
    m_dataToItem[record] = itemId;
    m_itemToData[itemId] = record;
}

// Works in three passes: a node or device per item, a branch per topology edge, then the voltages.
// Each pass depends on the one before, because linking looks up registered nodes and propagation
// walks the finished branches.
QVResult QVNetworkModelBinding::Build(qv::model::IQVElecModel* model)
{
    ClearBinding();
    // The standards are fetched before the network is emptied; the builders use these stored
    // pointers throughout.
    m_sccStandard = m_network.GetSCCStandard(0);
    m_installStandard = m_network.GetInstallDesignStandard(0);
    // Comes before the model is checked, so a call with a null model empties the network and
    // leaves it unbound.
    m_network.RemoveAll();
    // Has to be set before the items are built, since the builders and the voltage write-back
    // reach the host through this pointer.
    m_model = model;
    if (model == nullptr)
        return QVE_E_INVALID_ARG;
    qv::core::QVGraph* topology = model->GetTopology();
    if (topology == nullptr || !model->IsReadyForNetwork())
        return QVE_E_INVALID_ARG;
    for (int32_t n = topology->FirstNode(); n != -1; n = topology->NextNode(n)) {
        auto* item = reinterpret_cast<QVModelItem*>(topology->GetNodeValue(n));
        if (item == nullptr || item->data == nullptr)
            continue;
        BuildItem(*item);
    }
    for (int32_t e = topology->FirstEdge(); e != -1; e = topology->NextEdge(e))
        BuildLink(*topology, e);
    PropagateVoltages();
    return QVE_S_OK;
}

// Chooses a builder by category, sub-kind and variant. Everything that matches none of them,
// including items that are not electrical, ends up as a single node below.
void QVNetworkModelBinding::BuildItem(QVModelItem& item)
{
    QVModelItemData* d = item.data;
    QVModelBuilders builders(*this);
    bool voltageNode = false;
    if (Kind(d) == kElectricalItem) {
        const uint32_t category = Category(d), sub = SubKind(d), variant = Variant(d);
        switch (category) {
        case 1:
            if (sub == 1 && variant == 2)
                return builders.Generator(d, item.id);
            if (sub == 2)
                return builders.Feeder(d, item.id);
            break;
        case 2:
            if (sub == 3)
                voltageNode = true;
            else if (sub == 4)
                return builders.Connection(d, item.id);
            break;
        case 6:
            // Other variants of sub-kind 11 become a plain node with no voltage of their own.
            if (sub == 11) {
                if (variant == 11)
                    return builders.Motor(d, item.id);
            } else {
                voltageNode = true;
            }
            break;
        case 7:
            if (variant == 12)
                return builders.Transformer(d, item.id);
            break;
        default: break;
        }
    }
    QVPowerElecCalcNetworkNode node = m_network.CreateNode();
    // Only items marked above have their nominal voltage at offset 32. For the rest the node
    // starts at zero and takes its voltage from a neighbour.
    node.SetVoltage(std::complex<double>(voltageNode ? Field<double>(d, 32) : 0.0, 0.0));
    node.SetSCCstandard(static_cast<QVStandardSCC*>(m_sccStandard));
    RegisterNode(node, MakeItemKey(item.id, 0, 0));
    // There is no device here, so the node's own record stands for the item.
    RegisterData(node.GetData(), item.id);
}

namespace {

bool IsConnectionItem(const QVModelItem* item)
{
    return item->data != nullptr && Kind(item->data) == kElectricalItem && SubKind(item->data) == 4;
}

// An id that is out of range or no longer in the graph gives an invalid node, so the callers need
// only test IsValid.
QVPowerElecCalcNetworkNode NodeOfGraph(qv::core::QVGraph& graph, int32_t id)
{
    if (id < 0 || !graph.IsValidNode(id))
        return QVPowerElecCalcNetworkNode();
    return QVPowerElecCalcNetworkNode(reinterpret_cast<QVData*>(graph.GetNodeValue(id)));
}

} // namespace

// Turns one topology edge into a branch between the matching points of its two items. The edge is
// dropped when either point has no node.
void QVNetworkModelBinding::BuildLink(qv::core::QVGraph& topology, int32_t edge)
{
    auto* u = reinterpret_cast<QVModelItem*>(topology.GetNodeValue(topology.GetEdgeFrom(edge)));
    auto* v = reinterpret_cast<QVModelItem*>(topology.GetNodeValue(topology.GetEdgeTo(edge)));
    if (u == nullptr || v == nullptr)
        return;
    uint8_t type = 0;
    uint16_t index = 0;
    rmtg_qve::ExtractCnInfosFromRMTGEdgeFlags(static_cast<uint32_t>(topology.GetEdgeValue(edge)), type, index);

    QVModelItem* first = u;
    QVModelItem* second = v;
    int32_t n1 = -1, n2 = -1;
    const bool uConnection = IsConnectionItem(u);
    // Without a connection item the type and index of the edge apply to both ends alike.
    if (!uConnection && !IsConnectionItem(v)) {
        n1 = NodeAtPoint(u->id, type, index);
        n2 = NodeAtPoint(v->id, type, index);
    } else {
        // The edge's type describes the point on the other item, so the roles are sorted out
        // first. If both items are connections, the one at the from end takes the connection's
        // role.
        QVModelItem* c = uConnection ? u : v;
        QVModelItem* o = uConnection ? v : u;
        first = o;
        second = c;
        n1 = NodeAtPoint(o->id, type, index);
        QVItemKey key = 0;
        bool chosen = true;
        // The connection joins with its opposite end: point 2 of a transformer with id 5 meets end
        // 1 of connection 9, so the keys are (5, 2, 1) and (9, 1, 1). For type 0 the edge
        // direction decides: a connection at the from end leaves through its end 2, otherwise it
        // is entered at its end 1. Other types produce no link.
        switch (type) {
        case 1: key = MakeItemKey(c->id, 2, 1); break;
        case 2: key = MakeItemKey(c->id, 1, 1); break;
        case 0: key = uConnection ? MakeItemKey(c->id, 2, 1) : MakeItemKey(c->id, 1, 1); break;
        default: chosen = false; break;
        }
        if (chosen) {
            n2 = NodeOfKey(key);
            // A connection without length was built as one node, which serves as both ends.
            if (n2 == -1)
                n2 = NodeOfKey(MakeItemKey(c->id, 0, 0));
        }
    }
    if (n1 == -1 || n2 == -1)
        return;
    qv::core::QVGraph& graph = *m_network.GetGraph();
    QVPowerElecCalcNetworkNode node1 = NodeOfGraph(graph, n1);
    QVPowerElecCalcNetworkNode node2 = NodeOfGraph(graph, n2);
    if (!node1.IsValid() || !node2.IsValid())
        return;
    // A node without voltage takes it from the other side, and the item that belongs to that node
    // is updated with it. If both are zero nothing is gained here and PropagateVoltages handles
    // them later.
    if (std::abs(node1.GetVoltage()) < kEpsilon) {
        node1.SetVoltage(node2.GetVoltage());
        WriteItemVoltage(first->id, std::abs(node2.GetVoltage()));
    }
    if (std::abs(node2.GetVoltage()) < kEpsilon) {
        node2.SetVoltage(node1.GetVoltage());
        WriteItemVoltage(second->id, std::abs(node1.GetVoltage()));
    }
    // This branch gets no device record, which marks it as a plain link that voltages may cross.
    m_network.CreateBranch(node1, node2);
}

// Items that do not keep a nominal voltage are skipped silently, so callers can pass any item id.
void QVNetworkModelBinding::WriteItemVoltage(uint32_t itemId, double magnitude) const
{
    if (m_model == nullptr)
        return;
    QVModelItem* item = m_model->GetItem(itemId);
    if (item == nullptr || item->data == nullptr || !IsVoltageItem(item->data))
        return;
    SetField<double>(item->data, 32, magnitude);
}

namespace {

// A branch of a two- or three-winding transformer: voltages never pass it.
bool IsTransformerBranch(qv::core::QVGraph& graph, int32_t edge)
{
    const QVPowerElecCalcNetworkBranch branch(reinterpret_cast<QVData*>(graph.GetEdgeValue(edge)));
    // A branch without a device record is a plain link between items.
    if (!branch.IsValid() || branch.GetDeviceDataPtr() == nullptr)
        return false;
    const QVElecDevice device(static_cast<QVData*>(branch.GetDeviceDataPtr()));
    return device.IsValid() && (device.IsDerivedFromType(QVTransformer::TYPE()) ||
                                device.IsDerivedFromType(QVTransformer3Windings::TYPE()));
}

} // namespace

// Spreads known voltages to nodes that still have none, one neighbour at a time, until no more can
// be reached.
void QVNetworkModelBinding::PropagateVoltages()
{
    qv::core::QVGraph& graph = *m_network.GetGraph();
    std::deque<int32_t> queue;
    for (int32_t n = graph.FirstNode(); n != -1; n = graph.NextNode(n)) {
        const QVPowerElecCalcNetworkNode node(reinterpret_cast<QVData*>(graph.GetNodeValue(n)));
        if (node.IsValid() && std::abs(node.GetVoltage()) < kEpsilon)
            queue.push_back(n);
    }
    // Counts the nodes tried in a row without success. Once it equals the queue length, every
    // remaining node has failed since the last change and the loop ends; without it an isolated
    // group at zero would circulate forever.
    size_t failures = 0;
    while (!queue.empty() && failures < queue.size()) {
        const int32_t n = queue.front();
        queue.pop_front();
        QVPowerElecCalcNetworkNode node(reinterpret_cast<QVData*>(graph.GetNodeValue(n)));
        bool done = false;
        bool dir = false;
        for (int32_t e = graph.FirstIncidentEdge(n, &dir); e != -1 && !done; e = graph.NextIncidentEdge(e, &dir)) {
            // The two sides of a transformer differ in voltage, so a value must not be copied
            // across it.
            if (IsTransformerBranch(graph, e))
                continue;
            const int32_t m = graph.GetOppositeNode(n, e);
            if (m == -1)
                continue;
            const QVPowerElecCalcNetworkNode neighbour = NodeOfGraph(graph, m);
            if (!neighbour.IsValid() || !(std::abs(neighbour.GetVoltage()) > kEpsilon))
                continue;
            // Visible at once to nodes still waiting. If A borders only B, and B borders a node at
            // 400, A fails first and goes to the back, B takes 400, and A then gets it from B.
            node.SetVoltage(neighbour.GetVoltage());
            const uint32_t item = GetItemIdOfNode(n);
            if (item != 0)
                WriteItemVoltage(item, std::abs(neighbour.GetVoltage()));
            done = true;
        }
        if (done) {
            // A new voltage may help nodes that failed before, so they all get another try.
            failures = 0;
        } else {
            ++failures;
            queue.push_back(n);
        }
    }
}

// Expects a bound model; the callers check that. Only two groups of items have room for results,
// and others are reported as unchanged.
QVResult QVNetworkModelBinding::WriteItemResults(uint32_t itemId, const QVSCPointResult& r) const
{
    QVModelItem* item = m_model->GetItem(itemId);
    if (item == nullptr || item->data == nullptr || Kind(item->data) != kElectricalItem)
        return QVE_S_UNCHANGED;
    QVModelItemData* d = item->data;
    // The five values lie in a row, 8 bytes apart: at 56 to 88 for the first group and at 64 to 96
    // for the second.
    size_t offset = 0;
    if (Category(d) == 2 && SubKind(d) == 3)
        offset = 56;
    else if (Category(d) == 6)
        offset = 64;
    else
        return QVE_S_UNCHANGED;
    // The order here fixes which field each current lands in. Only magnitudes are stored, so the
    // phase angle is lost.
    const std::complex<double> values[5] = {r.currents.Ik3SubTransientMax, r.currents.Ik3TransientMax,
                                            r.currents.Ik3SteadyMax, r.currents.Ik2SubTransientMin,
                                            r.currents.Ik1SubTransientMax};
    for (int i = 0; i < 5; ++i)
        SetField<double>(d, offset + 8u * static_cast<size_t>(i), std::abs(values[i]));
    return QVE_S_OK;
}

QVResult QVNetworkModelBinding::ClearModelResults()
{
    if (m_model == nullptr)
        return QVE_E_INVALID_ARG;
    qv::core::QVGraph* topology = m_model->GetTopology();
    if (topology == nullptr)
        return QVE_E_INVALID_ARG;
    // Clearing writes a zero result through the normal path, so it touches exactly the fields that
    // results use. Voltages and rated values remain, and the host gets no notice.
    const QVSCPointResult zero{};
    for (int32_t n = topology->FirstNode(); n != -1; n = topology->NextNode(n)) {
        auto* item = reinterpret_cast<QVModelItem*>(topology->GetNodeValue(n));
        if (item != nullptr && item->data != nullptr && Kind(item->data) == kElectricalItem)
            (void)WriteItemResults(item->id, zero);
    }
    return QVE_S_OK;
}

void QVNetworkModelBinding::NotifyHost(uint32_t itemId) const
{
    if (m_context == nullptr || m_context->Host() == nullptr)
        return;
    ClientRequest request{};
    request.code = CLIENT_REQ_NETWORK_NOTICE;
    request.requester = m_context;
    // The item id itself travels in the pointer, so the receiver must convert it back to a number
    // and not dereference it.
    request.payload = reinterpret_cast<void*>(static_cast<uintptr_t>(itemId));
    (void)m_context->Host()->Request(&request);
}

QVResult QVNetworkModelBinding::WriteNodeResult(const QVPowerElecCalcNetworkNode& node, const QVSCPointResult& r)
{
    if (m_model == nullptr)
        return QVE_E_INVALID_ARG;
    // A node that is invalid or has no item is no error, because a network may contain nodes the
    // model does not know.
    if (!node.IsValid())
        return QVE_S_OK;
    const uint32_t itemId = GetItemIdOfNode(node.GetId());
    if (itemId == 0 || m_model->GetItem(itemId) == nullptr)
        return QVE_S_OK;
    (void)WriteItemResults(itemId, r);
    // Sent for each item found in the model, even if its descriptor had no place for the results.
    NotifyHost(itemId);
    return QVE_S_OK;
}

QVResult QVNetworkModelBinding::WriteResults(const QVSCPointResultMap& results)
{
    if (m_model == nullptr)
        return QVE_E_INVALID_ARG;
    // The outcome for a single node is dropped, so one node cannot stop the others.
    for (const auto& [record, r] : results)
        (void)WriteNodeResult(QVPowerElecCalcNetworkNode(record), r);
    return QVE_S_OK;
}

// The lower 32 bits of a key hold the item id. The answer 0 means that no item is known, and
// callers test for it.
uint32_t QVNetworkModelBinding::GetItemIdOfNode(int32_t node) const
{
    auto it = m_nodeToItem.find(node);
    return it == m_nodeToItem.end() ? 0u : static_cast<uint32_t>(static_cast<uint64_t>(it->second) & 0xFFFFFFFFu);
}

// Gives the same key through the parameter and the return value, 0 for an unknown node.
QVItemKey QVNetworkModelBinding::GetItemKeyOfNode(QVItemKey& key, int32_t node) const
{
    auto it = m_nodeToItem.find(node);
    key = it == m_nodeToItem.end() ? 0 : it->second;
    return key;
}

int32_t QVNetworkModelBinding::FindNodeOfItemConnectionPoint(const QVModelItem* item, uint8_t type,
                                                             uint16_t index) const
{
    if (item == nullptr)
        return -1;
    const int32_t n = NodeOfKey(MakeItemKey(item->id, type, index));
    if (n != -1)
        return n;
    // Stricter than NodeAtPoint: the whole item stands in only when both type and index are given.
    // A miss for type 2 and index 1 tries the item's single node, a miss for type 2 and index 0
    // ends with -1.
    return (type != 0 && index != 0) ? NodeOfKey(MakeItemKey(item->id, 0, 0)) : -1;
}

int32_t QVNetworkModelBinding::FindNodeOfItemKey(uint32_t itemId, uint32_t point) const
{
    // The point packs the type into the lowest byte and the index into the upper 16 bits:
    // 0x00010002 is type 2, index 1. Bits 8 to 15 are ignored.
    const auto type = static_cast<uint8_t>(point & 0xFFu);
    const auto index = static_cast<uint16_t>(point >> 16);
    const int32_t n = NodeOfKey(MakeItemKey(itemId, type, index));
    if (n != -1)
        return n;
    return (type != 0 && index != 0) ? NodeOfKey(MakeItemKey(itemId, 0, 0)) : -1;
}

uint32_t QVNetworkModelBinding::GetItemIdOfData(const QVData* data) const
{
    auto it = m_dataToItem.find(data);
    return it == m_dataToItem.end() ? 0u : it->second;
}

QVModelItem* QVNetworkModelBinding::GetItemOfData(const QVData* data) const
{
    const uint32_t id = GetItemIdOfData(data);
    // Id 0 stands for no item, so the model is not asked for it.
    if (id == 0 || m_model == nullptr)
        return nullptr;
    return m_model->GetItem(id);
}

// Gives the device record for items built as devices and the node's record for those built as one
// node. A connection without length registers no record, so it yields null.
QVData* QVNetworkModelBinding::GetDataOfItem(uint32_t itemId) const
{
    auto it = m_itemToData.find(itemId);
    return it == m_itemToData.end() ? nullptr : it->second;
}

} // namespace qv::elec::detail
