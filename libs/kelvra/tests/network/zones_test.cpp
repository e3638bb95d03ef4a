// Graph copies with node maps and voltage-zone collection.
#include <set>

#include "kelvra/qve_network_zones.h"
#include "network_fixture.h"

namespace qv::elec::testing {
namespace {

using ZonesTest = NetworkTest;

// Builds small networks with the fixture and checks which nodes a voltage zone collects, then how
// a graph copy translates node ids. Results are compared as sets of ids where order does not
// matter, and by list size where a node listed twice must show. The copy tests start their outputs
// with marker values, to tell appended, translated and untouched results apart.
std::set<int> Ids(const QVNodeList& nodes)
{
    std::set<int> ids;
    for (const auto& n : nodes)
        ids.insert(n.GetId());
    return ids;
}

TEST_F(ZonesTest, TwoZonesJoinedByTwoAndThreeWindingTransformers)
{
    auto hv1 = Node(20000), hv2 = Node(20000), lv1 = Node(400), lv2 = Node(400), mv = Node(690);
    Link(hv1, hv2);
    Link(lv1, lv2);
    auto t = Device<QVTransformer>();
    Link(hv1, lv1, &t);
    // Each side has one link to the other voltage, hv1-lv1 by two windings and hv2-lv2 by three,
    // so crossing either transformer would mix the two sets.
    QVTransformer3Windings t3 = net->CreateTransformer3Windings(hv2, lv2, mv);
    ASSERT_TRUE(t3.IsValid());
    QVNodeList hv, lv;
    ASSERT_EQ(net->GetVoltageZoneTools()->GetZoneNodes(hv1, hv), QVE_S_OK);
    ASSERT_EQ(net->GetVoltageZoneTools()->GetZoneNodes(lv2, lv), QVE_S_OK);
    EXPECT_EQ(Ids(hv), (std::set<int>{hv1.GetId(), hv2.GetId()}));
    EXPECT_EQ(Ids(lv), (std::set<int>{lv1.GetId(), lv2.GetId()}));
    EXPECT_EQ(hv.front(), hv1) << "the start node first";
    QVNodeList alone;
    // No plain link leads to mv, so its zone is the start node alone.
    net->GetVoltageZoneTools()->GetZoneNodes(mv, alone);
    EXPECT_EQ(Ids(alone), (std::set<int>{mv.GetId()}));
}

TEST_F(ZonesTest, InvalidTransformerIsCrossedAndEqualPathsListOnce)
{
    auto a = Node(), b = Node(), c = Node(), d = Node();
    QVTransformer broken(net->CreateDeviceData(QVTransformer::TYPE())); // never built: not valid
    Link(a, b, &broken);
    Link(a, c);
    Link(b, d);
    // Closes the ring a-b-d-c, so d is reached both by b and by c.
    Link(c, d);
    QVNodeList nodes;
    ASSERT_EQ(CollectZoneNodes(*net->GetGraph(), a, nodes, nullptr), QVE_S_OK);
    // The list's size shows a node listed twice, which the set of ids would hide.
    EXPECT_EQ(nodes.size(), 4u);
    EXPECT_EQ(Ids(nodes).size(), 4u);
}

TEST_F(ZonesTest, SetZoneVoltageWritesEveryNodeOfTheZone)
{
    auto a = Node(), b = Node(), c = Node(400);
    Link(a, b);
    auto t = Device<QVTransformer>();
    Link(b, c, &t);
    QVNodeList out;
    // Starts in the middle: a is found against the direction its link was made in, while c behind
    // the valid transformer keeps 400 V.
    ASSERT_EQ(net->GetVoltageZoneTools()->SetZoneVoltage(b, 230.0, &out), QVE_S_OK);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(a.GetVoltage(), cx(230, 0));
    EXPECT_EQ(b.GetVoltage(), cx(230, 0));
    EXPECT_EQ(c.GetVoltage(), cx(400, 0));
}

TEST_F(ZonesTest, CopyTranslatesIdsAndAppends)
{
    auto a = Node(), b = Node(), gone = Node();
    Link(a, b);
    const int32_t goneId = gone.GetId();
    // Removed before the copy, so goneId stands for a node that no longer exists.
    net->RemoveNode(gone);
    QVGraphPtr copy = CreateGraphOfKind(QVGraph::eUndirected);
    std::vector<int32_t> ids{a.GetId(), goneId, b.GetId()};
    // The entry already there must survive: results follow it in the order of ids, so a is at 1,
    // the removed node at 2 and b at 3.
    std::vector<int32_t> mapped{1234};
    int32_t one = b.GetId(), oneMapped = -7;
    ASSERT_EQ(CopyGraphWithNodeMap(*net->GetGraph(), *copy, &ids, &mapped, &one, &oneMapped), QVE_S_OK);
    ASSERT_EQ(mapped.size(), 4u);
    EXPECT_EQ(mapped[0], 1234);
    EXPECT_EQ(mapped[2], -1) << "a removed node";
    EXPECT_EQ(copy->GetNodeValue(mapped[1]), reinterpret_cast<QVGraph::Value>(a.GetData()));
    EXPECT_EQ(oneMapped, mapped[3]);
    EXPECT_EQ(copy->CountEdges(), 1);
}

TEST_F(ZonesTest, CopyRefusesAnIdOutsideTheNodeTable)
{
    Node();
    QVGraphPtr copy = CreateGraphOfKind(QVGraph::eUndirected);
    // The bad id comes second, so an empty mapped also shows that nothing is kept for the id
    // before it.
    std::vector<int32_t> ids{0, 5000};
    std::vector<int32_t> mapped;
    EXPECT_EQ(CopyGraphWithNodeMap(*net->GetGraph(), *copy, &ids, &mapped, nullptr, nullptr), QVE_E_INVALID_ARG);
    EXPECT_TRUE(mapped.empty());
    // The single id is checked by itself here, with both lists null; out keeps its 11 on refusal.
    const int32_t bad = -3;
    int32_t out = 11;
    EXPECT_EQ(CopyGraphWithNodeMap(*net->GetGraph(), *copy, nullptr, nullptr, &bad, &out), QVE_E_INVALID_ARG);
    EXPECT_EQ(out, 11);
}

} // namespace
} // namespace qv::elec::testing
