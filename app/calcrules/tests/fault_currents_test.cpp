// Fault loops and short-circuit currents of a circuit, worked by hand on a
// TN-S installation: a 630 kVA 4 % Dyn transformer (RT 3.47, XT 10.6 mΩ), the
// main board TGBT at its terminals, feeder C5 (50 m, 3 × 70 + N 70 + PE 35 mm²)
// to TD1 and lighting circuit C6 (P+N+PE 2.5 mm², 30 m) on TD1.
#include "calc_fixture.h"

#include "calcrules/board_feeders.h"
#include "calcrules/cable_state.h"
#include "calcrules/fault_loops.h"
#include "calcrules/impedances.h"
#include "calcrules/lvlv_fault_loop.h"
#include "calcrules/max_fault_currents.h"
#include "calcrules/minimum_currents.h"
#include "calcrules/origin_fault_currents.h"
#include "calcrules/upstream_reads.h"
#include "calculation/c_amont.h"
#include "calculation/calc_coefficients.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace fer::calctest {
namespace {

// Three significant figures.
#define EXPECT_3SF(value, expected) EXPECT_NEAR((value), (expected), std::fabs(expected) * 0.005)

using C = TContenu;

class FaultCurrents : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        TSrce& s = window->FAmont->FSrceN;
        s.R0PhPh = s.R1PhPh = 6.94e-3f;
        s.X0PhPh = s.XPhPh = 21.3e-3f;
        s.R0PhNe = s.R1PhNe = s.R0PhPe = s.R1PhPe = 3.47e-3f;
        s.X0PhNe = s.XPhNe = s.X0PhPe = s.X1PhPe = 10.6e-3f;
        window->FAmont->FSchemaA = window->FAmont->FSchemaReseauA = 3;
        window->FNormale->FData.NatureAlim = C::tc3PNT;

        tgbt = TnBoard("TGBT", "SRC");
        td1 = TnBoard("TD1", "C5");
        c5 = Cable("C5", "TGBT", 6, 50, C::tc3PNT, 70, 35);
        c5.CtrlX2.RepAval.setText("TD1");
        c6 = Cable("C6", "TD1", 5, 30, C::tcPNT, 2.5f, 2.5f);
        Add(tgbt);
        Add(td1);
        Add(c5);
        Add(c6);
    }
    static TRecCir Cable(const QString& rep, const QString& tab, uint8_t kind, int16_t length, C contenu, float s,
                         float spe)
    {
        TRecCir c = Circuit(rep, tab, kind);
        c.DataSais.Longueur = length;
        c.DataSais.CabContenu = contenu;
        c.DataSais.CabMode = TModePol::MULTI;
        c.DataSais.Pose.setText("13");
        c.DataSais.TypCable.setText("PR (90°C)");
        c.DataSais.AmeCable = 1;
        c.DataSais.ProtBase = 1;
        c.DataSais.ProtUC = 1;
        c.DataSais.NbRecept = 1;
        c.DataForc.NBCPH = 1, c.DataForc.SPH = s;
        c.DataForc.NBCN = 1, c.DataForc.SN = s;
        c.DataForc.NBCPE = 1, c.DataForc.SPE = spe;
        return c;
    }
    // C5 under TGBT, ready for its currents.
    void OnTGBT()
    {
        fer().Amont = TTRec::from(tgbt);
        CalculZAmontCir(*window, "C5", false, C::tc3PNT);
        InitEtatCalculCir(*window, c5);
        CalculXCir(*window, c5);
    }
    // C6 under TD1, after the feeder pass of C5 wrote TD1's upstream values.
    void OnTD1()
    {
        OnTGBT();
        fer().Aval = TTRec::from(td1);
        CopieImpedancesAmontTab(*window, c5);
        td1 = fer().Aval.Tab;
        fer().Aval = TTRec{};
        fer().Amont = TTRec::from(td1);
        CalculZAmontCir(*window, "C6", false, C::tcPNT);
        InitEtatCalculCir(*window, c6);
        CalculXCir(*window, c6);
    }
    TRecTab tgbt{}, td1{};
    TRecCir c5{}, c6{};
};

TEST_F(FaultCurrents, TheFeederPassGivesTheSubBoardItsReferences)
{
    OnTD1();
    const TTabInfoData& i = td1.InfoData;
    EXPECT_3SF(i.R0PhPeAmN * 1e3, 39.7);
    EXPECT_3SF(i.R1PhPEAmN * 1e3, 50.8);
    EXPECT_3SF(i.XPhPEAmN * 1e3, 8.00);
    EXPECT_3SF(i.R0PhNeAmN * 1e3, 26.4);
    EXPECT_3SF(i.R1PhNeAmN * 1e3, 33.8);
    EXPECT_3SF(i.XPhNAmN * 1e3, 8.00);
    EXPECT_3SF(can().R0PhPeRefAMN * 1e3, 39.7);
    EXPECT_3SF(can().R1PhPERefAMN * 1e3, 50.8);
    EXPECT_3SF(can().R0Phcir * 1e3, 222);
    EXPECT_3SF(can().R1PhCir * 1e3, 284);
    EXPECT_3SF(can().XPhCir * 1e3, 2.40);
}

TEST_F(FaultCurrents, FaultCurrentsAtTheSubBoard)
{
    OnTGBT();
    CalculIDefautCir(*window, c5, 1, 70, 1, 35);
    EXPECT_3SF(c5.DataHors.IfMax / 1000, 5.42);
    EXPECT_3SF(c5.CtrlX1.ID / 1000, 4.02);
    EXPECT_NEAR(c5.CtrlX1.ID - std::floor(c5.CtrlX1.ID), 0.001, 1e-3) << "rounded down to the step, plus 0.001";

    int32_t code = 0;
    const float imax = CalculIccMaxCir(*window, c5, code);
    EXPECT_3SF(c5.CtrlX1.ICC3 / 1000, 11.5);
    EXPECT_3SF(c5.Ik2Max / 1000, 9.93);
    EXPECT_3SF(c5.CtrlX1.ICC1max / 1000, 7.22);
    EXPECT_3SF(c5.CtrlX1.ICC1 / 1000, 5.52);
    EXPECT_3SF(c5.CtrlX1.ICC2Min / 1000, 7.95);
    EXPECT_3SF(c5.DataASI.Ik3Min / 1000, 9.18);
    EXPECT_EQ(code, 1);
    EXPECT_FLOAT_EQ(imax, c5.CtrlX1.ICC3);
    EXPECT_3SF(c5.CirConformite.IpNonLimAval, 2.0 * c5.CtrlX1.ICC3 / 1000);

    code = 0;
    const double iMin = IccMinProtection(*window, c5, code, true);
    EXPECT_3SF(iMin / 1000, 4.02);
    EXPECT_EQ(code, 3);
}

TEST_F(FaultCurrents, FaultCurrentsAtTheEndOfTheLightingCircuit)
{
    OnTD1();
    CalculIDefautCir(*window, c6, 1, 2.5, 1, 2.5);
    EXPECT_3SF(c6.DataHors.IfMax, 522);
    EXPECT_3SF(c6.CtrlX1.ID, 370);

    int32_t code = 0;
    const float imax = CalculIccMaxCir(*window, c6, code);
    EXPECT_FLOAT_EQ(c6.CtrlX1.ICC3, 0);
    EXPECT_FLOAT_EQ(c6.CtrlX1.ICC2Min, 0);
    EXPECT_FLOAT_EQ(c6.DataASI.Ik3Min, 0);
    EXPECT_3SF(c6.CtrlX1.ICC1max, 536);
    EXPECT_EQ(code, 2);
    EXPECT_FLOAT_EQ(imax, c6.CtrlX1.ICC1max);
    // The phase-to-neutral minimum comes out at 379.9 A: to the nearest ampere, plus 0.001.
    EXPECT_NEAR(c6.CtrlX1.ICC1, 380.001, 1e-3);

    code = 0;
    EXPECT_3SF(IccMinProtection(*window, c6, code, true), 370);
    EXPECT_EQ(code, 3);
    code = 0;
    EXPECT_NEAR(IccMinProtection(*window, c6, code, false), 380.001, 1e-3) << "the earth-fault current left out";
    EXPECT_EQ(code, 2);
}

TEST_F(FaultCurrents, TheNeutralsOwnSectionAndNumberDecideThePhaseToNeutralMinimum)
{
    OnTD1();
    // The neutral as the phase (1 × 2.5 mm²: 379.9 A above), then larger by
    // its section, then by its number: the loop's resistance falls each time.
    struct Case {
        int16_t nb;
        float s;
    } const cases[] = {{1, 2.5f}, {1, 4}, {2, 2.5f}};
    float previous = 0;
    for (const Case& k : cases) {
        TRecCir c = c6;
        c.DataForc.NBCN = k.nb, c.DataForc.SN = k.s;
        TIccMin m;
        CalculIccMinASI(*window, c, false, m);
        if (previous == 0) {
            EXPECT_NEAR(m.I1MinN, 380.001, 1e-3);
        }
        EXPECT_GT(m.I1MinN, previous + 10) << k.nb << " x " << k.s;
        previous = m.I1MinN;
    }
}

TEST_F(FaultCurrents, ResidualCurrentDevicesNeverLetTheEarthFaultCurrentDecide)
{
    OnTD1();
    for (uint8_t uc : {2, 3, 4, 5}) {
        c6.DataSais.ProtUC = uc;
        int32_t code = 0;
        EXPECT_NEAR(IccMinProtection(*window, c6, code, true), 380.001, 1e-3) << int(uc);
        EXPECT_EQ(code, 2) << int(uc);
    }
}

TEST_F(FaultCurrents, ATTBoardGivesNoEarthFaultCurrent)
{
    OnTD1();
    window->FAmont->FSchemaA = window->FAmont->FSchemaReseauA = 2;
    c6.CtrlX1.ID = 123, c6.DataHors.IfMax = 456;
    CalculIDefautCir(*window, c6, 1, 2.5, 1, 2.5);
    EXPECT_FLOAT_EQ(c6.CtrlX1.ID, 0);
    EXPECT_FLOAT_EQ(c6.DataHors.IfMax, 0);
    // The loop itself carries no current through the earth in TT.
    float ik = 9, kappa = 9, ip = 9;
    CalculZBoucleAmont(*window, false, true, 0.1f, 0.01f, false, false, C::tc3PNT, C::tcPNT, ik, kappa, ip, false, 2,
                       c6.ReseauTerre);
    EXPECT_EQ(ik, 0);
    EXPECT_EQ(kappa, 1);
    EXPECT_EQ(ip, 0);
}

TEST_F(FaultCurrents, NoProtectiveConductorUpstreamOrNoLoopGivesNoCurrent)
{
    OnTD1();
    float ik = 9, kappa = 9, ip = 9;
    window->FAmont->FData.NotPEA = true;
    CalculZBoucleAmont(*window, true, true, 0.1f, 0.01f, false, false, C::tc3PNT, C::tcPNT, ik, kappa, ip, false, 3,
                       c6.ReseauTerre);
    EXPECT_EQ(ik, 0);
    window->FAmont->FData.NotPEA = false;
    window->FAmont->FSrceN = TSrce{};
    CalculZBoucleAmont(*window, true, true, 0, 0, false, false, C::tc3PNT, C::tcPNT, ik, kappa, ip, false, 3,
                       c6.ReseauTerre);
    EXPECT_EQ(ik, 0);
    EXPECT_EQ(kappa, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CalculZBoucleAmont(*window, true, true, nan, 0.01f, false, false, C::tc3PNT, C::tcPNT, ik, kappa, ip, false, 3,
                       c6.ReseauTerre);
    EXPECT_TRUE(std::isfinite(ik) && std::isfinite(kappa) && std::isfinite(ip));
    EXPECT_TRUE(std::isfinite(can().Zboucle));
}

TEST_F(FaultCurrents, MinimumLoopsCountTheDownstreamPartTwiceInItWithNeutral)
{
    OnTD1();
    struct Case {
        uint8_t schema;
        bool aMin;
        double r;
        double x;
    } cases[] = {
        // TN: once; IT with neutral, minimum, no LV/LV transformer upstream:
        // the whole loop twice, the source's part with it.
        {3, true, 3.47e-3 + 0.5, 10.6e-3},
        {4, true, 2 * (3.47e-3 + 0.5), 2 * 10.6e-3},
        {4, false, 3.47e-3 + 0.5, 10.6e-3},
    };
    for (const Case& k : cases) {
        float ik = 0, kappa = 0, ip = 0;
        CalculZBoucleAmont(*window, k.aMin, true, 0.5f, 0, false, false, C::tc3PNT, C::tcPNT, ik, kappa, ip, false,
                           k.schema, c6.ReseauTerre);
        const double u = 420 * (k.aMin ? 0.95 : 1.05) / std::sqrt(3.0);
        EXPECT_NEAR(ik, u / std::hypot(k.r, k.x), 0.5) << int(k.schema) << k.aMin;
    }
    // A three-phase TN network divides the voltage by √3; origin contents PN do not.
    td1.HorsData.ContenuTab = C::tcPN;
    fer().Amont = TTRec::from(td1);
    float ik = 0, kappa = 0, ip = 0;
    CalculZBoucleAmont(*window, false, true, 0.5f, 0, false, false, C::tcPN, C::tcPNT, ik, kappa, ip, false, 3,
                       c6.ReseauTerre);
    EXPECT_NEAR(ik, 420 * 1.05 / std::hypot(3.47e-3 + 0.5, 10.6e-3), 0.5);
}

// The least and the largest current of one loop asked together are, bit for
// bit, the two asked one after the other, whatever of the upstream data or of
// the asking decides between them: the earthing (the least counting the
// downstream part twice in IT with neutral), a battery's end-of-discharge
// voltage for the least, a measured earth loop, the backup side, the loop at
// an LV/LV transformer's secondary, no loop at all.
TEST_F(FaultCurrents, BothCurrentsOfALoopAskedTogetherAreTheTwoAskedInTurn)
{
    OnTD1();
    TRecTab transfo = td1;
    transfo.DebR.tRec = 28;
    transfo.TabData.TabNeutre = 3;
    transfo.TabData.U0Tab = 400;
    transfo.Rt = 2e-3f, transfo.Xt = 8e-3f, transfo.Pkrt = 6000;
    struct Case {
        const char* what;
        uint8_t schema = 3;
        bool backup = false, secondBTBT = false, battery = false, measured = false, noPE = false;
    };
    const Case cases[] = {
        {"TN"},
        {"IT with neutral", 4},
        {"IT", 1},
        {"TT", 2},
        {"no protective conductor upstream", 3, false, false, false, false, true},
        {"a battery", 3, false, false, true},
        {"a measured earth loop", 3, false, false, false, true},
        {"the backup side", 3, true},
        {"at an LV/LV transformer's secondary", 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->FNormale->FData.NatSource = c.battery ? 8 : 0;
        window->FNormale->FData.UnFinDech = 200;
        window->FAmont->FData.NotPEA = c.noPE;
        window->FAmont->FSrceS = window->FAmont->FSrceN;
        fer().Aval = c.secondBTBT ? TTRec::from(transfo) : TTRec{};
        TResTerre earth = c6.ReseauTerre;
        if (c.measured) {
            earth.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
            earth.ZteMesure = 0.8f;
        }
        const float r1 = 0.61f, x1 = 0.02f, r0 = 0.43f, x0 = 0.015f;
        float ikMin = 9, k1 = 9, p1 = 9, ikMax = 9, kappa = 9, ip = 9;
        CalculZBoucleAmont(*window, true, true, r1, x1, c.secondBTBT, c.backup, C::tc3PNT, C::tcPNT, ikMin, k1, p1,
                           false, c.schema, earth);
        CalculZBoucleAmont(*window, false, true, r0, x0, c.secondBTBT, c.backup, C::tc3PNT, C::tcPNT, ikMax, kappa, ip,
                           false, c.schema, earth);
        const float zInTurn = can().Zboucle;
        can().Zboucle = -1;
        float ikMin2 = 9, ikMax2 = 9, kappa2 = 9, ip2 = 9;
        CalculZBouclesAmont(*window, true, r1, x1, r0, x0, c.secondBTBT, c.backup, C::tc3PNT, C::tcPNT, ikMin2, ikMax2,
                            kappa2, ip2, c.schema, earth);
        EXPECT_EQ(ikMin2, ikMin);
        EXPECT_EQ(ikMax2, ikMax);
        EXPECT_EQ(kappa2, kappa);
        EXPECT_EQ(ip2, ip);
        EXPECT_EQ(can().Zboucle, c.schema == 2 || c.noPE ? -1.0f : zInTurn);
        if (c.schema != 2 && !c.noPE) {
            EXPECT_NE(ikMin, ikMax);
        }
    }
}

TEST_F(FaultCurrents, ABatteryMinimumLoopTakesTheEndOfDischargeVoltage)
{
    OnTD1();
    window->FNormale->FData.NatSource = 8;
    window->FNormale->FData.UnFinDech = 200;
    EXPECT_FLOAT_EQ(ChoixTensionBoucle(*window, true, 999), 200);
    EXPECT_FLOAT_EQ(ChoixTensionBoucle(*window, false, 999), 999);
    window->FNormale->FData.WithPtMilieuDC = true;
    EXPECT_FLOAT_EQ(ChoixTensionBoucle(*window, true, 999), 100);
}

TEST(FaultCurrentRounding, MinimumCurrentsAreRoundedToTheNearestStep)
{
    // N x step + 0.001 with N the nearest whole number of steps, halves to the
    // even one; a step of 0 counts as 1; 0.1 A and below stay as they are.
    struct Case {
        double value, step, expected;
    } cases[] = {
        {379.886, 0, 380.001}, {379.886, 1, 380.001}, {379.4, 1, 379.001}, {2.25, 0.5, 2.001},
        {2.75, 0.5, 3.001},    {1.5, 0, 2.001},       {2.5, 0, 2.001},     {0.1, 0.5, 0.1},
        {0, 1, 0},             {380, 1, 380.001},     {345, 1, 345.001},   {344.6, 1, 345.001},
        {487.2, 0.1, 487.201}, {486.96, 0.1, 487.001}, {10.24, 0.5, 10.001},
    };
    for (const Case& c : cases) {
        const double r = ArrondiCourantDefaut(c.value, c.step);
        EXPECT_NEAR(r, c.expected, 1e-9) << c.value << " step " << c.step;
        EXPECT_LE(std::fabs(r - 0.001 - c.value), (c.step > 0 ? c.step : 1) / 2 + 1e-9) << "within half a step";
    }
}

TEST_F(FaultCurrents, TheRoundingStepIsLeftAsItWas)
{
    OnTD1();
    can().TolCCDisj = 0;
    TIccMin m;
    CalculIccMinASI(*window, c6, true, m);
    EXPECT_EQ(can().TolCCDisj, 0);
    EXPECT_NEAR(m.I1MinN, 380.001, 1e-3);
    EXPECT_EQ(m.I1MinS, 0) << "no backup network";
}

TEST_F(FaultCurrents, BothSuppliesTakeTheSmallerMinimum)
{
    OnTD1();
    c6.DataSais.ModeCir = 2;
    // No backup supply impedance and no references: the backup minimum is
    // larger; a backup of 0 would win (the smaller, not the smaller positive).
    CalculIccMinCir(*window, c6);
    EXPECT_NEAR(c6.CtrlX1.ICC1, 380.001, 1e-3);
}

TEST_F(FaultCurrents, ACircuitFedThroughADriveHasNoMaximumCurrent)
{
    OnTD1();
    window->FAmont->FData.IsAlimVariatA = true;
    c6.CtrlX1.ICC3 = 5, c6.CtrlX1.ICC1max = 7;
    int32_t code = 9;
    EXPECT_EQ(CalculIccMaxCir(*window, c6, code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(c6.CtrlX1.ICC3, 0);
    EXPECT_EQ(c6.CtrlX1.ICC1max, 7);
}

TEST_F(FaultCurrents, UpstreamReferencesOfABoard)
{
    // An out-of-range normal phase-to-neutral resistance is bounded, on the
    // normal side only.
    tgbt.InfoData.R1PhNeAmN = 1e6f;
    tgbt.InfoData.R1PhNeAmS = 1e6f;
    fer().Amont = TTRec::from(tgbt);
    CalculZAmontCir(*window, "C5", false, C::tc3PNT);
    EXPECT_FLOAT_EQ(can().R1PhNRefAMN, 99999);
    EXPECT_FLOAT_EQ(fer().Amont.Tab.InfoData.R1PhNeAmN, 99999);
    EXPECT_FLOAT_EQ(can().R1PhNRefAMS, 1e6f);
}

TEST_F(FaultCurrents, UpstreamReferencesOfABusbarTrunking)
{
    TRecKan k{};
    k.DebR.tRec = 27;
    TKanInfoData& i = k.InfoData;
    i.R0PhPh = 0.01f, i.R0PhPe = 0.02f, i.R1PhPe = 0.03f, i.XPhPe = 0.004f;
    i.R0PhPhAmNK = 0.001f, i.R0PhPeAmN = 0.002f, i.R1PhPEAmN = 0.003f, i.XPhPEAmN = 0.0004f;
    k.RPECumuleN = 0.05f;
    fer().Amont = TTRec::from(k);
    struct Case {
        float kl, r0PhPh, r0PhPe, r1PhPe, xPhPe, rpe;
    } cases[] = {
        {0, 0.001f, 0.002f, 0.003f, 0.0004f, 0.05f},
        {0.5f, 0.006f, 0.012f, 0.018f, 0.0024f, 0.0575f},
    };
    for (const Case& c : cases) {
        can().KLongCana = c.kl;
        CalculZAmontCir(*window, "C5", false, C::tc3PNT);
        EXPECT_FLOAT_EQ(can().R0PhPhRefAMN, c.r0PhPh) << c.kl;
        EXPECT_FLOAT_EQ(can().R0PhPeRefAMN, c.r0PhPe) << c.kl;
        EXPECT_FLOAT_EQ(can().R1PhPERefAMN, c.r1PhPe) << c.kl;
        EXPECT_FLOAT_EQ(can().XPhPERefAMN, c.xPhPe) << c.kl;
        EXPECT_FLOAT_EQ(can().RPEAmontN, c.rpe) << c.kl;
    }
}

TEST_F(FaultCurrents, TheFeedersEarthConductorJoinsThePELoopUnlessThroughATransformer)
{
    // C5 carries a bare-copper earth network with a CP run: a circuit of TD1
    // takes its resistance on the PE loop.
    c5.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    c5.ReseauTerre.CP.Long = 100;
    c5.ReseauTerre.CP.Nbre = 1;
    c5.ReseauTerre.CP.SectionCu = 25;
    ASSERT_TRUE(window->EcritCir("C5", c5, nullptr));
    td1.InfoData.R0PhPeAmN = 0.04f;
    fer().Amont = TTRec::from(td1);
    CalculZAmontCir(*window, "C6", false, C::tcPNT);
    const double rcp = 100 * 18.51 / 25 / 1000;
    EXPECT_NEAR(can().R0PhPeRefAMN, 0.04 + rcp, 1e-6);
    // Without a PE in the circuit's contents the PE loop stays the board's.
    CalculZAmontCir(*window, "C6", false, C::tcPN);
    EXPECT_FLOAT_EQ(can().R0PhPeRefAMN, 0.04f);
}

// A search that repeats the upstream references keeps only what it read of
// the stored circuits: the upstream record and the contents are taken afresh
// at every call, and what was kept goes with the scope.
TEST_F(FaultCurrents, UpstreamReferencesInASearchFollowEverythingButTheStoredCircuits)
{
    const auto earthRun = [this](int16_t length) {
        c5.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
        c5.ReseauTerre.CP.Long = length;
        c5.ReseauTerre.CP.Nbre = 1;
        c5.ReseauTerre.CP.SectionCu = 25;
        ASSERT_TRUE(window->EcritCir("C5", c5, nullptr));
    };
    const auto rcp = [](double length) { return length * 18.51 / 25 / 1000; };
    const auto upstreamPe = [this](float r0PhPe, C contenu) {
        td1.InfoData.R0PhPeAmN = r0PhPe;
        fer().Amont = TTRec::from(td1);
        CalculZAmontCir(*window, "C6", false, contenu);
        return double(can().R0PhPeRefAMN);
    };
    earthRun(100);
    {
        const TUpstreamReadsScope search;
        const struct {
            float board;
            C contenu;
            double expected;
            const char* why;
        } steps[] = {
            {0.04f, C::tcPNT, 0.04 + rcp(100), "the first call reads the feeder"},
            {0.04f, C::tcPNT, 0.04 + rcp(100), "the kept feeder gives the same loop"},
            {0.05f, C::tcPNT, 0.05 + rcp(100), "the board's values are read again"},
            {0.05f, C::tcPN, 0.05, "the circuit's contents are taken again"},
            {0.04f, C::tcPNT, 0.04 + rcp(100), "and back"},
        };
        for (const auto& s : steps)
            EXPECT_NEAR(upstreamPe(s.board, s.contenu), s.expected, 1e-6) << s.why;
    }
    earthRun(200);
    EXPECT_NEAR(upstreamPe(0.04f, C::tcPNT), 0.04 + rcp(200), 1e-6) << "a feeder written after the search is read";
    {
        const TUpstreamReadsScope search;
        EXPECT_NEAR(upstreamPe(0.04f, C::tcPNT), 0.04 + rcp(200), 1e-6) << "a new search reads the feeder again";
    }
}

TEST_F(FaultCurrents, ALvLvTransformerLoop)
{
    // A transformer in IT with neutral under a standard of the first family:
    // halved and nothing else.
    Add(Feeder("T1", "TGBT", "TR1", 9));
    TRecTab tr = TnBoard("TR1", "T1");
    tr.DebR.tRec = 28;
    Add(tr);
    ASSERT_TRUE(window->Tableaux().IsTransfo("TR1"));
    can().DefVar.CODE_NORME = 1;
    float r = 0.4f, x = 0.2f;
    AjusteZBoucleBTBT(*window, false, r, x, "TR1", C::tc3PNT, 4);
    EXPECT_FLOAT_EQ(r, 0.2f);
    EXPECT_FLOAT_EQ(x, 0.1f);
    // Under code 100 the loop is split: with u = v = 1 it is halved whatever
    // the upstream parts; IT without neutral upstream and here counts the
    // transformer's PE and the downstream part twice.
    can().DefVar.CODE_NORME = 100;
    TCBTBTAmont& bt = window->FAmont->BTBTAmont;
    bt.FTrBTExistN = true;
    bt.FRb1AmontBTBTN = 0.01f, bt.FXbAmontBTBTN = 0.02f, bt.FRbPhPEBTBTN = 0.03f, bt.FXbPhPEBTBTN = 0.04f;
    window->FAmont->FSchemaA = 4;
    r = 0.4f, x = 0.2f;
    AjusteZBoucleBTBT(*window, false, r, x, "TR1", C::tc3PNT, 3);
    EXPECT_FLOAT_EQ(r, 0.2f);
    EXPECT_FLOAT_EQ(x, 0.1f);
    window->FAmont->FSchemaA = 1;
    r = 0.4f, x = 0.2f;
    AjusteZBoucleBTBT(*window, false, r, x, "TR1", C::tc3PNT, 1);
    const double rs = 3.47e-3, xs = 10.6e-3;
    EXPECT_NEAR(r, (rs + 0.01 + 2 * 0.03 + 2 * (0.4 - rs - 0.01 - 0.03)) / 2, 1e-6);
    EXPECT_NEAR(x, (xs + 0.02 + 2 * 0.04 + 2 * (0.2 - xs - 0.02 - 0.04)) / 2, 1e-6);
    // TT upstream: unchanged.
    window->FAmont->FSchemaA = 2;
    r = 0.4f, x = 0.2f;
    AjusteZBoucleBTBT(*window, false, r, x, "TR1", C::tc3PNT, 1);
    EXPECT_FLOAT_EQ(r, 0.4f);
    EXPECT_FLOAT_EQ(x, 0.2f);
}

TEST_F(FaultCurrents, ThroughAUpsTheEarthFaultCurrentIsWhatTheUpsDelivers)
{
    OnTD1();
    // One unit of 150.5 A minimum per unit, under the network's 370 A: the UPS decides.
    window->FAmont->FAsiTrouveN = true;
    TDataAsi asi = window->FAmont->FDonAsiN.Data;
    asi.ASI_NbreMax = asi.ASI_NbreMin = 1;
    asi.nI1Max = 300;
    asi.nI1Min = 150.5f;
    window->FAmont->FDonAsiN.Data = asi;
    CalculIDefautCir(*window, c6, 1, 2.5, 1, 2.5);
    EXPECT_NEAR(c6.CtrlX1.ID, 150.001, 1e-3);
    // Above the network's current the network's current stands.
    asi.nI1Min = 1000, asi.nI1Max = 2000;
    window->FAmont->FDonAsiN.Data = asi;
    CalculIDefautCir(*window, c6, 1, 2.5, 1, 2.5);
    EXPECT_3SF(c6.CtrlX1.ID, 370);
}

// The least current the protection must clear takes the circuit's conductors
// once for its minimum currents and its earth-fault current: it leaves the
// circuit and the calculation record as the two calculations made apart do,
// whatever the conductors' resistances hang on. The changes add up from one
// case to the next.
TEST_F(FaultCurrents, TheLeastCurrentLeavesTheRecordsAsItsTwoCalculationsApart)
{
    OnTD1();
    struct Case {
        const char* name;
        std::function<void(TRecCir&)> change;
    };
    const Case cases[] = {
        {"as drawn", [](TRecCir&) {}},
        {"time-delayed protection", [](TRecCir& c) { c.CtrlX1.Tempo = 100; }},
        {"fuse", [](TRecCir& c) { c.DataSais.ProtBase = 7; }},
        {"feeder", [](TRecCir& c) { c.DataSais.TypRecepteur = 6; }},
        {"protective conductor smaller than the phase", [](TRecCir& c) { c.DataForc.SPE = 1.5f; }},
        {"separated cables", [this](TRecCir&) { can().CabPol = TSEPAREE; }},
        {"cables side by side", [](TRecCir& c) { c.DataSais.CabMode = TModePol::UNI_Separe; }},
        {"vital circuit", [](TRecCir& c) { c.CirVital.IsVital = true; }},
        {"both supplies", [](TRecCir& c) { c.DataSais.ModeCir = 2; }},
        {"through a UPS",
         [this](TRecCir& c) {
             c.DataSais.ModeCir = 1;
             window->FAmont->FAsiTrouveN = true;
             TDataAsi asi = window->FAmont->FDonAsiN.Data;
             asi.ASI_NbreMax = asi.ASI_NbreMin = 1;
             asi.nI1Max = 300, asi.nI1Min = 150.5f, asi.nI2Max = 400, asi.nI2Min = 200;
             window->FAmont->FDonAsiN.Data = asi;
         }},
        {"no installation method", [](TRecCir& c) { c.DataSais.Pose.setText(" / "); }},
    };
    TRecCir c = c6;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.change(c);
        for (const bool withID : {true, false}) {
            TRecCir apart = c;
            CalculIccMinCir(*window, apart);
            CalculIDefautCir(*window, apart, apart.DataForc.NBCPH, apart.DataForc.SPH, apart.DataForc.NBCPE,
                             apart.DataForc.SPE);
            const float zApart = can().Zboucle, ipApart = can().IpFaultAval;
            can().Zboucle = can().IpFaultAval = -1;

            TRecCir together = c;
            int32_t code = 0;
            const double least = IccMinProtection(*window, together, code, withID);
            EXPECT_EQ(std::memcmp(&apart, &together, sizeof(TRecCir)), 0);
            EXPECT_EQ(can().Zboucle, zApart);
            EXPECT_EQ(can().IpFaultAval, ipApart);
            EXPECT_GT(least, 0);
        }
    }
}

} // namespace
} // namespace fer::calctest
