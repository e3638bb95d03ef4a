// Walk over the biconnected blocks of a network, outwards from its sources.
#include <algorithm>
#include <new>
#include <utility>

#include <qv/core/pop_push.h>

#include "kelvra/qve_calc_network_tools.h"

namespace qv::elec {

namespace {

// Visits the nodes of a network block by block, so that a visitor needs to reduce only the block a
// node lies in. ReduceNetworkByBlocks runs a BlockWalk, which ties the sources to one virtual node
// (SVN), labels the biconnected blocks and queues them from that node outwards. Each queued block
// is copied into a block graph, and that graph is copied again for each node to visit. A node's
// further blocks are queued only after its own visit, so a visitor can build on what it stored for
// the entry node. The caller's graph holds SVN while the walk runs.
constexpr const char* kSourcePath = "src\\qve_calc_network_tools";

using BlockEntry = std::pair<int32_t, int32_t>; // block index, entry node

// Holds the graph and the visitor by reference, so both must outlive it. It is meant for one Run,
// as the destructor removes only the node last stored in svn.
class BlockWalk {
public:
    BlockWalk(QVGraph& graph, QVBlockNodeVisitor& visitor) : g(graph), v(visitor) {}

    ~BlockWalk()
    {
        // The source virtual node and its edges leave the graph on every way out.
        if (svn != -1 && g.IsValidNode(svn))
            g.RemoveNode(svn);
    }

    // With source 1 and the chain 1-2-3, the blocks come as SVN-1, 1-2, 2-3: node 1 is flagged and
    // not visited, node 2 is visited with entry 1, then node 3 with entry 2. Nodes with no path to
    // a source are never visited.
    QVResult Run(const std::vector<int32_t>& sources)
    {
        svn = g.AddNode(0);
        g.SetNodeDebugText(svn, "SVN");
        nodeFlags.assign(static_cast<size_t>(g.GetMaxNodeId() + 1), false);
        nodeFlags[static_cast<size_t>(svn)] = true;
        for (int32_t s : sources) {
            // The range check of at() turns an id outside the array, negative ones included, into
            // an exception before an edge is added for it.
            nodeFlags.at(static_cast<size_t>(s)) = true;
            const int32_t e = g.AddEdge(svn, s, 0);
            g.SetEdgeDebugText(e, "SVE");
        }
        // Sized after the virtual edges exist.
        nodeFlags.resize(static_cast<size_t>(g.GetMaxNodeId() + 1), false);

        std::vector<int32_t> labels;
        int32_t blockCount = 0;
        QVResult r = g.GetUtilities()->GetBiconnectedComponents(labels, &blockCount);
        if (Failed(r))
            return r;
        qv::core::QVQueue<BlockEntry> queue;
        // Room for every block is enough, because blockFlags lets each block into the queue once.
        r = queue.Reserve(blockCount);
        if (Failed(r))
            return r;

        // Edges and nodes of every block, so that a block is copied from its
        // own lists instead of filtering the whole graph each time.
        std::vector<std::vector<int32_t>> blockEdges(static_cast<size_t>(blockCount));
        for (int32_t e = g.FirstEdge(); e != -1; e = g.NextEdge(e))
            blockEdges[static_cast<size_t>(labels[static_cast<size_t>(e)])].push_back(e);

        std::vector<bool> blockFlags(static_cast<size_t>(blockCount), false);
        std::vector<bool> expanded(nodeFlags.size(), false);
        // Queues the blocks around a node that are not queued yet, with that node as their entry.
        // Blocks meet only at shared nodes, so the node through which a block is first reached
        // separates it from the sources. The expanded flag saves a second scan of a node that
        // belongs to several blocks.
        auto queueBlocksAt = [&](int32_t node) {
            if (expanded[static_cast<size_t>(node)])
                return;
            expanded[static_cast<size_t>(node)] = true;
            bool dir = false;
            for (int32_t e = g.FirstIncidentEdge(node, &dir); e != -1 && g.IsValidEdge(e);
                 e = g.NextIncidentEdge(e, &dir)) {
                const int32_t b = labels[static_cast<size_t>(e)];
                if (!blockFlags[static_cast<size_t>(b)]) {
                    blockFlags[static_cast<size_t>(b)] = true;
                    queue.Push({b, node});
                }
            }
        };
        queueBlocksAt(svn);

        QVGraphPtr block = CreateGraphOfKind(g.GetKind());
        QVGraphPtr work = CreateGraphOfKind(g.GetKind());
        if (!block || !work)
            return QVE_E_FAIL;

        // Original node id to block node id, and -1 for nodes outside the current block. toWork
        // relies on the -1 to tell that a source lies in another block.
        std::vector<int32_t> blockMap(nodeFlags.size(), -1);
        std::vector<int32_t> blockNodes;
        std::vector<int32_t> workMap;
        std::vector<int32_t> workSources;
        while (!queue.IsEmpty()) {
            const BlockEntry entry = queue.Pop();
            const int32_t entryNode = entry.second;
            if (!nodeFlags[static_cast<size_t>(entryNode)])
                continue;
            const auto& edges = blockEdges[static_cast<size_t>(entry.first)];
            CopyBlock(*block, edges, blockMap, blockNodes);
            for (auto it = blockNodes.rbegin(); it != blockNodes.rend(); ++it) {
                const int32_t k = *it;
                if (!nodeFlags[static_cast<size_t>(k)]) {
                    // Each node gets a new copy, since a reduction merges and removes edges of the
                    // graph it is given. The block graph stays whole for the next node.
                    r = block->GetUtilities()->CopyTo(*work, &workMap, nullptr, nullptr);
                    if (Failed(r)) {
                        ClearMap(blockMap, blockNodes);
                        return r;
                    }
                    auto toWork = [&](int32_t original) {
                        const int32_t b = blockMap[static_cast<size_t>(original)];
                        return b < 0 ? -1 : workMap[static_cast<size_t>(b)];
                    };
                    workSources.clear();
                    // In SVN's block the real sources take its place: if sources 1 and 2 both feed
                    // node 3, node 3 is visited with the copies of 1 and 2, and the copy of SVN is
                    // removed. In other blocks the entry node is the single source.
                    if (entryNode == svn) {
                        for (int32_t s : sources) {
                            const int32_t w = toWork(s);
                            if (w != -1 && work->IsValidNode(w))
                                workSources.push_back(w);
                        }
                        const int32_t virtualCopy = toWork(svn);
                        if (virtualCopy != -1)
                            work->RemoveNode(virtualCopy);
                    } else {
                        workSources.push_back(toWork(entryNode));
                    }
                    v.VisitNode(*work, workSources, toWork(k), *block, blockMap[static_cast<size_t>(entryNode)]);
                    nodeFlags[static_cast<size_t>(k)] = true;
                }
                // Runs for flagged nodes too, because the sources are not visited but the network
                // continues behind them.
                queueBlocksAt(k);
            }
            ClearMap(blockMap, blockNodes);
        }
        return QVE_S_OK;
    }

private:
    // The block graph holds the block's nodes in increasing id order, then its
    // edges in increasing id order, each with its value.
    void CopyBlock(QVGraph& block, const std::vector<int32_t>& edges, std::vector<int32_t>& map,
                   std::vector<int32_t>& nodes)
    {
        block.Clear();
        nodes.clear();
        for (int32_t e : edges) {
            for (int32_t n : {g.GetEdgeFrom(e), g.GetEdgeTo(e)}) {
                // -2 marks a node as already collected during this pass, as a node turns up once
                // for each of its edges. The loop after the sort replaces each -2 with a block
                // node id.
                if (map[static_cast<size_t>(n)] == -2)
                    continue;
                map[static_cast<size_t>(n)] = -2;
                nodes.push_back(n);
            }
        }
        std::sort(nodes.begin(), nodes.end());
        block.ReserveNodes(static_cast<uint32_t>(nodes.size()));
        block.ReserveEdges(static_cast<uint32_t>(edges.size()));
        for (int32_t n : nodes)
            map[static_cast<size_t>(n)] = block.AddNode(g.GetNodeValue(n));
        for (int32_t e : edges) {
            block.AddEdge(map[static_cast<size_t>(g.GetEdgeFrom(e))], map[static_cast<size_t>(g.GetEdgeTo(e))],
                          g.GetEdgeValue(e));
        }
    }

    // Resets only the entries CopyBlock wrote, so the cost follows the size of the block and not
    // that of the graph.
    static void ClearMap(std::vector<int32_t>& map, const std::vector<int32_t>& nodes)
    {
        for (int32_t n : nodes)
            map[static_cast<size_t>(n)] = -1;
    }

    QVGraph& g;
    QVBlockNodeVisitor& v;
    int32_t svn = -1;
    // True for SVN, the sources and the nodes already visited. It keeps a node shared by several
    // blocks from being visited twice.
    std::vector<bool> nodeFlags;
};

} // namespace

// The walk is destroyed, and SVN removed, before the context is released. Running out of memory
// becomes a result code; other exceptions pass on to the caller after the release.
QVResult ReduceNetworkByBlocks(QVGraph& graph, const std::vector<int32_t>& sources, QVBlockNodeVisitor& visitor,
                               ICalcEngineClient* client)
{
    EngineClientContext* context = AcquireEngineContext(client);
    QVResult result = QVE_E_FAIL;
    try {
        BlockWalk walk(graph, visitor);
        result = walk.Run(sources);
    } catch (const std::bad_alloc& e) {
        LogFormatted(context, kEngineLogCategory, 0, 0, kSourcePath, 681, kBadAllocMessage, e.what());
        result = QVE_E_OUT_OF_MEMORY;
    } catch (...) {
        ReleaseEngineContext(context);
        throw;
    }
    ReleaseEngineContext(context);
    return result;
}

} // namespace qv::elec
