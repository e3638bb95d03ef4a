// IEC 60909-0 short circuits: the worked example through the public interface,
// the standard's factors, device impedances and currents.
#include <cmath>

#include "kelvra/qv_physics_calcs.h"
#include "kelvra/qve_standard_scc.h"
#include "network_fixture.h"
#include "test_model.h"
#include "worked_example.h"

namespace qv::elec::testing {
namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// A host that sees the model notices and may rewrite the voltage factors.
class ShortCircuitHost : public RecordingHost {
public:
    // The voltage factors are changed before the base class handles the request, so that it sees
    // the final set.
    intptr_t Request(ClientRequest* request) override
    {
        if (request->code == CLIENT_REQ_VOLTAGE_FACTORS && cmaxLV != 0.0)
            static_cast<QVVoltageFactorSet*>(request->payload)->cmaxLV = cmaxLV;
        return RecordingHost::Request(request);
    }
    // 0.0 leaves the factors alone; another value, even a negative one, is written into the factor
    // set.
    double cmaxLV = 0.0;
};

class WorkedExampleTest : public NetworkTest {
protected:
    ICalcEngineClient* ClientForNetwork() override { return &host; }
    // Works only after BuildFromModel, which creates the nodes. A node value is the address of the
    // node's QVData record, hence the cast back to a pointer.
    QVPowerElecCalcNetworkNode Board()
    {
        const int32_t n = net->GetModelBinding()->FindNodeOfItemKey(example.board, 0);
        return QVPowerElecCalcNetworkNode(reinterpret_cast<QVData*>(net->GetGraph()->GetNodeValue(n)));
    }
    ShortCircuitHost host;
    WorkedExample example;
};

// Compares moduli in kA to within 0.05, that is, to the one decimal of the expected figures.
void ExpectKiloAmps(const std::complex<double>& current, double expected, const char* what)
{
    EXPECT_NEAR(std::abs(current) / 1000.0, expected, 0.05) << what;
}

TEST_F(WorkedExampleTest, BoardCurrentsByHand)
{
    ASSERT_EQ(net->BuildFromModel(&example.model), QVE_S_OK);
    ASSERT_EQ(net->GetStandardCount(2000), 1u);
    EXPECT_EQ(net->GetShortCircuitController()->CheckNetworkData(), QVE_S_OK);
    QVSCPointResult point{};
    ASSERT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(Board(), point, nullptr), QVE_S_OK);
    // These impedances lead to the currents below: |4.01+11.8j| = 12.46 mOhm, and 1.05 * 400 V /
    // (sqrt(3) * 12.46 mOhm) = 19.5 kA. For I''k1, sqrt(3) * 420 V / |2 * Z1 + Z0| = 727 V / 42.1
    // mOhm = 17.3 kA.
    const auto& z1 = point.impedances.Z1;
    EXPECT_NEAR(z1.SubTransientMax.real() * 1e3, 4.01, 0.01);
    EXPECT_NEAR(z1.SubTransientMax.imag() * 1e3, 11.8, 0.05);
    EXPECT_NEAR(point.impedances.Z0.SubTransientMax.real() * 1e3, 7.83, 0.01);
    EXPECT_NEAR(point.impedances.Z0.SubTransientMax.imag() * 1e3, 15.4, 0.05);
    ExpectKiloAmps(point.currents.Ik3SubTransientMax, 19.5, "I''k3");
    ExpectKiloAmps(point.currents.Ik3SteadyMax, 19.5, "Ik3 steady");
    ExpectKiloAmps(point.currents.Ik1SubTransientMax, 17.3, "I''k1");
    ExpectKiloAmps(point.currents.Ik2SubTransientMin, 14.8, "I''k2min");
    ExpectKiloAmps(point.currents.Ik1SubTransientMin, 14.6, "I''k1min");
    EXPECT_NEAR(point.kappa, 1.37, 0.005);
    ExpectKiloAmps(point.ip, 37.9, "ip");
    EXPECT_EQ(point.result, QVE_S_OK);

    // The board's item holds the results and the host heard of it.
    EXPECT_NEAR(example.model.Get<double>(example.board, 56) / 1000.0, 19.5, 0.05);
    EXPECT_NEAR(example.model.Get<double>(example.board, 72) / 1000.0, 19.5, 0.05);
    EXPECT_NEAR(example.model.Get<double>(example.board, 80) / 1000.0, 14.8, 0.05);
    EXPECT_NEAR(example.model.Get<double>(example.board, 88) / 1000.0, 17.3, 0.05);
    // One network notice whose payload word is the board's key is enough, whatever else the host
    // has seen.
    bool told = false;
    for (const auto& s : host.seen)
        told = told || (s.code == CLIENT_REQ_NETWORK_NOTICE && s.payloadWord == intptr_t(example.board));
    EXPECT_TRUE(told);
}

// The run over all nodes must repeat the result of the single fault. The map is keyed by the
// node's data record, so Board() can be made anew for the lookup.
TEST_F(WorkedExampleTest, WholeNetworkRunAgreesAtTheBoard)
{
    ASSERT_EQ(net->BuildFromModel(&example.model), QVE_S_OK);
    QVSCPointResult point{};
    ASSERT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(Board(), point, nullptr), QVE_S_OK);
    QVSCPointResultMap all;
    ASSERT_EQ(net->GetShortCircuitController()->ComputeShortCircuits(all, nullptr), QVE_S_OK);
    ASSERT_EQ(all.count(Board().GetData()), 1u);
    const QVSCPointResult& same = all[Board().GetData()];
    for (int i = 0; i < QVSCCurrentSetModelSTP::kCount; ++i)
        EXPECT_NEAR(std::abs(same.currents[i] - point.currents[i]), 0.0, 1e-6 * std::abs(point.currents[i]) + 1e-9)
            << i;
    EXPECT_NEAR(same.kappa, point.kappa, 1e-9);
    EXPECT_NEAR(example.model.Get<double>(example.board, 88) / 1000.0, 17.3, 0.05);
}

// A sizing run must leave the cable's three parallel conductors as they are; another count would
// alter its impedance and with it the 19.5 kA.
TEST_F(WorkedExampleTest, ParallelConductorsAndDeratingSurviveTheRuns)
{
    ASSERT_EQ(net->BuildFromModel(&example.model), QVE_S_OK);
    QVSCPointResultMap all;
    EXPECT_EQ(net->GetShortCircuitController()->SizeAndComputeShortCircuits(all, nullptr), QVE_S_OK);
    const QVPowerConnection c(net->GetModelBinding()->GetDataOfItem(example.cable));
    EXPECT_EQ(c.GetPWCNPhCondParalCount(), 3);
    ExpectKiloAmps(all[Board().GetData()].currents.Ik3SubTransientMax, 19.5, "I''k3 after sizing");
}

TEST_F(WorkedExampleTest, FaultAtAContributorTerminalIsRefused)
{
    ASSERT_EQ(net->BuildFromModel(&example.model), QVE_S_OK);
    const int32_t n = net->GetModelBinding()->FindNodeOfItemKey(example.feeder, 10 | (1u << 16));
    const QVPowerElecCalcNetworkNode terminal(reinterpret_cast<QVData*>(net->GetGraph()->GetNodeValue(n)));
    QVSCPointResult point{};
    EXPECT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(terminal, point, nullptr), QVE_E_INVALID_PARAM);
    // The refusal has to stand in the point too, for callers that look at the results and not the
    // return code.
    EXPECT_EQ(point.result, QVE_E_INVALID_PARAM);
}

TEST_F(WorkedExampleTest, ExcludedCableLeavesTheBoardUnfed)
{
    ASSERT_EQ(net->BuildFromModel(&example.model), QVE_S_OK);
    QVPowerElecCalcNetworkBranch cableBranch;
    ASSERT_EQ(net->FindDeviceBranch(QVElecDevice(net->GetModelBinding()->GetDataOfItem(example.cable)), cableBranch),
              QVE_S_OK);
    const QVBranchList excluded{cableBranch};
    QVSCPointResult point{};
    // Any negative code will do; what counts is that no current is reported, the point having been
    // zeroed before the call.
    EXPECT_LT(net->GetShortCircuitController()->ComputeShortCircuitAt(Board(), point, &excluded), 0);
    EXPECT_EQ(point.currents.Ik3SubTransientMax, std::complex<double>(0, 0));
}

TEST_F(WorkedExampleTest, NodesWithoutTheStandardAreMarkedAndTheOthersComputed)
{
    ASSERT_EQ(net->BuildFromModel(&example.model), QVE_S_OK);
    QVPowerElecCalcNetworkNode board = Board();
    // The wrapper shares its record with the network, so clearing the standard here is seen by the
    // run below.
    board.SetSCCstandard(nullptr);
    QVSCPointResultMap all;
    EXPECT_EQ(net->GetShortCircuitController()->ComputeShortCircuits(all, nullptr), QVE_E_NOT_IMPL);
    EXPECT_EQ(all[board.GetData()].result, QVE_E_NOT_IMPL);
    size_t computed = 0;
    // The map also holds the failed board, so nodes are counted by their current and not by their
    // presence.
    for (const auto& [record, p] : all)
        computed += std::abs(p.currents.Ik3SubTransientMax) > 0.0 ? 1 : 0;
    EXPECT_GE(computed, 3u);
    EXPECT_EQ(net->GetShortCircuitController()->CheckNetworkData(), QVE_E_DATA_INCOMPLETE);
}

// ---- the standard ----

struct StandardRelease {
    void operator()(QVStandard* s) const { s->Release(); }
};
using StandardPtr = std::unique_ptr<QVStandardSCC, StandardRelease>;

// The cast is valid only because 2001 creates a short-circuit standard; another number may yield a
// different class. Without a client the built-in voltage factors apply.
StandardPtr MakeIec60909(ICalcEngineClient* client = nullptr)
{
    return StandardPtr(static_cast<QVStandardSCC*>(QVStandard::Create(2001, client)));
}

TEST(Iec60909Standard, IdentifiersFactorsAndTemperatures)
{
    StandardPtr s = MakeIec60909();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetFamilyID(), 2000);
    EXPECT_EQ(s->GetSeriesID(), 2001);
    const QVVoltageFactorsMgr& f = *s->GetVoltageFactorsMgr();
    EXPECT_EQ(f.Cmax(400.0), 1.05);
    EXPECT_EQ(f.Cmin(400.0), 0.95);
    EXPECT_EQ(f.Cmax(20000.0), 1.1);
    EXPECT_EQ(f.Cmin(20000.0), 1.0);
    // The low-voltage band includes 1000 V itself; a millionth of a volt more already takes the
    // high-voltage 1.1.
    EXPECT_EQ(f.Cmax(1000.0), 1.05);
    EXPECT_EQ(f.Cmax(1000.000001), 1.1);
    const QVVoltageFactorsMgr copy(f);
    EXPECT_EQ(copy.CmaxHV(), 1.1);
    // Insulation 16 drops from 160 to 140 for the larger third argument, 17 has 250 there, and
    // insulation 0 gives 0.0 as its answer.
    EXPECT_EQ(s->GetFinalTemperature(1, 16, 1030000u), 160.0);
    EXPECT_EQ(s->GetFinalTemperature(1, 16, 1040000u), 140.0);
    EXPECT_EQ(s->GetFinalTemperature(1, 17, 1040000u), 250.0);
    EXPECT_EQ(s->GetFinalTemperature(1, 0, 1040000u), 0.0);
    // Starting at 1 shows that a failed lookup clears both outputs.
    double x = 1, y = 1;
    EXPECT_EQ(s->GetReactancePerLength(1, x, y), QVE_E_NOT_FOUND);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(s->GetCopperResistivity(), 0.01851);
}

TEST(Iec60909Standard, HostSetsItsFactorsOnce)
{
    ShortCircuitHost host;
    host.cmaxLV = 1.10;
    StandardPtr s = MakeIec60909(&host);
    EXPECT_EQ(s->GetVoltageFactorsMgr()->Cmax(400.0), 1.10);
    // The new value is meant for the standard created next; it is passed on as it is, sign
    // included.
    host.cmaxLV = -1.0;
    StandardPtr negative = MakeIec60909(&host);
    EXPECT_EQ(negative->GetVoltageFactorsMgr()->Cmax(400.0), -1.0) << "not clamped";
}

TEST(Iec60909Standard, CurrentsOfAPoint)
{
    StandardPtr s = MakeIec60909();
    QVSCPointResult p{};
    const std::complex<double> z1(0.01, 0.05), z0(0.03, 0.15);
    // All six entries get the same impedances, so maximum and minimum currents of one kind differ
    // only by the factor, 1.05 against 0.95. I''k3 comes to 420 V / (sqrt(3) * 0.051 Ohm), about
    // 4.76 kA.
    for (int i = 0; i < 6; ++i) {
        p.impedances.Z1[i] = p.impedances.Z2[i] = z1;
        p.impedances.Z0[i] = z0;
    }
    s->GetCurrentCalculator()->ComputeAll({400, 0}, p);
    EXPECT_NEAR(std::abs(p.currents.Ik3SubTransientMax - 1.05 * 400.0 / (kSqrt3 * z1)), 0.0, 1e-6);
    EXPECT_NEAR(std::abs(p.currents.Ik2SubTransientMin - 0.95 * 400.0 / (2.0 * z1)), 0.0, 1e-6);
    EXPECT_NEAR(std::abs(p.IkE2E[0] - kSqrt3 * 0.95 * 400.0 / (z1 + 2.0 * z0)), 0.0, 1e-6);
    QVSCPointResult rotated = p;
    // The voltage turned by 90 degrees turns the currents too, so only the moduli can be compared.
    s->GetCurrentCalculator()->ComputeAll({0, 400}, rotated);
    EXPECT_NEAR(std::abs(rotated.currents.Ik3SubTransientMax), std::abs(p.currents.Ik3SubTransientMax), 1e-6);
    // No zero sequence: no earth-fault currents.
    QVSCPointResult noEarth{};
    noEarth.impedances.Z1 = p.impedances.Z1;
    noEarth.impedances.Z2 = p.impedances.Z2;
    s->GetCurrentCalculator()->ComputeAll({400, 0}, noEarth);
    // A zero Z0 stands for no earth path and not for a perfect one: the phase-to-phase current
    // remains while the earth-fault current is zero.
    EXPECT_NE(noEarth.currents.Ik2SubTransientMin, std::complex<double>(0, 0));
    EXPECT_EQ(noEarth.currents.Ik1SubTransientMax, std::complex<double>(0, 0));
    EXPECT_EQ(s->GetCurrentCalculator()->ComputeKappa({0.1, 0.0}), 2.0);
}

TEST(Iec60909Standard, MotorOnTheFaultRaisesThePeakCurrent)
{
    StandardPtr s = MakeIec60909();
    QVSCPointResult grid{}, withMotor{};
    for (int i = 0; i < 6; ++i)
        grid.impedances.Z1[i] = grid.impedances.Z2[i] = {0.004, 0.0118};
    withMotor = grid;
    QVSCImpedanceSetModelSTP motor;
    // The value for an open circuit. It fills the entries where the motor does not feed, and in
    // parallel with the grid it must leave them exactly unchanged, as the comparison of
    // Ik3SteadyMax without tolerance demands.
    const double inf = qv::mp::QVPhysicsCalcs::GetInfiniteEquivalentValue(qv::mp::PQT_IMPEDANCE);
    for (int i = 0; i < 6; ++i)
        motor[i] = {inf, inf};
    motor.SubTransientMax = {0.02, 0.05};
    QVSCImpedanceSetModelSTP::Parallel(motor, withMotor.impedances.Z1);
    s->GetCurrentCalculator()->ComputeAll({400, 0}, grid);
    s->GetCurrentCalculator()->ComputeAll({400, 0}, withMotor);
    EXPECT_GT(std::abs(withMotor.ip), std::abs(grid.ip));
    EXPECT_EQ(withMotor.currents.Ik3SteadyMax, grid.currents.Ik3SteadyMax);
}

class DeviceImpedanceTest : public NetworkTest {
protected:
    void SetUp() override
    {
        // net is used right after this, so the base class's set-up comes first.
        NetworkTest::SetUp();
        ASSERT_EQ(net->AddStandard(2001), QVE_S_OK);
        standard = static_cast<QVStandardSCC*>(net->GetSCCStandard(0));
    }
    QVStandardSCC* standard = nullptr;
};

TEST_F(DeviceImpedanceTest, FeederAndItsZeroSequence)
{
    auto f = Device<QVNetworkFeeder>();
    f.SetSCCstandard(standard);
    f.SetVoltage(20000);
    f.SetPCC3Max(500e6);
    f.SetRXCC3Max(0.1);
    QVSCImpedanceSetModelSTP z1, z0;
    f.GetAllZ1(standard, {}, z1, QV_DBT_NONE);
    // |Z| = 1.1 * 20000^2 / 500e6 = 0.88 Ohm. With R = 0.1 * X the modulus is sqrt(1.01) * X, and
    // so R = 0.88 / sqrt(101).
    EXPECT_NEAR(z1.SubTransientMax.real(), 0.88 / std::sqrt(101.0), 1e-9);
    EXPECT_NEAR(std::abs(z1.SteadyMax), 0.88, 1e-9);
    EXPECT_EQ(z1.SubTransientMin, z1.SubTransientMax) << "no minimum power: the maximum values";
    f.SetGroundingMethod(5);
    f.GetAllZ0(standard, {}, z0, QV_DBT_NONE);
    EXPECT_TRUE(QVSCImpedanceSetModelSTP::IsNull(z0));
    // With this method the impedance set by SetZ0 counts three times: 1+2j becomes 3+6j.
    f.SetGroundingMethod(2);
    f.SetZ0({1, 2});
    f.GetAllZ0(standard, {}, z0, QV_DBT_NONE);
    EXPECT_EQ(z0.TransientMin, std::complex<double>(3, 6));
    // Another family of standard gives nothing.
    f.GetAllZ1(net->GetInstallDesignStandard(0), {}, z1, QV_DBT_NONE);
    // z1 still held the feeder's values, so a null set means that the call cleared it.
    EXPECT_TRUE(QVSCImpedanceSetModelSTP::IsNull(z1));
}

TEST_F(DeviceImpedanceTest, TransformerCorrectionUsesTheLowVoltageFactor)
{
    auto t = Device<QVTransformer>();
    t.SetPrimaryVoltage(20000);
    t.SetSecondaryNoLoadVoltage(410);
    t.SetApparentPower(630000);
    t.SetSCvoltage(0.04);
    t.SetTotalLoss(6500);
    // The short-circuit voltage 0.04 less the resistive part 6500 / 630000 = 0.0103, in squares,
    // leaves xt = 0.0386. kt is then 0.9975 / 1.0232 = 0.975; the high-voltage factor 1.1 would
    // give 1.021.
    const double xt = std::sqrt(0.04 * 0.04 - (6500.0 / 630000.0) * (6500.0 / 630000.0));
    const double kt = 0.95 * 1.05 / (1 + 0.6 * xt);
    EXPECT_NEAR(kt, 0.975, 0.0005);
    const QVDeviceZkComputer& zk = *standard->GetDeviceZkComputer();
    for (uint16_t location : {uint16_t(1), uint16_t(2)}) {
        QVStandardSCC::QVDeviceZkComputationContext ctx{};
        ctx.location = location;
        double k = 0;
        ASSERT_EQ(zk.ComputeTransformerK(t, ctx, k), QVE_S_OK);
        EXPECT_NEAR(k, kt, 1e-12) << location;
    }
    QVSCImpedanceSetModelSTP z1;
    t.GetAllZ1(standard, {}, z1, QV_DBT_NONE);
    EXPECT_TRUE(QVSCImpedanceSetModelSTP::IsNull(z1)) << "location 0 and correction on: zero";
    QVStandardSCC::QVDeviceZkComputationContext raw{};
    raw.flags = 1;
    t.GetAllZ1(standard, raw, z1, QV_DBT_NONE);
    // Flag 1 switches the correction off, leaving 0.04 * U^2 / S = 25.4 Ohm as seen from the 20 kV
    // side.
    EXPECT_NEAR(std::abs(z1.SteadyMax), 0.04 * 20000.0 * 20000.0 / 630000.0, 1e-9);
}

TEST_F(DeviceImpedanceTest, MotorsAreOpenWhereTheyDoNotFeed)
{
    auto m = Device<QVAsynchronousMotor>();
    m.SetVoltage(400);
    m.SetMechnicalPower(75000);
    m.SetCosPhi(0.85);
    m.SetEfficiency(0.95);
    m.SetILRIrM(6);
    QVSCImpedanceSetModelSTP z1, z0;
    m.GetAllZ1(standard, {}, z1, QV_DBT_NONE);
    // Rated impedance U^2 * cos phi * efficiency / P, about 1.72 Ohm. Divided by the starting
    // ratio 6 it is the motor's modulus, and with R = 0.42 * X the reactance is about 0.265 Ohm.
    const double zb = 400.0 * 400.0 * 0.85 * 0.95 / 75000.0;
    const double xm = zb / (std::sqrt(1.0 + 0.42 * 0.42) * 6.0);
    EXPECT_NEAR(z1.SubTransientMax.imag(), xm, 1e-12);
    EXPECT_NEAR(z1.SubTransientMax.real(), 0.42 * xm, 1e-12);
    using qv::mp::QVPhysicsCalcs;
    // Entry 3, SubTransientMax, is missing from the list as the one place where the motor feeds.
    for (int i : {0, 1, 2, 4, 5})
        EXPECT_TRUE(QVPhysicsCalcs::IsValueEquivalentToInfinite(z1[i].real(), qv::mp::PQT_IMPEDANCE)) << i;
    m.GetAllZ0(standard, {}, z0, QV_DBT_NONE);
    EXPECT_TRUE(QVSCImpedanceSetModelSTP::IsNull(z0));
}

TEST_F(DeviceImpedanceTest, CableResistanceWarmsForTheMinimumCurrents)
{
    auto c = Device<QVPowerConnection>();
    c.SetLength(100);
    c.SetPWCNCoreMetal(1);
    c.SetPWCNCoreInsulation(16);
    c.SetPWCNPhCondSize(1009500u);
    c.SetPWCNPhCondParalCount(2);
    QVSCImpedanceSetModelSTP z1, z0;
    c.GetAllZ1(standard, {}, z1, QV_DBT_NONE);
    const double r20 = 0.01851 / 95.0 * 100.0 / 2.0;
    EXPECT_NEAR(z1.SubTransientMax.real(), r20, 1e-12);
    // 140 is the rise from 20 to the 160 degrees that the standard gives for insulation 16, which
    // makes the resistance 1.56 times r20.
    EXPECT_NEAR(z1.SubTransientMin.real(), r20 * (1 + 0.004 * 140), 1e-12);
    // Without neutral or PE data the return is a conductor like the phases.
    c.GetAllZ0(standard, {}, z0, QV_DBT_NONE);
    // One phase conductor plus three times an equal return conductor makes 4 * r20.
    EXPECT_NEAR(z0.SubTransientMax.real(), 4.0 * r20, 1e-12);
    c.SetLength(0);
    c.GetAllZ1(standard, {}, z1, QV_DBT_NONE);
    EXPECT_TRUE(QVSCImpedanceSetModelSTP::IsNull(z1));
}

TEST_F(DeviceImpedanceTest, DataChecksReportToTheHost)
{
    auto m = Device<QVAsynchronousMotor>();
    m.SetSCCstandard(standard);
    // No motor data were set, which the check must refuse, whereas an impedance without data
    // passes.
    EXPECT_FALSE(m.AreDataValidForShortCircuitCalculations());
    auto z = Device<QVImpedance>();
    z.SetSCCstandard(standard);
    EXPECT_TRUE(z.AreDataValidForShortCircuitCalculations());
    auto c = Device<QVPowerConnection>();
    c.SetSCCstandard(standard);
    EXPECT_TRUE(c.AreDataValidForShortCircuitCalculations()) << "zero length needs nothing more";
    auto n = Node();
    EXPECT_FALSE(n.AreDataValidForShortCircuitCalculations());
}

} // namespace
} // namespace qv::elec::testing
