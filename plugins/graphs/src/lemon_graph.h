/*
 * Gives both LEMON graph types one set of names, so that code templated on the graph can speak of
 * edges without asking which kind it has. In the directed graph an edge is an arc; in the
 * undirected one it is a LEMON edge made of two arcs. Where an algorithm itself must differ,
 * kUndirected selects the branch at compile time.
 */
#pragma once
// The LEMON list graphs behind the two graph kinds, and what differs between them.
#include <cstdint>
#include <type_traits>

#include <lemon/list_graph.h>

namespace qv::core::graphs {

// Has no general definition, so a graph type without a specialisation fails to compile.
template <class G>
struct LemonKind;

template <>
struct LemonKind<lemon::ListDigraph> {
    static constexpr std::int16_t kKind = 0;
    using Edge = lemon::ListDigraph::Arc;
    using EdgeIt = lemon::ListDigraph::ArcIt;
    template <class V>
    using EdgeMap = lemon::ListDigraph::ArcMap<V>;
    static Edge EdgeFromId(const lemon::ListDigraph& g, std::int32_t id) { return g.arcFromId(id); }
    static std::int32_t IdOf(const lemon::ListDigraph& g, Edge e) { return g.id(e); }
    static std::int32_t EdgeOfArc(const lemon::ListDigraph& g, lemon::ListDigraph::Arc a) { return g.id(a); }
    static std::int32_t MaxEdgeId(const lemon::ListDigraph& g) { return g.maxArcId(); }
};

template <>
struct LemonKind<lemon::ListGraph> {
    static constexpr std::int16_t kKind = 1;
    using Edge = lemon::ListGraph::Edge;
    using EdgeIt = lemon::ListGraph::EdgeIt;
    template <class V>
    using EdgeMap = lemon::ListGraph::EdgeMap<V>;
    static Edge EdgeFromId(const lemon::ListGraph& g, std::int32_t id) { return g.edgeFromId(id); }
    static std::int32_t IdOf(const lemon::ListGraph& g, Edge e) { return g.id(e); }
    // Arcs 2e and 2e+1 belong to edge e.
    static std::int32_t EdgeOfArc(const lemon::ListGraph& g, lemon::ListGraph::Arc a) { return g.id(a) / 2; }
    // Counts edges, not arcs: with three edges and six arcs the greatest identifier is 2, not 5.
    static std::int32_t MaxEdgeId(const lemon::ListGraph& g) { return g.maxEdgeId(); }
};

template <class G>
constexpr bool kUndirected = std::is_same_v<G, lemon::ListGraph>;

} // namespace qv::core::graphs
