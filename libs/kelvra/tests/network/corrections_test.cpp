// Transformer parameters, generator and unit corrections, zone checks and
// feeder values deduced from the model.
#include <cmath>

#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_standard_scc.h"
#include "network_fixture.h"
#include "test_model.h"

namespace qv::elec::testing {
namespace {

using Set = QVSCImpedanceSetModelSTP;

// Nodes and devices made through Bus() and Dev() already carry the short-circuit standard, which
// the network owns. The static_cast relies on standard 2001 being the first short-circuit standard
// added.
class CorrectionTest : public NetworkTest {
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
    // 630 kVA, 4 % short-circuit voltage and 6.5 kW losses, so r = 6500 / 630000 = 0.0103 and x =
    // sqrt(0.04² - r²) = 0.0386 per unit. The correction factor expected further down follows from
    // this x.
    QVTransformer Transformer(double u1, double u2)
    {
        auto t = Dev<QVTransformer>();
        t.SetPrimaryVoltage(u1);
        t.SetSecondaryNoLoadVoltage(u2);
        t.SetApparentPower(630000);
        t.SetSCvoltage(0.04);
        t.SetTotalLoss(6500);
        return t;
    }
    QVStandardSCC* standard = nullptr;
};

// Each node is matched to the winding with the nearest rated voltage, and the calculation then
// uses that rated voltage instead of the node's own: the 400 V node yields 410. Swapping the nodes
// swaps the results.
TEST_F(CorrectionTest, TransformerPicksTheRatedVoltagesOfItsNodes)
{
    const auto t = Transformer(20000, 410);
    // 10205 V lies 9795 V from both 20000 and 410, an exact tie.
    const auto hv = Bus(20000), lv = Bus(400), middle = Bus((20000 + 410) / 2.0);
    double u1, u2, kt, zc;
    t.GetSCCParamValues0(hv, lv, u1, u2, kt, zc);
    EXPECT_EQ(u1, 20000);
    EXPECT_EQ(u2, 410);
    // The squared voltage ratio, 0.0205² = 0.00042025, carries an impedance from the first node's
    // level to the second's.
    EXPECT_NEAR(zc, (410.0 / 20000.0) * (410.0 / 20000.0), 1e-15);
    EXPECT_NE(kt, 1.0);
    t.GetSCCParamValues0(lv, hv, u1, u2, kt, zc);
    EXPECT_EQ(u1, 410);
    EXPECT_EQ(u2, 20000);
    t.GetSCCParamValues0(middle, middle, u1, u2, kt, zc);
    EXPECT_EQ(u1, 20000) << "half-way: the primary";
    // Equal windings, a missing secondary voltage and a step-down unit each have their own type
    // value.
    EXPECT_EQ(Transformer(400, 400).GetVoltageTransformationType(), 2);
    EXPECT_EQ(Transformer(400, 0).GetVoltageTransformationType(), 0);
    EXPECT_EQ(t.GetVoltageTransformationType(), 1);
}

// Outputs are defined even on failure. A zero primary voltage sets both to the neutral 1.0,
// overwriting the zeros they start with, while a standard of the wrong kind still leaves a valid
// ratio.
TEST_F(CorrectionTest, TransformerParameterFailures)
{
    double k = 0, ratio = 0;
    EXPECT_EQ(Transformer(0, 410).GetSCCParamValues(2, standard, k, ratio), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(k, 1.0);
    EXPECT_EQ(ratio, 1.0);
    // Created outside the network, so the test holds the reference and has to release it.
    QVStandard* arcFlash = QVStandard::Create(3001, nullptr);
    ASSERT_NE(arcFlash, nullptr);
    EXPECT_EQ(Transformer(20000, 410).GetSCCParamValues(2, arcFlash, k, ratio), QVE_E_NO_STANDARD);
    EXPECT_NEAR(ratio, 410.0 / 20000.0, 1e-15);
    arcFlash->Release();
    EXPECT_EQ(Transformer(20000, 410).GetSCCParamValues(2, standard, k, ratio), QVE_S_OK);
    // K_T = 0.95 · 1.05 / (1 + 0.6 · 0.0386) = 0.9749, with the voltage factor c_max of 1.05 for
    // low voltage.
    EXPECT_NEAR(k, 0.975, 0.0005);
}

TEST_F(CorrectionTest, ThreeWindingParameters)
{
    auto a = Bus(110000), b = Bus(20000), c = Bus(10000);
    QVTransformer3Windings t = net->CreateTransformer3Windings(a, b, c);
    t.SetVoltageA(110000);
    t.SetVoltageB(20000);
    t.SetVoltageC(10000);
    double u1, u2, kt, zc, ratio, k;
    // The star point is taken at winding A's voltage, so both ends read 110000 V and the transfer
    // factor is 1.
    t.GetSCCParamValues0(a, b, QV_DBT_3W_A_STAR, u1, u2, kt, zc);
    EXPECT_EQ(u1, 110000);
    EXPECT_EQ(u2, 110000);
    EXPECT_EQ(zc, 1.0);
    // 14 is not a branch of this transformer. This overload returns no status and signals it with
    // zero voltages; the next one returns an error code.
    t.GetSCCParamValues0(a, b, 14, u1, u2, kt, zc);
    EXPECT_EQ(u1, 0.0);
    EXPECT_EQ(u2, 0.0);
    EXPECT_EQ(t.GetSCCParamValues(1, standard, 14, k, ratio), QVE_E_INVALID_PARAM);
    // V_C / V_B = 10000 / 20000. B is the divisor, which is why clearing its voltage below ends in
    // a division by zero.
    EXPECT_EQ(t.GetBranchRatedTransformerRatio(QV_DBT_3W_BC, ratio), QVE_S_OK);
    EXPECT_EQ(ratio, 0.5);
    // 15000 V is 5000 V away from both B and C.
    EXPECT_EQ(t.GetTransformerLocationClosestToVoltage(15000), 2) << "equally close: the first";
    EXPECT_EQ(t.GetBranchPowerLoss(QV_DBT_3W_A_STAR), 0.0);
    t.SetVoltageB(0);
    EXPECT_EQ(t.GetBranchRatedTransformerRatio(QV_DBT_3W_BC, ratio), QVE_E_DIV_BY_ZERO);
}

// K_G = c_max / (1 + x''d · sin φ), where cos φ 0.8 gives sin φ 0.6. Generator and network voltage
// are equal, so their ratio drops out of the formula.
TEST_F(CorrectionTest, LowVoltageGeneratorFactorAndFictitiousResistance)
{
    auto g = Dev<QVSynchronousGenerator>();
    g.SetVoltage(400);
    g.SetNetworkVoltage(400);
    g.SetApparentPower(500000);
    g.SetCosPhi(0.8);
    g.SetX1SubTransientFactor(0.2);
    g.SetX1TransientFactor(0.3);
    g.SetX1SteadyStateFactor(1.5);
    const QVDeviceZkComputer& zk = *standard->GetDeviceZkComputer();
    EXPECT_NEAR(zk.ComputeKGSubTransient(g), 1.05 / (1 + 0.2 * 0.6), 1e-12);
    EXPECT_NEAR(zk.ComputeKGSubTransient(g), 0.9375, 1e-12);
    QVStandardSCC::QVDeviceZkComputationContext raw{};
    // This flag asks for impedances without correction factors. X''d is then 0.2 · 400² / 500000 =
    // 0.064 ohm; with K_G applied it would be 0.06.
    raw.flags = 1;
    Set z1;
    g.GetAllZ1(standard, raw, z1, QV_DBT_NONE);
    const double xd = 0.2 * 400.0 * 400.0 / 500000.0;
    EXPECT_NEAR(z1.SubTransientMax.imag(), xd, 1e-12);
    EXPECT_NEAR(z1.SubTransientMax.real(), 0.15 * xd, 1e-12) << "R_G 0: the fictitious resistance";
}

// The generator and its transformer are the only source, so the impedance at `hv` is that of the
// unit alone and can be compared with the formula directly.
TEST_F(CorrectionTest, PowerStationUnitFaultOnTheNetworkSide)
{
    auto internal = Bus(10500), genBus = Bus(10500), hv = Bus(110000);
    auto g = Dev<QVSynchronousGenerator>();
    g.SetVoltage(10500);
    g.SetNetworkVoltage(10500);
    g.SetApparentPower(50e6);
    g.SetCosPhi(0.85);
    g.SetX1SubTransientFactor(0.15);
    g.SetX1TransientFactor(0.25);
    g.SetX1SteadyStateFactor(1.8);
    Link(internal, genBus, &g);
    auto t = Dev<QVTransformer>();
    t.SetPrimaryVoltage(10500);
    t.SetSecondaryNoLoadVoltage(115000);
    t.SetApparentPower(50e6);
    t.SetSCvoltage(0.12);
    t.SetTotalLoss(200000);
    Link(genBus, hv, &t);
    uint32_t units = 0;
    // Units are recognised from the linked branches, so this comes after both Link calls and
    // before the fault calculation that depends on them.
    ASSERT_EQ(net->BuildPowerStationUnits(&units), QVE_S_OK);
    ASSERT_EQ(units, 1u);
    QVSCPointResult p{};
    ASSERT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(hv, p, nullptr), QVE_S_OK);
    QVStandardSCC::QVDeviceZkComputationContext ctx{};
    ctx.location = 1;
    double a[3], b[3];
    ASSERT_EQ(standard->GetDeviceZkComputer()->ComputePowerStationUnitFactors(g, t, ctx, a, b), QVE_S_OK);
    EXPECT_EQ(a[0], b[0]) << "K_S for both";
    QVStandardSCC::QVDeviceZkComputationContext raw{};
    raw.flags = 1;
    Set zg, zt;
    g.GetAllZ1(standard, raw, zg, QV_DBT_NONE);
    t.GetAllZ1(standard, raw, zt, QV_DBT_NONE);
    // The uncorrected impedances are at the 10.5 kV level. The rated ratio, (115 / 10.5)² =
    // 119.95, moves them to the fault side; the node's own 110 kV plays no part.
    const double k = (115000.0 / 10500.0) * (115000.0 / 10500.0);
    const cx expected = a[0] * (zg.SubTransientMax + zt.SubTransientMax) * k;
    // The tolerance scales with the result, because the impedances at high voltage are much larger
    // than those in the low-voltage tests.
    EXPECT_NEAR(std::abs(p.impedances.Z1.SubTransientMax - expected), 0.0, 1e-9 * std::abs(expected));
}

// Both transformers give 410 V, but `lv2` says 400 V. As soon as the two nodes form one zone, the
// calculation must refuse the contradiction instead of choosing one of the values.
TEST_F(CorrectionTest, TransformersThatDisagreeOnTheirZoneVoltageFail)
{
    auto mv = Bus(20000), lv1 = Bus(410), lv2 = Bus(400), internal = Bus(20000);
    auto f = Dev<QVNetworkFeeder>();
    f.SetVoltage(20000);
    f.SetPCC3Max(500e6);
    f.SetRXCC3Max(0.1);
    Link(internal, mv, &f);
    auto t1 = Transformer(20000, 410);
    auto t2 = Transformer(20000, 410);
    Link(mv, lv1, &t1);
    Link(mv, lv2, &t2);
    auto z = Dev<QVImpedance>();
    z.SetAllZ1(cx(0.001, 0.001));
    // An impedance does not change the voltage level, so it puts `lv1` and `lv2` in the same zone.
    Link(lv1, lv2, &z);
    QVSCPointResult p{};
    EXPECT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(lv1, p, nullptr), QVE_E_VOLTAGE_MISSING);
    // Correcting the node voltage is enough: the same network then computes without being rebuilt.
    lv2.SetVoltage(cx(410, 0));
    EXPECT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(lv1, p, nullptr), QVE_S_OK);
}

struct GeneratorRatioCase {
    const char* name;
    double volts;
    double power;
    double ratio;
};

class GeneratorRatio : public CorrectionTest, public ::testing::WithParamInterface<GeneratorRatioCase> {};

// R_Gf / X''d by voltage level and rated power; with R_G 0 the fictitious
// resistance is that fraction of X''d = x''d U_rG² / S_rG (x''d 12 %).
TEST_P(GeneratorRatio, ByLevelAndRatedPower)
{
    const auto& c = GetParam();
    auto g = Dev<QVSynchronousGenerator>();
    g.SetVoltage(c.volts);
    g.SetNetworkVoltage(c.volts);
    g.SetApparentPower(c.power);
    g.SetCosPhi(0.8);
    g.SetX1SubTransientFactor(0.12);
    const QVDeviceZkComputer& zk = *standard->GetDeviceZkComputer();
    // Exact comparison, since the ratio is picked from fixed values and not calculated.
    EXPECT_EQ(zk.GetGeneratorRX(g), c.ratio);
    const double xd = 0.12 * c.volts * c.volts / c.power;
    EXPECT_NEAR(zk.GetGeneratorDefaultRG(g), c.ratio * xd, 1e-15);
}

// The 100 MVA limit belongs to the upper class: 99.99 MVA still gets 0.07, exactly 100 MVA gets
// 0.05. For the low-voltage case X''d = 0.0384 ohm and R_G = 0.00576 ohm.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratorRatio,
    ::testing::Values(GeneratorRatioCase{"LowVoltage", 400, 500e3, 0.15},
                      GeneratorRatioCase{"HighVoltageJustBelowHundredMVA", 10500, 99.99e6, 0.07},
                      // X''d = 0.1323 ohm, R_G = 0.006615 ohm
                      GeneratorRatioCase{"HighVoltageHundredMVA", 10500, 100e6, 0.05},
                      GeneratorRatioCase{"HighVoltageAboveHundredMVA", 10500, 250e6, 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the 100 MVA case through GetAllZ1 instead of the separate helpers, to show that the
// fictitious resistance reaches the finished impedance when no R_G is set.
TEST_F(CorrectionTest, HundredMVAGeneratorFictitiousResistance)
{
    auto g = Dev<QVSynchronousGenerator>();
    g.SetVoltage(10500);
    g.SetNetworkVoltage(10500);
    g.SetApparentPower(100e6);
    g.SetCosPhi(0.8);
    g.SetX1SubTransientFactor(0.12);
    QVStandardSCC::QVDeviceZkComputationContext raw{};
    raw.flags = 1;
    Set z1;
    g.GetAllZ1(standard, raw, z1, QV_DBT_NONE);
    EXPECT_NEAR(z1.SubTransientMax.imag(), 0.1323, 1e-12);
    EXPECT_NEAR(z1.SubTransientMax.real(), 0.006615, 1e-12);
}

struct MotorRatioCase {
    const char* name;
    double volts;
    double power;
    double ratio;
};

class AsynchronousMotorRatio : public CorrectionTest, public ::testing::WithParamInterface<MotorRatioCase> {};

TEST_P(AsynchronousMotorRatio, ByLevelAndTotalPower)
{
    const auto& c = GetParam();
    auto m = Dev<QVAsynchronousMotor>();
    m.SetVoltage(c.volts);
    m.SetMechnicalPower(c.power);
    EXPECT_EQ(standard->GetDeviceZkComputer()->GetAsynchronousMotorRX(m), c.ratio);
}

// Voltage level decides first: a 400 V motor keeps 0.42 even at 2 MW. At high voltage the 1 MW
// limit is inclusive, so one watt less moves the ratio from 0.10 to 0.15.
INSTANTIATE_TEST_SUITE_P(Cases, AsynchronousMotorRatio,
                         ::testing::Values(MotorRatioCase{"LowVoltage", 400, 2e6, 0.42},
                                           MotorRatioCase{"HighVoltageOneMegawatt", 6000, 1e6, 0.10},
                                           MotorRatioCase{"HighVoltageJustBelow", 6000, 999999, 0.15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorrectionTest, SynchronousMotorTakesTheUsersRatio)
{
    auto m = Dev<QVSynchronousMotor>();
    m.SetVoltage(6000);
    m.SetMechnicalPower(2e6);
    m.SetCosPhi(0.9);
    m.SetEfficiency(0.96);
    // Read before the user ratio is set, so this is the standard's default for a high-voltage
    // machine.
    EXPECT_EQ(standard->GetDeviceZkComputer()->GetSynchronousMotorRX(m), 0.07);
    m.SetRMXMUser(0.2);
    m.SetX1SubTransientFactor(0.2);
    Set z1;
    m.GetAllZ1(standard, {}, z1, QV_DBT_NONE);
    // A real correction factor scales R and X alike, so the quotient shows the user's ratio
    // whether or not a correction applies. The reactance factor has to be set, or there would be
    // no X to divide by.
    EXPECT_NEAR(z1.SubTransientMax.real() / z1.SubTransientMax.imag(), 0.2, 1e-12);
}

// Z_A = (Z_AB + Z_AC - Z_BC) / 2. With the same power and short-circuit voltage for all three
// pairs this comes to half of Z_AB.
TEST_F(CorrectionTest, ThreeWindingStarBranches)
{
    auto a = Bus(20000), b = Bus(400), c = Bus(690);
    QVTransformer3Windings t = net->CreateTransformer3Windings(a, b, c);
    t.SetVoltageA(20000);
    t.SetVoltageB(400);
    t.SetVoltageC(690);
    t.SetApparentPower_AB(1e6);
    t.SetApparentPower_AC(1e6);
    t.SetApparentPower_BC(1e6);
    t.SetSCvoltage_AB(0.06);
    t.SetSCvoltage_AC(0.06);
    t.SetSCvoltage_BC(0.06);
    QVStandardSCC::QVDeviceZkComputationContext raw{};
    raw.flags = 1;
    Set pair, star, odd, z0;
    t.GetAllZ1(standard, raw, pair, QV_DBT_3W_AB);
    t.GetAllZ1(standard, raw, star, QV_DBT_3W_A_STAR);
    EXPECT_NEAR(std::abs(star.SteadyMax - 0.5 * pair.SteadyMax), 0.0, 1e-12);
    t.GetAllZ1(standard, raw, odd, 17);
    EXPECT_TRUE(Set::IsNull(odd));
    // A recognisable start value, so that a write to Z0 for the unknown branch 17 would show.
    z0.SteadyMax = cx(7, 7);
    standard->GetDeviceZkComputer()->ComputeDeviceZk(t, raw, 17, nullptr, nullptr, &z0);
    EXPECT_EQ(z0.SteadyMax, cx(7, 7)) << "another branch leaves Z0 as it was";
}

TEST_F(CorrectionTest, TransformerZeroSequenceFollowsItsCorrection)
{
    auto t = Transformer(20000, 410);
    QVStandardSCC::QVDeviceZkComputationContext ctx{};
    ctx.location = 2;
    Set z1, z0;
    // In this unit Z0 is given as factors of Z1, R and X separately. (1, 1) therefore reproduces
    // Z1 exactly, whereas a complex product with 1 + j would mix R and X.
    t.SetZ0Unit(2);
    t.SetZ0(cx(1, 1));
    t.GetAllZ1(standard, ctx, z1, QV_DBT_NONE);
    t.GetAllZ0(standard, ctx, z0, QV_DBT_NONE);
    EXPECT_EQ(z0.SubTransientMax, z1.SubTransientMax);
    // Now Z0 is an absolute impedance. It still takes the factor of the same context: with K_T =
    // 0.975, 2 + 8j would become 1.95 + 7.8j.
    t.SetZ0Unit(0);
    t.SetZ0(cx(2, 8));
    t.GetAllZ0(standard, ctx, z0, QV_DBT_NONE);
    double k = 0;
    standard->GetDeviceZkComputer()->ComputeTransformerK(t, ctx, k);
    EXPECT_NEAR(std::abs(z0.TransientMin - k * cx(2, 8)), 0.0, 1e-12) << "absolute Z0 corrected by K_T too";
}

// The host records the requests it receives and the model holds the item properties, so a test can
// check both the value written and who was told about it.
class FeederDeductionTest : public NetworkTest {
protected:
    ICalcEngineClient* ClientForNetwork() override { return &host; }
    RecordingHost host;
    TestModel model;
};

TEST_F(FeederDeductionTest, CurrentFromPowerAndTheHostIsTold)
{
    const uint32_t f = model.Feeder(20000);
    const uint32_t kept = model.Feeder(20000);
    // Property 32 is the current and 40 the power. This feeder has a current from the start and
    // serves as the counter-example.
    model.Set<double>(kept, 32, 5000.0);
    ASSERT_EQ(net->BuildFromModel(&model), QVE_S_OK);
    // The host fills the power after the build; the run deduces the current.
    model.Set<double>(f, 32, 0.0);
    model.Set<double>(f, 40, 250e6);
    // Requests made during the build are dropped, so the count below covers the deduction alone.
    host.seen.clear();
    QVElecDevice device(net->GetModelBinding()->GetDataOfItem(f));
    EXPECT_EQ(device.ComputeDeductedPropertyValues(), QVE_S_OK);
    // 250 MVA / (√3 · 20 kV) = 7217 A.
    EXPECT_NEAR(model.Get<double>(f, 32), 250e6 / (std::sqrt(3.0) * 20000), 1e-6);
    ASSERT_EQ(host.seen.size(), 1u);
    EXPECT_EQ(host.seen[0].code, CLIENT_REQ_NETWORK_NOTICE);
    EXPECT_EQ(host.seen[0].payloadWord, intptr_t(f));
    host.seen.clear();
    QVNetworkFeeder(net->GetModelBinding()->GetDataOfItem(kept)).ComputeDeductedPropertyValues();
    // A current that is already there is neither recalculated nor announced.
    EXPECT_EQ(model.Get<double>(kept, 32), 5000.0);
    EXPECT_TRUE(host.seen.empty());
}

// A new node has neither a usable voltage nor a standard. Both issues are reported in that order
// while the host lets the check go on; an answer of 0 ends it after the first. The node is invalid
// either way.
TEST_F(FeederDeductionTest, NodeReportsBothIssuesUnlessTheHostStops)
{
    QVPowerElecCalcNetworkNode n = net->CreateNode();
    EXPECT_FALSE(n.AreDataValidForShortCircuitCalculations());
    ASSERT_EQ(host.seen.size(), 2u);
    EXPECT_EQ(host.seen[0].issueCode, QVE_E_VOLTAGE_UNUSABLE);
    EXPECT_EQ(host.seen[1].issueCode, QVE_E_NO_STANDARD);
    host.seen.clear();
    host.answer = 0;
    EXPECT_FALSE(n.AreDataValidForShortCircuitCalculations());
    EXPECT_EQ(host.seen.size(), 1u);
}

} // namespace
} // namespace qv::elec::testing

namespace qv::elec::testing {
namespace {

// A host that asks for the unit transformer's factor K_T,S = 1.
class UnitOptionHost : public RecordingHost {
public:
    // The option is OR-ed in, so others already set survive, and the request still goes to the
    // base class to be recorded and answered.
    intptr_t Request(ClientRequest* request) override
    {
        if (request->code == CLIENT_REQ_VOLTAGE_FACTORS && ktsOne)
            static_cast<QVVoltageFactorSet*>(request->payload)->options |= SCC_OPT_KTS_ONE;
        return RecordingHost::Request(request);
    }
    bool ktsOne = false;
};

struct UnitSideCase {
    const char* name;
    bool ktsOne;
};

class UnitFaultBetweenGeneratorAndTransformer : public NetworkTest, public ::testing::WithParamInterface<UnitSideCase> {
protected:
    ICalcEngineClient* ClientForNetwork() override
    {
        // Set before the network receives the host, so the first voltage factor request already
        // sees the option.
        host.ktsOne = GetParam().ktsOne;
        return &host;
    }
    UnitOptionHost host;
};

// Seen from the generator terminals two paths feed the fault in parallel: the generator with
// K_G,S, and the transformer with K_T,S in series with the network feeder. The expected value is
// built by hand from these parts.
TEST_P(UnitFaultBetweenGeneratorAndTransformer, UsesKGSAndKTS)
{
    ASSERT_EQ(net->AddStandard(2001), QVE_S_OK);
    auto* standard = static_cast<QVStandardSCC*>(net->GetSCCStandard(0));
    auto bus = [&](double v) {
        auto n = net->CreateNode();
        n.SetVoltage(cx(v, 0));
        n.SetSCCstandard(standard);
        return n;
    };
    auto internal = bus(10500), genBus = bus(10500), hv = bus(115000), grid = bus(115000);
    QVSynchronousGenerator g(net->CreateDeviceData(QVSynchronousGenerator::TYPE()));
    g.Init(true);
    g.SetSCCstandard(standard);
    g.SetVoltage(10500);
    g.SetNetworkVoltage(10500);
    g.SetApparentPower(50e6);
    g.SetCosPhi(0.85);
    g.SetX1SubTransientFactor(0.15);
    g.SetX1TransientFactor(0.25);
    g.SetX1SteadyStateFactor(1.8);
    net->CreateBranch(internal, genBus).SetDeviceDataPtr(g.GetData());
    QVTransformer t(net->CreateDeviceData(QVTransformer::TYPE()));
    t.Init(true);
    t.SetSCCstandard(standard);
    t.SetPrimaryVoltage(10500);
    t.SetSecondaryNoLoadVoltage(115000);
    t.SetApparentPower(50e6);
    t.SetSCvoltage(0.12);
    t.SetTotalLoss(200000);
    net->CreateBranch(genBus, hv).SetDeviceDataPtr(t.GetData());
    QVNetworkFeeder f(net->CreateDeviceData(QVNetworkFeeder::TYPE()));
    f.Init(true);
    f.SetSCCstandard(standard);
    f.SetVoltage(110000);
    f.SetPCC3Max(5e9);
    f.SetRXCC3Max(0.1);
    net->CreateBranch(grid, hv).SetDeviceDataPtr(f.GetData());
    // The unit count is optional; the flag on the generator shows here that the unit was found.
    ASSERT_EQ(net->BuildPowerStationUnits(nullptr), QVE_S_OK);
    ASSERT_TRUE(g.IsPartOfAPowerStationUnit());

    QVSCPointResult p{};
    ASSERT_EQ(net->GetShortCircuitController()->ComputeShortCircuitAt(genBus, p, nullptr), QVE_S_OK);
    QVStandardSCC::QVDeviceZkComputationContext raw{};
    raw.flags = 1;
    QVSCImpedanceSetModelSTP zg, zt, zq;
    g.GetAllZ1(standard, raw, zg, QV_DBT_NONE);
    t.GetAllZ1(standard, raw, zt, QV_DBT_NONE);
    // Unlike the unit's two devices, the feeder is taken with the default context, as K_G,S and
    // K_T,S do not apply to it.
    f.GetAllZ1(standard, {}, zq, QV_DBT_NONE);
    const double sin = std::sqrt(1 - 0.85 * 0.85);
    const double xt = std::sqrt(0.12 * 0.12 - (200000.0 / 50e6) * (200000.0 / 50e6));
    // sin φ = 0.5268 gives K_G,S = 1.1 / 1.0790 = 1.019. With x_T = 0.1199, K_T,S = 1.1 / 0.9368 =
    // 1.174 unless the host forces it to 1.
    const double kgs = 1.1 / (1 + 0.15 * sin);
    const double kts = GetParam().ktsOne ? 1.0 : 1.1 / (1 - xt * sin);
    const double r2 = (10500.0 / 115000.0) * (10500.0 / 115000.0);
    // The transformer impedance is already at 10.5 kV; only the feeder's has to come down from the
    // high-voltage side, by (10.5 / 115)² = 0.00834.
    cx expected = kts * zt.SubTransientMax + zq.SubTransientMax * r2;
    // The second argument is input and result at once, so it must hold the network path before the
    // call.
    QVElecComputations::ParallelImpedance(kgs * zg.SubTransientMax, expected);
    EXPECT_NEAR(std::abs(p.impedances.Z1.SubTransientMax - expected), 0.0, 1e-9 * std::abs(expected));
}

INSTANTIATE_TEST_SUITE_P(Options, UnitFaultBetweenGeneratorAndTransformer,
                         ::testing::Values(UnitSideCase{"Corrected", false}, UnitSideCase{"KTSOne", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qv::elec::testing
