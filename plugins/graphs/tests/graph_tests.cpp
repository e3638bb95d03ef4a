/*
 * Checks the behaviour of graphs made through the plug-in, from creation to incidence walks. Tests
 * on GraphKinds run once for each kind and state what both share; most of the others make a graph
 * of one kind, because the edges followed from a node differ between directed and undirected.
 * Several tests use literal identifiers, which works because a new graph numbers from 0 and gives
 * out a removed number again.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "graph_fixture.h"

using namespace qv;
using namespace graphtest;

// GoogleTest builds the fixture anew for each test, so each one starts with an empty graph of its
// kind.
class GraphKinds : public ::testing::TestWithParam<std::int16_t> {
protected:
    GraphPtr g = MakeGraph(GetParam());
};

INSTANTIATE_TEST_SUITE_P(BothKinds, GraphKinds, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<std::int16_t>& info) {
                             // The runs are called Kind0 and Kind1 after the parameter.
                             return "Kind" + std::to_string(info.param);
                         });

TEST(Graph, UnknownKindGivesNull)
{
    ASSERT_NE(Plugin(), nullptr);
    EXPECT_EQ(Plugin()->CreateGraph(2), nullptr);
    EXPECT_EQ(Plugin()->CreateGraph(-1), nullptr);
}

TEST_P(GraphKinds, EmptyGraph)
{
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetKind(), GetParam());
    EXPECT_EQ(g->CountNodes(), 0);
    EXPECT_EQ(g->CountEdges(), 0);
    EXPECT_EQ(g->FirstNode(), -1);
    EXPECT_EQ(g->FirstEdge(), -1);
    EXPECT_EQ(g->GetMaxNodeId(), -1);
    EXPECT_EQ(g->GetMaxEdgeId(), -1);
    EXPECT_EQ(g->GetNodeValue(-1), 0);
    EXPECT_EQ(g->GetEdgeValue(-1), 0);
}

TEST_P(GraphKinds, RemovedIdentifiersAreReusedAndMaximaStay)
{
    EXPECT_EQ(g->AddNode(10), 0);
    EXPECT_EQ(g->AddNode(11), 1);
    EXPECT_EQ(g->AddNode(12), 2);
    g->RemoveNode(1);
    EXPECT_EQ(g->CountNodes(), 2);
    EXPECT_EQ(g->GetMaxNodeId(), 2);
    EXPECT_FALSE(g->IsValidNode(1));
    EXPECT_FALSE(g->IsValidNode(3));
    EXPECT_FALSE(g->IsValidNode(-1));
    // The freed number 1 is handed out before a new number 3 would be.
    EXPECT_EQ(g->AddNode(13), 1);
    EXPECT_EQ(g->GetNodeValue(1), 13);
}

TEST_P(GraphKinds, NodesRunFromNewestToOldest)
{
    for (int i = 0; i < 3; ++i)
        g->AddNode(i);
    std::vector<std::int32_t> order;
    for (std::int32_t n = g->FirstNode(); n != -1; n = g->NextNode(n))
        order.push_back(n);
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 1, 0}));
}

TEST_P(GraphKinds, RemoveNodeRemovesItsEdges)
{
    std::int32_t a = g->AddNode(0), b = g->AddNode(0), c = g->AddNode(0);
    g->AddEdge(a, b, 0);
    g->AddEdge(b, c, 0);
    g->AddEdge(a, c, 0);
    g->RemoveNode(b);
    // Of the three edges only a-c does not touch b.
    EXPECT_EQ(g->CountEdges(), 1);
}

TEST_P(GraphKinds, ValuesHoldAddresses)
{
    int record = 0;
    auto address = reinterpret_cast<std::intptr_t>(&record);
    std::int32_t a = g->AddNode(address), b = g->AddNode(address);
    std::int32_t e = g->AddEdge(a, b, address);
    EXPECT_EQ(g->GetEdgeValue(e), address);
    EXPECT_EQ(g->FindNodeByValue(address), b); // the one added last
    EXPECT_EQ(g->FindEdgeByValue(address), e);
    EXPECT_EQ(g->FindNodeByValue(1), -1);
    EXPECT_EQ(g->SetEdgeValue(e, 7), e);
    EXPECT_EQ(g->FindEdgeByValue(7), e);
}

TEST_P(GraphKinds, LoopCountsTwiceAndMovesOneEnd)
{
    for (int i = 0; i < 8; ++i)
        g->AddNode(i);
    std::int32_t e = g->AddEdge(2, 2, 0);
    EXPECT_EQ(g->CountIncidentEdges(2), 2);
    EXPECT_EQ(g->GetOppositeNode(2, e), 2);
    // Both ends equal 2, yet just the from end moves; node 7 exists because eight nodes were
    // added.
    g->MoveEdgeEnd(e, 2, 7);
    EXPECT_EQ(g->GetEdgeFrom(e), 7);
    EXPECT_EQ(g->GetEdgeTo(e), 2);
}

TEST_P(GraphKinds, ClearRestartsNumbering)
{
    g->AddNode(1);
    g->AddNode(2);
    // The literal ends 0 and 1 are the two nodes just added.
    g->AddEdge(0, 1, 0);
    g->Clear();
    EXPECT_EQ(g->CountNodes(), 0);
    EXPECT_EQ(g->GetMaxNodeId(), -1);
    EXPECT_EQ(g->AddNode(5), 0);
    EXPECT_EQ(g->GetKind(), GetParam());
}

TEST_P(GraphKinds, DebugTextsAreNotKept)
{
    std::int32_t n = g->AddNode(0);
    g->SetNodeDebugText(n, "x");
    EXPECT_EQ(g->GetNodeDebugText(n), nullptr);
    EXPECT_EQ(g->GetEdgeDebugText(0), nullptr);
}

TEST(UndirectedGraph, IncidenceFlagsTellTheFromEnd)
{
    GraphPtr g = MakeGraph(1);
    for (int i = 0; i < 6; ++i)
        g->AddNode(i);
    std::int32_t e = g->AddEdge(3, 5, 0);
    ASSERT_EQ(e, 0);
    // Before each FirstIncidentEdge call the flag holds the opposite of the expected value, so the
    // check after it shows that the call wrote the flag, even when no edge is found.
    bool flag = false;
    EXPECT_EQ(g->FirstIncidentEdge(3, &flag), 0);
    EXPECT_TRUE(flag);
    EXPECT_EQ(g->NextIncidentEdge(0, &flag), -1);
    flag = true;
    EXPECT_EQ(g->FirstIncidentEdge(5, &flag), 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(g->GetOppositeNode(3, 0), 5);
    EXPECT_EQ(g->GetOppositeNode(4, 0), -1);
    flag = false;
    EXPECT_EQ(g->FirstIncidentEdge(4, &flag), -1);
    EXPECT_TRUE(flag);
    // The edge was added from 3 to 5 and is found from 5 to 3 as well.
    EXPECT_EQ(g->FindEdge(5, 3, -1), 0);
    // Passing the edge just found as previous asks for the next match; there is none.
    EXPECT_EQ(g->FindEdge(3, 5, 0), -1);
}

TEST(DirectedGraph, IncidenceFollowsOutgoingArcs)
{
    GraphPtr g = MakeGraph(0);
    for (int i = 0; i < 3; ++i)
        g->AddNode(i);
    std::int32_t a = g->AddEdge(1, 2, 0);
    bool flag = true;
    EXPECT_EQ(g->FirstIncidentEdge(2, &flag), -1);
    EXPECT_EQ(g->FirstIncidentEdge(1, &flag), a);
    // Counting includes incoming arcs, although FirstIncidentEdge finds nothing at node 2.
    EXPECT_EQ(g->CountIncidentEdges(2), 1);
    EXPECT_EQ(g->FindEdge(1, 2, -1), a);
    EXPECT_EQ(g->FindEdge(2, 1, -1), -1);
}

TEST(UndirectedGraph, EdgesRunOncePerEdgeAndCountsMatch)
{
    GraphPtr g = MakeGraph(1);
    for (int i = 0; i < 4; ++i)
        g->AddNode(i);
    g->AddEdge(0, 1, 0);
    g->AddEdge(1, 2, 0);
    g->AddEdge(2, 3, 0);
    int walked = 0;
    for (std::int32_t e = g->FirstEdge(); e != -1; e = g->NextEdge(e))
        ++walked;
    EXPECT_EQ(walked, 3);
    EXPECT_EQ(g->CountEdges(), 3);
    EXPECT_EQ(g->GetMaxEdgeId(), 2);
    g->RemoveEdge(1);
    EXPECT_FALSE(g->IsValidEdge(1));
    EXPECT_TRUE(g->IsValidEdge(2));
    // Takes the number of the edge removed above.
    EXPECT_EQ(g->AddEdge(3, 0, 0), 1);
}

TEST(UndirectedGraph, LoopIsMetTwiceAndParallelEdgesAreAllFound)
{
    GraphPtr g = MakeGraph(1);
    for (int i = 0; i < 3; ++i)
        g->AddNode(i);
    std::int32_t loop = g->AddEdge(2, 2, 0);
    std::vector<std::pair<std::int32_t, bool>> seen;
    bool flag = false;
    // The loop comes back twice under the same identifier, so only the flag tells the two meetings
    // apart.
    for (std::int32_t e = g->FirstIncidentEdge(2, &flag); e != -1; e = g->NextIncidentEdge(e, &flag))
        seen.emplace_back(e, flag);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, loop);
    EXPECT_EQ(seen[1].first, loop);
    EXPECT_NE(seen[0].second, seen[1].second);

    // The second edge is added the other way round; both must match, since the graph is
    // undirected.
    std::int32_t p1 = g->AddEdge(0, 1, 0), p2 = g->AddEdge(1, 0, 0);
    std::vector<std::int32_t> found;
    for (std::int32_t e = g->FindEdge(0, 1, -1); e != -1; e = g->FindEdge(0, 1, e))
        found.push_back(e);
    // Sorted because the order of the matches is not part of what is checked.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::int32_t>{p1, p2}));
}

TEST(DirectedGraph, ParallelArcsInOutgoingOrder)
{
    GraphPtr g = MakeGraph(0);
    g->AddNode(0);
    g->AddNode(1);
    std::int32_t a = g->AddEdge(0, 1, 0), b = g->AddEdge(0, 1, 0);
    EXPECT_EQ(g->FindEdge(0, 1, -1), b); // the most recently attached first
    EXPECT_EQ(g->FindEdge(0, 1, b), a);
    EXPECT_EQ(g->FindEdge(0, 1, a), -1);
    g->MoveEdgeEnd(a, 1, 0);
    EXPECT_EQ(g->GetEdgeTo(a), 0);
    // Arc a is now a loop at 0 and counts twice; with b that makes 3.
    EXPECT_EQ(g->CountIncidentEdges(0), 3);
}
