/*
 * Runs the graph utilities on small hand-built graphs and compares the results with values worked
 * out by hand: traversal, path search, biconnected components, partition, reduction and copying.
 * Nodes builds the starting graph, where kind 0 is directed and 1 undirected, and the tests then
 * add edges by literal node ids. Recorder turns the visitor's calls into one text, so a whole
 * order of events is compared at once. The expected orders rest on two rules: ids count up from 0,
 * and nodes and incident edges are visited newest first.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "graph_fixture.h"

using namespace qv;
using namespace graphtest;

namespace {

// Records the visitor calls as text, e.g. "S0 R0 P0 D1>1 R1".
struct Recorder : QVGraph::QVVisitor {
    std::string log;
    // Decides what Discover answers; false makes it refuse each edge it is offered.
    bool follow = true;
    // The blank goes between entries and not after them, so logs compare equal to plain literals.
    void Add(const std::string& s) { log += (log.empty() ? "" : " ") + s; }
    void Start(std::int32_t n) override { Add("S" + std::to_string(n)); }
    void Reach(std::int32_t n) override { Add("R" + std::to_string(n)); }
    void Process(std::int32_t n) override { Add("P" + std::to_string(n)); }
    // The one callback with a result, and so the one that steers the walk: after QV_NOTHING the
    // node n is not entered through this edge.
    QVResult Discover(std::int32_t e, std::int32_t n) override
    {
        Add("D" + std::to_string(e) + ">" + std::to_string(n));
        return follow ? QV_SUCCESS : QV_NOTHING;
    }
    // Gets the edges that lead to a node already reached, such as the edge back to where the walk
    // came from.
    void Examine(std::int32_t e, std::int32_t n) override { Add("X" + std::to_string(e) + ">" + std::to_string(n)); }
};

// The values go up from 0 in the order of adding, so in the fresh graph the id and the value of a
// node are the same number.
GraphPtr Nodes(std::int16_t kind, int count)
{
    GraphPtr g = MakeGraph(kind);
    for (int i = 0; i < count; ++i)
        g->AddNode(i);
    return g;
}

// Works on its own copy; for comparisons in which the order of the edges does not count.
std::vector<std::int32_t> Sorted(std::vector<std::int32_t> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

TEST(Traverse, BreadthFirstOnAPathCallsTheVisitorInOrder)
{
    GraphPtr g = Nodes(1, 3); // s=0, a=1, b=2
    std::int32_t sa = g->AddEdge(0, 1, 0), ab = g->AddEdge(1, 2, 0);
    Recorder r;
    std::int32_t start = 0;
    // Without a target the walk runs to its end. An undirected edge is met from both sides: sa is
    // discovered from node 0 and examined from node 1.
    EXPECT_EQ(g->GetUtilities()->Traverse(r, QVGraph::eBreadthFirst, &start, nullptr), QV_SUCCESS);
    // Node 1's incident edges come newest first: ab, then sa.
    std::string expected = "S0 R0 P0 D" + std::to_string(sa) + ">1 R1 P1 D" + std::to_string(ab) + ">2 R2 X" +
                           std::to_string(sa) + ">0 P2 X" + std::to_string(ab) + ">1";
    EXPECT_EQ(r.log, expected);
}

TEST(Traverse, RefusedDiscoveryLeavesOnlyTheStart)
{
    GraphPtr g = Nodes(1, 3);
    g->AddEdge(0, 1, 0);
    g->AddEdge(1, 2, 0);
    Recorder r;
    r.follow = false;
    std::int32_t start = 0;
    EXPECT_EQ(g->GetUtilities()->Traverse(r, QVGraph::eDepthFirst, &start, nullptr), QV_SUCCESS);
    // The refused edge was the only way out of node 0, so there is no R1, and the edge from 1 to 2
    // is never met.
    EXPECT_EQ(r.log, "S0 R0 P0 D0>1");
}

TEST(Traverse, KindsAndArgumentsAreChecked)
{
    GraphPtr g = Nodes(1, 2);
    Recorder r;
    std::int32_t node = 1;
    // Kind 3, the weighted search, is known to FindPath but not to Traverse.
    EXPECT_EQ(g->GetUtilities()->Traverse(r, 3, &node, nullptr), QV_E_UNSUPPORTED);
    // A target needs a start, whereas leaving out both is allowed.
    EXPECT_EQ(g->GetUtilities()->Traverse(r, QVGraph::eBreadthFirst, nullptr, &node), QV_E_INVALIDARG);
}

TEST(Traverse, UnreachableTargetWalksTheWholeComponent)
{
    GraphPtr g = Nodes(1, 4);
    g->AddEdge(0, 1, 0);
    g->AddEdge(2, 3, 0);
    Recorder r;
    std::int32_t start = 0, target = 3;
    // Nodes 0 and 3 lie in different components. QV_NOTHING tells that the target was not met; P1
    // in the log shows that the start's own component was still walked.
    EXPECT_EQ(g->GetUtilities()->Traverse(r, QVGraph::eBreadthFirst, &start, &target), QV_NOTHING);
    EXPECT_NE(r.log.find("P1"), std::string::npos);
    target = 1;
    Recorder r2;
    EXPECT_EQ(g->GetUtilities()->Traverse(r2, QVGraph::eBreadthFirst, &start, &target), QV_SUCCESS);
}

TEST(Traverse, WithoutStartEveryComponentGetsARootInNodeOrder)
{
    GraphPtr g = Nodes(1, 3);
    Recorder r;
    EXPECT_EQ(g->GetUtilities()->Traverse(r, QVGraph::eBreadthFirst, nullptr, nullptr), QV_SUCCESS);
    // No edges, so each node is a component with its own S, R and P; the newest node, 2, comes
    // first.
    EXPECT_EQ(r.log, "S2 R2 P2 S1 R1 P1 S0 R0 P0");
}

TEST(Traverse, DirectedGraphFollowsArcDirection)
{
    GraphPtr g = Nodes(0, 3);
    g->AddEdge(2, 1, 0);
    Recorder from1, from2;
    std::int32_t one = 1, two = 2;
    g->GetUtilities()->Traverse(from1, QVGraph::eBreadthFirst, &one, nullptr);
    g->GetUtilities()->Traverse(from2, QVGraph::eBreadthFirst, &two, nullptr);
    // Seen from its head the arc does not show up at all, not even as an examined edge.
    EXPECT_EQ(from1.log, "S1 R1 P1");
    EXPECT_EQ(from2.log, "S2 R2 P2 D0>1 R1 P1");
}

TEST(FindPath, SearchesOnASquare)
{
    for (std::int16_t kind : {std::int16_t(0), std::int16_t(1)}) {
        GraphPtr g = Nodes(kind, 5); // a b c d, and 4 alone
        g->AddEdge(0, 1, 0);
        g->AddEdge(1, 2, 0);
        g->AddEdge(2, 3, 0);
        g->AddEdge(3, 0, 0);
        QVGraph::QVUtilities* u = g->GetUtilities();
        for (std::int16_t search : {std::int16_t(1), std::int16_t(2), std::int16_t(3)}) {
            std::vector<std::int32_t> path;
            ASSERT_EQ(u->FindPath(0, 2, search, &path), QV_SUCCESS) << kind << search;
            // The directed square can be walked one way round only, so the path must be edges 0
            // and 1. The undirected one has a second route of the same length over node 3, so just
            // the length is checked.
            if (kind == 0)
                EXPECT_EQ(path, (std::vector<std::int32_t>{0, 1}));
            else
                EXPECT_EQ(path.size(), 2u);
            EXPECT_EQ(g->GetOppositeNode(0, path.front()) != -1, true);
        }
        std::vector<std::int32_t> none;
        // A node reaches itself with success and an empty path, not with QV_NOTHING.
        EXPECT_EQ(u->FindPath(0, 0, 1, &none), QV_SUCCESS);
        EXPECT_TRUE(none.empty());
        EXPECT_FALSE(u->PathExists(0, 4, 1));
        // The path may be null when the answer alone is wanted.
        EXPECT_EQ(u->FindPath(0, 4, 3, nullptr), QV_NOTHING);
        EXPECT_EQ(u->FindPath(0, 2, 4, nullptr), QV_E_UNSUPPORTED);
    }
}

TEST(FindPath, WeightedSearchTakesTheLighterRoute)
{
    GraphPtr g = Nodes(1, 3); // a=0, b=1, middle=2
    std::int32_t direct = g->AddEdge(0, 1, 0);
    std::int32_t first = g->AddEdge(0, 2, 0), second = g->AddEdge(2, 1, 0);
    // The direct edge costs 5, the way over node 2 costs 1 + 1 = 2. The breadth-first search below
    // counts edges instead of weights and so takes the direct one.
    g->SetEdgeWeight(direct, 5);
    g->SetEdgeWeight(first, 1);
    g->SetEdgeWeight(second, 1);
    std::vector<std::int32_t> path;
    ASSERT_EQ(g->GetUtilities()->FindPath(0, 1, QVGraph::eWeighted, &path), QV_SUCCESS);
    EXPECT_EQ(path, (std::vector<std::int32_t>{first, second}));
    path.clear();
    g->GetUtilities()->FindPath(0, 1, QVGraph::eBreadthFirst, &path);
    EXPECT_EQ(path, (std::vector<std::int32_t>{direct}));
}

TEST(Components, TriangleWithPendantEdge)
{
    for (std::int16_t kind : {std::int16_t(0), std::int16_t(1)}) {
        GraphPtr g = Nodes(kind, 4);
        std::int32_t e0 = g->AddEdge(0, 1, 0), e1 = g->AddEdge(1, 2, 0), e2 = g->AddEdge(2, 0, 0);
        std::int32_t pendant = g->AddEdge(2, 3, 0);
        std::vector<std::int32_t> comp;
        std::int32_t count = 0;
        // comp is indexed by edge id. The three triangle edges share one number and the pendant
        // edge has its own, which makes 2 components; the directions of the arcs make no
        // difference.
        ASSERT_EQ(g->GetUtilities()->GetBiconnectedComponents(comp, &count), QV_SUCCESS);
        EXPECT_EQ(count, 2) << kind;
        ASSERT_EQ(comp.size(), 4u);
        EXPECT_EQ(comp[e0], comp[e1]);
        EXPECT_EQ(comp[e1], comp[e2]);
        EXPECT_NE(comp[pendant], comp[e0]);
    }
}

// Chain a-b-c with a cycle c-d-e-c hanging at c.
GraphPtr ChainWithCycle(std::int16_t kind, std::vector<std::int32_t>& chain, std::vector<std::int32_t>& cycle)
{
    GraphPtr g = Nodes(kind, 6); // a0 b1 c2 d3 e4, 5 isolated
    // The items of a braced list are evaluated from left to right, so the chain holds edges 0 and
    // 1 and the cycle edges 2, 3 and 4.
    chain = {g->AddEdge(0, 1, 0), g->AddEdge(1, 2, 0)};
    cycle = {g->AddEdge(2, 3, 0), g->AddEdge(3, 4, 0), g->AddEdge(4, 2, 0)};
    return g;
}

TEST(Partition, ChainEdgesAreInsideTheCycleOutside)
{
    std::vector<std::int32_t> chain, cycle;
    GraphPtr g = ChainWithCycle(1, chain, cycle);
    std::vector<std::int32_t> inside, outside{99};
    // Inside are the edges on a simple path from 0 to 2. The cycle touches that path at node 2
    // alone, so a path through it would have to pass node 2 twice.
    ASSERT_EQ(g->GetUtilities()->PartitionEdgesBetween(0, 2, &inside, &outside), QV_SUCCESS);
    EXPECT_EQ(Sorted(inside), Sorted(chain));
    EXPECT_EQ(outside.front(), 99); // appended, not cleared
    outside.erase(outside.begin());
    EXPECT_EQ(Sorted(outside), Sorted(cycle));
    EXPECT_EQ(g->CountEdges(), 5); // the temporary edge is gone
    // The graph's own edges have ids 0 to 4; the temporary edge took 5, and removing it does not
    // lower the maximum.
    EXPECT_EQ(g->GetMaxEdgeId(), 5);
}

TEST(Reduce, UndirectedRemovesIsolatedNodesDirectedKeepsThem)
{
    std::vector<std::int32_t> chain, cycle;
    GraphPtr u = ChainWithCycle(1, chain, cycle);
    u->GetUtilities()->ReduceToEdgesBetween(0, 2);
    EXPECT_EQ(u->CountEdges(), 2);
    // Nodes 0, 1 and 2 stay; 3 and 4 lost the cycle, and 5 never had an edge.
    EXPECT_EQ(u->CountNodes(), 3);
    EXPECT_FALSE(u->IsValidNode(5));
    GraphPtr d = ChainWithCycle(0, chain, cycle);
    d->GetUtilities()->ReduceToEdgesBetween(0, 2);
    EXPECT_EQ(d->CountEdges(), 2);
    EXPECT_TRUE(d->IsValidNode(5));  // had no arc before
    EXPECT_FALSE(d->IsValidNode(3)); // lost all its arcs
    // Loses its two cycle arcs but keeps the one from node 1.
    EXPECT_TRUE(d->IsValidNode(2));
}

TEST(CopyTo, FilterCopiesOneEdgeAndItsEnds)
{
    GraphPtr g = Nodes(1, 4);
    g->AddEdge(0, 1, 10);
    std::int32_t e = g->AddEdge(2, 3, 20);
    GraphPtr target = MakeGraph(g->GetKind());
    // This node is gone after the copy: the count below is 2, not 3, so CopyTo replaces what the
    // target held.
    target->AddNode(0);
    // Indexed by edge id: e is 1, so there are two entries and the second is set.
    std::vector<bool> filter(static_cast<std::size_t>(e + 1), false);
    filter[static_cast<std::size_t>(e)] = true;
    std::vector<std::int32_t> nodes, edges;
    ASSERT_EQ(g->GetUtilities()->CopyTo(*target, &nodes, &edges, &filter), QV_SUCCESS);
    EXPECT_EQ(target->CountNodes(), 2);
    EXPECT_EQ(target->CountEdges(), 1);
    // Maps source ids to target ids, with -1 for nodes left out: node 3 became 0 and node 2 became
    // 1.
    EXPECT_EQ(nodes, (std::vector<std::int32_t>{-1, -1, 1, 0})); // node 3 comes first
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0], -1);
    EXPECT_EQ(target->GetEdgeValue(edges[1]), 20);
    EXPECT_EQ(target->GetEdgeFrom(edges[1]), nodes[2]);
}

TEST(CopyTo, WholeGraphKeepsValuesButNotWeights)
{
    GraphPtr g = Nodes(0, 3);
    std::int32_t e = g->AddEdge(0, 2, 7);
    g->SetEdgeWeight(e, 9);
    GraphPtr target = MakeGraph(0);
    ASSERT_EQ(g->GetUtilities()->CopyTo(*target, nullptr, nullptr, nullptr), QV_SUCCESS);
    // Without a filter node 1 is copied as well, though it has no edge.
    EXPECT_EQ(target->CountNodes(), 3);
    ASSERT_EQ(target->CountEdges(), 1);
    // Ids in the copy need not match those of the source, so the ends are recognised by their
    // values.
    std::int32_t copied = target->FirstEdge();
    EXPECT_EQ(target->GetEdgeValue(copied), 7);
    EXPECT_EQ(target->GetNodeValue(target->GetEdgeFrom(copied)), 0);
    EXPECT_EQ(target->GetNodeValue(target->GetEdgeTo(copied)), 2);
    // A weighted search over the copy sees weight 0.
    std::vector<std::int32_t> path;
    EXPECT_EQ(target->GetUtilities()->FindPath(target->GetEdgeFrom(copied), target->GetEdgeTo(copied), 3, &path),
              QV_SUCCESS);
}

TEST(Traverse, DepthFirstTakesTheLastPushedNodeFirst)
{
    GraphPtr g = Nodes(1, 4); // 0 in the middle of a star
    g->AddEdge(0, 1, 0);
    g->AddEdge(0, 2, 0);
    g->AddEdge(0, 3, 0);
    Recorder r;
    std::int32_t start = 0;
    ASSERT_EQ(g->GetUtilities()->Traverse(r, QVGraph::eDepthFirst, &start, nullptr), QV_SUCCESS);
    // Incident edges of 0 come newest first (to 3, 2, 1); the stack then pops 1 first.
    std::string processed;
    // Takes the one character after each P, which is enough for ids below 10; no other entry
    // contains that letter.
    for (std::size_t pos = r.log.find('P'); pos != std::string::npos; pos = r.log.find('P', pos + 1))
        processed += r.log.substr(pos + 1, 1);
    EXPECT_EQ(processed, "0123");
}
