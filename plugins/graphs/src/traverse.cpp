// Traversal driven by the caller's visitor, over the QVGraph operations only, so both
// graph kinds behave alike (a directed graph is followed along its outgoing arcs).
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include <qv/core/pop_push.h>
#include "utilities_imp.h"

namespace qv::core::graphs {

namespace {

// The container holds nodes that were reached but not yet processed. A node is marked visited when
// it is pushed, not when it is popped, so it enters the container at most once and one slot for
// each identifier is room enough.
class Traversal {
public:
    Traversal(QVGraph& graph, QVGraph::QVVisitor& visitor, QVPopPush<std::int32_t>& container)
        : m_graph(graph), m_visitor(visitor), m_container(container)
    {}

    // Sized by the greatest identifier, not the node count, because m_visited is indexed by
    // identifier: with only nodes 0 and 2 left, three slots are needed. An empty graph gives zero
    // slots.
    QVResult Prepare()
    {
        std::int32_t slots = m_graph.GetMaxNodeId() + 1;
        try {
            m_visited.assign(static_cast<std::size_t>(slots), false);
        } catch (const std::bad_alloc& e) {
            std::fprintf(stderr, "bad_alloc caught: %s\n", e.what());
            return QV_E_BADALLOC;
        }
        QVResult r = m_container.Reserve(slots);
        if (r < 0)
            return r;
        m_container.Clear();
        return QV_SUCCESS;
    }

    // No edge leads to a root, so the visitor gets Start and Reach but no Discover.
    void Root(std::int32_t node)
    {
        m_visited[static_cast<std::size_t>(node)] = true;
        m_visitor.Start(node);
        m_visitor.Reach(node);
        m_container.Push(node);
    }

    bool Visited(std::int32_t node) const { return m_visited[static_cast<std::size_t>(node)]; }
    bool Empty() { return m_container.IsEmpty(); }

    // Pops one node and examines its edges; true once the target has been pushed.
    void Step(const std::int32_t* target)
    {
        std::int32_t a = m_container.Pop();
        m_visitor.Process(a);
        bool fromEnd = true;
        for (std::int32_t b = m_graph.FirstIncidentEdge(a, &fromEnd); b != -1;
             b = m_graph.NextIncidentEdge(b, &fromEnd)) {
            std::int32_t n = m_graph.GetOppositeNode(a, b);
            // A loop, or an edge back to the node that a was reached from, leads to a visited node
            // and is only examined. When Discover returns anything but QV_SUCCESS the node stays
            // unmarked, so another edge may offer it again.
            if (Visited(n)) {
                m_visitor.Examine(b, n);
            } else if (m_visitor.Discover(b, n) == QV_SUCCESS) {
                m_visitor.Reach(n);
                m_visited[static_cast<std::size_t>(n)] = true;
                m_container.Push(n);
                if (target && n == *target)
                    m_found = true;
            }
        }
    }

    bool Found() const { return m_found; }

private:
    QVGraph& m_graph;
    QVGraph::QVVisitor& m_visitor;
    QVPopPush<std::int32_t>& m_container;
    std::vector<bool> m_visited;
    bool m_found = false;
};

} // namespace

QVResult QVBaseUtilitiesImp::Traverse(QVGraph::QVVisitor& visitor, std::int16_t kind, const std::int32_t* start,
                                      const std::int32_t* target)
{
    std::unique_ptr<QVPopPush<std::int32_t>> container;
    if (kind == QVGraph::eBreadthFirst)
        container = std::make_unique<QVQueue<std::int32_t>>();
    else if (kind == QVGraph::eDepthFirst)
        container = std::make_unique<QVStack<std::int32_t>>();
    else
        return QV_E_UNSUPPORTED;

    Traversal walk(m_graph, visitor, *container);
    QVResult r = walk.Prepare();
    if (r < 0)
        return r;

    if (start) {
        if (!walk.Visited(*start))
            walk.Root(*start);
        if (target) {
            // A target other than the start ends the walk as soon as the Step that pushes it
            // returns, before it is processed itself.
            while (!walk.Empty() && !walk.Found())
                walk.Step(target);
            return walk.Visited(*target) ? QV_SUCCESS : QV_NOTHING;
        }
        while (!walk.Empty())
            walk.Step(nullptr);
        return QV_SUCCESS;
    }
    if (target)
        return QV_E_INVALIDARG;
    // Each node still unvisited starts a new tree. The nodes run from the newest, so with one arc
    // from 0 to 1 node 1 is a root first, then 0, whose arc to 1 is only examined.
    for (std::int32_t n = m_graph.FirstNode(); n != -1; n = m_graph.NextNode(n)) {
        if (walk.Visited(n))
            continue;
        walk.Root(n);
        while (!walk.Empty())
            walk.Step(nullptr);
    }
    return QV_SUCCESS;
}

// False also covers an unsupported kind and lack of memory, not just the absence of a path.
bool QVBaseUtilitiesImp::PathExists(std::int32_t from, std::int32_t to, std::int16_t kind)
{
    return FindPath(from, to, kind, nullptr) == QV_SUCCESS;
}

} // namespace qv::core::graphs
