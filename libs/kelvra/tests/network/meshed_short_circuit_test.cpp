// Meshed short-circuit networks built by hand, against nodal solutions and
// hand combinations of the device sets the engine gives each branch.
#include <cmath>

#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_standard_scc.h"
#include "network_fixture.h"
#include "nodal_solver.h"

namespace qv::elec::testing {
namespace {

using Set = QVSCImpedanceSetModelSTP;

class MeshedShortCircuit : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        ASSERT_EQ(net->AddStandard(2001), QVE_S_OK);
        standard = static_cast<QVStandardSCC*>(net->GetSCCStandard(0));
    }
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
        auto internal = Bus(volts);
        auto f = Dev<QVNetworkFeeder>();
        f.SetVoltage(volts);
        f.SetPCC3Max(500e6);
        f.SetPCC3Min(400e6);
        f.SetRXCC3Max(0.1);
        f.SetRXCC3Min(0.1);
        Link(internal, at, &f);
        return f;
    }
    QVImpedance Impedance(const QVPowerElecCalcNetworkNode& a, const QVPowerElecCalcNetworkNode& b, cx z)
    {
        auto d = Dev<QVImpedance>();
        d.SetAllZ1(z);
        d.SetAllZ2(z);
        Link(a, b, &d);
        return d;
    }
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
        QVStandardSCC::QVDeviceZkComputationContext ctx{};
        ctx.location = location;
        Set s;
        d.GetAllZ1(standard, ctx, s, branch);
        return s;
    }
    QVSCPointResult At(const QVPowerElecCalcNetworkNode& n)
    {
        QVSCPointResult p{};
        EXPECT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(n, p, nullptr), QVE_S_OK);
        return p;
    }
    QVStandardSCC* standard = nullptr;
};

void ExpectClose(const cx& actual, const cx& expected, const char* what)
{
    EXPECT_NEAR(std::abs(actual - expected), 0.0, 1e-9 * std::abs(expected))
        << what << ": " << actual << " vs " << expected;
}

TEST_F(MeshedShortCircuit, BridgeOfImpedancesBehindAFeeder)
{
    auto src = Bus(400), a = Bus(400), b = Bus(400), fault = Bus(400);
    const auto f = Feeder(src, 400);
    const cx za(0.002, 0.004), zb(0.003, 0.002), zc(0.001, 0.006), zd(0.004, 0.001), ze(0.002, 0.002);
    Impedance(src, a, za);
    Impedance(src, b, zb);
    Impedance(a, b, zc);
    Impedance(a, fault, zd);
    Impedance(b, fault, ze);
    const QVSCPointResult p = At(fault);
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
    const double r2 = (410.0 / 20000.0) * (410.0 / 20000.0);
    for (int i : {0, 3, 5}) {
        cx parallel = Z1(t1, 2)[i] * r2;
        QVElecComputations::ParallelImpedance(Z1(t2, 2)[i] * r2, parallel);
        ExpectClose(p.impedances.Z1[i], Z1(f)[i] * r2 + parallel, "member");
    }
    // Both secondaries earthed: their zero-sequence sets (equal to Z1 here) in parallel.
    cx z0 = Z1(t1, 2).SubTransientMax * r2;
    QVElecComputations::ParallelImpedance(Z1(t2, 2).SubTransientMax * r2, z0);
    ExpectClose(p.impedances.Z0.SubTransientMax, z0, "Z0");
}

TEST_F(MeshedShortCircuit, ThreeWindingTransformerRefersToTheFaultSide)
{
    auto a = Bus(20000), b = Bus(400), c = Bus(690);
    const auto f = Feeder(a, 20000);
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
    const Set grid = [&] {
        Set g = Z1(f);
        Set cable;
        for (int i = 0; i < 6; ++i)
            cable[i] = cx(0.003, 0.006);
        Set::Serie(cable, g);
        return g;
    }();
    cx withMotor = grid.SubTransientMax;
    QVElecComputations::ParallelImpedance(Z1(m).SubTransientMax, withMotor);
    ExpectClose(p.impedances.Z1.SubTransientMax, withMotor, "sub-transient max");
    ExpectClose(p.impedances.Z1.SteadyMax, grid.SteadyMax, "steady max");
    ExpectClose(p.impedances.Z1.SubTransientMin, grid.SubTransientMin, "minimum: the motor adds nothing");
}

TEST_F(MeshedShortCircuit, MotorBehindATransformerAddsNothingToTheMinimum)
{
    auto mv = Bus(20000), lv = Bus(410), motorNode = Bus(410);
    const auto f = Feeder(mv, 20000);
    auto hvMotorSide = Bus(20000);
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
    EXPECT_NE(p.impedances.Z1.SubTransientMax, Z1(f).SubTransientMax) << "but it feeds the maximum";
}

} // namespace
} // namespace qv::elec::testing
