// Reduction of the network between sources and a target to one edge.
#include <algorithm>
#include <new>
#include <unordered_map>

#include "kelvra/qve_calc_network_tools.h"

namespace qv::elec {

namespace {

// Reduces a network to a single edge and reports each step to a visitor, which keeps the values
// belonging to the edges. The sources are tied to one virtual node (SVN) and the target to another
// (TVN), and these two are never merged away. Series and parallel steps run until the stack of
// nodes is empty; then one star/delta step is tried, and its success starts the simple steps
// again. A pass without any change, too many transforms or a single remaining edge ends the loop.
// The visitor then gets the result or the network as it was before star/delta.
constexpr const char* kSourcePath = "src\\qve_calc_network_tools";

class TwoTerminalReduction {
public:
    TwoTerminalReduction(QVGraph& graph, QVReductionVisitor& visitor) : g(graph), v(visitor) {}

    // The graph is used up: its edges are merged and the virtual nodes stay in it, so callers pass
    // a copy.
    QVResult Run(const std::vector<int32_t>& sources, int32_t target)
    {
        // One edge between the one source and the target (a radial block):
        // the block between the virtual nodes is the whole graph.
        const bool singleBranch = sources.size() == 1 && sources[0] != target && g.CountEdges() == 1 &&
                                  g.CountNodes() == 2 && g.FindEdge(sources[0], target, -1) != -1;
        // Edges with value 0 join SVN to each source, which makes several sources act as one
        // terminal.
        svn = g.AddNode(0);
        g.SetNodeDebugText(svn, "SVN");
        for (int32_t s : sources) {
            const int32_t e = g.AddEdge(svn, s, 0);
            g.SetEdgeDebugText(e, "SVE");
        }
        tvn = g.AddNode(0);
        g.SetNodeDebugText(tvn, "TVN");
        const int32_t tve = g.AddEdge(target, tvn, 0);
        g.SetEdgeDebugText(tve, "TVE");

        QVGraph::QVUtilities* u = g.GetUtilities();
        if (!singleBranch)
            u->ReduceToEdgesBetween(svn, tvn);
        const int32_t nodes = g.CountNodes(), edgesKept = g.CountEdges();
        // Called after the cut to the relevant edges and before the first step, so the visitor can
        // size its arrays by the highest edge id.
        const QVResult started = v.OnStart(svn, tvn);
        if (Failed(started))
            return started;
        // Once more only when the visitor changed the graph.
        if (g.CountNodes() != nodes || g.CountEdges() != edgesKept)
            u->ReduceToEdgesBetween(svn, tvn);

        // Marks the edges that touch the target at the start, TVE among them. No edge is added
        // from here on, so the size holds.
        marked.assign(static_cast<size_t>(g.GetMaxEdgeId() + 1), false);
        if (g.IsValidNode(target)) {
            bool dir = false;
            for (int32_t e = g.FirstIncidentEdge(target, &dir); e != -1; e = g.NextIncidentEdge(e, &dir))
                marked[static_cast<size_t>(e)] = true;
        }
        PushAll();

        // A bound on the star/delta steps: meshes that keep trading deltas and
        // stars for one another end as not reducible instead of looping.
        const uint64_t maxTransforms = 16u * (static_cast<uint64_t>(g.CountNodes()) + g.CountEdges()) + 64u;
        uint64_t transforms = 0;
        bool starDeltaPass = false;
        for (;;) {
            while (!work.empty()) {
                const int32_t n = work.back();
                work.pop_back();
                if (!starDeltaPass) {
                    SeriesParallel(n);
                } else if (StarDelta(n)) {
                    // The rest of the stack is kept and now goes through the series and parallel
                    // steps, together with the nodes the transform pushed.
                    starDeltaPass = false;
                    if (++transforms > maxTransforms) {
                        work.clear();
                        break;
                    }
                }
            }
            // starDeltaPass is still set here only if no node of the pass allowed a step, so a
            // further pass is not tried.
            if (starDeltaPass || transforms > maxTransforms || g.CountEdges() <= 1)
                break;
            // StartStarDeltaPass raises the counter, so the copy is taken once, before the first
            // transform. More than one edge at the end implies that a pass was started, and thus
            // that the copy exists.
            if (starDeltaPasses == 0) {
                // The network as the exact steps left it, for a solution by nodes
                // should the star/delta steps not reduce it.
                beforeStarDelta.clear();
                for (int32_t e = g.FirstEdge(); e != -1; e = g.NextEdge(e))
                    beforeStarDelta.push_back({e, g.GetEdgeFrom(e), g.GetEdgeTo(e)});
                v.OnBeforeStarDelta();
            }
            StartStarDeltaPass();
            starDeltaPass = true;
        }

        const int32_t edges = g.CountEdges();
        if (edges == 0)
            return QVE_E_FAIL;
        if (edges > 1)
            return v.OnNotReducible(beforeStarDelta, svn, tvn);
        v.OnResult(g.FirstEdge());
        return QVE_S_OK;
    }

private:
    bool IsVirtual(int32_t n) const { return n == svn || n == tvn; }
    bool Marked(int32_t e) const { return e >= 0 && static_cast<size_t>(e) < marked.size() && marked[e]; }

    void PushAll()
    {
        for (int32_t n = g.FirstNode(); n != -1; n = g.NextNode(n))
            work.push_back(n);
    }

    // Each pass starts one node further than the one before, so that passes
    // that trade stars and deltas do not repeat one another; the first pass of
    // every run starts at the same node, so identical networks are reduced by
    // identical steps.
    void StartStarDeltaPass()
    {
        const uint32_t count = static_cast<uint32_t>(std::max(0, g.CountNodes()));
        const uint32_t start = count == 0 ? 0 : ++starDeltaPasses % count;
        int32_t first = -1;
        uint32_t position = 0;
        for (int32_t n = g.FirstNode(); n != -1; n = g.NextNode(n), ++position) {
            if (position == start)
                first = n;
            else
                work.push_back(n);
        }
        if (first != -1)
            work.push_back(first);
    }

    void Incident(int32_t n, std::vector<int32_t>& edges)
    {
        edges.clear();
        bool dir = false;
        for (int32_t e = g.FirstIncidentEdge(n, &dir); e != -1; e = g.NextIncidentEdge(e, &dir))
            edges.push_back(e);
    }

    // Merges either the two edges through n or the parallel edges at n. The stack can hold a node
    // twice or one that is gone, hence the check for validity.
    void SeriesParallel(int32_t n)
    {
        if (!g.IsValidNode(n))
            return;
        const int32_t d = g.CountIncidentEdges(n);
        if (d == 2 && !IsVirtual(n)) {
            Incident(n, edges);
            if (edges.size() != 2 || edges[0] == edges[1])
                return;
            int32_t kept = edges[0], removed = edges[1];
            // The marked edge is the one to survive, so that its mark lives on in the merged edge.
            if (Marked(removed))
                std::swap(kept, removed);
            const int32_t x = g.GetOppositeNode(n, kept);
            const int32_t y = g.GetOppositeNode(n, removed);
            if (x == n || y == n)
                return;
            // The visitor is told first, while both edges still have their old ends. For x-n-y the
            // kept edge then becomes x-y, which may run parallel to another one, so both ends are
            // looked at again.
            v.OnSerie(kept, removed);
            g.MoveEdgeEnd(kept, n, y);
            g.RemoveEdge(removed);
            g.RemoveNode(n);
            work.push_back(x);
            work.push_back(y);
            return;
        }
        if (d <= 2)
            return;
        Incident(n, edges);
        // Grouped by neighbour in the order the edges are met. The map serves only to look up a
        // group, so the order of merging does not depend on hashing.
        groups.clear();
        groupOf.clear();
        groupOf.reserve(edges.size());
        for (int32_t e : edges) {
            const int32_t m = g.GetOppositeNode(n, e);
            auto [it, inserted] = groupOf.try_emplace(m, groups.size());
            if (inserted)
                groups.push_back({m, {}});
            groups[it->second].second.push_back(e);
        }
        // As many neighbours as edges means that there are no parallel edges.
        if (static_cast<int32_t>(groups.size()) >= d)
            return;
        for (auto& [m, list] : groups) {
            if (list.size() < 2 || m == n)
                continue;
            const int32_t kept = list[0];
            for (size_t i = 1; i < list.size(); ++i) {
                const int32_t e = list[i];
                std::vector<int32_t> merged;
                for (int32_t x : {kept, e}) {
                    if (Marked(x)) {
                        merged.push_back(x);
                        // Clearing the mark makes sure that each marked edge is reported at most
                        // once, even when the kept edge takes in further ones.
                        marked[static_cast<size_t>(x)] = false;
                    }
                }
                // The neighbour loses an edge and may now have only two, which allows a series
                // step there.
                work.push_back(m);
                if (!merged.empty())
                    v.OnMarkedEdgesMerged(merged);
                v.OnParallel(kept, e);
                g.RemoveEdge(e);
            }
        }
        work.push_back(n);
    }

    // One star/delta step at n; true when the network changed.
    bool StarDelta(int32_t n)
    {
        if (!g.IsValidNode(n))
            return false;
        const int32_t d = g.CountIncidentEdges(n);
        if (d < 2)
            return false;
        Incident(n, edges);
        std::vector<std::pair<int32_t, int32_t>> heavy; // neighbour of degree >= 3, edge towards it
        for (int32_t e : edges) {
            const int32_t m = g.GetOppositeNode(n, e);
            // Every corner of a triangle loses one edge in the change to a star. A neighbour with
            // three edges is left with two and can then be merged in series.
            if (m == n || g.CountIncidentEdges(m) < 3)
                continue;
            auto it = std::find_if(heavy.begin(), heavy.end(), [m](const auto& p) { return p.first == m; });
            if (it == heavy.end())
                heavy.push_back({m, e});
            else
                it->second = e;
        }
        if (heavy.size() < 2)
            return false;
        for (const auto& [m1, b] : heavy) {
            for (const auto& [m2, a] : heavy) {
                if (m1 == m2)
                    continue;
                const int32_t c = g.FindEdge(m1, m2, -1);
                if (c == -1 || !g.IsValidEdge(c))
                    continue;
                // Here a is n-m2, b is n-m1 and c is m1-m2. After the moves a is the arm at n, b
                // the arm at m1 and c the arm at m2, so the visitor must leave the new values in
                // that order.
                v.OnDeltaToStar(a, b, c);
                const int32_t s = g.AddNode(0);
                g.MoveEdgeEnd(a, m2, s);
                g.MoveEdgeEnd(b, n, s);
                g.MoveEdgeEnd(c, m1, s);
                work.push_back(n);
                work.push_back(m1);
                work.push_back(m2);
                work.push_back(s);
                return true;
            }
        }
        // The star never centres on a virtual node: the result is read from
        // the edge left between the two.
        if (d != 3 || IsVirtual(n) || edges.size() != 3)
            return false;
        const int32_t e1 = edges[0], e2 = edges[1], e3 = edges[2];
        const int32_t m1 = g.GetOppositeNode(n, e1), m2 = g.GetOppositeNode(n, e2), m3 = g.GetOppositeNode(n, e3);
        // A delta needs three different corners. Each corner gains an edge, and SVN and TVN are
        // kept out of that.
        if (IsVirtual(m1) || IsVirtual(m2) || IsVirtual(m3) || m1 == m2 || m2 == m3 || m1 == m3 || m1 == n || m2 == n ||
            m3 == n)
            return false;
        // After the moves e1 joins m1 and m3, e2 joins m2 and m1, and e3 joins m3 and m2. The
        // visitor's new values have to match these pairs.
        v.OnStarToDelta(e1, e2, e3);
        g.MoveEdgeEnd(e1, n, m3);
        g.MoveEdgeEnd(e2, n, m1);
        g.MoveEdgeEnd(e3, n, m2);
        g.RemoveNode(n);
        work.push_back(m1);
        work.push_back(m2);
        work.push_back(m3);
        return true;
    }

    QVGraph& g;
    QVReductionVisitor& v;
    int32_t svn = -1;
    int32_t tvn = -1;
    std::vector<bool> marked;
    uint32_t starDeltaPasses = 0;
    std::vector<QVReductionEdge> beforeStarDelta;
    std::vector<int32_t> work; // used as a stack
    // Scratch list refilled by Incident at each step; its content does not outlast the step.
    std::vector<int32_t> edges;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> groups;
    std::unordered_map<int32_t, size_t> groupOf;
};

} // namespace

// Returns what the visitor's OnStart or OnNotReducible reports, if the run ends there, and
// QVE_E_FAIL when no edge is left between the terminals. The context is released on every way out,
// also when the visitor throws.
QVResult ReduceTwoTerminalNetwork(QVGraph& graph, const std::vector<int32_t>& sources, int32_t target,
                                  QVReductionVisitor& visitor, ICalcEngineClient* client)
{
    EngineClientContext* context = AcquireEngineContext(client);
    QVResult result = QVE_E_FAIL;
    try {
        TwoTerminalReduction reduction(graph, visitor);
        result = reduction.Run(sources, target);
    } catch (const std::bad_alloc& e) {
        LogFormatted(context, kEngineLogCategory, 0, 0, kSourcePath, 501, kBadAllocMessage, e.what());
        result = QVE_E_OUT_OF_MEMORY;
    } catch (...) {
        ReleaseEngineContext(context);
        throw;
    }
    ReleaseEngineContext(context);
    return result;
}

} // namespace qv::elec
