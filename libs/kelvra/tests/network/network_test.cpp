// The calculation network: records, graph, registries, walks and units.
#include <algorithm>
#include <set>

#include "kelvra/qve_standard.h"
#include "network_fixture.h"

namespace qv::elec::testing {
namespace {

using NetworkLifecycle = NetworkTest;

TEST_F(NetworkLifecycle, NewNetworkIsEmpty)
{
    EXPECT_EQ(net->CountNodes(), 0u);
    EXPECT_EQ(net->CountBranches(), 0u);
    EXPECT_EQ(net->CountDevices(), 0u);
    EXPECT_EQ(net->CountPowerStationUnits(), 0u);
    EXPECT_FALSE(net->GetFirstNetworkNode().IsValid());
    EXPECT_FALSE(net->GetFirstNetworkBranch().IsValid());
    EXPECT_EQ(net->GetStandardCount(1000), 0u);
    // With nothing registered, index 0 gives null. Falling back to the last entry applies only
    // once there is one.
    EXPECT_EQ(net->GetInstallDesignStandard(0), nullptr);
    EXPECT_EQ(net->GetSCCStandard(0), nullptr);
    EXPECT_FALSE(net->TestStateFlags(QV_NETWORK_MODIFIED));
    // Notifying without a client is not an error: the call reports that nothing changed.
    EXPECT_EQ(net->NotifyClient(230, 7), QVE_S_UNCHANGED);
    EXPECT_FALSE(net->IsBoundToModel());
    net->CreateNode();
    // Creating a node is enough to set the flag, which a fresh network does not have.
    EXPECT_TRUE(net->TestStateFlags(QV_NETWORK_MODIFIED));
}

TEST_F(NetworkLifecycle, StandardsRegisterOncePerIdAndByFamily)
{
    EXPECT_EQ(net->AddStandard(1001), QVE_S_OK);
    // Adding a registered id again succeeds without a second entry, so callers need not check
    // first.
    EXPECT_EQ(net->AddStandard(1001), QVE_S_OK);
    // A family is named by its base number: 1001 and 1022 both count under 1000.
    EXPECT_EQ(net->GetStandardCount(1000), 1u);
    EXPECT_EQ(net->AddStandard(1022), QVE_S_OK);
    EXPECT_EQ(net->GetStandardCount(1000), 2u);
    EXPECT_EQ(net->GetInstallDesignStandard(0)->GetStandardID(), 1001);
    EXPECT_EQ(net->GetInstallDesignStandard(7)->GetStandardID(), 1022) << "a too large index gives the last";
    EXPECT_EQ(net->AddStandard(3001), QVE_E_NO_STANDARD) << "arc flash is neither family";
    EXPECT_EQ(net->AddStandard(9999), QVE_E_NO_STANDARD);
    EXPECT_EQ(net->GetStandardCount(3000), 0u);
    EXPECT_EQ(net->RemoveStandard(1001), QVE_S_OK);
    EXPECT_EQ(net->RemoveStandard(1001), QVE_E_NO_STANDARD);
    EXPECT_EQ(net->GetStandardCount(1000), 1u);
}

TEST_F(NetworkLifecycle, NodesWithBranchesAreNotRemoved)
{
    auto a = Node(), b = Node();
    auto br = Link(a, b);
    // A node cannot go while a branch still refers to it, so the order has to be branches first,
    // then nodes.
    EXPECT_EQ(net->RemoveNode(a), QVE_E_NODE_HAS_BRANCHES);
    EXPECT_EQ(net->RemoveBranch(br), QVE_S_OK);
    EXPECT_EQ(net->CountBranches(), 0u);
    EXPECT_EQ(net->RemoveNode(a), QVE_S_OK);
    EXPECT_EQ(net->CountNodes(), 1u);
    // `a` still holds the address of its removed record, and the network has to recognise that
    // before using it.
    EXPECT_EQ(net->RemoveNode(a), QVE_E_INVALID_ARG) << "a stale node is refused, not freed twice";
    EXPECT_EQ(net->RemoveBranch(br), QVE_E_INVALID_ARG);
}

TEST_F(NetworkLifecycle, ForeignRecordsAreRefused)
{
    NetworkPtr other(IQVPowerElecCalcNetwork::Create(nullptr));
    // A valid record, but held by another network. Both calls on `net` must refuse it, and the
    // count at the end shows that its own network still has it.
    auto foreign = other->CreateNode();
    auto mine = Node();
    EXPECT_EQ(net->RemoveNode(foreign), QVE_E_INVALID_ARG);
    EXPECT_FALSE(net->CreateBranch(mine, foreign).IsValid());
    EXPECT_EQ(other->CountNodes(), 1u);
}

TEST_F(NetworkLifecycle, DeviceIdsAreNeverReused)
{
    QVData* d1 = net->CreateDeviceData(QVPowerConnection::TYPE());
    QVData* d2 = net->CreateDeviceData(QVPowerConnection::TYPE());
    QVData* d3 = net->CreateDeviceData(QVPowerConnection::TYPE());
    EXPECT_EQ(d1->id, 1);
    EXPECT_EQ(d2->id, 2);
    EXPECT_EQ(d3->id, 3);
    QVPowerConnection c2(d2);
    c2.Init(true);
    EXPECT_EQ(net->RemoveDevice(c2), QVE_S_OK);
    // Neither removing one device nor emptying the network sets the counter back: after 1, 2 and 3
    // the next id is 4. An id kept from earlier can therefore never name a newer device.
    net->RemoveAll();
    EXPECT_EQ(net->CountDevices(), 0u);
    EXPECT_EQ(net->CreateDeviceData(QVPowerConnection::TYPE())->id, 4);
}

TEST_F(NetworkLifecycle, DeviceCarriedByABranchIsNotRemoved)
{
    auto a = Node(), b = Node();
    QVPowerConnection c = Device<QVPowerConnection>();
    auto br = Link(a, b, &c);
    // Devices share the error code of nodes here: the carrying branch must be removed first, or it
    // would be left pointing at a freed record.
    EXPECT_EQ(net->RemoveDevice(c), QVE_E_NODE_HAS_BRANCHES);
    EXPECT_TRUE(c.IsValid());
    net->RemoveBranch(br);
    EXPECT_EQ(net->RemoveDevice(c), QVE_S_OK);
    EXPECT_FALSE(c.IsValid());
    // The freed record is reused by the next creation: nothing points at it.
    QVData* next = net->CreateDeviceData(QVTransformer::TYPE());
    // The new transformer gets the very address that `c` still holds. An entity kept after its
    // device was removed may thus come to view a different device, which is why removal must first
    // make sure that nothing refers to the record.
    EXPECT_EQ(next, c.GetData());
}

TEST_F(NetworkLifecycle, RemovedGeneratorLeavesItsUnit)
{
    QVSynchronousGenerator g = Device<QVSynchronousGenerator>();
    QVTransformer t = Device<QVTransformer>();
    QVPowerStationUnit unit = net->CreatePowerStationUnit();
    ASSERT_EQ(unit.AddGenerator(g), QVE_S_OK);
    ASSERT_EQ(unit.AddTransformer(t), QVE_S_OK);
    EXPECT_EQ(net->RemoveDevice(g), QVE_S_OK);
    EXPECT_FALSE(unit.GetFirstPSUGenerator().GetData() != nullptr) << "no member points at a freed record";
    // The transformer is still a member, but a unit needs at least one of each kind to be valid.
    EXPECT_FALSE(unit.IsValidPSU());
}

TEST_F(NetworkLifecycle, ThreeWindingTransformerGetsAStarNode)
{
    NetworkPtr fresh(IQVPowerElecCalcNetwork::Create(nullptr));
    fresh->AddStandard(1001);
    auto a = fresh->CreateNode(), b = fresh->CreateNode(), c = fresh->CreateNode();
    a.SetVoltage(cx(20000, 0));
    b.SetVoltage(cx(400, 0));
    c.SetVoltage(cx(690, 0));
    QVTransformer3Windings t = fresh->CreateTransformer3Windings(a, b, c);
    ASSERT_TRUE(t.IsValid());
    EXPECT_EQ(t.GetSLGModelBranchCount(), 3);
    // The three given nodes plus the star node that joins the windings.
    EXPECT_EQ(fresh->CountNodes(), 4u);
    EXPECT_EQ(fresh->CountBranches(), 3u);
    QVBranchList branches;
    ASSERT_EQ(fresh->FindDeviceBranches(t, branches), QVE_S_OK);
    ASSERT_EQ(branches.size(), 3u);
    // A multiset keeps duplicates, so two branches with the same winding type would fail the
    // comparison.
    std::multiset<int> types;
    for (const auto& br : branches)
        types.insert(br.GetDeviceBranchType());
    EXPECT_EQ(types, (std::multiset<int>{21, 22, 23}));
    QVNodeList nodes;
    ASSERT_EQ(fresh->FindDeviceNodes(t, nodes), QVE_S_OK);
    ASSERT_EQ(nodes.size(), 4u);
    // The star node is end 2 of the winding branch. Its voltage is that of the first node passed
    // in, 20000 here.
    const QVPowerElecCalcNetworkNode star(fresh->GetBranchNodeData(branches[0], 2));
    EXPECT_EQ(star.GetVoltage(), cx(20000, 0));
    std::set<int> ids;
    for (const auto& n : nodes)
        ids.insert(n.GetId());
    EXPECT_EQ(ids, (std::set<int>{a.GetId(), b.GetId(), c.GetId(), star.GetId()}));
}

TEST_F(NetworkLifecycle, NodeRecordOfAnotherTypeEndsANodeWalk)
{
    // A node record of type 5 is a valid graph node but no network node. The typed walk ends when
    // it meets one, and here it is the first.
    QVData* odd = net->CreateNodeData(5);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->entityType, 5);
    EXPECT_TRUE(net->GetGraph()->IsValidNode(odd->id));
    EXPECT_FALSE(net->GetFirstNetworkNode().IsValid());
    // A record made this way gets id 0, whereas device and unit ids start at 1.
    EXPECT_EQ(net->CreateData(12)->id, 0);
}

TEST_F(NetworkLifecycle, ReserveOfNothingAllocatesNothing)
{
    EXPECT_EQ(net->Reserve(0, 0, 0), QVE_S_OK);
    EXPECT_EQ(net->Reserve(2000, 3000, 200000), QVE_S_OK);
}

TEST_F(NetworkLifecycle, NodeBranchWalk)
{
    auto a = Node(), b = Node(), lonely = Node();
    EXPECT_EQ(lonely.GetBranchCount(), 0u);
    EXPECT_FALSE(lonely.GetFirstBranch().IsValid());
    auto loop = Link(a, a);
    auto ab = Link(a, b);
    // Both ends of the loop touch `a`, which gives 2, and the branch to `b` makes 3.
    EXPECT_EQ(a.GetBranchCount(), 3u) << "a loop counts twice";
    // The walk is compared by distinct ids, so the test does not depend on how often the loop is
    // visited or on the order.
    std::set<int> seen;
    for (auto br = a.GetFirstBranch(); br.IsValid(); br = a.GetNextBranch(br))
        seen.insert(br.GetId());
    EXPECT_EQ(seen, (std::set<int>{loop.GetId(), ab.GetId()}));
    EXPECT_FALSE(a.GetNextBranch(QVPowerElecCalcNetworkBranch()).IsValid());
    // A branch has no type of its own: it reports the type of the device it carries, and changes
    // as soon as one is attached.
    EXPECT_EQ(ab.GetDeviceType(), QV_DEVTYPE_NONE);
    QVBusbar bar = Device<QVBusbar>();
    ab.SetDeviceDataPtr(bar.GetData());
    EXPECT_EQ(ab.GetDeviceType(), QV_DEVTYPE_BUSBAR);
}

TEST_F(NetworkLifecycle, DebugTextsAreEmptyWithThePluginGraphs)
{
    auto a = Node(), b = Node();
    auto br = Link(a, b);
    a.SetDebugText("A");
    br.SetDebugText("AB");
    // Setting a text is accepted but keeps nothing, and reading gives an empty string rather than
    // null, even for an invalid node.
    EXPECT_STREQ(a.GetDebugText(), "");
    EXPECT_STREQ(br.GetDebugText(), "");
    EXPECT_STREQ(QVPowerElecCalcNetworkNode().GetDebugText(), "");
}

TEST_F(NetworkLifecycle, BranchEndsAndBranchBetween)
{
    auto a = Node(), b = Node(), c = Node();
    auto ab = Link(a, b);
    // Ends are numbered 1 and 2 in the order of the arguments at creation, and any other number
    // gives null. The search between two nodes below ignores that order.
    EXPECT_EQ(net->GetBranchNodeData(ab, 1), a.GetData());
    EXPECT_EQ(net->GetBranchNodeData(ab, 2), b.GetData());
    EXPECT_EQ(net->GetBranchNodeData(ab, 3), nullptr);
    EXPECT_EQ(net->GetBranchDataBetween(b, a), ab.GetData());
    EXPECT_EQ(net->GetBranchDataBetween(a, c), nullptr);
}

TEST_F(NetworkLifecycle, RemoveAllEmptiesButKeepsStandards)
{
    net->AddStandard(1001);
    auto a = Node(), b = Node();
    QVPowerConnection c = Device<QVPowerConnection>();
    Link(a, b, &c);
    // A node of another type is added because typed walks stop at it; emptying the network has to
    // remove it all the same.
    net->CreateNodeData(5);
    net->RemoveAll();
    EXPECT_EQ(net->CountNodes(), 0u);
    EXPECT_EQ(net->CountBranches(), 0u);
    EXPECT_EQ(net->CountDevices(), 0u);
    EXPECT_EQ(net->GetStandardCount(1000), 1u);
}

// A generator and its unit transformer behind a bus, with the feeder's
// network beyond the transformer.
class UnitTest : public NetworkTest {
protected:
    // The generator sits on a branch between an internal node of its own and the given node, so
    // several generators can share one bus.
    QVSynchronousGenerator Generator(const QVPowerElecCalcNetworkNode& at)
    {
        auto internal = Node(10500);
        auto g = Device<QVSynchronousGenerator>();
        Link(internal, at, &g);
        return g;
    }
    // Node `a` is the primary side with u1 and node `b` the secondary with u2, so u1 below u2
    // means a step-up from `a` to `b`.
    QVTransformer Transformer(const QVPowerElecCalcNetworkNode& a, const QVPowerElecCalcNetworkNode& b, double u1,
                              double u2)
    {
        auto t = Device<QVTransformer>();
        t.SetPrimaryVoltage(u1);
        t.SetSecondaryNoLoadVoltage(u2);
        Link(a, b, &t);
        return t;
    }
};

TEST_F(UnitTest, TwoGeneratorsBehindOneStepUpTransformerMakeOneUnit)
{
    auto bus = Node(10500), hv = Node(110000);
    auto g1 = Generator(bus);
    auto g2 = Generator(bus);
    auto t = Transformer(bus, hv, 10500, 115000);
    auto beyond = Generator(hv); // behind the transformer: another zone
    // The starting 99 shows that the call sets the count itself instead of adding to it.
    uint32_t count = 99;
    ASSERT_EQ(net->BuildPowerStationUnits(&count), QVE_S_OK);
    EXPECT_EQ(count, 1u);
    EXPECT_TRUE(g1.IsPartOfAPowerStationUnit());
    EXPECT_TRUE(g2.IsPartOfAPowerStationUnit());
    EXPECT_TRUE(t.IsPartOfAPowerStationUnit());
    EXPECT_FALSE(beyond.IsPartOfAPowerStationUnit()) << "its zone has no step-up transformer";
    QVPowerStationUnit unit(static_cast<QVData*>(g1.GetPowerStationUnitDataPtr()));
    EXPECT_TRUE(unit.IsValidPSU());
    EXPECT_EQ(unit.GetPSUGeneratorByIndex(1), unit.GetFirstPSUGenerator());
    EXPECT_EQ(unit.GetFirstPSUTransfo(), t);
    // The members are compared as a set because their order is not part of the contract. Indexes
    // start at 1, so 0 and 3 are both out of range for two generators.
    std::set<QVData*> members{unit.GetPSUGeneratorByIndex(1).GetData(), unit.GetPSUGeneratorByIndex(2).GetData()};
    EXPECT_EQ(members, (std::set<QVData*>{g1.GetData(), g2.GetData()}));
    EXPECT_EQ(unit.GetPSUGeneratorByIndex(3).GetData(), nullptr);
    EXPECT_EQ(unit.GetPSUGeneratorByIndex(0).GetData(), nullptr);
}

TEST_F(UnitTest, StepDownTransformerStopsTheWalkUncollected)
{
    auto bus = Node(10500), lv = Node(400);
    auto g = Generator(bus);
    Transformer(bus, lv, 10500, 410);
    uint32_t count = 99;
    ASSERT_EQ(net->BuildPowerStationUnits(&count), QVE_S_OK);
    // The transformer goes from 10500 down to 410, so it ends the zone without joining it. A
    // generator alone makes no unit, and the count is still written, as 0.
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(g.IsPartOfAPowerStationUnit());
}

TEST_F(UnitTest, MembershipOperations)
{
    auto g = Device<QVSynchronousGenerator>();
    auto t = Device<QVTransformer>();
    QVPowerStationUnit unit = net->CreatePowerStationUnit();
    EXPECT_EQ(unit.GetId(), 1);
    EXPECT_EQ(unit.AddGenerator(g), QVE_S_OK);
    // Adding a member again succeeds but does not list it twice, as the empty second place below
    // shows.
    EXPECT_EQ(unit.AddGenerator(g), QVE_S_OK);
    EXPECT_EQ(unit.GetPSUGeneratorByIndex(2).GetData(), nullptr) << "one member only";
    EXPECT_FALSE(unit.IsValidPSU()) << "no transformer yet";
    EXPECT_EQ(unit.AddTransformer(t), QVE_S_OK);
    EXPECT_TRUE(unit.IsValidPSU());
    QVPowerStationUnit other = net->CreatePowerStationUnit();
    EXPECT_EQ(other.GetId(), 2);
    EXPECT_EQ(other.RemoveGenerator(g), QVE_E_MISSING_OBJECT);
    EXPECT_FALSE(g.IsPartOfAPowerStationUnit()) << "the link is cleared all the same";
    EXPECT_EQ(unit.RemoveTransformer(t), QVE_S_OK);
    // A default-constructed unit has no record to add to, so the call reports an error instead of
    // failing.
    EXPECT_EQ(QVPowerStationUnit().AddGenerator(g), QVE_E_MISSING_OBJECT);
    net->RemovePowerStationUnit(other);
    EXPECT_EQ(net->CreatePowerStationUnit().GetId(), 3) << "unit ids are not reused";
    // The units with ids 1 and 3 remain. Id 2 was removed and its number stays unused.
    EXPECT_EQ(net->CountPowerStationUnits(), 2u);
    net->RemoveAllPowerStationUnits();
    EXPECT_EQ(net->CountPowerStationUnits(), 0u);
}

TEST_F(UnitTest, SynchronousGeneratorsAreCollected)
{
    auto g = Device<QVSynchronousGenerator>();
    Device<QVTransformer>();
    // The null put in beforehand is gone from the result, so the call clears the set before
    // filling it. The transformer created above is passed over.
    std::unordered_set<QVData*> set{nullptr};
    EXPECT_EQ(net->GetSynchronousGenerators(set), QVE_S_OK);
    EXPECT_EQ(set, (std::unordered_set<QVData*>{g.GetData()}));
}

} // namespace
} // namespace qv::elec::testing
