// Equivalent-impedance calculator over the network reduction tools.
#include "kelvra/qve_equivalent_impedance_calculator.h"

#include <new>

#include "kelvra/qve_calc_network_tools.h"
#include "kelvra/qve_elec_computations.h"

namespace qv::elec {

using cx = std::complex<double>;

// Computes the impedance seen from a set of sources to one node or to each node they reach. The
// calculator keeps the topology in a graph and the impedances in a separate store, linked by the
// edge values. For one target it reduces a copy of the graph with an ImpedanceReductionVisitor,
// which repeats each graph step on the impedances. For all nodes it walks the blocks with an
// ImpedanceNodeVisitor, which reduces inside one block and adds the impedance already found for
// the block's entry node.
QVEquivalentImpedanceCalculator::~QVEquivalentImpedanceCalculator() = default;

namespace {

// Impedances of the work graph's edges; an edge's value is its store index
// + 1, and 0 (the reduction's own edges) stands for zero impedance.
class ImpedanceReductionVisitor final : public QVReductionVisitor {
public:
    ImpedanceReductionVisitor(QVGraph& work, const std::vector<cx>& store, cx* result)
        : m_work(work), m_store(store), m_result(result)
    {}

    // Called when the virtual nodes and edges exist, so the highest edge id covers them too. The
    // later steps move and remove edges but add none, so the array keeps its size until the end.
    QVResult OnStart(int32_t, int32_t) override
    {
        m_z.assign(static_cast<size_t>(m_work.GetMaxEdgeId() + 1), cx(0.0, 0.0));
        for (int32_t e = m_work.FirstEdge(); e != -1; e = m_work.NextEdge(e)) {
            const QVGraph::Value value = m_work.GetEdgeValue(e);
            if (value > 0 && static_cast<size_t>(value) <= m_store.size())
                m_z[static_cast<size_t>(e)] = m_store[static_cast<size_t>(value - 1)];
        }
        return QVE_S_OK;
    }
    // The first edge survives a step and carries the combined value; the second one's entry is not
    // read again.
    void OnSerie(int32_t a, int32_t b) override { z(a) = z(a) + z(b); }
    void OnMarkedEdgesMerged(const std::vector<int32_t>&) override {}
    // Product over sum: 6 and 3 ohms give 18 / 9 = 2. A division that reports failure yields zero;
    // two edges of zero impedance would otherwise mean 0 / 0.
    void OnParallel(int32_t a, int32_t b) override
    {
        cx q;
        if (Failed(detail::CheckedComplexDivision(z(a) * z(b), z(a) + z(b), q)))
            q = cx(0.0, 0.0);
        z(a) = q;
    }
    void OnStarToDelta(int32_t a, int32_t b, int32_t c) override
    {
        QVElecComputations::StarToDeltaImpedances(z(a), z(b), z(c));
    }
    void OnDeltaToStar(int32_t a, int32_t b, int32_t c) override
    {
        QVElecComputations::DeltaToStarImpedances(z(a), z(b), z(c));
    }
    void OnResult(int32_t e) override { *m_result = z(e); }
    // Taken at the same moment as the reduction's own list of edges. Later steps reuse the same
    // edge ids for other ends and values, so the list fits only this copy.
    void OnBeforeStarDelta() override { m_beforeStarDelta = m_z; }
    QVResult OnNotReducible(const std::vector<QVReductionEdge>& edges, int32_t svn, int32_t tvn) override
    {
        return SolveEdgesImpedance(
            edges, svn, tvn, [this](int32_t e) { return m_beforeStarDelta.at(static_cast<size_t>(e)); }, *m_result);
    }

private:
    cx& z(int32_t e) { return m_z.at(static_cast<size_t>(e)); }

    QVGraph& m_work;
    const std::vector<cx>& m_store;
    cx* m_result;
    std::vector<cx> m_z;
    std::vector<cx> m_beforeStarDelta;
};

class ImpedanceNodeVisitor final : public QVBlockNodeVisitor {
public:
    ImpedanceNodeVisitor(const std::vector<cx>& store, QVEquivalentImpedanceMap& results)
        : m_store(store), m_results(results)
    {}

    // With source 1, 2 ohms to node 2 and 3 ohms on to node 3, the visit of 3 reduces its block to
    // 3 and adds the 2 stored for its entry, giving 5. This needs the entry node to be visited
    // first, which the block walk ensures.
    QVResult VisitNode(QVGraph& work, const std::vector<int32_t>& sources, int32_t node, QVGraph& block,
                       int32_t entry) override
    {
        const auto key = static_cast<int32_t>(work.GetNodeValue(node));
        // A node added with key 0 gets no result, because 0 is also the value of the virtual
        // nodes.
        if (key == 0)
            return QVE_S_OK;
        cx& value = m_results[key];
        ImpedanceReductionVisitor reduction(work, m_store, &value);
        (void)ReduceTwoTerminalNetwork(work, sources, node, reduction, nullptr);
        const auto entryKey = static_cast<int32_t>(block.GetNodeValue(entry));
        if (entryKey != 0) {
            // A source used as entry was never visited, so this lookup creates its entry with
            // zero. The value is copied out before the map is accessed again.
            const cx upstream = m_results[entryKey];
            m_results[key] += upstream;
        }
        return QVE_S_OK;
    }

private:
    const std::vector<cx>& m_store;
    QVEquivalentImpedanceMap& m_results;
};

class EquivalentImpedanceCalculator final : public QVEquivalentImpedanceCalculator {
public:
    explicit EquivalentImpedanceCalculator(QVGraphPtr graph) : m_graph(std::move(graph)) {}

    // The object comes from new in Create, so Destroy must be the last call on it.
    void Destroy() override { delete this; }
    // The key becomes the node's value and names it in the results map, whereas the returned id is
    // what AddBranch and the source and target arguments expect. Nodes that share a key would
    // share one result.
    int32_t AddNode(int32_t key) override { return m_graph->AddNode(key); }
    QVResult AddBranch(int32_t from, int32_t to, const cx& impedance) override
    {
        try {
            m_store.push_back(impedance);
        } catch (const std::bad_alloc&) {
            return QVE_E_OUT_OF_MEMORY;
        }
        // The store has already grown, so its size is the new index + 1: the first branch gets
        // value 1. If storing fails, no edge is added.
        m_graph->AddEdge(from, to, static_cast<QVGraph::Value>(m_store.size()));
        return QVE_S_OK;
    }
    QVResult ReserveNodes(uint32_t count) override { return m_graph->ReserveNodes(count); }
    QVResult ReserveBranches(uint32_t count) override
    {
        try {
            m_store.reserve(m_store.size() + count);
        } catch (const std::bad_alloc&) {
            return QVE_E_OUT_OF_MEMORY;
        }
        return m_graph->ReserveEdges(count);
    }

    // Works on a copy, so the calculator can be asked again. *result changes only when the
    // reduction returns QVE_S_OK.
    QVResult ComputeEquivalentImpedance(const std::vector<int32_t>& sources, int32_t target, cx* result) override
    {
        if (sources.empty() || result == nullptr || !m_graph->IsValidNode(target))
            return QVE_E_INVALID_ARG;
        for (int32_t s : sources) {
            if (!m_graph->IsValidNode(s))
                return QVE_E_INVALID_ARG;
        }
        try {
            QVGraphPtr work = CreateGraphOfKind(m_graph->GetKind());
            if (!work)
                return QVE_E_FAIL;
            std::vector<int32_t> map;
            const QVResult copied = m_graph->GetUtilities()->CopyTo(*work, &map, nullptr, nullptr);
            if (Failed(copied))
                return copied;
            std::vector<int32_t> workSources;
            workSources.reserve(sources.size());
            for (int32_t s : sources)
                workSources.push_back(map[static_cast<size_t>(s)]);
            cx value = *result;
            ImpedanceReductionVisitor visitor(*work, m_store, &value);
            const QVResult r =
                ReduceTwoTerminalNetwork(*work, workSources, map[static_cast<size_t>(target)], visitor, nullptr);
            if (r == QVE_S_OK)
                *result = value;
            return r;
        } catch (const std::bad_alloc&) {
            return QVE_E_OUT_OF_MEMORY;
        }
    }

    // Walks the calculator's own graph, which holds a virtual node meanwhile, so no other call may
    // use this object at the same time. Entries already in results are not cleared first.
    QVResult ComputeEquivalentImpedances(const std::vector<int32_t>& sources,
                                         QVEquivalentImpedanceMap& results) override
    {
        if (sources.empty())
            return QVE_E_INVALID_ARG;
        try {
            results.reserve(static_cast<size_t>(m_graph->CountNodes()));
            for (int32_t s : sources) {
                if (!m_graph->IsValidNode(s))
                    return QVE_E_INVALID_ARG;
            }
            ImpedanceNodeVisitor visitor(m_store, results);
            return ReduceNetworkByBlocks(*m_graph, sources, visitor, nullptr);
        } catch (const std::bad_alloc&) {
            return QVE_E_OUT_OF_MEMORY;
        }
    }

private:
    QVGraphPtr m_graph;
    std::vector<cx> m_store;
};

} // namespace

// Returns null when either the graph or the calculator cannot be created.
QVEquivalentImpedanceCalculator* QVEquivalentImpedanceCalculator::Create()
{
    QVGraphPtr graph = CreateGraphOfKind(QVGraph::eUndirected);
    if (!graph)
        return nullptr;
    return new (std::nothrow) EquivalentImpedanceCalculator(std::move(graph));
}

} // namespace qv::elec
