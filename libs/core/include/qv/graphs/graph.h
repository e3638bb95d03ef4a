#pragma once
// Interface of the graph plug-in: directed and undirected graphs whose nodes and edges
// are integer identifiers, each carrying a caller's value (wide enough for an address),
// each edge also an integer weight. The implementation lives in the plug-in, which
// core's plug-in manager loads (plug-in number 0); callers never link it.
#include <cstdint>
#include <string>
#include <vector>

#include <qv/core/plugin.h>
#include <qv/core/result.h>

#define QV_GRAPHS_INTERFACE __attribute__((visibility("default")))

namespace qv::core {

template <class T>
class QV_GRAPHS_INTERFACE QVDestroyable {
public:
    virtual void Destroy() = 0;

protected:
    virtual ~QVDestroyable() = default;
};

class QV_GRAPHS_INTERFACE QVGraph : public QVDestroyable<QVGraph> {
public:
    using Value = std::intptr_t; // opaque to the plug-in: stored, compared, copied
    enum eKind : std::int16_t { eDirected = 0, eUndirected = 1 };
    enum eSearch : std::int16_t { eBreadthFirst = 1, eDepthFirst = 2, eWeighted = 3 };

    class QVUtilities;
    class QVVisitor;
    class QVGraphPlugin;

    virtual std::int16_t GetKind() = 0;
    virtual std::int32_t AddNode(Value value) = 0;
    virtual void RemoveNode(std::int32_t node) = 0;
    virtual std::int32_t FindNodeByValue(Value value) = 0;
    virtual Value GetNodeValue(std::int32_t node) = 0;
    virtual std::int32_t SetNodeValue(std::int32_t node, Value value) = 0;
    virtual bool IsValidNode(std::int32_t node) = 0;
    virtual QVResult ReserveNodes(std::uint32_t count) = 0;
    virtual std::int32_t CountNodes() = 0;
    virtual std::int32_t FirstNode() = 0;
    virtual std::int32_t NextNode(std::int32_t node) = 0;
    virtual std::int32_t GetMaxNodeId() = 0;
    virtual std::int32_t AddEdge(std::int32_t from, std::int32_t to, Value value) = 0;
    virtual void RemoveEdge(std::int32_t edge) = 0;
    virtual std::int32_t FindEdgeByValue(Value value) = 0;
    virtual Value GetEdgeValue(std::int32_t edge) = 0;
    virtual std::int32_t SetEdgeValue(std::int32_t edge, Value value) = 0;
    virtual bool IsValidEdge(std::int32_t edge) = 0;
    virtual QVResult ReserveEdges(std::uint32_t count) = 0;
    virtual std::int32_t CountEdges() = 0;
    virtual std::int32_t FirstEdge() = 0;
    virtual std::int32_t NextEdge(std::int32_t edge) = 0;
    virtual std::int32_t GetMaxEdgeId() = 0;
    virtual QVResult SetEdgeWeight(std::int32_t edge, std::int32_t weight) = 0;
    virtual void Clear() = 0;
    virtual std::int32_t GetEdgeFrom(std::int32_t edge) = 0;
    virtual std::int32_t GetEdgeTo(std::int32_t edge) = 0;
    virtual std::int32_t CountIncidentEdges(std::int32_t node) = 0;
    virtual std::int32_t GetOppositeNode(std::int32_t node, std::int32_t edge) = 0;
    virtual void MoveEdgeEnd(std::int32_t edge, std::int32_t oldNode, std::int32_t newNode) = 0;
    // Directed: outgoing arcs, flag untouched. Undirected: flag true when the node is the
    // edge's from end.
    virtual std::int32_t FirstIncidentEdge(std::int32_t node, bool* fromEnd) = 0;
    virtual std::int32_t NextIncidentEdge(std::int32_t edge, bool* fromEnd) = 0;
    virtual std::int32_t FindEdge(std::int32_t from, std::int32_t to, std::int32_t previous) = 0;
    virtual QVUtilities* GetUtilities() = 0;
    virtual const char* GetNodeDebugText(std::int32_t node) = 0;
    virtual void SetNodeDebugText(std::int32_t node, const char* text) = 0;
    virtual const char* GetEdgeDebugText(std::int32_t edge) = 0;
    virtual void SetEdgeDebugText(std::int32_t edge, const char* text) = 0;
    virtual void Reserved(std::int32_t value) = 0;

protected:
    ~QVGraph() override = default;
};

// Implemented by the caller of Traverse.
class QV_GRAPHS_INTERFACE QVGraph::QVVisitor {
public:
    virtual void Start(std::int32_t node) = 0;
    virtual void Reach(std::int32_t node) = 0;
    virtual void Process(std::int32_t node) = 0;
    // 2 follows the edge to the node; anything else leaves the node for now.
    virtual QVResult Discover(std::int32_t edge, std::int32_t node) = 0;
    virtual void Examine(std::int32_t edge, std::int32_t node) = 0;
    virtual ~QVVisitor() = default;
};

class QV_GRAPHS_INTERFACE QVGraph::QVUtilities {
public:
    virtual QVResult Traverse(QVVisitor& visitor, std::int16_t kind, const std::int32_t* start,
                              const std::int32_t* target) = 0;
    virtual QVResult FindPath(std::int32_t from, std::int32_t to, std::int16_t kind,
                              std::vector<std::int32_t>* path) = 0;
    virtual bool PathExists(std::int32_t from, std::int32_t to, std::int16_t kind) = 0;
    virtual QVResult GetBiconnectedComponents(std::vector<std::int32_t>& components, std::int32_t* count) = 0;
    virtual QVResult PartitionEdgesBetween(std::int32_t from, std::int32_t to, std::vector<std::int32_t>* inside,
                                           std::vector<std::int32_t>* outside) = 0;
    virtual void ReduceToEdgesBetween(std::int32_t from, std::int32_t to) = 0;
    virtual QVResult CopyTo(QVGraph& target, std::vector<std::int32_t>* nodeMap, std::vector<std::int32_t>* edgeMap,
                            const std::vector<bool>* filter) = 0;
    virtual QVResult SaveXml(const char* path, std::string* text, int flags) = 0;
    virtual std::string SaveXmlToString(int flags) = 0;
    virtual ~QVUtilities() = default;
};

class QV_GRAPHS_INTERFACE QVGraph::QVGraphPlugin : public QVPlugin {
public:
    ~QVGraphPlugin() override = default;
    // Kind 0 directed, 1 undirected; null for another kind. Free the graph with Destroy.
    virtual QVGraph* CreateGraph(std::int16_t kind) = 0;
};

// The graph plug-in behind a plug-in object made by plug-in number 0.
inline QVGraph::QVGraphPlugin* AsGraphPlugin(QVPlugin* plugin) { return static_cast<QVGraph::QVGraphPlugin*>(plugin); }

} // namespace qv::core
