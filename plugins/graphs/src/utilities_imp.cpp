// Path searches, biconnected components and copies on the LEMON algorithms.
#include "utilities_imp.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include <lemon/adaptors.h>
#include <lemon/bfs.h>
#include <lemon/connectivity.h>
#include <lemon/dfs.h>
#include <lemon/dijkstra.h>

#include "graph_imp.h"

namespace qv::core::graphs {

namespace {

QVResult OutOfMemory(const std::bad_alloc& e)
{
    std::fprintf(stderr, "bad_alloc caught: %s\n", e.what());
    return QV_E_BADALLOC;
}

// Follows predecessor arcs back from `to` and lists the edges from `from` onwards.
template <class G, class Search>
void CollectPath(const G& g, const Search& search, typename G::Node from, typename G::Node to,
                 std::vector<std::int32_t>& path)
{
    // Each step moves to the source of the arc that reached n, so edges come out last first. For
    // the path 0, 1, 2 over edges 4 and 9 the loop lists 9, 4 and the reversal gives 4, 9. Equal
    // ends list nothing.
    for (typename G::Node n = to; n != from;) {
        typename G::Arc a = search.predArc(n);
        if (a == lemon::INVALID)
            break;
        path.push_back(LemonKind<G>::EdgeOfArc(g, a));
        n = g.source(a);
    }
    std::reverse(path.begin(), path.end());
}

} // namespace

// Runs the LEMON search that fits the kind and asks it to stop at the target. Only the weighted
// search reads the weights; it is Dijkstra's, which needs weights that are not negative. Without a
// path the result is QV_NOTHING and the caller's list is left as it was.
template <class G>
QVResult QVUtilitiesImp<G>::FindPath(std::int32_t from, std::int32_t to, std::int16_t kind,
                                     std::vector<std::int32_t>* path)
{
    if (kind != QVGraph::eBreadthFirst && kind != QVGraph::eDepthFirst && kind != QVGraph::eWeighted)
        return QV_E_UNSUPPORTED;
    G& g = m_imp.Lemon();
    typename G::Node s = m_imp.NodeOf(from), t = m_imp.NodeOf(to);
    try {
        if (kind == QVGraph::eBreadthFirst) {
            lemon::Bfs<G> search(g);
            search.run(s, t);
            if (!search.reached(t))
                return QV_NOTHING;
            if (path)
                CollectPath(g, search, s, t, *path);
        } else if (kind == QVGraph::eDepthFirst) {
            lemon::Dfs<G> search(g);
            search.run(s, t);
            if (!search.reached(t))
                return QV_NOTHING;
            if (path)
                CollectPath(g, search, s, t, *path);
        } else {
            lemon::Dijkstra<G, typename G::template ArcMap<std::int32_t>> search(g, m_imp.Weights());
            search.run(s, t);
            // The other searches ask reached; here a reached node may still wait in the heap with
            // a provisional distance, and only a processed one has its final predecessor.
            if (!search.processed(t))
                return QV_NOTHING;
            if (path)
                CollectPath(g, search, s, t, *path);
        }
    } catch (const std::bad_alloc& e) {
        return OutOfMemory(e);
    }
    return QV_SUCCESS;
}

// The result is indexed by edge identifier and has slots for removed ones too. Components are
// numbered from 0, so the 0 of a removed edge looks like a real component: read only the slots of
// existing edges.
template <class G>
void QVUtilitiesImp<G>::Components(std::vector<std::int32_t>& components, std::int32_t& count)
{
    G& g = m_imp.Lemon();
    components.assign(static_cast<std::size_t>(m_imp.GetMaxEdgeId() + 1), 0);
    if constexpr (kUndirected<G>) {
        typename G::template EdgeMap<int> comp(g);
        count = lemon::biNodeConnectedComponents(g, comp);
        for (typename G::EdgeIt e(g); e != lemon::INVALID; ++e)
            components[static_cast<std::size_t>(g.id(e))] = comp[e];
    } else {
        using U = lemon::Undirector<const G>;
        // Biconnectivity is defined without directions, so the digraph is viewed as undirected. An
        // edge of the view is an arc of the digraph with the same identifier, which lets the loop
        // below look it up by number.
        U ug(g);
        typename U::template EdgeMap<int> comp(ug);
        count = lemon::biNodeConnectedComponents(ug, comp);
        for (typename G::ArcIt a(g); a != lemon::INVALID; ++a)
            components[static_cast<std::size_t>(g.id(a))] = comp[ug.edgeFromId(g.id(a))];
    }
}

template <class G>
QVResult QVUtilitiesImp<G>::GetBiconnectedComponents(std::vector<std::int32_t>& components, std::int32_t* count)
{
    try {
        std::int32_t n = 0;
        Components(components, n);
        if (count)
            *count = n;
    } catch (const std::bad_alloc& e) {
        return OutOfMemory(e);
    }
    return QV_SUCCESS;
}

// For two distinct nodes the temporary edge closes every simple path between them into a cycle, so
// exactly the edges on such paths share its component. With edges 0-1, 1-2 and 1-3 and the ends 0
// and 2, the first two share it and 1-3 does not. Directions are ignored.
template <class G>
std::int32_t QVUtilitiesImp<G>::ComponentBetween(std::int32_t from, std::int32_t to,
                                                 std::vector<std::int32_t>& components)
{
    std::int32_t temporary = m_imp.AddEdge(from, to, 0);
    std::int32_t count = 0;
    try {
        Components(components, count);
    } catch (...) {
        // The graph must not keep the extra edge when memory runs out, so it is removed before the
        // exception goes on.
        m_imp.RemoveEdge(temporary);
        throw;
    }
    std::int32_t component = components[static_cast<std::size_t>(temporary)];
    m_imp.RemoveEdge(temporary);
    return component;
}

template <class G>
QVResult QVUtilitiesImp<G>::PartitionEdgesBetween(std::int32_t from, std::int32_t to, std::vector<std::int32_t>* inside,
                                                  std::vector<std::int32_t>* outside)
{
    try {
        std::vector<std::int32_t> components;
        std::int32_t component = ComponentBetween(from, to, components);
        // The temporary edge is gone by now, so this walk cannot list it although components still
        // has its slot. Either list may be null, and edges are appended to what a list already
        // holds.
        for (std::int32_t e = m_imp.FirstEdge(); e != -1; e = m_imp.NextEdge(e)) {
            std::vector<std::int32_t>* list = components[static_cast<std::size_t>(e)] == component ? inside : outside;
            if (list)
                list->push_back(e);
        }
    } catch (const std::bad_alloc& e) {
        return OutOfMemory(e);
    }
    return QV_SUCCESS;
}

// If no path joins two distinct nodes, the temporary edge is alone in its component and every edge
// goes.
template <class G>
void QVUtilitiesImp<G>::ReduceToEdgesBetween(std::int32_t from, std::int32_t to)
{
    try {
        std::vector<std::int32_t> components;
        std::int32_t component = ComponentBetween(from, to, components);
        // Collected first and removed afterwards, because NextEdge needs the current edge to
        // exist.
        std::vector<std::int32_t> doomed;
        for (std::int32_t e = m_imp.FirstEdge(); e != -1; e = m_imp.NextEdge(e))
            if (components[static_cast<std::size_t>(e)] != component)
                doomed.push_back(e);
        if constexpr (kUndirected<G>) {
            for (std::int32_t e : doomed)
                m_imp.RemoveEdge(e);
            // Looks at all nodes, so one that had no edges before the call goes as well; the
            // directed branch checks only the ends of removed edges.
            std::vector<std::int32_t> isolated;
            for (std::int32_t n = m_imp.FirstNode(); n != -1; n = m_imp.NextNode(n))
                if (m_imp.CountIncidentEdges(n) == 0)
                    isolated.push_back(n);
            for (std::int32_t n : isolated)
                m_imp.RemoveNode(n);
        } else {
            std::vector<std::int32_t> ends;
            for (std::int32_t e : doomed) {
                ends.push_back(m_imp.GetEdgeFrom(e));
                ends.push_back(m_imp.GetEdgeTo(e));
                m_imp.RemoveEdge(e);
            }
            // A node may be listed several times, so one already removed must be skipped before
            // its edges are counted.
            for (std::int32_t n : ends)
                if (m_imp.IsValidNode(n) && m_imp.CountIncidentEdges(n) == 0)
                    m_imp.RemoveNode(n);
        }
    } catch (const std::bad_alloc& e) {
        OutOfMemory(e);
    }
}

// The maps are indexed by source identifier and give the target's, or -1 for what was not copied.
// A null or empty filter copies everything; otherwise it picks edges and brings along just their
// end nodes. With edges 0 (0-1) and 1 (1-2) and the filter false, true, the nodes run 2, 1, so the
// node map becomes -1, 1, 0 and the edge map -1, 0.
template <class G>
QVResult QVUtilitiesImp<G>::CopyTo(QVGraph& target, std::vector<std::int32_t>* nodeMap,
                                   std::vector<std::int32_t>* edgeMap, const std::vector<bool>* filter)
{
    try {
        std::int32_t nodeSlots = m_imp.GetMaxNodeId() + 1, edgeSlots = m_imp.GetMaxEdgeId() + 1;
        std::vector<std::int32_t> nodes(static_cast<std::size_t>(nodeSlots), -1);
        std::vector<std::int32_t> edges(static_cast<std::size_t>(edgeSlots), -1);
        std::vector<bool> nodeSelected(static_cast<std::size_t>(nodeSlots), true);
        std::vector<bool> edgeSelected(static_cast<std::size_t>(edgeSlots), true);
        if (filter && !filter->empty()) {
            std::fill(nodeSelected.begin(), nodeSelected.end(), false);
            std::fill(edgeSelected.begin(), edgeSelected.end(), false);
            for (std::size_t i = filter->size(); i-- > 0;) {
                auto e = static_cast<std::int32_t>(i);
                // A filter may be longer than the edge range; IsValidEdge rejects such positions
                // before they index the shorter vectors.
                if (!(*filter)[i] || !m_imp.IsValidEdge(e))
                    continue;
                edgeSelected[i] = true;
                nodeSelected[static_cast<std::size_t>(m_imp.GetEdgeFrom(e))] = true;
                nodeSelected[static_cast<std::size_t>(m_imp.GetEdgeTo(e))] = true;
            }
        }
        target.Clear();
        for (std::int32_t n = m_imp.FirstNode(); n != -1; n = m_imp.NextNode(n))
            if (nodeSelected[static_cast<std::size_t>(n)])
                nodes[static_cast<std::size_t>(n)] = target.AddNode(m_imp.GetNodeValue(n));
        for (std::int32_t e = m_imp.FirstEdge(); e != -1; e = m_imp.NextEdge(e))
            if (edgeSelected[static_cast<std::size_t>(e)])
                edges[static_cast<std::size_t>(e)] =
                    target.AddEdge(nodes[static_cast<std::size_t>(m_imp.GetEdgeFrom(e))],
                                   nodes[static_cast<std::size_t>(m_imp.GetEdgeTo(e))], m_imp.GetEdgeValue(e));
        // Handed over last, so a failed copy leaves the caller's maps unchanged.
        if (nodeMap)
            *nodeMap = std::move(nodes);
        if (edgeMap)
            *edgeMap = std::move(edges);
    } catch (const std::bad_alloc& e) {
        return OutOfMemory(e);
    }
    return QV_SUCCESS;
}

template class QVUtilitiesImp<lemon::ListDigraph>;
template class QVUtilitiesImp<lemon::ListGraph>;

template <class G>
std::unique_ptr<QVGraph::QVUtilities> MakeUtilities(QVGraphImp<G>& graph)
{
    return std::make_unique<QVUtilitiesImp<G>>(graph);
}

// The header only declares MakeUtilities, so both instantiations are made here for the graph to
// link against.
template std::unique_ptr<QVGraph::QVUtilities> MakeUtilities(QVGraphImp<lemon::ListDigraph>&);
template std::unique_ptr<QVGraph::QVUtilities> MakeUtilities(QVGraphImp<lemon::ListGraph>&);

} // namespace qv::core::graphs
