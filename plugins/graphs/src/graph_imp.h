/*
 * Adapts a LEMON list graph to the QVGraph interface, which names nodes and edges by integer
 * identifiers and uses -1 for none. Calls turn an identifier into a LEMON item through NodeOf or
 * EdgeOf, work on m_graph and turn the result back into an identifier; LemonKind supplies what
 * differs between directed and undirected. Values and weights live in LEMON maps attached to
 * m_graph, so they grow with it. The algorithms are a separate object that reaches the graph
 * through Lemon and Weights.
 */
#pragma once
// The graph implementation over a LEMON list graph (directed or undirected).
#include <cstdint>
#include <memory>

#include <qv/graphs/graph.h>

#include "lemon_graph.h"

namespace qv::core::graphs {

template <class G>
class QVGraphImp;

// Made by the utilities' own unit, so that the graph needs only the interface.
template <class G>
std::unique_ptr<QVGraph::QVUtilities> MakeUtilities(QVGraphImp<G>& graph);

template <class G>
class QVGraphImp final : public QVGraph {
public:
    using K = LemonKind<G>;
    using Node = typename G::Node;
    using Edge = typename K::Edge;
    using Arc = typename G::Arc;

    QVGraphImp();
    ~QVGraphImp() override;

    // Deletes the object itself, so the graph must have been made with new and must not be touched
    // afterwards.
    void Destroy() override { delete this; }
    std::int16_t GetKind() override { return K::kKind; }

    std::int32_t AddNode(Value value) override
    {
        Node n = m_graph.addNode();
        m_nodeValues[n] = value;
        return m_graph.id(n);
    }
    void RemoveNode(std::int32_t node) override { m_graph.erase(NodeOf(node)); }
    // Walks the nodes from the newest, so among nodes sharing a value the first one met wins; -1
    // when none has it. The cost grows with the number of nodes, as no index by value is kept.
    std::int32_t FindNodeByValue(Value value) override
    {
        for (typename G::NodeIt n(m_graph); n != lemon::INVALID; ++n)
            if (m_nodeValues[n] == value)
                return m_graph.id(n);
        return -1;
    }
    Value GetNodeValue(std::int32_t node) override { return node == -1 ? 0 : m_nodeValues[NodeOf(node)]; }
    std::int32_t SetNodeValue(std::int32_t node, Value value) override
    {
        m_nodeValues[NodeOf(node)] = value;
        return node;
    }
    // Inside 0..maxNodeId there can be holes left by removed nodes, so the range test alone is not
    // enough. After adding 0, 1 and 2 and removing 1, identifier 1 is in range but not valid, and
    // 3 is out of range.
    bool IsValidNode(std::int32_t node) override
    {
        return node >= 0 && node <= m_graph.maxNodeId() && m_graph.valid(NodeOf(node));
    }
    QVResult ReserveNodes(std::uint32_t count) override
    {
        m_graph.reserveNode(static_cast<int>(count));
        return QV_SUCCESS;
    }
    std::int32_t CountNodes() override { return lemon::countNodes(m_graph); }
    std::int32_t FirstNode() override
    {
        typename G::NodeIt n(m_graph);
        return n == lemon::INVALID ? -1 : m_graph.id(Node(n));
    }
    // The successor is read from the node itself, so the node must still exist: a caller that
    // removes nodes collects them first and removes them after the walk.
    std::int32_t NextNode(std::int32_t node) override
    {
        Node n = NodeOf(node);
        m_graph.next(n);
        return n == lemon::INVALID ? -1 : m_graph.id(n);
    }
    std::int32_t GetMaxNodeId() override { return m_graph.maxNodeId(); }

    std::int32_t AddEdge(std::int32_t from, std::int32_t to, Value value) override;
    void RemoveEdge(std::int32_t edge) override { m_graph.erase(EdgeOf(edge)); }
    std::int32_t FindEdgeByValue(Value value) override
    {
        for (typename K::EdgeIt e(m_graph); e != lemon::INVALID; ++e)
            if (m_edgeValues[e] == value)
                return K::IdOf(m_graph, e);
        return -1;
    }
    Value GetEdgeValue(std::int32_t edge) override { return edge == -1 ? 0 : m_edgeValues[EdgeOf(edge)]; }
    std::int32_t SetEdgeValue(std::int32_t edge, Value value) override
    {
        m_edgeValues[EdgeOf(edge)] = value;
        return edge;
    }
    bool IsValidEdge(std::int32_t edge) override
    {
        return edge >= 0 && edge <= K::MaxEdgeId(m_graph) && m_graph.valid(EdgeOf(edge));
    }
    QVResult ReserveEdges(std::uint32_t count) override;
    std::int32_t CountEdges() override
    {
        std::int32_t n = 0;
        for (typename K::EdgeIt e(m_graph); e != lemon::INVALID; ++e)
            ++n;
        return n;
    }
    std::int32_t FirstEdge() override
    {
        typename K::EdgeIt e(m_graph);
        return e == lemon::INVALID ? -1 : K::IdOf(m_graph, e);
    }
    std::int32_t NextEdge(std::int32_t edge) override
    {
        Edge e = EdgeOf(edge);
        m_graph.next(e);
        return e == lemon::INVALID ? -1 : K::IdOf(m_graph, e);
    }
    std::int32_t GetMaxEdgeId() override { return K::MaxEdgeId(m_graph); }
    QVResult SetEdgeWeight(std::int32_t edge, std::int32_t weight) override;
    void Clear() override { m_graph.clear(); }
    std::int32_t GetEdgeFrom(std::int32_t edge) override;
    std::int32_t GetEdgeTo(std::int32_t edge) override;
    std::int32_t CountIncidentEdges(std::int32_t node) override;
    // The from end is compared first. A loop has both ends at node and so returns node itself; an
    // edge that does not touch node gives -1.
    std::int32_t GetOppositeNode(std::int32_t node, std::int32_t edge) override
    {
        std::int32_t from = GetEdgeFrom(edge), to = GetEdgeTo(edge);
        if (from == node)
            return to;
        if (to == node)
            return from;
        return -1;
    }
    void MoveEdgeEnd(std::int32_t edge, std::int32_t oldNode, std::int32_t newNode) override;
    std::int32_t FirstIncidentEdge(std::int32_t node, bool* fromEnd) override;
    std::int32_t NextIncidentEdge(std::int32_t edge, bool* fromEnd) override;
    std::int32_t FindEdge(std::int32_t from, std::int32_t to, std::int32_t previous) override;
    QVUtilities* GetUtilities() override;
    const char* GetNodeDebugText(std::int32_t) override { return nullptr; }
    void SetNodeDebugText(std::int32_t, const char*) override {}
    const char* GetEdgeDebugText(std::int32_t) override { return nullptr; }
    void SetEdgeDebugText(std::int32_t, const char*) override {}
    void Reserved(std::int32_t) override {}

    G& Lemon() { return m_graph; }
    typename G::template ArcMap<std::int32_t>& Weights() { return m_weights; }
    // Only wraps the number and checks nothing, so reading or changing the graph through the
    // result needs an identifier that is still in use.
    Node NodeOf(std::int32_t id) const { return m_graph.nodeFromId(id); }
    Edge EdgeOf(std::int32_t id) const { return K::EdgeFromId(m_graph, id); }

private:
    // Declared ahead of the maps because they are constructed on it and members are initialised in
    // declaration order.
    G m_graph;
    typename G::template NodeMap<Value> m_nodeValues;
    // Keyed by arc, since Dijkstra reads lengths by arc: an undirected edge has two entries, one
    // for each direction.
    typename G::template ArcMap<std::int32_t> m_weights;
    // Owned by the graph and holding a reference back to it, so it must not be used once the graph
    // is destroyed.
    std::unique_ptr<QVGraph::QVUtilities> m_utilities;
    typename K::template EdgeMap<Value> m_edgeValues;
};

using QVGraphDirectedImp = QVGraphImp<lemon::ListDigraph>;
using QVGraphUndirectedImp = QVGraphImp<lemon::ListGraph>;

} // namespace qv::core::graphs

namespace qv::core::graphs {

// A new empty graph of kind 0 (directed) or 1 (undirected); null otherwise.
QVGraph* NewGraph(std::int16_t kind);

} // namespace qv::core::graphs
