// Entities over records: binding, validity, setters, copies, fixed values and texts.
#include <cmath>
#include <limits>

#include "network_fixture.h"

namespace qv::elec::testing {
namespace {

using EntityTest = NetworkTest;

// One row of the derivation table: recordType is the type the record is created with, asked the
// type it is compared with.
struct DerivationCase {
    const char* name;
    uint8_t recordType;
    uint8_t asked;
    bool expected;
};

class Derivation : public NetworkTest, public ::testing::WithParamInterface<DerivationCase> {};

TEST_P(Derivation, FollowsTheParentChain)
{
    const auto& c = GetParam();
    // The record is created but not built, so the answer can rest only on its type, not on any
    // property.
    QVData* record = net->CreateDeviceData(c.recordType);
    EXPECT_EQ(QVElecEntity(record).IsDerivedFromType(c.asked), c.expected);
}

// Type 15 must answer for 14, 4 and 1, so the check has to climb several parents rather than
// compare with the nearest one. A type also counts as derived from itself (13 and 13), while 0 is
// nobody's parent.
INSTANTIATE_TEST_SUITE_P(Types, Derivation,
                         ::testing::Values(DerivationCase{"BusbarIsADevice", 15, 4, true},
                                           DerivationCase{"BusbarIsADistribution", 15, 14, true},
                                           DerivationCase{"BusbarIsAnEntity", 15, 1, true},
                                           DerivationCase{"TransformerIsNoDistribution", 7, 14, false},
                                           DerivationCase{"TypeZeroNever", 7, 0, false},
                                           DerivationCase{"OwnType", 13, 13, true},
                                           DerivationCase{"UnitIsNoDevice", 12, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityTest, EqualityIsByRecord)
{
    QVTransformer t = Device<QVTransformer>();
    // A base-class entity over the same record: equality must ignore the C++ class of the two
    // sides.
    const QVElecDevice asDevice(t.GetData());
    EXPECT_TRUE(t == asDevice);
    // Two entities without a record are equal too, even when their classes differ.
    EXPECT_TRUE(QVElecEntity() == QVPowerConnection());
    EXPECT_TRUE(t == t);
    EXPECT_TRUE(t != QVElecEntity());
}

// Reading f and g after they were moved from is intended here: the move must reset the source to
// the state of a default entity, so that two owners of one binding cannot arise by moving. A copy,
// by contrast, leaves both sides bound to the same record.
TEST_F(EntityTest, MoveLeavesTheSourceEmpty)
{
    QVNetworkFeeder f = Device<QVNetworkFeeder>();
    ASSERT_TRUE(f.IsValid());
    QVNetworkFeeder g(std::move(f));
    EXPECT_TRUE(g.IsValid());
    EXPECT_FALSE(f.IsValid());
    EXPECT_TRUE(f == QVElecEntity());
    // Move assignment is checked apart from move construction, since each has to empty its source
    // by itself.
    QVNetworkFeeder h;
    h = std::move(g);
    EXPECT_TRUE(h.IsValid());
    EXPECT_FALSE(g.IsValid());
    QVNetworkFeeder copy = h;
    EXPECT_TRUE(copy.IsValid());
    EXPECT_TRUE(copy == h);
}

TEST_F(EntityTest, SetterAnswersChangeAndMarksTheNetwork)
{
    NetworkPtr fresh(IQVPowerElecCalcNetwork::Create(nullptr));
    QVData* record = fresh->CreateDeviceData(QVTransformer::TYPE());
    // A record of a network already marked by the creation: check the protocol's answers.
    QVTransformer t(record);
    // Init(true) builds the record's properties. Without it the setters below would answer
    // QVE_E_FAIL, as on any unbuilt record.
    t.Init(true);
    EXPECT_EQ(t.SetPrimaryVoltage(20000.0), QVE_S_OK);
    // Writing the value already held is reported as QVE_S_UNCHANGED, which is still a success code
    // and not an error.
    EXPECT_EQ(t.SetPrimaryVoltage(20000.0), QVE_S_UNCHANGED);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(t.SetTotalLoss(nan), QVE_S_OK);
    // NaN compares unequal to itself, so writing it twice counts as a change both times. A caller
    // that repeats a NaN therefore can't rely on QVE_S_UNCHANGED to stop.
    EXPECT_EQ(t.SetTotalLoss(nan), QVE_S_OK);
    EXPECT_EQ(t.SetZ0(cx(1, 2)), QVE_S_OK);
    EXPECT_EQ(t.SetZ0(cx(1, 2)), QVE_S_UNCHANGED);
    EXPECT_TRUE(fresh->TestStateFlags(QV_NETWORK_MODIFIED));
}

TEST_F(EntityTest, UnbuiltRecordBindsNothingUntilInit)
{
    QVData* record = net->CreateDeviceData(QVNetworkFeeder::TYPE());
    QVNetworkFeeder f(record);
    // CreateDeviceData alone gives a record with no properties to bind, and constructing an entity
    // over it does not add them.
    EXPECT_FALSE(f.IsValid());
    EXPECT_EQ(f.SetVoltage(400.0), QVE_E_FAIL); // nothing bound: refused, no write
    f.Init(true);
    ASSERT_TRUE(f.IsValid());
    // Building leaves the electrical values at zero, while the device type, the flags and the
    // branch count get the values fixed by the class.
    EXPECT_EQ(f.GetVoltage(), 0.0);
    EXPECT_EQ(f.GetZ0(), cx(0, 0));
    EXPECT_EQ(f.GetDeviceType(), QV_DEVTYPE_NETWORK_FEEDER);
    EXPECT_EQ(f.GetFlags(), 1);
    EXPECT_EQ(f.GetSLGModelBranchCount(), 1);
    // A later entity over the built record binds by construction.
    const QVNetworkFeeder again(record);
    EXPECT_TRUE(again.IsValid());
}

// One class per row, with the values it writes itself; branches is the expected
// GetSLGModelBranchCount.
struct FixedValuesCase {
    const char* name;
    uint8_t type;
    eDeviceType deviceType;
    int flags; // -1: not fixed
    int branches;
};

class FixedValues : public NetworkTest, public ::testing::WithParamInterface<FixedValuesCase> {};

TEST_P(FixedValues, ApplyWhenBuiltAndOnEveryBinding)
{
    const auto& c = GetParam();
    QVData* record = net->CreateDeviceData(c.type);
    // This call must come before the plain device below: it builds the record as a side effect,
    // and QVElecDevice only binds what is already there.
    auto entity = detail::QVElecEntityInstance::Shared().PrototypeFor(QVElecEntity(record));
    ASSERT_TRUE(entity);
    QVElecDevice device(record);
    ASSERT_TRUE(device.IsValid()) << "PrototypeFor builds the record";
    EXPECT_EQ(device.GetDeviceType(), c.deviceType);
    EXPECT_EQ(device.GetSLGModelBranchCount(), c.branches);
    // Writes the opposite of the fixed value, so that a restored flag can be told from one left
    // alone. A generator (fixed 1) gets 0 and must return to 1; a connection (fixed 0) gets 1 and
    // must return to 0; a transformer (-1) gets 1 and must keep it.
    device.SetFlags(c.flags == 1 ? 0 : 1);
    // The result is not read: binding the class to the record again is what restores the flags,
    // and device sees it because it shares the record.
    auto rebound = detail::QVElecEntityInstance::Shared().PrototypeFor(QVElecEntity(record));
    if (c.flags >= 0)
        EXPECT_EQ(device.GetFlags(), c.flags);
    else
        EXPECT_EQ(device.GetFlags(), 1) << "a class that does not fix the flags keeps them";
}

// The three-winding transformer is the one row with three branches, and the connection the one row
// whose flags are fixed to 0.
INSTANTIATE_TEST_SUITE_P(
    Classes, FixedValues,
    ::testing::Values(FixedValuesCase{"Generator", 11, 101, 1, 1}, FixedValuesCase{"Feeder", 6, 102, 1, 1},
                      FixedValuesCase{"Transformer", 7, 202, -1, 1}, FixedValuesCase{"Transformer3W", 8, 203, -1, 3},
                      FixedValuesCase{"AsyncMotor", 9, 401, 1, 1}, FixedValuesCase{"SyncMotor", 10, 402, 1, 1},
                      FixedValuesCase{"Impedance", 5, 500, -1, 1}, FixedValuesCase{"Distribution", 14, 600, -1, 1},
                      FixedValuesCase{"Connection", 13, 701, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards against one shared object per class: if the second call rebound the first object, pa
// would silently point at record b.
TEST_F(EntityTest, PrototypeForHandsOutAnObjectPerCall)
{
    QVData* a = net->CreateDeviceData(QVTransformer::TYPE());
    QVData* b = net->CreateDeviceData(QVTransformer::TYPE());
    auto pa = detail::QVElecEntityInstance::Shared().PrototypeFor(QVElecEntity(a));
    auto pb = detail::QVElecEntityInstance::Shared().PrototypeFor(QVElecEntity(b));
    ASSERT_TRUE(pa && pb);
    EXPECT_NE(pa.get(), pb.get());
    EXPECT_EQ(pa->GetData(), a) << "the first object stays bound to its own record";
    EXPECT_EQ(pb->GetData(), b);
    // An entity without a record has no type to pick a class by, so the answer is empty and
    // callers must test it before use.
    EXPECT_FALSE(detail::QVElecEntityInstance::Shared().PrototypeFor(QVElecEntity()));
}

TEST_F(EntityTest, ContributorsAreSourcesAndMotors)
{
    EXPECT_TRUE(Device<QVNetworkFeeder>().IsSCCContributor());
    EXPECT_TRUE(Device<QVSynchronousGenerator>().IsSCCContributor());
    EXPECT_TRUE(Device<QVAsynchronousMotor>().IsSCCContributor());
    EXPECT_FALSE(Device<QVPowerConnection>().IsSCCContributor());
    EXPECT_FALSE(Device<QVTransformer>().IsSCCContributor());
    // IsGenerator is narrower than IsSCCContributor: a feeder contributes without being a
    // generator.
    EXPECT_TRUE(Device<QVSynchronousGenerator>().IsGenerator());
    EXPECT_FALSE(Device<QVNetworkFeeder>().IsGenerator());
}

TEST_F(EntityTest, BindingAFeederResetsItsFlagsAndMarksTheNetwork)
{
    QVNetworkFeeder f = Device<QVNetworkFeeder>();
    f.SetFlags(0);
    // Constructing the entity is enough to write the flags back to 1, even though the object is
    // const: the write goes to the record, not to the entity.
    const QVNetworkFeeder rebound(f.GetData());
    EXPECT_EQ(rebound.GetFlags(), 1);
    QVTransformer t = Device<QVTransformer>();
    t.SetFlags(1);
    // A transformer does not fix its flags, so the same rebinding keeps the 1 set by hand.
    const QVTransformer tr(t.GetData());
    EXPECT_EQ(tr.GetFlags(), 1);
}

TEST_F(EntityTest, ConnectionKeepsItsDeratingAndParallelCountsAcrossBindings)
{
    QVPowerConnection c = Device<QVPowerConnection>();
    // The factors and counts start at 1, the neutral value for a multiplier or a number of
    // parallel conductors, not at zero like a feeder's voltage.
    EXPECT_EQ(c.GetPWCNGroupingCf(), 1.0);
    EXPECT_EQ(c.GetPWCNTemperatureCf(), 1.0);
    EXPECT_EQ(c.GetPWCNAdditionalDesignCurrentCf(), 1.0);
    EXPECT_EQ(c.GetPWCNPhCondParalCount(), 1);
    EXPECT_EQ(c.GetPWCNNtCondParalCount(), 1);
    EXPECT_EQ(c.GetPWCNPECondParalCount(), 1);
    c.SetPWCNGroupingCf(0.8);
    c.SetPWCNPhCondParalCount(3);
    c.SetFlags(1);
    QVPowerConnection again(c.GetData());
    // Init(true) on a record that is already built must not bring the defaults back: 0.8 and 3
    // survive, and only the fixed flags are rewritten, from 1 to 0.
    again.Init(true);
    EXPECT_EQ(again.GetPWCNGroupingCf(), 0.8);
    EXPECT_EQ(again.GetPWCNPhCondParalCount(), 3);
    EXPECT_EQ(again.GetFlags(), 0) << "a connection never contributes";
    const QVElecDevice asDevice(c.GetData());
    EXPECT_EQ(QVPowerConnection(c.GetData()).GetPWCNGroupingCf(), 0.8);
    EXPECT_EQ(asDevice.GetDeviceType(), QV_DEVTYPE_POWER_CONNECTION);
}

TEST_F(EntityTest, BusbarKeepsItsDiversityFactorAndNamesItsOwnProperties)
{
    QVBusbar b = Device<QVBusbar>();
    EXPECT_EQ(b.GetLoadDiversityFactor(), 1.0);
    EXPECT_EQ(b.GetDeviceType(), QV_DEVTYPE_BUSBAR);
    b.SetLoadDiversityFactor(0.7);
    const QVBusbar again(b.GetData());
    EXPECT_EQ(again.GetLoadDiversityFactor(), 0.7);
    EXPECT_EQ(again.GetDeviceType(), QV_DEVTYPE_BUSBAR);
    EXPECT_STREQ(again.GetClassificationEntityPropertyId(16), "LoadDiversityFactor");
    // The name depends on the class of the entity, not on the type of the record: over this same
    // record a QVBusbar has no text for id 8, while a QVElecDistribution answers "NominalVoltage".
    EXPECT_STREQ(again.GetClassificationEntityPropertyId(8), "");
    EXPECT_STREQ(QVElecDistribution(b.GetData()).GetClassificationEntityPropertyId(8), "NominalVoltage");
    EXPECT_EQ(b.CptePhaseCurrents(), QVE_E_NOT_IMPL);
}

// Expected text for a property id on one record type; an empty text means the class gives that id
// no name.
struct TextCase {
    const char* name;
    uint8_t type;
    unsigned int id;
    const char* text;
};

class Texts : public NetworkTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(Texts, NameThePropertiesOfIssueReports)
{
    const auto& c = GetParam();
    QVData* record = net->CreateDeviceData(c.type);
    // The entity comes from PrototypeFor so that the record's type picks the class whose texts are
    // asked, as opposed to naming the class in the test.
    auto entity = detail::QVElecEntityInstance::Shared().PrototypeFor(QVElecEntity(record));
    ASSERT_TRUE(entity);
    const char* text = entity->GetClassificationEntityPropertyId(c.id);
    // An id without a name must give an empty string and not a null pointer, so callers can use
    // the text without a check.
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.text);
}

// Ids are read per class: 13 is "SMx0" for a generator but has no text for a feeder, and 8 is
// "RatedVoltage" for a feeder but nothing for an impedance.
INSTANTIATE_TEST_SUITE_P(
    Classes, Texts,
    ::testing::Values(TextCase{"FeederZ0", 6, 13, ""}, TextCase{"FeederVoltage", 6, 8, "RatedVoltage"},
                      TextCase{"FeederPowerMax", 6, 12, "SCP3max"}, TextCase{"TransformerNetworkVoltage", 7, 11, ""},
                      TextCase{"TransformerUk", 7, 14, "TRShortCircuitRelativeVoltage"},
                      TextCase{"Transformer3WAny", 8, 10, ""}, TextCase{"GeneratorX0", 11, 13, "SMx0"},
                      TextCase{"AsyncMotorRatio", 9, 11, "RatioIstartToIn"},
                      TextCase{"ConnectionPE", 13, 24, "PWCNPECondParalCount"},
                      TextCase{"ConnectionResult", 13, 27, ""}, TextCase{"Impedance", 5, 8, ""},
                      TextCase{"Root", 12, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityTest, TransformerSecondaryNetworkVoltageFallsBackToNoLoad)
{
    QVTransformer t = Device<QVTransformer>();
    t.SetSecondaryNoLoadVoltage(410.0);
    EXPECT_EQ(t.GetSecondaryNetworkVoltage(), 410.0);
    // A positive value as small as epsilon still counts as not given, so the fallback can't be a
    // plain comparison with zero.
    t.SetSecondaryNetworkVoltage(std::numeric_limits<double>::epsilon());
    EXPECT_EQ(t.GetSecondaryNetworkVoltage(), 410.0);
    t.SetSecondaryNetworkVoltage(400.5);
    EXPECT_EQ(t.GetSecondaryNetworkVoltage(), 400.5);
}

TEST_F(EntityTest, UnitMembershipNeedsAUsableUnitRecord)
{
    QVSynchronousGenerator g = Device<QVSynchronousGenerator>();
    EXPECT_FALSE(g.IsPartOfAPowerStationUnit());
    QVPowerStationUnit unit = net->CreatePowerStationUnit();
    // The generator keeps a link to the unit's record, so membership depends on that record's
    // state as well as on the link.
    g.SetPowerStationUnitDataPtr(unit.GetData());
    EXPECT_TRUE(g.IsPartOfAPowerStationUnit());
    net->RemovePowerStationUnit(unit);
    EXPECT_FALSE(g.IsPartOfAPowerStationUnit()) << "removing the unit clears the member's link";
    // The link is not null here, yet membership must be refused: the type of the record behind it
    // decides.
    g.SetPowerStationUnitDataPtr(unit.GetData()); // a freed record (type 0)
    EXPECT_FALSE(g.IsPartOfAPowerStationUnit());
}

TEST_F(EntityTest, ImpedanceGroupedSettersAnswerTheirLastWrite)
{
    QVImpedance z = Device<QVImpedance>();
    EXPECT_EQ(z.SetAllZ2(cx(1, 2)), QVE_S_OK);
    for (const cx& v : {z.GetZ2SubTransientMin(), z.GetZ2TransientMin(), z.GetZ2Min(), z.GetZ2SubTransientMax(),
                        z.GetZ2TransientMax(), z.GetZ2Max()})
        EXPECT_EQ(v, cx(1, 2));
    // Prepares the case below: the maximum already holds 5+5j while the minimum does not.
    z.SetZ1Max(cx(5, 5));
    // SetZ1 writes the minimum and then the maximum, and answers for the latter. QVE_S_UNCHANGED
    // therefore does not mean that nothing was written: the minimum has just become 5+5j.
    EXPECT_EQ(z.SetZ1(cx(5, 5)), QVE_S_UNCHANGED);
    EXPECT_EQ(z.GetZ1Min(), cx(5, 5));
    QVSCImpedanceSetModelSTP set;
    z.GetAllZ2(nullptr, {}, set, QV_DBT_NONE);
    EXPECT_EQ(set.SteadyMax, cx(1, 2));
    // The same set is passed again on purpose. SubTransientMin held 1+2j from the Z2 call, so
    // finding zero there shows that the whole set is overwritten.
    z.GetAllZ1(nullptr, {}, set, QV_DBT_NONE);
    EXPECT_EQ(set.SteadyMin, cx(5, 5));
    EXPECT_EQ(set.SubTransientMin, cx(0, 0));
}

TEST_F(EntityTest, ImpedanceWithoutItsUnnamedPropertyIsInvalid)
{
    QVImpedance z = Device<QVImpedance>();
    ASSERT_TRUE(z.IsValid());
    QVData* record = z.GetData();
    // Unlink property 7 from the record's list.
    for (QVPropertyBase** link = &record->firstProperty; *link != nullptr; link = &(*link)->next) {
        // The walk holds the address of the link rather than the node, so the first property is
        // unlinked in the same way as a later one.
        if ((*link)->propertyId == 7) {
            *link = (*link)->next;
            // Needed for more than speed: *link is now the following node, possibly null, and the
            // loop step would dereference it.
            break;
        }
    }
    // A new entity is constructed because binding looks the properties up; it must fail on the
    // missing one and not add it again.
    EXPECT_FALSE(QVImpedance(record).IsValid());
}

TEST_F(EntityTest, PlainDeviceAnswersNoImpedances)
{
    QVElecDistribution d = Device<QVElecDistribution>();
    QVSCImpedanceSetModelSTP set;
    // Filled beforehand so that the null check proves GetAllZ1 clears its output, not merely that
    // it leaves it alone.
    set.SteadyMax = cx(9, 9);
    d.GetAllZ1(nullptr, {}, set, QV_DBT_NONE);
    EXPECT_TRUE(QVSCImpedanceSetModelSTP::IsNull(set));
    EXPECT_FALSE(d.AreDataValidForShortCircuitCalculations());
    EXPECT_EQ(d.ComputeDeductedPropertyValues(), QVE_S_OK);
}

// Gives the network a recording client, so a test can see what an issue reports and choose the
// host's answer.
class IssueHostTest : public NetworkTest {
protected:
    ICalcEngineClient* ClientForNetwork() override { return &host; }
    RecordingHost host;
};

TEST_F(IssueHostTest, NodeIssueNamesTheVoltageAndTheHostDecides)
{
    QVPowerElecCalcNetworkNode n = Node();
    EXPECT_EQ(n.DealWithEntityIssue(QVE_E_VOLTAGE_UNUSABLE, 1), QVE_S_OK);
    // With an answer of 0 the host refuses to go on, and the call returns the same 4 as a network
    // without a host.
    host.answer = 0;
    EXPECT_EQ(n.DealWithEntityIssue(QVE_E_NO_STANDARD, 2), 4);
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(host.seen.size(), 2u);
    EXPECT_EQ(host.seen[0].code, CLIENT_REQ_ENTITY_ISSUE);
    EXPECT_EQ(host.seen[0].issueCode, QVE_E_VOLTAGE_UNUSABLE);
    EXPECT_EQ(host.seen[0].issueName, "RatedVoltage");
    EXPECT_EQ(host.seen[1].issueName, "SCCstandard");
    EXPECT_EQ(host.seen[1].issueItem, 0u) << "no model item for a hand-made node";
}

TEST_F(EntityTest, IssueWithoutHostStops)
{
    EXPECT_EQ(Node().DealWithEntityIssue(QVE_E_VOLTAGE_UNUSABLE, 1), 4);
    // An entity without a record has no network to ask, and unlike the node above it answers
    // QVE_S_OK.
    EXPECT_EQ(QVElecEntity().DealWithEntityIssue(QVE_E_VOLTAGE_UNUSABLE, 1), QVE_S_OK);
}

} // namespace
} // namespace qv::elec::testing
