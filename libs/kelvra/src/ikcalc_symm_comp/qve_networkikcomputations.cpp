// Short-circuit currents of one fault point or of every node of a network.
#include <new>

#include "ikcalc_symm_comp/qve_symmcalc.h"
#include "kelvra/qve_calc_network_tools.h"
#include "kelvra/qve_standard_scc.h"

namespace qv::elec::detail {

namespace {

// Computes the short-circuit currents of one fault point or of every node. Both entry functions
// work on a copy of the graph without the excluded branches, gather the terminal nodes of the
// contributors, and have the sequence impedances computed into the result records. Only then does
// the calculator of the node's standard turn those impedances into currents, since it reads them
// from the same record. Results go back to the network model when the client has a host and the
// binding has a model.
constexpr const char* kSourcePath = "src\\ikcalc_symm_comp\\qve_networkikcomputations";

// Pairs one acquire of the engine context with one release, whichever return or exception ends the
// scope. Copying is deleted because a second holder would release the same context again.
class ContextHold {
public:
    explicit ContextHold(ICalcEngineClient* client) : m_context(AcquireEngineContext(client)) {}
    ~ContextHold() { ReleaseEngineContext(m_context); }
    ContextHold(const ContextHold&) = delete;
    ContextHold& operator=(const ContextHold&) = delete;
    EngineClientContext* Get() const { return m_context; }
    bool HasHost() const { return m_context != nullptr && m_context->Host() != nullptr; }

private:
    EngineClientContext* m_context;
};

// A copy of the network graph without the excluded branches, and its node map.
QVResult CopyWork(QVGraph& graph, const QVBranchList* excluded, QVGraph& work, std::vector<int32_t>& map)
{
    if (excluded == nullptr || excluded->empty())
        return graph.GetUtilities()->CopyTo(work, &map, nullptr, nullptr);
    // One flag per edge id, true meaning the edge is copied. With a highest edge id of 7 there are
    // 8 flags, and excluding branch 3 clears only the fourth.
    std::vector<bool> filter(static_cast<size_t>(graph.GetMaxEdgeId() + 1), true);
    for (const auto& branch : *excluded) {
        // A branch without data gets id -1, which the range check below drops, as it does an id
        // beyond the graph's highest.
        const int32_t id = branch.GetData() != nullptr ? branch.GetId() : -1;
        if (id >= 0 && static_cast<size_t>(id) < filter.size())
            filter[static_cast<size_t>(id)] = false;
    }
    return graph.GetUtilities()->CopyTo(work, &map, nullptr, &filter);
}

int32_t Mapped(const std::vector<int32_t>& map, int32_t id)
{
    return id >= 0 && static_cast<size_t>(id) < map.size() ? map[static_cast<size_t>(id)] : -1;
}

// Terminal nodes (a single branch) of the short-circuit contributors; with
// `bothEnds` false, one end per contributor. Answers false when the fault
// node is such a terminal.
bool CollectContributors(IQVPowerElecCalcNetwork& network, const QVGraph& work, const std::vector<int32_t>& map,
                         const QVData* fault, bool bothEnds, std::vector<int32_t>& contributors)
{
    auto& w = const_cast<QVGraph&>(work);
    for (auto b = network.GetFirstNetworkBranch(); b.IsValid(); b = network.GetNextNetworkBranch(b)) {
        const QVElecDevice device(static_cast<QVData*>(b.GetDeviceDataPtr()));
        if (device.GetData() == nullptr || !device.IsValid() || !device.IsSCCContributor())
            continue;
        // A contributor counts only through an end that has no other branch. An end shared with
        // further branches is passed over, and the other end may still qualify.
        for (uint8_t end : {uint8_t(1), uint8_t(2)}) {
            const QVPowerElecCalcNetworkNode node(network.GetBranchNodeData(b, end));
            if (node.GetData() == nullptr || node.GetData()->network == nullptr || !node.IsValid() ||
                node.GetBranchCount() != 1)
                continue;
            // Compares the node records themselves, not ids. The list may already be partly filled
            // when this answers false, so the caller must not use it then.
            if (fault != nullptr && node.GetData() == fault)
                return false;
            // The copy has its own node ids, so the network's id has to go through the map before
            // it can serve as a source in the work graph.
            const int32_t id = Mapped(map, node.GetId());
            if (id >= 0 && w.IsValidNode(id)) {
                contributors.push_back(id);
                if (!bothEnds)
                    break;
            }
        }
    }
    return true;
}

// The fault node's IEC 60909-0 standard with one more reference, or null.
QVStandardSCC* StandardOf(const QVPowerElecCalcNetworkNode& node)
{
    QVStandardSCC* standard = node.GetSCCstandard();
    if (standard == nullptr)
        return nullptr;
    // The reference is taken before the series check, so the rejecting path has to give it back. A
    // caller that receives a non-null standard owes one Release.
    standard->AddRef();
    if (standard->GetSeriesID() != QV_STDID_SCC_IEC60909_0_2002) {
        standard->Release();
        return nullptr;
    }
    return standard;
}

} // namespace

QVResult ComputeIkAtPoint(IQVPowerElecCalcNetwork& network, QVGraph& graph, const QVPowerElecCalcNetworkNode& fault,
                          QVSCPointResult& record, const QVBranchList* excluded, ICalcEngineClient* client)
{
    ContextHold context(client);
    QVGraphPtr work = CreateGraphOfKind(graph.GetKind());
    if (!work)
        return QVE_E_FAIL;
    std::vector<int32_t> map;
    record.result = CopyWork(graph, excluded, *work, map);
    if (Failed(record.result))
        return record.result;
    const int32_t target = map.at(static_cast<size_t>(fault.GetId()));
    std::vector<int32_t> contributors;
    // A fault at a contributor's own terminal has no network between.
    if (!CollectContributors(network, *work, map, fault.GetData(), true, contributors))
        return record.result = QVE_E_INVALID_PARAM;
    // Both impedance steps must succeed before the currents are computed. They write to the same
    // record, first Z1 and Z2, then Z0.
    record.result = ComputeZ1Z2AtPoint(*work, contributors, target, record, context.Get());
    if (Failed(record.result))
        return record.result;
    record.result = ComputeZ0AtPoint(*work, target, record, context.Get());
    if (Failed(record.result))
        return record.result;
    QVStandardSCC* standard = StandardOf(fault);
    if (standard == nullptr)
        return record.result = QVE_E_NOT_IMPL;
    standard->GetCurrentCalculator()->ComputeAll(fault.GetVoltage(), record);
    standard->Release();
    record.result = QVE_S_OK;
    IQVNetworkModelBinding* binding = network.GetModelBinding();
    if (context.HasHost() && binding != nullptr && binding->HasModel())
        binding->WriteNodeResult(fault, record);
    return record.result;
}

QVResult ComputeIkAtAllNodes(IQVPowerElecCalcNetwork& network, QVGraph& graph, QVSCPointResultMap& results,
                             const QVBranchList* excluded, ICalcEngineClient* client)
{
    // Declared outside the try block so that the context is still held when the handler below logs
    // with it.
    ContextHold context(client);
    try {
        QVGraphPtr work = CreateGraphOfKind(graph.GetKind());
        if (!work)
            return QVE_E_FAIL;
        std::vector<int32_t> map;
        QVResult r = CopyWork(graph, excluded, *work, map);
        if (Failed(r))
            return r;
        results.reserve(static_cast<size_t>(graph.CountNodes()));
        std::vector<int32_t> contributors;
        // The answer can be ignored here: with a null fault the function has no path that returns
        // false.
        CollectContributors(network, *work, map, nullptr, false, contributors);
        r = ComputeZ1Z2AtAllNodes(*work, contributors, results, context.Get());
        if (Failed(r))
            return r;
        // Has to follow the Z1 and Z2 pass on the same map, because the zero-sequence pass leaves
        // out nodes whose record already holds a failure.
        r = ComputeZ0AtAllNodes(*work, contributors, results, context.Get());
        if (Failed(r))
            return r;
        // Every node with the standard is computed; the others are marked.
        QVResult overall = QVE_S_OK;
        IQVNetworkModelBinding* binding = network.GetModelBinding();
        const bool write = context.HasHost() && binding != nullptr && binding->HasModel();
        // One bad node does not stop the others, and overall keeps the first failure met. If one
        // node fails with QVE_E_INVALID_PARAM and a later one lacks the standard, the call returns
        // QVE_E_INVALID_PARAM while the remaining nodes still get their currents.
        for (auto& [record, point] : results) {
            // A node whose impedances failed keeps its failure and gets no currents.
            if (Failed(point.result)) {
                if (!Failed(overall))
                    overall = point.result;
                continue;
            }
            const QVPowerElecCalcNetworkNode node(record);
            QVStandardSCC* standard = StandardOf(node);
            if (standard == nullptr) {
                point.result = QVE_E_NOT_IMPL;
                if (!Failed(overall))
                    overall = QVE_E_NOT_IMPL;
                continue;
            }
            standard->GetCurrentCalculator()->ComputeAll(node.GetVoltage(), point);
            standard->Release();
            if (write)
                binding->WriteNodeResult(node, point);
        }
        return overall;
    } catch (const std::bad_alloc& e) {
        LogFormatted(context.Get(), kEngineLogCategory, 0, 0, kSourcePath, 289, kBadAllocMessage, e.what());
        return QVE_E_OUT_OF_MEMORY;
    }
}

} // namespace qv::elec::detail
