/*
 * Puts one graph interface, addressed by integer ids, over LEMON's directed and undirected list
 * graphs. Construction and the utilities are shared by the template, while the edge operations are
 * specialised for each graph, since one stores arcs and the other edges made of two arcs. Ids are
 * turned into LEMON handles by NodeOf and EdgeOf and back by the graph's id(), with -1 standing
 * for no edge. NewGraph picks the variant.
 */
#include "graph_imp.h"

#include <lemon/core.h>

namespace qv::core::graphs {

// The maps attach themselves to m_graph and grow with it, so m_graph must be declared before them:
// members are built in declaration order, whatever this list says.
template <class G>
QVGraphImp<G>::QVGraphImp()
    : m_nodeValues(m_graph),
      m_weights(m_graph, 0),
      m_utilities(MakeUtilities(*this)),
      m_edgeValues(m_graph)
{}

template <class G>
QVGraphImp<G>::~QVGraphImp() = default;

template <class G>
QVGraph::QVUtilities* QVGraphImp<G>::GetUtilities()
{
    // The graph keeps ownership; the pointer must not be deleted or used after the graph is gone.
    return m_utilities.get();
}

// ---- directed graph: an edge is a LEMON arc ----

template <>
std::int32_t QVGraphDirectedImp::AddEdge(std::int32_t from, std::int32_t to, Value value)
{
    // Nothing looks for an existing arc, so repeating the same ends gives a parallel edge with its
    // own id.
    Arc a = m_graph.addArc(NodeOf(from), NodeOf(to));
    m_edgeValues[a] = value;
    m_weights[a] = 0;
    return m_graph.id(a);
}

template <>
QVResult QVGraphDirectedImp::ReserveEdges(std::uint32_t count)
{
    // Only sets storage aside; the number of edges does not change.
    m_graph.reserveArc(static_cast<int>(count));
    return QV_SUCCESS;
}

template <>
QVResult QVGraphDirectedImp::SetEdgeWeight(std::int32_t edge, std::int32_t weight)
{
    m_weights[EdgeOf(edge)] = weight;
    return QV_SUCCESS;
}

template <>
std::int32_t QVGraphDirectedImp::GetEdgeFrom(std::int32_t edge)
{
    return m_graph.id(m_graph.source(EdgeOf(edge)));
}

template <>
std::int32_t QVGraphDirectedImp::GetEdgeTo(std::int32_t edge)
{
    return m_graph.id(m_graph.target(EdgeOf(edge)));
}

template <>
std::int32_t QVGraphDirectedImp::CountIncidentEdges(std::int32_t node)
{
    Node n = NodeOf(node);
    // A loop counts twice, once leaving and once entering: with 1→2, 3→1 and 1→1, node 1 gives 2 +
    // 2 = 4.
    return lemon::countOutArcs(m_graph, n) + lemon::countInArcs(m_graph, n);
}

template <>
void QVGraphDirectedImp::MoveEdgeEnd(std::int32_t edge, std::int32_t oldNode, std::int32_t newNode)
{
    // One end moves per call, the source first. Moving 5 to 7 on the loop 5→5 gives 7→5, and a
    // second call gives 7→7. The edge keeps its id, value and weight; if neither end is oldNode,
    // nothing happens.
    Arc a = EdgeOf(edge);
    if (m_graph.id(m_graph.source(a)) == oldNode)
        m_graph.changeSource(a, NodeOf(newNode));
    else if (m_graph.id(m_graph.target(a)) == oldNode)
        m_graph.changeTarget(a, NodeOf(newNode));
}

template <>
std::int32_t QVGraphDirectedImp::FirstIncidentEdge(std::int32_t node, bool*)
{
    // The walk covers the arcs leaving the node, not those entering it, and leaves the flag
    // unwritten.
    lemon::ListDigraph::OutArcIt a(m_graph, NodeOf(node));
    return a == lemon::INVALID ? -1 : m_graph.id(Arc(a));
}

template <>
std::int32_t QVGraphDirectedImp::NextIncidentEdge(std::int32_t edge, bool*)
{
    Arc a = EdgeOf(edge);
    // The next arc is found from the arc's current source, so fetch it before moving or removing
    // this edge.
    m_graph.nextOut(a);
    return a == lemon::INVALID ? -1 : m_graph.id(a);
}

template <>
std::int32_t QVGraphDirectedImp::FindEdge(std::int32_t from, std::int32_t to, std::int32_t previous)
{
    // Passing the last result back as `previous` steps through parallel arcs until -1; starting
    // with -1 begins a new search.
    Arc prev = previous == -1 ? Arc(lemon::INVALID) : EdgeOf(previous);
    Arc a = lemon::findArc(m_graph, NodeOf(from), NodeOf(to), prev);
    return a == lemon::INVALID ? -1 : m_graph.id(a);
}

// ---- undirected graph: edge e has the arcs 2e and 2e+1 ----

template <>
std::int32_t QVGraphUndirectedImp::AddEdge(std::int32_t from, std::int32_t to, Value value)
{
    Edge e = m_graph.addEdge(NodeOf(from), NodeOf(to));
    m_edgeValues[e] = value;
    // Weights are kept per arc, so both directions are set; edge 3, for example, has arcs 6 and 7.
    m_weights[m_graph.direct(e, true)] = 0;
    m_weights[m_graph.direct(e, false)] = 0;
    return m_graph.id(e);
}

template <>
QVResult QVGraphUndirectedImp::ReserveEdges(std::uint32_t count)
{
    m_graph.reserveEdge(static_cast<int>(count));
    return QV_SUCCESS;
}

template <>
QVResult QVGraphUndirectedImp::SetEdgeWeight(std::int32_t edge, std::int32_t weight)
{
    Edge e = EdgeOf(edge);
    // Both arcs must stay equal, or the weight would depend on the direction of travel.
    m_weights[m_graph.direct(e, true)] = weight;
    m_weights[m_graph.direct(e, false)] = weight;
    return QV_SUCCESS;
}

template <>
std::int32_t QVGraphUndirectedImp::GetEdgeFrom(std::int32_t edge)
{
    return m_graph.id(m_graph.u(EdgeOf(edge)));
}

template <>
std::int32_t QVGraphUndirectedImp::GetEdgeTo(std::int32_t edge)
{
    return m_graph.id(m_graph.v(EdgeOf(edge)));
}

template <>
std::int32_t QVGraphUndirectedImp::CountIncidentEdges(std::int32_t node)
{
    // A loop is met from both of its ends and counts as 2.
    return lemon::countIncEdges(m_graph, NodeOf(node));
}

template <>
void QVGraphUndirectedImp::MoveEdgeEnd(std::int32_t edge, std::int32_t oldNode, std::int32_t newNode)
{
    Edge e = EdgeOf(edge);
    if (m_graph.id(m_graph.u(e)) == oldNode)
        m_graph.changeU(e, NodeOf(newNode));
    else if (m_graph.id(m_graph.v(e)) == oldNode)
        m_graph.changeV(e, NodeOf(newNode));
}

template <>
std::int32_t QVGraphUndirectedImp::FirstIncidentEdge(std::int32_t node, bool* fromEnd)
{
    Edge e;
    bool d = true;
    // `d` is true when the node is the edge's u end, the one GetEdgeFrom gives. NextIncidentEdge
    // needs it back to stay on this node.
    m_graph.firstInc(e, d, NodeOf(node));
    if (fromEnd)
        *fromEnd = d;
    return e == lemon::INVALID ? -1 : m_graph.id(e);
}

template <>
std::int32_t QVGraphUndirectedImp::NextIncidentEdge(std::int32_t edge, bool* fromEnd)
{
    Edge e = EdgeOf(edge);
    // The flag chooses whose list to follow. If edge 4 was reached from its v end, `d` is false
    // and the walk goes on from arc 8; true would follow arc 9 into the other node's edges. A null
    // flag assumes the u end.
    bool d = fromEnd ? *fromEnd : true;
    m_graph.nextInc(e, d);
    if (fromEnd)
        *fromEnd = d;
    return e == lemon::INVALID ? -1 : m_graph.id(e);
}

template <>
std::int32_t QVGraphUndirectedImp::FindEdge(std::int32_t from, std::int32_t to, std::int32_t previous)
{
    Edge prev = previous == -1 ? Edge(lemon::INVALID) : EdgeOf(previous);
    // The ends match in either order, unlike in the directed graph.
    Edge e = lemon::findEdge(m_graph, NodeOf(from), NodeOf(to), prev);
    return e == lemon::INVALID ? -1 : m_graph.id(e);
}

// These emit the template's members for both graph types, and must come after the specialisations
// above.
template class QVGraphImp<lemon::ListDigraph>;
template class QVGraphImp<lemon::ListGraph>;

} // namespace qv::core::graphs

namespace qv::core::graphs {

QVGraph* NewGraph(std::int16_t kind)
{
    // An exception during construction ends in null, just as an unknown kind does. Otherwise the
    // caller owns the new graph.
    try {
        if (kind == 0)
            return new QVGraphDirectedImp();
        if (kind == 1)
            return new QVGraphUndirectedImp();
    } catch (...) {}
    return nullptr;
}

} // namespace qv::core::graphs
