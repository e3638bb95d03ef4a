// Building a network from a host's model: dispatch, links, voltages, maps,
// device builders, coded values and the write-back of results.
#include <cmath>
#include <set>

#include "kelvra/qve_rmtg_mapping.h"
#include "network_fixture.h"
#include "test_model.h"

namespace qv::elec::testing {
namespace {

using namespace rmtg_qve;

// Each test fills `model` first and calls Build afterwards. Expectations on items read raw fields
// by byte offset with model.Get, while expectations on the network go through the binding's
// lookups, so both sides of the binding are checked separately.
class BindingTest : public NetworkTest {
protected:
    // SetUp calls this once the fixture is constructed, so `host` already exists when the network
    // is given its address.
    ICalcEngineClient* ClientForNetwork() override { return &host; }

    QVResult Build() { return net->BuildFromModel(&model); }
    IQVNetworkModelBinding& Binding() { return *net->GetModelBinding(); }
    // The key packs the point type into the low bits and the point index from bit 16 up: type 2
    // with index 1 gives 0x10002. The defaults give key 0, which asks for the node of the whole
    // item. An unknown key gives an invalid node instead of a failure, so a test must check
    // IsValid before relying on the result.
    QVPowerElecCalcNetworkNode NodeOfItem(uint32_t id, uint8_t type = 0, uint16_t index = 0)
    {
        const int32_t n = Binding().FindNodeOfItemKey(id, type | (uint32_t(index) << 16));
        if (n < 0)
            return QVPowerElecCalcNetworkNode();
        // The graph holds each node's record pointer as a plain value, hence the cast back to
        // QVData before it is wrapped.
        return QVPowerElecCalcNetworkNode(reinterpret_cast<QVData*>(net->GetGraph()->GetNodeValue(n)));
    }
    // Counts the branches that come from links between items. Branches that stand for a device
    // carry its record and are left out.
    size_t BranchesWithoutDevice()
    {
        size_t n = 0;
        for (auto b = net->GetFirstNetworkBranch(); b.IsValid(); b = net->GetNextNetworkBranch(b))
            n += b.GetDeviceDataPtr() == nullptr ? 1 : 0;
        return n;
    }

    RecordingHost host;
    TestModel model;
};

TEST_F(BindingTest, ModelNotReadyStaysBoundWithAnEmptyNetwork)
{
    model.Busbar(400);
    model.ready = false;
    EXPECT_EQ(Build(), QVE_E_INVALID_ARG);
    // A refused build keeps the binding, so unbinding takes the explicit reset below. The busbar
    // added above has produced no node by then.
    EXPECT_TRUE(net->IsBoundToModel());
    EXPECT_EQ(net->CountNodes(), 0u);
    net->ResetModelBinding(true);
    EXPECT_FALSE(net->IsBoundToModel());
}

TEST_F(BindingTest, PlainItemBetweenBusbarsTakesTheirVoltageButKeepsItsDescriptor)
{
    const uint32_t a = model.Busbar(400), p = model.Plain(), b = model.Busbar(400);
    model.Link(a, p);
    model.Link(p, b);
    ASSERT_EQ(Build(), QVE_S_OK);
    // Three items give one node apiece, and the two links give two branches without a device.
    EXPECT_EQ(net->CountNodes(), 3u);
    EXPECT_EQ(BranchesWithoutDevice(), 2u);
    EXPECT_EQ(NodeOfItem(p).GetVoltage(), cx(400, 0));
    // The spread voltage reaches the node only. The plain item's own field at offset 32 stays 0,
    // unlike that of a busbar, which is filled in by the build.
    EXPECT_EQ(model.Get<double>(p, 32), 0.0);
    // The lookups must agree in every direction used here: node id to item id, item id to record,
    // and record back to item id and to the item itself.
    EXPECT_EQ(Binding().GetItemIdOfNode(NodeOfItem(b).GetId()), b);
    EXPECT_EQ(Binding().GetDataOfItem(a), NodeOfItem(a).GetData());
    EXPECT_EQ(Binding().GetItemIdOfData(NodeOfItem(a).GetData()), a);
    EXPECT_EQ(Binding().GetItemOfData(NodeOfItem(a).GetData()), model.GetItem(a));
}

TEST_F(BindingTest, BusbarWithoutVoltageTakesItsNeighboursAndWritesIt)
{
    const uint32_t a = model.Busbar(230), b = model.Busbar(0);
    model.Link(a, b);
    ASSERT_EQ(Build(), QVE_S_OK);
    EXPECT_EQ(NodeOfItem(b).GetVoltage(), cx(230, 0));
    // A busbar given with 0 V gets the neighbour's 230 V twice: on its node and in its own field
    // at offset 32.
    EXPECT_EQ(model.Get<double>(b, 32), 230.0);
}

// One way of linking a busbar to a cable. The order of the two items matters only where the flags
// name no point type, because the end is then chosen by the cable's place in the link.
struct LinkCase {
    const char* name;
    uint32_t flags;
    bool cableFirst;
    int end; // 0 none, 1 or 2: the cable end the link reaches
};

class LinkToConnection : public BindingTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkToConnection, AttachesAtTheEndTheFlagsName)
{
    const auto& c = GetParam();
    const uint32_t bus = model.Busbar(400);
    const uint32_t cable = model.Cable(50, 400);
    if (c.cableFirst)
        model.Link(cable, bus, c.flags);
    else
        model.Link(bus, cable, c.flags);
    ASSERT_EQ(Build(), QVE_S_OK);
    const auto busNode = NodeOfItem(bus);
    // Without a branch there is no cable end to look for, so the busbar's empty branch list is the
    // whole check.
    if (c.end == 0) {
        EXPECT_EQ(busNode.GetBranchCount(), 0u);
        return;
    }
    // A cable with length has a node per end, keyed by type 1 or 2 with index 1.
    const auto end = NodeOfItem(cable, static_cast<uint8_t>(c.end), 1);
    ASSERT_TRUE(end.IsValid());
    EXPECT_NE(net->GetBranchDataBetween(busNode, end), nullptr);
}

// The named types attach crosswise: type 1 reaches end 2 and type 2 reaches end 1. With flags 0
// the order decides, so a cable listed first is left through its end 2 and a cable listed second
// is entered at its end 1. Type 3 is no end of a cable and yields no branch at all.
INSTANTIATE_TEST_SUITE_P(Cases, LinkToConnection,
                         ::testing::Values(LinkCase{"Type1GoesToEnd2", TestModel::Point(1, 1), false, 2},
                                           LinkCase{"Type2GoesToEnd1", TestModel::Point(2, 1), false, 1},
                                           LinkCase{"Type0CableFirstEnd2", 0, true, 2},
                                           LinkCase{"Type0CableSecondEnd1", 0, false, 1},
                                           LinkCase{"Type3NoBranch", TestModel::Point(3, 1), false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BindingTest, ZeroLengthConnectionIsOneNode)
{
    const uint32_t a = model.Busbar(400), cable = model.Cable(0.0, 400), b = model.Busbar(400);
    model.Link(a, cable, TestModel::Point(1, 1));
    model.Link(cable, b, TestModel::Point(2, 1));
    ASSERT_EQ(Build(), QVE_S_OK);
    // The cable's two ends collapse into one node, so there are three nodes instead of four, and
    // no device is created.
    EXPECT_EQ(net->CountNodes(), 3u);
    EXPECT_EQ(net->CountDevices(), 0u);
    const auto node = NodeOfItem(cable);
    ASSERT_TRUE(node.IsValid());
    // Both links meet at the single node although they name different ends of the cable.
    EXPECT_EQ(node.GetBranchCount(), 2u);
    EXPECT_EQ(Binding().GetDataOfItem(cable), nullptr) << "no record stands for it";
}

TEST_F(BindingTest, UnregisteredConnectionPointFallsBackToTheWholeItem)
{
    const uint32_t a = model.Plain(), b = model.Plain(), cable = model.Cable(10, 400);
    // Neither plain item has a point of type 1 with index 2, so this link has to join the nodes of
    // the whole items.
    model.Link(a, b, TestModel::Point(1, 2));
    model.Link(b, cable, TestModel::Point(0, 2));
    ASSERT_EQ(Build(), QVE_S_OK);
    EXPECT_NE(net->GetBranchDataBetween(NodeOfItem(a), NodeOfItem(b)), nullptr);
    EXPECT_EQ(NodeOfItem(b).GetBranchCount(), 2u);
    // Lookups: a point the item did not register gives the whole item's node.
    const auto* item = model.GetItem(a);
    EXPECT_EQ(Binding().FindNodeOfItemConnectionPoint(item, 1, 2), NodeOfItem(a).GetId());
    // The fallback does not extend to index 0: type 1 with index 0 finds nothing and gives -1,
    // while index 2 above gives the whole item.
    EXPECT_EQ(Binding().FindNodeOfItemConnectionPoint(item, 1, 0), -1);
    // For a point that is registered, the lookup by item and the lookup by key must give the same
    // node.
    EXPECT_EQ(Binding().FindNodeOfItemConnectionPoint(model.GetItem(cable), 2, 1), NodeOfItem(cable, 2, 1).GetId());
}

TEST_F(BindingTest, VoltagesSpreadAlongAChainToItsEnergisedEnd)
{
    const uint32_t a = model.Plain(), b = model.Plain(), c = model.Plain(), d = model.Busbar(690);
    // The links run from the dead end towards the busbar. One pass in this order would find a-b
    // and b-c still without voltage and would energise only c, so the result below needs the
    // voltage to be carried on until it reaches a.
    model.Link(a, b);
    model.Link(b, c);
    model.Link(c, d);
    // A separate island with no source: its nodes must stay at 0 V and must not pick up a value
    // from the other chain.
    const uint32_t x = model.Plain(), y = model.Plain();
    model.Link(x, y);
    ASSERT_EQ(Build(), QVE_S_OK);
    for (uint32_t id : {a, b, c, d})
        EXPECT_EQ(NodeOfItem(id).GetVoltage(), cx(690, 0)) << id;
    EXPECT_EQ(NodeOfItem(x).GetVoltage(), cx(0, 0)) << "no energised neighbour";
    EXPECT_EQ(NodeOfItem(y).GetVoltage(), cx(0, 0));
}

TEST_F(BindingTest, VoltagesNeverCrossATransformer)
{
    // Only the high-voltage side is energised. The secondary voltage, the busbars behind it and
    // the cable are all 0, so a voltage on that side could only have leaked through the
    // transformer.
    const uint32_t hv = model.Busbar(20000), t = model.Transformer(20000, 0.0), lv = model.Busbar(0.0);
    const uint32_t cable = model.Cable(20, 0.0), board = model.Busbar(0.0);
    model.Link(hv, t, TestModel::Point(1, 1));
    model.Link(t, lv, TestModel::Point(2, 1));
    model.Link(lv, cable, TestModel::Point(2, 1));
    model.Link(cable, board, TestModel::Point(1, 1));
    ASSERT_EQ(Build(), QVE_S_OK);
    EXPECT_EQ(NodeOfItem(t, 1, 1).GetVoltage(), cx(20000, 0));
    EXPECT_EQ(NodeOfItem(t, 2, 1).GetVoltage(), cx(0, 0));
    EXPECT_EQ(NodeOfItem(lv).GetVoltage(), cx(0, 0));
    EXPECT_EQ(NodeOfItem(board).GetVoltage(), cx(0, 0));
    // The busbar's own field must stay 0 too, since a build writes spread voltages back into
    // busbars.
    EXPECT_EQ(model.Get<double>(board, 32), 0.0);
    EXPECT_EQ(model.Get<double>(t, 216), 0.0) << "no secondary current without U2";
    // A tolerance of 0.0 makes this an exact comparison. The primary voltage is known here, but
    // without apparent power the primary current still comes out as 0.
    EXPECT_NEAR(model.Get<double>(t, 208), 0.0, 0.0) << "no apparent power given";
}

TEST_F(BindingTest, FeederDerivesPowerFromCurrentAndBack)
{
    // Three feeders cover the directions of the calculation: f1 gives a current and expects a
    // power, f2 gives a power and expects a current, and f0 has no voltage to convert with.
    const uint32_t f1 = model.Feeder(400), f2 = model.Feeder(400), f0 = model.Feeder(0);
    model.Set<double>(f1, 32, 25000.0);
    model.Set<double>(f1, 48, 0.1);
    model.Set<double>(f2, 64, 17320508.075688772);
    model.Set<double>(f0, 32, 1000.0);
    ASSERT_EQ(Build(), QVE_S_OK);
    // The power is sqrt(3) * U * I: 1.7320508 * 400 * 25000 = 17320508.08.
    EXPECT_NEAR(model.Get<double>(f1, 40), 17320508.08, 0.01);
    // The same relation backwards, on the other pair of fields: 17320508.08 / (1.7320508 * 400) =
    // 25000.
    EXPECT_NEAR(model.Get<double>(f2, 56), 25000.0, 1e-6);
    EXPECT_EQ(model.Get<double>(f0, 40), 0.0) << "nothing derived without U";
    QVNetworkFeeder feeder(Binding().GetDataOfItem(f1));
    ASSERT_TRUE(feeder.IsValid());
    // The derived power must also reach the device record, not just the model's field, because
    // calculations read the entity.
    EXPECT_NEAR(feeder.GetPCC3Max(), 17320508.08, 0.01);
    EXPECT_EQ(feeder.GetRXCC3Max(), 0.1);
    EXPECT_EQ(feeder.GetVoltage(), 400.0);
    // A feeder has two nodes, and both must take its voltage.
    EXPECT_EQ(NodeOfItem(f1, 10, 1).GetVoltage(), cx(400, 0));
    EXPECT_EQ(NodeOfItem(f1, 2, 1).GetVoltage(), cx(400, 0));
}

TEST_F(BindingTest, GeneratorRatedCurrentAndGrounding)
{
    const uint32_t g = model.Generator(400);
    model.Set<double>(g, 32, 500000.0);
    model.Set<uint32_t>(g, 148, 2);
    model.Set<double>(g, 112, 0.06);
    ASSERT_EQ(Build(), QVE_S_OK);
    // The rated current is S / (sqrt(3) * U): 500000 / 692.82 = 721.69.
    EXPECT_NEAR(model.Get<double>(g, 48), 721.69, 0.005);
    QVSynchronousGenerator gen(Binding().GetDataOfItem(g));
    ASSERT_TRUE(gen.IsValid());
    // The model's grounding code 2 is translated on the way in and arrives as 1, so the two
    // numberings must not be mixed.
    EXPECT_EQ(gen.GetGroundingMethod(), 1);
    EXPECT_EQ(gen.GetX0TransientFactor(), 0.06);
    EXPECT_EQ(gen.GetApparentPower(), 500000.0);
}

TEST_F(BindingTest, MotorWithoutEfficiencyDrawsNothing)
{
    const uint32_t m = model.Motor(400), ok = model.Motor(400);
    model.Set<double>(m, 168, 11000.0);
    model.Set<double>(m, 208, 0.85);
    model.Set<double>(ok, 168, 11000.0);
    model.Set<double>(ok, 176, 0.9);
    model.Set<double>(ok, 208, 0.85);
    // The stale current shows that the build overwrites the field. Without an efficiency the
    // result must be 0, neither the old 99 nor a division by zero.
    model.Set<double>(m, 200, 99.0);
    ASSERT_EQ(Build(), QVE_S_OK);
    EXPECT_EQ(model.Get<double>(m, 192), 0.0);
    EXPECT_EQ(model.Get<double>(m, 200), 0.0);
    // The shaft power is first raised by the efficiency, 11000 / 0.9 = 12222.2, then divided by
    // sqrt(3) * 400 * 0.85 = 588.9, which gives about 20.75.
    EXPECT_NEAR(model.Get<double>(ok, 200), 11000.0 / 0.9 / (std::sqrt(3.0) * 400 * 0.85), 1e-9);
    EXPECT_EQ(NodeOfItem(m, 1, 1).GetVoltage(), cx(400, 0));
    EXPECT_TRUE(NodeOfItem(m, 10, 1).IsValid());
}

TEST_F(BindingTest, ConnectionDefaultsMethodFromTheStandardAndCountsFromOne)
{
    // The standard has to be listed before Build. The test sets no installation method itself, and
    // the 20 expected below comes with this standard.
    model.installStandards = {1001};
    const uint32_t cable = model.Cable(30, 400);
    // Size code 18 must arrive as the engine's value 1024000, the same pair that the coded value
    // tests pin.
    model.Set<int32_t>(cable, 96, 18);
    // Parallel counts below one are raised to one: both this 0 and the -1 at offset 108 come out
    // as 1, while the 4 at offset 116 is kept.
    model.Set<int32_t>(cable, 100, 0);
    model.Set<int32_t>(cable, 108, -1);
    model.Set<int32_t>(cable, 116, 4);
    model.Set<uint32_t>(cable, 48, 2);
    model.Set<uint32_t>(cable, 52, 1);
    model.Set<double>(cable, 80, 0.8);
    ASSERT_EQ(Build(), QVE_S_OK);
    QVPowerConnection c(Binding().GetDataOfItem(cable));
    ASSERT_TRUE(c.IsValid());
    EXPECT_EQ(c.GetPWCNInstallMethodID(), 20);
    EXPECT_EQ(c.GetPWCNPhCondSize(), 1024000u);
    EXPECT_EQ(c.GetPWCNPhCondParalCount(), 1);
    EXPECT_EQ(c.GetPWCNNtCondParalCount(), 1);
    EXPECT_EQ(c.GetPWCNPECondParalCount(), 4);
    EXPECT_EQ(c.GetPWCNCoreMetal(), 2);
    EXPECT_EQ(c.GetPWCNCoreInsulation(), 17);
    EXPECT_EQ(c.GetPWCNGroupingCf(), 0.8) << "the model's derating reaches the connection";
    EXPECT_NE(c.GetInstallDesignStandard(), nullptr);
    // A later binding keeps the model's derating.
    const QVPowerConnection again(c.GetData());
    EXPECT_EQ(again.GetPWCNGroupingCf(), 0.8);
}

TEST_F(BindingTest, ConnectionTakesItsDesignCurrentFromTheTransformerSecondary)
{
    // The host's rated currents serve whichever item the topology lists first.
    const uint32_t t = model.Transformer(20000, 400);
    model.Set<double>(t, 48, 630000.0);
    // Primary and secondary currents differ by the voltage ratio: about 18.19 at 20000 V against
    // 909.33 at 400 V. A cable that took the wrong side would therefore show at once.
    model.Set<double>(t, 208, 630000.0 / (std::sqrt(3.0) * 20000));
    model.Set<double>(t, 216, 630000.0 / (std::sqrt(3.0) * 400));
    const uint32_t cable = model.Cable(10, 400);
    // Point type 2 is the transformer's secondary side, which is what makes the 909.33 the right
    // current for this cable.
    model.Link(t, cable, TestModel::Point(2, 1));
    ASSERT_EQ(Build(), QVE_S_OK);
    EXPECT_NEAR(model.Get<double>(cable, 56), 630000.0 / (std::sqrt(3.0) * 400), 1e-9);
    EXPECT_NEAR(QVPowerConnection(Binding().GetDataOfItem(cable)).GetDesignCurrent(), 909.33, 0.01);
}

TEST_F(BindingTest, InstallationNetworkFromTheModel)
{
    model.installStandards = {1001};
    const uint32_t feeder = model.Feeder(20000);
    model.Set<double>(feeder, 40, 500e6);
    const uint32_t mv = model.Busbar(20000);
    const uint32_t t = model.Transformer(20000, 410);
    model.Set<double>(t, 48, 630000.0);
    const uint32_t lv = model.Busbar(400);
    // c1 has a length and becomes a device with two nodes. c0 has length 0 and becomes a single
    // node without a device, so the pair exercises both forms in one network.
    const uint32_t c1 = model.Cable(50, 400), c0 = model.Cable(0, 400);
    const uint32_t board = model.Busbar(400);
    const uint32_t motor = model.Motor(400);
    const uint32_t gen = model.Generator(400);
    model.Set<double>(gen, 32, 200000.0);
    const uint32_t genBus = model.Busbar(400);
    // Seen from the generator this transformer raises the voltage, 400 to 20000, which makes the
    // two a power station unit. The other transformer goes from 20000 down to 410 and must stay
    // outside.
    const uint32_t stepUp = model.Transformer(400, 20000);
    model.Link(feeder, mv, TestModel::Point(2, 1));
    model.Link(mv, t, TestModel::Point(1, 1));
    model.Link(t, lv, TestModel::Point(2, 1));
    model.Link(lv, c1, TestModel::Point(2, 1));
    model.Link(c1, board, TestModel::Point(1, 1));
    model.Link(board, c0, TestModel::Point(2, 1));
    model.Link(c0, motor, TestModel::Point(1, 1));
    model.Link(gen, genBus, TestModel::Point(2, 1));
    model.Link(genBus, stepUp, TestModel::Point(1, 1));
    model.Link(stepUp, mv, TestModel::Point(2, 1));
    ASSERT_EQ(Build(), QVE_S_OK);
    // Nodes: feeder 2, mv 1, t 2, lv 1, c1 2, c0 1, board 1, motor 2, gen 2, genBus 1, stepUp 2.
    EXPECT_EQ(net->CountNodes(), 17u);
    // Feeder, two transformers, c1, motor and generator. Busbars and the zero-length cable add
    // none.
    EXPECT_EQ(net->CountDevices(), 6u);
    // One branch for each of the six devices plus one for each of the ten links.
    EXPECT_EQ(net->CountBranches(), 6u + 10u);
    EXPECT_EQ(net->GetStandardCount(1000), 1u);
    EXPECT_EQ(NodeOfItem(board).GetVoltage(), cx(400, 0));
    EXPECT_EQ(NodeOfItem(motor, 10, 1).GetVoltage(), cx(400, 0));
    uint32_t units = 0;
    ASSERT_EQ(net->BuildPowerStationUnits(&units), QVE_S_OK);
    EXPECT_EQ(units, 1u);
    EXPECT_TRUE(QVTransformer(Binding().GetDataOfItem(stepUp)).IsPartOfAPowerStationUnit());
    EXPECT_FALSE(QVTransformer(Binding().GetDataOfItem(t)).IsPartOfAPowerStationUnit());
    // Building again from the same model gives the same network.
    ASSERT_EQ(Build(), QVE_S_OK);
    EXPECT_EQ(net->CountNodes(), 17u);
    EXPECT_EQ(net->CountDevices(), 6u);
}

TEST_F(BindingTest, ResultsAreWrittenIntoVoltageItemsAndTheHostIsTold)
{
    const uint32_t board = model.Busbar(400), load = model.Add(2, 6, 5, 0), cable = model.Cable(0, 400);
    model.Set<double>(load, 32, 400);
    model.Link(board, cable);
    model.Link(cable, load);
    ASSERT_EQ(Build(), QVE_S_OK);
    QVSCPointResult r{};
    // The components are chosen so that the magnitude is a round number: |3000 + 4000i| = 5000.
    // The model's fields receive magnitudes, not complex values.
    r.currents.Ik3SubTransientMax = cx(3000, 4000);
    r.currents.Ik3TransientMax = cx(4000, 0);
    r.currents.Ik3SteadyMax = cx(0, 3000);
    r.currents.Ik2SubTransientMin = cx(2000, 0);
    r.currents.Ik1SubTransientMax = cx(1000, 0);
    // Requests made during the build are dropped, so that the count below covers only the three
    // writes.
    host.seen.clear();
    ASSERT_EQ(Binding().WriteNodeResult(NodeOfItem(board), r), QVE_S_OK);
    // The five magnitudes fill consecutive doubles from offset 56 on, in the order in which they
    // are assigned above.
    EXPECT_EQ(model.Get<double>(board, 56), 5000.0);
    EXPECT_EQ(model.Get<double>(board, 64), 4000.0);
    EXPECT_EQ(model.Get<double>(board, 72), 3000.0);
    EXPECT_EQ(model.Get<double>(board, 80), 2000.0);
    EXPECT_EQ(model.Get<double>(board, 88), 1000.0);
    ASSERT_EQ(Binding().WriteNodeResult(NodeOfItem(load), r), QVE_S_OK);
    EXPECT_EQ(model.Get<double>(load, 64), 5000.0) << "category 6 writes from 64";
    // The zero-length cable has a node but no result fields. The snapshot proves that writing its
    // result leaves the first 256 bytes of its record untouched.
    const std::vector<unsigned char> before(reinterpret_cast<unsigned char*>(model.GetItem(cable)->data),
                                            reinterpret_cast<unsigned char*>(model.GetItem(cable)->data) + 256);
    ASSERT_EQ(Binding().WriteNodeResult(NodeOfItem(cable), r), QVE_S_OK);
    EXPECT_EQ(0, std::memcmp(before.data(), model.GetItem(cable)->data, 256)) << "not a voltage item";
    // Each write notifies the host once with the item's id, including the write for the cable that
    // changed nothing in the model.
    ASSERT_EQ(host.seen.size(), 3u);
    for (const auto& s : host.seen)
        EXPECT_EQ(s.code, CLIENT_REQ_NETWORK_NOTICE);
    EXPECT_EQ(host.seen[0].payloadWord, static_cast<intptr_t>(board));
    EXPECT_EQ(host.seen[2].payloadWord, static_cast<intptr_t>(cable));
    ASSERT_EQ(Binding().ClearModelResults(), QVE_S_OK);
    EXPECT_EQ(model.Get<double>(board, 56), 0.0);
    // Offset 96 is the load's fifth result, 64 + 4 * 8, so the clearing must follow the layout of
    // the category as well.
    EXPECT_EQ(model.Get<double>(load, 96), 0.0);
    QVSCPointResultMap map;
    // The bulk write is keyed by node record rather than by item. The values were cleared just
    // before, so the 1000 can only come from this call.
    map[NodeOfItem(board).GetData()] = r;
    ASSERT_EQ(net->WriteNodeResultsToModel(map), QVE_S_OK);
    EXPECT_EQ(model.Get<double>(board, 88), 1000.0);
    // The binding object can still be reached after the reset, but without a model both operations
    // refuse instead of touching the old items.
    net->ResetModelBinding(false);
    EXPECT_EQ(Binding().WriteNodeResult(NodeOfItem(board), r), QVE_E_INVALID_ARG);
    EXPECT_EQ(Binding().ClearModelResults(), QVE_E_INVALID_ARG);
}

TEST_F(BindingTest, NodeIssueNamesTheModelItem)
{
    const uint32_t board = model.Busbar(0);
    ASSERT_EQ(Build(), QVE_S_OK);
    // Clearing first leaves the issue as the only recorded request.
    host.seen.clear();
    EXPECT_EQ(NodeOfItem(board).DealWithEntityIssue(QVE_E_VOLTAGE_UNUSABLE, 1), QVE_S_OK);
    ASSERT_EQ(host.seen.size(), 1u);
    EXPECT_EQ(host.seen[0].code, CLIENT_REQ_ENTITY_ISSUE);
    // The node reports itself, yet the host receives the id of the model item behind it, which is
    // the one the host knows.
    EXPECT_EQ(host.seen[0].issueItem, board);
}

TEST(CodedValues, SizesRoundTripThroughTheOutsideCodes)
{
    // The pairs pin the first and last code of each run of engine values, where a table shifted by
    // one entry would show.
    const std::pair<int32_t, uint32_t> known[] = {{1, 1000050u},  {2, 1000075u},  {18, 1024000u}, {28, 1250000u},
                                                  {29, 2000820u}, {39, 2000990u}, {40, 2001001u}, {43, 2001004u},
                                                  {44, 3002500u}, {58, 3020000u}};
    for (const auto& [outside, engine] : known)
        EXPECT_EQ(GetMappedCodedValue_ConductorSize_FromRMTGvalue(outside), engine) << outside;
    // Every code from 1 to 58 must map to a size of its own and back again, so an entry added to
    // the table must not repeat an existing size.
    std::set<uint32_t> distinct;
    for (int32_t code = 1; code <= 58; ++code) {
        const uint32_t size = GetMappedCodedValue_ConductorSize_FromRMTGvalue(code);
        EXPECT_NE(size, 0u) << code;
        distinct.insert(size);
        EXPECT_EQ(GetMappedCodedValue_ConductorSize_FromCoreElecValue(size), code);
    }
    EXPECT_EQ(distinct.size(), 58u);
    // 0 and 59 lie just outside the range of codes and give 0, the value for no size.
    EXPECT_EQ(GetMappedCodedValue_ConductorSize_FromRMTGvalue(0), 0u);
    EXPECT_EQ(GetMappedCodedValue_ConductorSize_FromRMTGvalue(59), 0u);
    EXPECT_EQ(GetMappedCodedValue_ConductorSize_FromCoreElecValue(0), 0);
    // The way back needs an exact match: 1000060 lies between the known 1000050 and 1000075 and is
    // not rounded to either.
    EXPECT_EQ(GetMappedCodedValue_ConductorSize_FromCoreElecValue(1000060u), 0);
}

TEST(CodedValues, EnumerationsAndEdgeFlags)
{
    // The outside codes are not the engine's codes and follow no common offset, so each
    // enumeration needs its own table. Codes without a counterpart, such as 4 here, give 0.
    EXPECT_EQ(GetMappedCodedValue_GroundingConnection_FromRMTGvalue(1), 5);
    EXPECT_EQ(GetMappedCodedValue_GroundingConnection_FromRMTGvalue(3), 2);
    EXPECT_EQ(GetMappedCodedValue_GroundingConnection_FromRMTGvalue(4), 0);
    EXPECT_EQ(GetMappedCodedValue_ImpedanceUnit_FromRMTGvalue(1), 0);
    EXPECT_EQ(GetMappedCodedValue_ImpedanceUnit_FromRMTGvalue(2), 2);
    EXPECT_EQ(GetMappedCodedValue_PWCNAssemblyType_FromRMTGvalue(4), 2);
    EXPECT_EQ(GetMappedCodedValue_PWCNPhaseContent_FromRMTGvalue(10), 3);
    EXPECT_EQ(GetMappedCodedValue_PWCNPhaseContent_FromRMTGvalue(3), 0);
    EXPECT_EQ(GetMappedCodedValue_ConductorLayout_FromRMTG(3), 4);
    // Both outputs start at 9, so the 0 expected below shows that the function writes them even
    // when the flags name no type.
    uint8_t type = 9;
    uint16_t index = 9;
    ExtractCnInfosFromRMTGEdgeFlags(0x1234u, type, index);
    EXPECT_EQ(type, 0) << "low bits 4 name no point type";
    // The index starts at bit 4 and is cut to eight bits: 0x1234 shifted right by 4 is 0x123, of
    // which 0x23 remains.
    EXPECT_EQ(index, 0x23);
    ExtractCnInfosFromRMTGEdgeFlags(TestModel::Point(2, 1), type, index);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(index, 1);
}

} // namespace
} // namespace qv::elec::testing
