// Meshed short-circuit networks built by hand, against nodal solutions and
// hand combinations of the device sets the engine gives each branch.
#include <cmath>
#include <cstring>
#include <limits>

#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_standard_scc.h"
#include "network_fixture.h"
#include "nodal_solver.h"

namespace qv::elec::testing {
namespace {

using Set = QVSCImpedanceSetModelSTP;

// Builds small networks by hand. Expected values start from the device's own sets, so these tests
// check how the engine combines branches, not the device formulas.
class MeshedShortCircuit : public NetworkTest {
protected:
    void SetUp() override
    {
        // Has to come first: the standard is added to the network that the base fixture creates.
        NetworkTest::SetUp();
        ASSERT_EQ(net->AddStandard(2001), QVE_S_OK);
        // The cast is unchecked and relies on the standard added just above being a short-circuit
        // one.
        standard = static_cast<QVStandardSCC*>(net->GetSCCStandard(0));
    }
    // Nodes and devices each carry their own pointer to the standard, which is why Bus and Dev set
    // it on everything they create.
    QVPowerElecCalcNetworkNode Bus(double volts)
    {
        auto n = Node(volts);
        n.SetSCCstandard(standard);
        return n;
    }
    template <typename T>
    T Dev()
    {
        T d = Device<T>();
        d.SetSCCstandard(standard);
        return d;
    }
    // A feeder of 500 MVA, R/X 0.1, whose network node is returned.
    QVNetworkFeeder Feeder(const QVPowerElecCalcNetworkNode& at, double volts)
    {
        // The feeder is a branch like any other, so it needs a node of its own on the far side of
        // the bus it supplies.
        auto internal = Bus(volts);
        auto f = Dev<QVNetworkFeeder>();
        f.SetVoltage(volts);
        // Different powers keep minimum and maximum apart. At 400 V, U²/S is 0.32 milliohm for 500
        // MVA and 0.4 milliohm for 400 MVA, before any factor of the standard.
        f.SetPCC3Max(500e6);
        f.SetPCC3Min(400e6);
        f.SetRXCC3Max(0.1);
        f.SetRXCC3Min(0.1);
        Link(internal, at, &f);
        return f;
    }
    // All members of Z1 and Z2 get the same z, so one nodal solution of a mesh serves for each
    // member. Z0 is not set, so the helper suits only checks of the other two sequences.
    QVImpedance Impedance(const QVPowerElecCalcNetworkNode& a, const QVPowerElecCalcNetworkNode& b, cx z)
    {
        auto d = Dev<QVImpedance>();
        d.SetAllZ1(z);
        d.SetAllZ2(z);
        Link(a, b, &d);
        return d;
    }
    // The voltages are fixed at 20000 and 410, so tests must place it between buses of those
    // levels. uk is a fraction (0.04 for 4 %), and the loss follows the rating: 6300 W for 630
    // kVA.
    QVTransformer Transformer(const QVPowerElecCalcNetworkNode& hv, const QVPowerElecCalcNetworkNode& lv, double s,
                              double uk)
    {
        auto t = Dev<QVTransformer>();
        t.SetPrimaryVoltage(20000);
        t.SetSecondaryNoLoadVoltage(410);
        t.SetApparentPower(s);
        t.SetSCvoltage(uk);
        t.SetTotalLoss(s * 0.01);
        t.SetGroundingMethod1(5);
        t.SetGroundingMethod2(1);
        t.SetZ0Unit(2);
        t.SetZ0(cx(1, 1));
        Link(hv, lv, &t);
        return t;
    }
    Set Z1(const QVElecDevice& d, uint16_t location = 0, eDeviceBranchType branch = QV_DBT_NONE)
    {
        // Value-initialised so that the fields other than location are zero and not left
        // undefined.
        QVStandardSCC::QVDeviceZkComputationContext ctx{};
        ctx.location = location;
        Set s;
        d.GetAllZ1(standard, ctx, s, branch);
        return s;
    }
    QVSCPointResult At(const QVPowerElecCalcNetworkNode& n)
    {
        QVSCPointResult p{};
        // An expectation, since gtest's fatal assertions can't be used in a function that returns
        // a value; after a failure the test goes on with whatever p holds.
        EXPECT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(n, p, nullptr), QVE_S_OK);
        return p;
    }
    // Fetched again by each SetUp, so a test that calls SetUp a second time must not keep the
    // earlier pointer.
    QVStandardSCC* standard = nullptr;
};

// The tolerance is relative, 1e-9 of the expected magnitude, because impedances here run from
// fractions of a milliohm to many ohms. An expected value of zero would thus demand exact
// equality.
void ExpectClose(const cx& actual, const cx& expected, const char* what)
{
    EXPECT_NEAR(std::abs(actual - expected), 0.0, 1e-9 * std::abs(expected))
        << what << ": " << actual << " vs " << expected;
}

TEST_F(MeshedShortCircuit, BridgeOfImpedancesBehindAFeeder)
{
    auto src = Bus(400), a = Bus(400), b = Bus(400), fault = Bus(400);
    const auto f = Feeder(src, 400);
    // Five impedances in a bridge: a and b each join three branches, so no two are simply in
    // series or parallel and a star/delta step is needed.
    const cx za(0.002, 0.004), zb(0.003, 0.002), zc(0.001, 0.006), zd(0.004, 0.001), ze(0.002, 0.002);
    Impedance(src, a, za);
    Impedance(src, b, zb);
    Impedance(a, b, zc);
    Impedance(a, fault, zd);
    Impedance(b, fault, ze);
    const QVSCPointResult p = At(fault);
    // Node numbers are 0 for src, 1 for a, 2 for b and 3 for fault. The feeder is left out because
    // it lies in series with the whole bridge, and its set is added afterwards.
    const cx bridge = NodalEquivalentImpedance(4, {{0, 1, za}, {0, 2, zb}, {1, 2, zc}, {1, 3, zd}, {2, 3, ze}}, {0}, 3);
    const Set q = Z1(f);
    ExpectClose(p.impedances.Z1.SubTransientMax, q.SubTransientMax + bridge, "max");
    ExpectClose(p.impedances.Z1.SteadyMin, q.SteadyMin + bridge, "min");
    ExpectClose(p.impedances.Z2.TransientMax, q.TransientMax + bridge, "Z2");
}

TEST_F(MeshedShortCircuit, TwoTransformersInParallel)
{
    auto mv = Bus(20000), lv = Bus(410);
    const auto f = Feeder(mv, 20000);
    const auto t1 = Transformer(mv, lv, 630000, 0.04);
    const auto t2 = Transformer(mv, lv, 400000, 0.06);
    const QVSCPointResult p = At(lv);
    // Impedances move from the 20 kV side to the 410 V side by the square of the ratio: 0.0205² =
    // 0.00042025. For the 630 kVA unit, about 25.4 ohm becomes about 10.7 milliohm, before
    // corrections.
    const double r2 = (410.0 / 20000.0) * (410.0 / 20000.0);
    for (int i : {0, 3, 5}) {
        cx parallel = Z1(t1, 2)[i] * r2;
        // ParallelImpedance leaves its result in the second argument, so parallel goes in holding
        // the first transformer and comes out holding both.
        QVElecComputations::ParallelImpedance(Z1(t2, 2)[i] * r2, parallel);
        ExpectClose(p.impedances.Z1[i], Z1(f)[i] * r2 + parallel, "member");
    }
    // Both secondaries earthed: their zero-sequence sets (equal to Z1 here) in parallel.
    cx z0 = Z1(t1, 2).SubTransientMax * r2;
    // The feeder's set is not added this time, unlike in Z1: the zero-sequence path ends in the
    // transformers and does not reach the 20 kV bus.
    QVElecComputations::ParallelImpedance(Z1(t2, 2).SubTransientMax * r2, z0);
    ExpectClose(p.impedances.Z0.SubTransientMax, z0, "Z0");
}

TEST_F(MeshedShortCircuit, ThreeWindingTransformerRefersToTheFaultSide)
{
    auto a = Bus(20000), b = Bus(400), c = Bus(690);
    const auto f = Feeder(a, 20000);
    // This call takes the three nodes itself, so no Link follows, but the standard still has to be
    // set by hand.
    QVTransformer3Windings t = net->CreateTransformer3Windings(a, b, c);
    ASSERT_TRUE(t.IsValid());
    t.SetSCCstandard(standard);
    t.SetVoltageA(20000);
    t.SetVoltageB(400);
    t.SetVoltageC(690);
    for (auto set : {&QVTransformer3Windings::SetApparentPower_AB, &QVTransformer3Windings::SetApparentPower_BC,
                     &QVTransformer3Windings::SetApparentPower_AC})
        (t.*set)(1e6);
    t.SetSCvoltage_AB(0.06);
    t.SetSCvoltage_BC(0.05);
    t.SetSCvoltage_AC(0.08);
    t.SetTotalLoss_AB(8000);
    t.SetTotalLoss_BC(7000);
    t.SetTotalLoss_AC(9000);
    const QVSCPointResult p = At(b);
    const double r2 = (400.0 / 20000.0) * (400.0 / 20000.0);
    // Nothing is connected at c, so its star branch carries no current and is missing from the
    // sum. The star sets are given on the 20 kV side, hence one factor of 0.0004 for all three
    // terms.
    const cx expected = (Z1(f).SubTransientMax + Z1(t, 0, QV_DBT_3W_A_STAR).SubTransientMax +
                         Z1(t, 0, QV_DBT_3W_B_STAR).SubTransientMax) *
                        r2;
    ExpectClose(p.impedances.Z1.SubTransientMax, expected, "fault at B");
}

TEST_F(MeshedShortCircuit, MotorsFeedOnlyTheMaximumSubTransientCurrent)
{
    auto src = Bus(400), board = Bus(400);
    const auto f = Feeder(src, 400);
    Impedance(src, board, cx(0.003, 0.006));
    auto motorNode = Bus(400);
    auto m = Dev<QVAsynchronousMotor>();
    m.SetVoltage(400);
    m.SetMechnicalPower(90000);
    m.SetCosPhi(0.86);
    m.SetEfficiency(0.95);
    m.SetILRIrM(6.5);
    Link(board, motorNode, &m);
    const QVSCPointResult p = At(board);
    // The network without the motor: feeder and cable in series. It is the full expected value
    // wherever the motor plays no part.
    const Set grid = [&] {
        Set g = Z1(f);
        Set cable;
        for (int i = 0; i < 6; ++i)
            cable[i] = cx(0.003, 0.006);
        Set::Serie(cable, g);
        return g;
    }();
    cx withMotor = grid.SubTransientMax;
    // The motor is joined in parallel only for the maximum sub-transient member; the steady and
    // minimum members must match the grid alone.
    QVElecComputations::ParallelImpedance(Z1(m).SubTransientMax, withMotor);
    ExpectClose(p.impedances.Z1.SubTransientMax, withMotor, "sub-transient max");
    ExpectClose(p.impedances.Z1.SteadyMax, grid.SteadyMax, "steady max");
    ExpectClose(p.impedances.Z1.SubTransientMin, grid.SubTransientMin, "minimum: the motor adds nothing");
}

// The fault lies on the far side of the transformer, so the motor's open members pass through a
// series step and a change of voltage first. They must stay infinite on the way, or the minimum at
// mv would drop below the feeder's own.
TEST_F(MeshedShortCircuit, MotorBehindATransformerAddsNothingToTheMinimum)
{
    auto mv = Bus(20000), lv = Bus(410), motorNode = Bus(410);
    const auto f = Feeder(mv, 20000);
    auto hvMotorSide = Bus(20000);
    // The returned entity can be dropped, because the helper has already linked the record into
    // the network.
    Transformer(mv, lv, 630000, 0.04);
    auto m = Dev<QVAsynchronousMotor>();
    m.SetVoltage(410);
    m.SetMechnicalPower(200000);
    m.SetCosPhi(0.86);
    m.SetEfficiency(0.95);
    m.SetILRIrM(6.0);
    Link(lv, motorNode, &m);
    (void)hvMotorSide;
    QVSCPointResult p{};
    ASSERT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(mv, p, nullptr), QVE_S_OK);
    ExpectClose(p.impedances.Z1.SubTransientMin, Z1(f).SubTransientMin, "the open motor stays open");
    ExpectClose(p.impedances.Z1.SteadyMax, Z1(f).SteadyMax, "steady");
    // Shows that the motor is really connected; without this, the two checks above would also pass
    // for a motor that was ignored.
    EXPECT_NE(p.impedances.Z1.SubTransientMax, Z1(f).SubTransientMax) << "but it feeds the maximum";
}


TEST_F(MeshedShortCircuit, NetworkThatIsNotPlanarIsSolvedByItsNodalEquations)
{
    // The source joined to three buses, each joined to three others, each of
    // those to the fault: no series, parallel or star/delta step reduces it.
    auto src = Bus(400), fault = Bus(400);
    const auto f = Feeder(src, 400);
    std::vector<QVPowerElecCalcNetworkNode> a, b;
    std::vector<TestBranch> branches; // 0 source, 1-3 a, 4-6 b, 7 fault
    for (int i = 0; i < 3; ++i) {
        a.push_back(Bus(400));
        b.push_back(Bus(400));
    }
    // Each impedance goes both into the network and into the list for the nodal solver, 15 in all,
    // and the two must be kept in step.
    for (int i = 0; i < 3; ++i) {
        const cx zs(0.001 * (i + 1), 0.002), zf(0.002, 0.001 * (i + 2));
        Impedance(src, a[size_t(i)], zs);
        branches.push_back({0, 1 + i, zs});
        Impedance(b[size_t(i)], fault, zf);
        branches.push_back({4 + i, 7, zf});
        for (int j = 0; j < 3; ++j) {
            // The values change with both i and j, so no symmetry can hide a branch that was
            // swapped or lost: i = 2, j = 1 gives 0.005+0.0035j.
            const cx z(0.003 + 0.001 * i, 0.002 + 0.0015 * j);
            Impedance(a[size_t(i)], b[size_t(j)], z);
            branches.push_back({1 + i, 4 + j, z});
        }
    }
    const QVSCPointResult p = At(fault);
    EXPECT_EQ(p.result, QVE_S_OK);
    const cx mesh = NodalEquivalentImpedance(8, branches, {0}, 7);
    const Set q = Z1(f);
    ExpectClose(p.impedances.Z1.SubTransientMax, q.SubTransientMax + mesh, "max");
    ExpectClose(p.impedances.Z1.SteadyMin, q.SteadyMin + mesh, "min");
    ExpectClose(p.impedances.Z2.TransientMax, q.TransientMax + mesh, "Z2");
    EXPECT_GT(std::abs(p.currents.Ik3SubTransientMax), 0.0);
    // Every node of the network, through the block walk.
    QVSCPointResultMap all;
    // The run over all nodes takes another way than the single-node call and must reach the same
    // impedance at the fault.
    ASSERT_EQ(net->GetShortCircuitController()->ComputeShortCircuits(all, nullptr), QVE_S_OK);
    ExpectClose(all[fault.GetData()].impedances.Z1.SubTransientMax, q.SubTransientMax + mesh, "every node");
}

TEST_F(MeshedShortCircuit, ImpedanceThatIsNotANumberIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One value that is not a number and one true infinity, the first in the real part and the
    // second in the imaginary part, so both parts have to be checked.
    for (const cx bad : {cx(nan, 0.004), cx(0.002, std::numeric_limits<double>::infinity())}) {
        // Without a new network the second pass would still hold the first pass's bad impedance.
        SetUp(); // a network of its own for each
        auto src = Bus(400), a = Bus(400), fault = Bus(400);
        Feeder(src, 400);
        Impedance(src, a, cx(0.002, 0.004));
        Impedance(a, fault, bad);
        QVSCPointResult p{};
        EXPECT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(fault, p, nullptr), QVE_E_INVALID_PARAM);
        EXPECT_EQ(p.result, QVE_E_INVALID_PARAM);
        QVSCPointResultMap all;
        // One bad node makes the whole run answer with the error, yet the results of the other
        // nodes are still filled in.
        EXPECT_EQ(net->GetShortCircuitController()->ComputeShortCircuits(all, nullptr), QVE_E_INVALID_PARAM);
        EXPECT_EQ(all[fault.GetData()].result, QVE_E_INVALID_PARAM);
        EXPECT_EQ(all[fault.GetData()].currents.Ik3SubTransientMax, cx(0, 0)) << "no current computed from it";
        // The bad branch leads from a to a dead end without a source, so it has no part in the
        // impedance seen at a.
        EXPECT_EQ(all[a.GetData()].result, QVE_S_OK) << "the nodes before it are computed";
    }
}

// Computing must neither leave traces in the network nor depend on an order that varies between
// runs: reducing the same branches in another order may change the last digits.
TEST_F(MeshedShortCircuit, RepeatedComputationsGiveIdenticalBits)
{
    // Two bridges in a row and a chord: star/delta passes on every run.
    auto src = Bus(400), a = Bus(400), b = Bus(400), c = Bus(400), d = Bus(400), fault = Bus(400);
    Feeder(src, 400);
    Impedance(src, a, cx(0.002, 0.004));
    Impedance(src, b, cx(0.003, 0.002));
    Impedance(a, b, cx(0.001, 0.006));
    Impedance(a, c, cx(0.004, 0.001));
    Impedance(b, d, cx(0.002, 0.002));
    Impedance(c, d, cx(0.0015, 0.0035));
    Impedance(c, fault, cx(0.0025, 0.0012));
    Impedance(d, fault, cx(0.0011, 0.0027));
    Impedance(a, d, cx(0.0031, 0.0019));
    const QVSCPointResult first = At(fault);
    for (int run = 0; run < 4; ++run) {
        const QVSCPointResult again = At(fault);
        // Bytes are compared instead of values within a tolerance, so even a difference in the
        // last bit, or between 0.0 and -0.0, fails.
        EXPECT_EQ(std::memcmp(&again.impedances, &first.impedances, sizeof first.impedances), 0) << run;
        EXPECT_EQ(std::memcmp(&again.currents, &first.currents, sizeof first.currents), 0) << run;
    }
}

} // namespace
} // namespace qv::elec::testing
