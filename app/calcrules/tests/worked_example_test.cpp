// A transformer-fed installation worked by hand: the main board at the
// transformer's terminals, a 50 m feeder to a sub-board and a 100 m circuit
// on it, with its short-circuit currents and its voltage drop.
#include "calc_fixture.h"

#include "calcrules/board_feeders.h"
#include "calcrules/cable_state.h"
#include "calcrules/impedances.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "calcrules/fault_loops.h"

#include <cmath>

namespace fer::calctest {
namespace {

// Three significant figures.
#define EXPECT_3SF(value, expected) EXPECT_NEAR((value), (expected), std::fabs(expected) * 0.005)

// SetUp derives the source impedances from the network and transformer ratings and describes the
// two cables. A test then calls FeedTD1, which works out the feeder and fills the sub-board, and
// OnTD1, which places the circuit under it. The expected figures are in mΩ and kA, hence the
// factors of 1000 in the tests.
class WorkedExample : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        // Network 500 MVA at 410 V (c 1.1, R/X 0.1), transformer 630 kVA, uk 4 %, Pk 6.5 kW, Dyn11.
        const double u2 = 410.0 * 410.0;
        // The R/X ratio of 0.1 splits the impedance: X = Z / √(1 + 0.1²), then R = 0.1 × X. Here Z
        // is 0.370 mΩ, X 0.368 and R 0.037.
        const double zq = 1.1 * u2 / 500e6, xq = zq / std::sqrt(1.01), rq = 0.1 * xq;
        // Load losses over the square of the rated current, written with power and voltage: 6500 ×
        // 410² / 630000² = 2.75 mΩ per phase.
        rt = 6500 * u2 / (630e3 * 630e3);
        const double zt = 0.04 * u2 / 630e3;
        xt = std::sqrt(zt * zt - rt * rt);
        window->FAmont = std::make_unique<TCAmont>();
        TSrce& s = window->FAmont->FSrceN;
        // A phase-to-phase fault passes through two phases, so the loop counts network and
        // transformer twice.
        s.R0PhPh = s.R1PhPh = float(2 * (rq + rt));
        s.X0PhPh = s.XPhPh = float(2 * (xq + xt));
        // The delta winding keeps the network's zero-sequence impedance out of the loop, so only
        // two thirds of the network's impedance count, with the whole of the transformer's: 2 ×
        // 0.037 / 3 + 2.75 = 2.78 mΩ.
        s.R0PhNe = s.R1PhNe = float(2 * rq / 3 + rt);
        s.X0PhNe = s.XPhNe = float(2 * xq / 3 + xt);
        window->FAmont->FSchemaA = window->FAmont->FSchemaReseauA = 3;

        tgbt = TnBoard("TGBT", "");
        td1 = TnBoard("TD1", "");
        feeder = Cable("F-TD1", "TGBT", 6, 50, 3, 240);
        feeder.CtrlX2.RepAval.setText("TD1");
        feeder.DataResult.IBC = 400;
        feeder.DataSais.CosPhi = 0.9f;
        circuit = Cable("C1", "TD1", 5, 100, 1, 16);
        circuit.DataResult.IBC = 50;
        circuit.DataSais.CosPhi = 0.85f;
        circuit.IsCalcDU = true;
    }
    static TRecCir Cable(const QString& rep, const QString& tab, uint8_t kind, int16_t length, int16_t n, float s)
    {
        TRecCir c = Circuit(rep, tab, kind);
        c.DataSais.Longueur = length;
        c.DataSais.CabContenu = TContenu::tc3PNT;
        c.DataSais.CabMode = TModePol::MULTI;
        c.DataSais.Pose.setText("13");
        c.DataSais.TypCable.setText("PR (90°C)");
        c.DataSais.AmeCable = 1;
        c.DataSais.ProtBase = 1;
        c.DataSais.NbRecept = 1;
        // Phase, neutral and protective conductor get the same number and section, which is why
        // the phase-to-neutral loops expected in the tests are twice one conductor.
        c.DataForc.NBCPH = n, c.DataForc.SPH = s;
        c.DataForc.NBCN = n, c.DataForc.SN = s;
        c.DataForc.NBCPE = n, c.DataForc.SPE = s;
        return c;
    }
    // The feeder is sized under the main board; the sub-board takes its values.
    void FeedTD1()
    {
        // The order matters: the upstream impedances are taken from the main board first, then the
        // feeder's own are computed, and only then copied to the downstream record. The last line
        // fetches the sub-board back, as OnTD1 feeds the circuit from td1.
        fer().Amont = TTRec::from(tgbt);
        CalculZAmontCir(*window, "F-TD1", false, TContenu::tc3PNT);
        fer().Aval = TTRec::from(td1);
        InitEtatCalculCir(*window, feeder);
        CalculXCir(*window, feeder);
        CopieImpedancesAmontTab(*window, feeder);
        td1 = fer().Aval.Tab;
    }
    // Call FeedTD1 first: until then td1 carries none of the feeder's impedances. This leaves the
    // circuit's resistances and reactances in can(), where the short-circuit tests read them.
    void OnTD1()
    {
        fer().Amont = TTRec::from(td1);
        CalculZAmontCir(*window, "C1", false, TContenu::tc3PNT);
        InitEtatCalculCir(*window, circuit);
        CalculXCir(*window, circuit);
    }
    double rt = 0, xt = 0;
    TRecTab tgbt{}, td1{};
    TRecCir feeder{}, circuit{};
};

TEST_F(WorkedExample, SourceImpedances)
{
    const TSrce& s = window->FAmont->FSrceN;
    EXPECT_3SF(rt * 1e3, 2.75);
    EXPECT_3SF(xt * 1e3, 10.3);
    EXPECT_3SF(s.R0PhPh * 1e3, 5.58);
    EXPECT_3SF(s.X0PhPh * 1e3, 21.4);
    EXPECT_3SF(s.R0PhNe * 1e3, 2.78);
    EXPECT_3SF(s.X0PhNe * 1e3, 10.6);
}

TEST_F(WorkedExample, FeederImpedancesGoToTheSubBoard)
{
    FeedTD1();
    EXPECT_3SF(can().R0Phcir * 1e3, 1.29);
    EXPECT_3SF(can().R1PhCir * 1e3, 1.65);
    EXPECT_3SF(can().XPhCir * 1e3, 1.33);
    // Resistances are stored for the loop, 2 × 1.29 = 2.57 mΩ, but XPhAmN is the reactance of one
    // phase. The phase-to-neutral reactance below is again a loop, 2 × 1.33.
    EXPECT_3SF(td1.InfoData.R0PhPhAmN * 1e3, 2.57);
    EXPECT_3SF(td1.InfoData.XPhAmN * 1e3, 1.33);
    EXPECT_3SF(td1.InfoData.R0PhNeAmN * 1e3, 2.57);
    EXPECT_3SF(td1.InfoData.XPhNAmN * 1e3, 2.67);
    EXPECT_3SF(td1.InfoData.R1PhNeAmN * 1e3, 3.29);

    TIkCircuit ik;
    CalculIk3Cir(*window, feeder, feeder.DataSais.Longueur, false, ik);
    // Per phase, 5.58 / 2 + 1.29 = 4.08 mΩ of resistance and 21.4 / 2 + 1.33 = 12.0 mΩ of
    // reactance make 12.7 mΩ; 20.1 kA across it is about 255 V.
    EXPECT_3SF(ik.IkN / 1000, 20.1);
    EXPECT_FLOAT_EQ(ik.KappaN, 2.1f);
    EXPECT_FLOAT_EQ(ik.IkS, 0) << "no backup supply";
    EXPECT_FLOAT_EQ(ik.IkLim, ik.IkN);
}

TEST_F(WorkedExample, ShortCircuitCurrentsAtTheCircuitsEnd)
{
    FeedTD1();
    OnTD1();
    EXPECT_3SF(can().R0Phcir * 1e3, 116);
    EXPECT_3SF(can().R1PhCir * 1e3, 148);
    EXPECT_3SF(can().XPhCir * 1e3, 8.00);

    TIkCircuit ik3;
    CalculIk3Cir(*window, circuit, circuit.DataSais.Longueur, false, ik3);
    // The loop holds two phases: 5.58 + 2.57 + 2 × 116 = 240 mΩ of resistance and 21.4 + 2.67 + 16
    // = 40 mΩ of reactance, 243 in all. Zboucle is overwritten by later calculations, so read it
    // straight after the current it belongs to.
    EXPECT_3SF(can().Zboucle * 1e3, 243);
    EXPECT_3SF(ik3.IkN / 1000, 2.10);
    EXPECT_FLOAT_EQ(ik3.KappaN, 1.5f);
    // The peak is the factor times the current: 1.5 × 2.10 = 3.15 kA.
    EXPECT_NEAR(ik3.IpN, 3.15, 0.015);
    EXPECT_FLOAT_EQ(ik3.IpMax, ik3.IpN);

    TIkCircuit ik1;
    CalculIk1Cir(*window, circuit, circuit.DataSais.Longueur, false, ik1);
    EXPECT_3SF(ik1.IkN / 1000, 1.07);

    // Minimum phase-to-neutral current: conductors at the second temperature case.
    const TSrce& s = window->FAmont->FSrceN;
    const double l = circuit.DataSais.Longueur;
    const QString pose = circuit.DataSais.Pose.text();
    const double r5 = CalculRConducteur(*window, circuit, 5, false, pose, l, 16, 1);
    EXPECT_3SF(r5 * 1e3, 148);
    const double xLoop = can().XPhCir + can().XNCir;
    // Phase and neutral are alike, so the hot resistance counts twice: 2.78 + 3.29 + 2 × 148 = 302
    // mΩ, with 29 mΩ of reactance, gives the 304 mΩ checked below.
    const double ikMin = CalculIkPhNe(*window, circuit, false, true, 1, can().XPhNRefAMN + s.XPhNe,
                                      can().R1PhNRefAMN + s.R1PhNe, xLoop, 2 * r5);
    EXPECT_3SF(can().Zboucle * 1e3, 304);
    EXPECT_3SF(ikMin, 759);
}

TEST_F(WorkedExample, VoltageDropOnThePhaseToNeutralVoltage)
{
    FeedTD1();
    OnTD1();
    double u = 0, uo = 0;
    GetTensionsDU(*window, circuit, u, uo);
    EXPECT_EQ(u, 400);
    EXPECT_EQ(uo, 231);
    const double du = ChuteTensionCir(*window, 1, circuit, 16);
    // About 6.5 V: 50 A through 148 mΩ and 8 mΩ at a power factor of 0.85, which is 2.83 % of 231
    // V.
    EXPECT_3SF(du, 2.83);
    EXPECT_FLOAT_EQ(circuit.CtrlX2.DUCir, float(du));
    EXPECT_3SF(du * uo / 100, 6.53);
    // The sub-board's drop is the feeder's own.
    EXPECT_GT(td1.NSData.DUamontTabN, 0);
    fer().Amont = TTRec::from(td1);
    EXPECT_FLOAT_EQ(float(DUAmontCir(*window, circuit)), td1.NSData.DUamontTabN);
    const double total = CalculDUCir(*window, circuit, false);
    EXPECT_NEAR(total, du + td1.NSData.DUamontTabN, 1e-6);
    // The end voltage counts the feeder's drop as well as the circuit's: a total of 3.2 % would be
    // 12.8 V, rounded to 13, leaving 387 V.
    EXPECT_EQ(circuit.DeltaUFinLig, 400 - int(std::nearbyint(400 * total / 100)));
}

} // namespace
} // namespace fer::calctest
