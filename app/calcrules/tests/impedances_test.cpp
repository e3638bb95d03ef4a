/*
 * Checks the resistances, reactances and short-circuit currents computed for one cable circuit,
 * from single conductor runs up to whole fault loops and the currents kept through a UPS. The
 * calculations take the circuit from `rec`, the upstream board from fer() and their settings from
 * can() and the window, and they leave loop values such as Zboucle in can(). Those cells are
 * shared, so a value needed later is copied before the next call, and a setting changed inside a
 * test stays in force for the lines that follow.
 */
#include "calc_fixture.h"

#include "calcrules/cable_state.h"
#include "calcrules/impedances.h"
#include "calculation/c_amont.h"
#include "calcrules/fault_loops.h"

#include <cmath>
#include <string>

namespace fer::calctest {
namespace {

class Impedances : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        rec = MultiCoreCircuit("C1", "TD1", 16);
        TRecTab up = Board("TD1", "");
        up.DebR.tRec = 26;
        // Later expected currents start from these 420 V. A test that wants 400 V copies the
        // board, edits the copy and stores it back in fer(), where the calculations look for it.
        up.TabData.U0Tab = 420;
        up.HorsData.TabPhase = TPhase::TetraPh;
        fer().Amont = TTRec::from(up);
    }
    double R(int kind, double length = 100, double section = 16, int n = 1)
    {
        return CalculRConducteur(*window, rec, kind, false, rec.DataSais.Pose.text(), length, section, n);
    }
    TRecCir rec{};
};

TEST_F(Impedances, NoInstallationMethodOrLengthMeansNoResistance)
{
    // A control: the same call with the method given by the set-up yields a resistance, so the
    // zeros below come from the text alone. A slash, with or without spaces, counts as no method.
    EXPECT_GT(R(1), 0);
    for (const char* pose : {"", "/", " / "}) {
        rec.DataSais.Pose.setText(pose);
        EXPECT_EQ(R(1), 0) << pose;
    }
    rec.DataSais.Pose.setText("13");
    EXPECT_EQ(R(1, 0), 0);
    EXPECT_EQ(R(1, -1), 0) << "a circuit without length (-1) has no negative resistance";
    EXPECT_EQ(R(1, 100, 0), 0);
    EXPECT_EQ(R(1, 100, 16, 0), 0);
    EXPECT_EQ(CalculXConducteur(*window, rec, 0, false, 1), 0);
    // No impedance at all (no method, direct current): no current, never a division by zero.
    rec.DataSais.Pose.setText("/");
    // Frequency code 3 is direct current, which removes the reactance, while the slash removes the
    // resistance. The loop is then zero, and the current must come out as 0 rather than as
    // infinity.
    window->FNormale->FData.Frequence = 3;
    TIkCircuit ik;
    CalculIk3Cir(*window, rec, 100, false, ik);
    EXPECT_EQ(ik.IkN, 0);
    EXPECT_TRUE(std::isfinite(can().Zboucle));
}

TEST_F(Impedances, TheCircuitsConductorsAnswerAsTheRunByRunFunctions)
{
    rec.DataForc.NBCPH = 2, rec.DataForc.SPH = 16, rec.DataForc.NBCPE = 1, rec.DataForc.SPE = 10;
    for (const char* pose : {"13", "", "/", " / "}) {
        rec.DataSais.Pose.setText(pose);
        // One object per method, so a method looked at once is not kept past its circuit.
        const TConducteursCir k(*window, rec);
        for (int kind : {1, 3, 4, 5, 7, 8, 9, 15})
            for (bool pe : {false, true})
                for (double length : {100.0, 0.0}) {
                    const double expected = CalculRConducteurCir(*window, rec, kind, pe, length, 16, 2);
                    EXPECT_EQ(k.R(kind, pe, length, 16, 2), expected) << pose << " kind " << kind << " pe " << pe;
                    EXPECT_EQ(CalculRConducteur(*window, rec, kind, pe, rec.DataSais.Pose.text(), length, 16, 2), expected)
                        << pose << " kind " << kind;
                }
        EXPECT_EQ(k.X(100, true, 1), CalculXConducteur(*window, rec, 100, true, 1)) << pose;
        EXPECT_EQ(k.RPhase(5, false, 100), CalculRPhase(*window, rec, 5, false, 100)) << pose;
        EXPECT_EQ(k.R(1, false, 100, 16, 2) == 0, std::string(pose) != "13") << pose;
    }
}

// The four runs of an earth-fault loop taken in one call are the runs taken
// one by one, whatever decides their temperature case: the protection, the
// feeder kind, the PEN, the cable arrangement, the share of the protective
// conductor, the standard's family and the installation method.
TEST_F(Impedances, TheFaultLoopsRunsInOneCallAreTheRunsOneByOne)
{
    struct Case {
        const char* name;
        void (*change)(TRecCir&, TRecCan&);
    };
    // The changes add up, since neither `rec` nor can() is restored between cases: the PEN case
    // still has the fuse, the delay and 4 mm² of protective conductor. The case without a method
    // has to stay last: it would turn the runs of a later case into zeros, and the check after the
    // loop needs its slash.
    const Case cases[] = {
        {"as set", [](TRecCir&, TRecCan&) {}},
        {"fuse", [](TRecCir& r, TRecCan&) { r.DataSais.ProtBase = 7; }},
        {"time-delayed", [](TRecCir& r, TRecCan&) { r.CtrlX1.Tempo = 100; }},
        {"feeder", [](TRecCir& r, TRecCan&) { r.DataSais.TypRecepteur = 6; }},
        {"smaller protective conductor", [](TRecCir& r, TRecCan&) { r.DataForc.SPE = 4; }},
        {"PEN", [](TRecCir&, TRecCan& c) { c.PENPresent = true; }},
        {"separated cables", [](TRecCir&, TRecCan& c) { c.PENPresent = false, c.CabPol = TSEPAREE; }},
        {"non-CENELEC", [](TRecCir&, TRecCan& c) { c.DefVar.BCENELEC = false; }},
        {"second family", [](TRecCir&, TRecCan& c) { c.DefVar.CODE_NORME = 100; }},
        {"aluminium", [](TRecCir& r, TRecCan&) { r.DataSais.AmeCable = 2; }},
        {"no installation method", [](TRecCir& r, TRecCan&) { r.DataSais.Pose.setText("/"); }},
    };
    rec.DataForc.NBCPH = 2, rec.DataForc.SPH = 16, rec.DataForc.NBCPE = 1, rec.DataForc.SPE = 10;
    for (const Case& c : cases) {
        c.change(rec, can());
        for (const bool pe : {true, false})
            for (const double hot : {100.0, 60.0, 0.0}) {
                const TConducteursCir one(*window, rec), all(*window, rec);
                // The arguments are the cold length, the hot length, then section and number for
                // the phases and for the protective conductor. Cold runs use kind 1, the hot phase
                // run kind 9 and the hot protective run kind 3 with its flag set; when the last
                // argument is false, both protective runs are 0.
                const TConducteursCir::TRunsDefaut runs = all.RDefaut(100, hot, 16, 2, 10, 1, pe);
                EXPECT_EQ(runs.phaseCold, one.R(1, false, 100, 16, 2)) << c.name;
                EXPECT_EQ(runs.phaseHot, one.R(9, false, hot, 16, 2)) << c.name << " " << hot;
                EXPECT_EQ(runs.peCold, pe ? one.R(1, false, 100, 10, 1) : 0.0) << c.name;
                EXPECT_EQ(runs.peHot, pe ? one.R(3, true, hot, 10, 1) : 0.0) << c.name << " " << hot;
            }
    }
    EXPECT_EQ(TConducteursCir(*window, rec).RDefaut(100, 100, 16, 2, 10, 1, true).phaseCold, 0) << "no method";
}

TEST_F(Impedances, TheFaultLoopsColdRunsAreTheirOwnOnEitherSideOfThreeHundredSquareMillimetres)
{
    // Code 201 without intermittence and a 70 °C cable: the 20 °C runs take
    // another resistivity above 300 mm², as does the guide's temperature.
    struct Setting {
        const char* name;
        int code;
        const char* cable;
        const char* guide;
    };
    const Setting settings[] = {
        {"as set", 0, "", ""},
        {"code 201, 70 °C", 201, "PVC (70°C)", ""},
        {"code 201, 90 °C", 201, "PR", ""},
        {"code 201, 70 °C, guide", 201, "PVC (70°C)", "C15 500 (2026)"},
        {"guide, 70 °C", 0, "PVC (70°C)", "C15 500 (2026)"},
    };
    struct Sections {
        double ph, pe;
        int nbPh, nbPe;
    };
    // 300 mm² is the limit under test: 240 with 400 puts the two conductors on opposite sides of
    // it, and 300 with 301 does so by a single mm².
    const Sections sections[] = {{16, 10, 2, 1}, {240, 400, 1, 1}, {400, 240, 2, 1}, {400, 500, 2, 2},
                                 {300, 301, 1, 1}, {630, 630, 4, 2}, {16, 0, 2, 0}, {0, 10, 0, 1},
                                 // A protective conductor like the phases, then of their section alone.
                                 {16, 16, 2, 2}, {630, 630, 4, 4}, {16, 16, 2, 1}, {16, 16, 1, 2}};
    const int code = can().DefVar.CODE_NORME;
    for (const Setting& st : settings) {
        // A code of 0 stands for the fixture's own, saved above. Without putting it back, the last
        // setting would still run under the 201 of the one before.
        can().DefVar.CODE_NORME = st.code != 0 ? st.code : code;
        rec.DataSais.TypCable.setText(QString::fromUtf8(st.cable));
        can().DefVar.RefCalculIk.setText(QString::fromUtf8(st.guide));
        for (const Sections& s : sections) {
            const TConducteursCir one(*window, rec), all(*window, rec);
            const TConducteursCir::TRunsDefaut runs = all.RDefaut(100, 80, s.ph, s.nbPh, s.pe, s.nbPe, true);
            const double phase = one.R(1, false, 100, s.ph, s.nbPh), pe = one.R(1, false, 100, s.pe, s.nbPe);
            EXPECT_EQ(runs.phaseCold, phase) << st.name << " " << s.ph << "/" << s.pe;
            EXPECT_EQ(runs.peCold, pe) << st.name << " " << s.ph << "/" << s.pe;
            EXPECT_EQ(runs.phaseHot, one.R(9, false, 80, s.ph, s.nbPh)) << st.name << " " << s.ph;
            EXPECT_EQ(runs.peHot, one.R(3, true, 80, s.pe, s.nbPe)) << st.name << " " << s.pe;
        }
    }
    // The case the sharing must leave apart does differ.
    can().DefVar.CODE_NORME = 201;
    rec.DataSais.TypCable.setText(QStringLiteral("PVC (70°C)"));
    can().DefVar.RefCalculIk.setText(QString());
    const TConducteursCir k(*window, rec);
    // Multiplying by the section cancels it, and 1000 m cancels the division by 1000, which leaves
    // the resistivity itself. A gap between the two proves that one cold value shared by both
    // conductors would be wrong here.
    const double rho240 = k.R(1, false, 1000, 240, 1) * 240, rho400 = k.R(1, false, 1000, 400, 1) * 400;
    EXPECT_GT(std::fabs(rho240 - rho400), 1e-6 * rho240) << "the two resistivities are the same";
}

TEST_F(Impedances, TemperatureCaseByKindProtectionAndStandard)
{
    // 18.51 / 16 × 100 / 1000 = 0.1157 Ω at 20 °C; a multiplier of 1.28 gives 0.1481 Ω and 1.6
    // gives 0.1851 Ω. In these rows kind 5 is the one whose case moves with the protection and the
    // standard.
    const double rho20 = 18.51 / 16 * 100 / 1000;
    const struct {
        const char* label;
        int kind;
        uint8_t protBase;
        bool cenelec;
        double multiplier;
    } rows[] = {
        {"kind 1 at 20 °C", 1, 1, true, 1.0},    {"kind 7 at 20 °C", 7, 7, true, 1.0},
        {"kind 8 case 2", 8, 1, true, 1.28},     {"kind 5 breaker case 2", 5, 1, true, 1.28},
        {"kind 5 fuse case 3", 5, 7, true, 1.6}, {"kind 5 non-CENELEC case 3", 5, 1, false, 1.6},
        {"kind 4 case 2", 4, 1, true, 1.28},
    };
    for (const auto& r : rows) {
        rec.DataSais.ProtBase = r.protBase;
        can().DefVar.BCENELEC = r.cenelec;
        EXPECT_NEAR(R(r.kind), rho20 * r.multiplier, 1e-7) << r.label;
    }
}

TEST_F(Impedances, LargePvcCablesUseTheirOwnRows)
{
    rec.DataSais.TypCable.setText("PVC (70°C)");
    rec.DataSais.ProtBase = 7; // kind 5 of a fuse: case 3
    const double base = 18.51 / 400 * 100 / 1000;
    EXPECT_NEAR(R(5, 100, 400), base * 1.34, 1e-8) << "PVC above 300 mm²: the 300 row";
    // The limit is strict: 300 mm² still takes 1.38, giving 0.00851 Ω, while 400 mm² takes 1.34,
    // giving 0.00620 Ω.
    EXPECT_NEAR(R(5, 100, 300), base * 400 / 300 * 1.38, 1e-8);
    rec.DataSais.TypCable.setText("PR (90°C)");
    EXPECT_NEAR(R(5, 100, 400), base * 1.6, 1e-8) << "PR keeps its row";
    EXPECT_EQ(GetRhoConducteur(*window, 5, 1, false, 16, 90), 0) << "unknown metal";
    EXPECT_EQ(GetRhoConducteur(*window, 1, 6, false, 16, 90), 0) << "row outside the table";
    EXPECT_NEAR(GetRhoConducteur(*window, 4, 0, false, 16, 90), 29.41, 1e-4) << "metal 4 counts as aluminium";
    EXPECT_NEAR(GetRhoConducteur(*window, 4, 0, true, 16, 90), 18.51, 1e-4) << "... but not for a PE";
}

TEST_F(Impedances, ReactanceByArrangementAndFrequency)
{
    const struct {
        TModePol mode;
        bool pe;
        double perMetre;
    } rows[] = {{TModePol::MULTI, false, 0.00008},       {TModePol::UNI_Trefle, false, 0.00008},
                {TModePol::UNI_Jointif, false, 0.00009}, {TModePol::MULTI_et_T, true, 0.00009},
                {TModePol::MULTI_et_T, false, 0.00008},  {TModePol::UNI_Separe, false, 0.00013},
                {TModePol::Cond_Isole, false, 0.00013},  {TModePol::mCEP, false, 0.00013}};
    for (const auto& r : rows) {
        rec.DataSais.CabMode = r.mode;
        // Reactance grows with length and is divided among parallel conductors: 100 × 0.00008 / 2
        // = 0.004 Ω. With MULTI_et_T the flag decides, 0.00009 for the protective conductor and
        // 0.00008 otherwise.
        EXPECT_NEAR(CalculXConducteur(*window, rec, 100, r.pe, 2), 100 * r.perMetre / 2, 1e-9) << int(r.mode);
    }
    rec.DataSais.CabMode = TModePol::MULTI;
    window->FNormale->FData.Frequence = 2;
    EXPECT_NEAR(CalculXConducteur(*window, rec, 100, false, 1), 100 * 0.00008 * 1.2, 1e-9) << "60 Hz";
    window->FNormale->FData.Frequence = 3;
    EXPECT_EQ(CalculXConducteur(*window, rec, 100, false, 1), 0) << "direct current";
}

TEST_F(Impedances, RingCircuitFedFromBothEndsAtMidLength)
{
    const double open = CalculRPhase(*window, rec, 1, false, 100);
    rec.CirBoucle = true;
    // A fault at 50 m of a 100 m ring is fed by two runs of 50 m in parallel: 50 × 50 / 100 = 25
    // m, a quarter of the one-way length. The straight 25 m circuit below is its equal. Zboucle is
    // copied between the two calculations because the second one overwrites it.
    rec.DataSais.Dist1erRecep = 50;
    window->FAmont = std::make_unique<TCAmont>();
    TIkCircuit ring, straight;
    CalculIk3Cir(*window, rec, 100, false, ring);
    const float zRing = can().Zboucle;
    rec.CirBoucle = false;
    CalculIk3Cir(*window, rec, 25, false, straight);
    EXPECT_NEAR(zRing, can().Zboucle, 1e-7) << "a quarter of the one-way run";
    EXPECT_NEAR(CalculRPhase(*window, rec, 1, false, 25), open / 4, 1e-9);
}

TEST_F(Impedances, ContentsThatCannotCarryTheFaultGiveNoCurrent)
{
    window->FAmont = std::make_unique<TCAmont>();
    // On this supply the cable must hold the conductors of the fault: three phases for Ik3, two
    // for Ik2, a phase and the neutral for Ik1. So tcPN carries Ik1 alone and tc2PT carries Ik2
    // alone. Without a three-phase current the peak factor is 1, not 0.
    const struct {
        TContenu c;
        bool ik3, ik2, ik1;
    } rows[] = {{TContenu::tc3PNT, true, true, true},
                {TContenu::tc3P, true, true, false},
                {TContenu::tcPN, false, false, true},
                {TContenu::tc2PT, false, true, false},
                {TContenu::tc1P, false, false, false}};
    for (const auto& r : rows) {
        rec.DataSais.CabContenu = r.c;
        TIkCircuit a, b, c;
        CalculIk3Cir(*window, rec, 100, false, a);
        CalculIk2Cir(*window, rec, 100, false, b);
        CalculIk1Cir(*window, rec, 100, false, c);
        EXPECT_EQ(a.IkN > 0, r.ik3) << int(r.c);
        EXPECT_EQ(b.IkN > 0, r.ik2) << int(r.c);
        EXPECT_EQ(c.IkN > 0, r.ik1) << int(r.c);
        if (!r.ik3) {
            EXPECT_EQ(a.KappaN, 1);
        }
    }
}

TEST_F(Impedances, TwoPhaseCurrentIsHalfTheThreePhaseOneTimesRootThree)
{
    window->FAmont = std::make_unique<TCAmont>();
    TIkCircuit ik3, ik2;
    CalculIk3Cir(*window, rec, 100, false, ik3);
    CalculIk2Cir(*window, rec, 100, false, ik2);
    // A two-phase fault drives the full voltage through two phase impedances, U / 2Z, against U /
    // √3Z for three phases: the ratio is √3 / 2 = 0.866.
    EXPECT_NEAR(ik2.IkN, ik3.IkN * std::sqrt(3.0) / 2, 0.5);
}

// At the circuit's origin (length 0), without a source record, the two-phase
// current is c max x U0 over the upstream two-phase loop: its reactance is a
// loop value, counted once.
TEST_F(Impedances, TwoPhaseCurrentAtTheOriginCountsTheUpstreamLoopOnce)
{
    window->FAmont = std::make_unique<TCAmont>();
    rec.DataSais.CabContenu = TContenu::tc3PT;
    TRecTab up = fer().Amont.Tab;
    up.TabData.U0Tab = 400;
    fer().Amont = TTRec::from(up);
    can().COEF_C_MAX = 1.05f;
    // Written straight into can(), so that the loop is 0.02 Ω exactly and the current 1.05 × 400 /
    // 0.02 = 21000 A. Counting the reactance twice would halve it to 10500 A.
    can().Xu0PhPh2AmN = 0.02f;
    can().Ru0PhPh2AmN = 0;
    TIkCircuit ik2;
    CalculIk2Cir(*window, rec, 0, false, ik2);
    EXPECT_NEAR(ik2.IkN, 1.05 * 400 / 0.02, 1.0);
}

// Without a UPS upstream the two-phase upstream values are the board's own
// (an empty UPS block must not take the board's upstream reactance away):
// the two-phase current is then root three over two times the three-phase one.
TEST_F(Impedances, TwoPhaseUpstreamValuesWithoutAUpsAreTheBoardsOwn)
{
    window->FAmont = std::make_unique<TCAmont>();
    rec.DataSais.CabContenu = TContenu::tc3PT;
    TRecTab up = fer().Amont.Tab;
    up.TabData.U0Tab = 400;
    up.InfoData.R0PhPhAmN = 0.004f, up.InfoData.R1PhPhAmN = 0.006f;
    // The phase-to-phase reactances are twice the phase ones, 0.02 for 0.01 and 0.06 for 0.03, as
    // the √3 / 2 ratio checked further down requires.
    up.InfoData.XPhAmN = 0.01f, up.InfoData.XPhPhAmN = 0.02f;
    up.InfoData.R0PhPhAmS = 0.008f, up.InfoData.R1PhPhAmS = 0.012f;
    up.InfoData.XPhAmS = 0.03f, up.InfoData.XPhPhAmS = 0.06f;
    up.CalculASI = TCalculASI{};
    fer().Amont = TTRec::from(up);
    can().COEF_C_MAX = 1.05f;
    CalculZAmontCir(*window, "C1", false, rec.DataSais.CabContenu);
    EXPECT_FLOAT_EQ(can().Ru0PhPh2AmN, 0.004f);
    EXPECT_FLOAT_EQ(can().Xu0PhPh2AmN, 0.02f) << "the loop of the board's phase reactance";
    EXPECT_FLOAT_EQ(can().Ru1PhPh3AmN, 0.006f);
    EXPECT_FLOAT_EQ(can().Xu1PhPh3AmN, 0.02f);
    EXPECT_FLOAT_EQ(can().Ru0PhPh2AmS, 0.008f);
    EXPECT_FLOAT_EQ(can().Xu0PhPh2AmS, 0.06f);
    EXPECT_FLOAT_EQ(can().Ru1PhPh3AmS, 0.012f);
    EXPECT_FLOAT_EQ(can().Xu1PhPh3AmS, 0.06f);
    TIkCircuit ik3, ik2;
    CalculIk3Cir(*window, rec, 0, false, ik3);
    CalculIk2Cir(*window, rec, 0, false, ik2);
    ASSERT_GT(ik3.IkN, 0);
    EXPECT_NEAR(ik2.IkN, ik3.IkN * std::sqrt(3.0) / 2, 1.0);
    // With a UPS found upstream the UPS block is taken.
    up.CalculASI.R0Ph2_N = 0.1f, up.CalculASI.X0Ph2_N = 0.2f;
    // The new board and the flag must both be in place before CalculZAmontCir runs again, as that
    // call fills the cells of can(). The flag is set for the normal supply only, so the backup
    // cell keeps the board's 0.06.
    fer().Amont = TTRec::from(up);
    window->FAmont->FAsiTrouveN = true;
    CalculZAmontCir(*window, "C1", false, rec.DataSais.CabContenu);
    EXPECT_FLOAT_EQ(can().Ru0PhPh2AmN, 0.1f);
    EXPECT_FLOAT_EQ(can().Xu0PhPh2AmN, 0.2f);
    EXPECT_FLOAT_EQ(can().Xu0PhPh2AmS, 0.06f) << "no UPS on the backup side";
}

TEST_F(Impedances, BackupOnlyCircuitLeavesTheNormalCells)
{
    window->FAmont = std::make_unique<TCAmont>();
    rec.DataSais.ModeCir = 3;
    TIkCircuit ik;
    // 1234 marks a cell that a backup-only calculation must leave alone, while 0.05 shows that the
    // clearing of tiny values reaches the normal cells too.
    ik.IkN = 1234;
    ik.IpN = 0.05f;
    CalculIk3Cir(*window, rec, 100, false, ik);
    EXPECT_EQ(ik.IkN, 1234);
    EXPECT_EQ(ik.IpN, 0) << "values below 0.1 are cleared";
    EXPECT_GT(ik.IkS, 0);
    EXPECT_EQ(ik.IkLim, ik.IkS);
    EXPECT_EQ(ik.IpMax, ik.IpS);
}

TEST_F(Impedances, PeakFactorTable)
{
    // The upper bound belongs to its step: 5000 A gives 1.5 and 5001 A gives 1.7, so 6000 A peaks
    // at 10200 A. Zero, negative and NaN currents give 0.
    const struct {
        double i, n;
    } rows[] = {{-1, 0},      {0, 0},       {1, 1.5},     {5000, 1.5},  {5001, 1.7},  {10000, 1.7},
                {10001, 2.0}, {20000, 2.0}, {20001, 2.1}, {50000, 2.1}, {50001, 2.2}, {NAN, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(FacteurNCrete(r.i), r.n) << r.i;
    EXPECT_EQ(CalculIpCrete(6000), 6000 * 1.7);
    EXPECT_EQ(CalculKappa(*window, 6000, 1, 1), 1.7);
    can().DefVar.NrmFrequence = 0;
    EXPECT_EQ(CalculKappa(*window, 6000, 1, 1), 1) << "direct current: no peak";
    EXPECT_EQ(CosPhiCC(*window, 2), 1);
    // The frequency is restored before the marine checks, which follow a formula in R/X instead of
    // the table. The last two arguments are X and R: 1 and 0.1 give √2 × (1.02 + 0.98 × e^-0.3) =
    // 2.469. A zero reactance gives 0, and an exponential that overflows is replaced by the
    // ceiling of 2√2.
    can().DefVar.NrmFrequence = 50;
    can().DefVar.IsTypeMarine = true;
    EXPECT_EQ(CalculKappa(*window, 6000, 0, 1), 0);
    EXPECT_NEAR(CalculKappa(*window, 6000, 1, 0.1), std::sqrt(2.0) * (1.02 + 0.98 * std::exp(-0.3)), 1e-12);
    EXPECT_NEAR(CalculKappa(*window, 6000, 1, 100), std::sqrt(2.0) * 1.02, 1e-12) << "resistive loop: κ 1.02";
    EXPECT_NEAR(CalculKappa(*window, 6000, 1e-300, -1), 2 * std::sqrt(2.0), 1e-12) << "overflow gives 2√2";
}

TEST_F(Impedances, ShortCircuitPowerFactor)
{
    const struct {
        double ik, cos;
    } rows[] = {{3, 0.9}, {4.5, 0.8}, {6, 0.7}, {10, 0.5}, {20, 0.3}, {50, 0.25}, {51, 0.2}};
    for (const auto& r : rows)
        EXPECT_EQ(CosPhiCC(*window, r.ik), r.cos) << r.ik;
    can().DefVar.BCENELEC = false;
    EXPECT_EQ(CosPhiCC(*window, 3), 0.3);
    EXPECT_EQ(CosPhiDepuisIpIk(*window, 5, 0), 1);
    EXPECT_EQ(CosPhiDepuisIpIk(*window, 5, 3), 0.3) << "not marine: the table";
    can().DefVar.IsTypeMarine = true;
    // κ = 1.02 + 0.98 × e^-0.6 = 1.558 is built from R/X = 0.2, and the functions must find that
    // ratio again from the peak and the current. The power factor is then cos(atan 5) = 0.196.
    const double kappa = 1.02 + 0.98 * std::exp(-3 * 0.2);
    EXPECT_NEAR(CosPhiDepuisIpIk(*window, std::sqrt(2.0) * kappa * 10, 10), std::cos(std::atan(1 / 0.2)), 1e-6);
    // A peak equal to the current means κ = 0.707. The formula stays above 1.02, so no R/X can
    // satisfy it, and the ratio is held at 0.9999, for a power factor of about 0.707.
    EXPECT_NEAR(CosPhiDepuisIpIk(*window, 10, 10), std::cos(std::atan(1 / 0.9999)), 1e-9) << "κ below 1.02";
    double r = 1, x = 1;
    // The current comes first and the peak second, the reverse of CosPhiDepuisIpIk. The impedance
    // is 400 / 10 / 1000 = 0.04 Ω, the 1000 converting kA. The later call with no current must
    // overwrite both outputs with 0.
    CalculRXDepuisIpIk(10, std::sqrt(2.0) * kappa * 10, 400, r, x);
    EXPECT_NEAR(r / x, 0.2, 1e-6);
    EXPECT_NEAR(std::hypot(r, x), 400.0 / 10 / 1000, 1e-9);
    CalculRXDepuisIpIk(0, 1, 400, r, x);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(x, 0);
}

TEST_F(Impedances, ResistivityRatioAndUpsLimit)
{
    EXPECT_EQ(RapportRhoR2R1(can()), 1);
    can().DefVar.BCENELEC = false;
    EXPECT_NEAR(RapportRhoR2R1(can()), 1.6 / 1.28, 1e-6);
    can().DefVar.R1_PR = 0;
    EXPECT_EQ(RapportRhoR2R1(can()), 1) << "no ratio without its divisor";
    // With true, 30 × 4 = 120 acts as a floor: 100 rises to it and 200 stays. With false the
    // result may fall below the current, 60 for 100. A per-unit value of 0 leaves the current
    // alone.
    EXPECT_EQ(LimiteIccASI(true, 100, 30, 4, 1), 120);
    EXPECT_EQ(LimiteIccASI(true, 200, 30, 4, 1), 200);
    EXPECT_EQ(LimiteIccASI(false, 100, 30, 4, 2), 60);
    EXPECT_EQ(LimiteIccASI(false, 100, 0, 4, 2), 100);
}

TEST_F(Impedances, EarthNetworkAndConductorFieldsOfTheRecord)
{
    rec.DataSais.Longueur = 100;
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    rec.ReseauTerre.CPP1 = TElementResTerre{50, 1, 25, 0.0001f};
    rec.ReseauTerre.CP = TElementResTerre{10, 2, 35, 0.0002f};
    window->FOptCalc.OptCalcCab.KRho1Te = 1.2f;
    InitEtatCalculCir(*window, rec);
    CalculXCir(*window, rec);
    // The two pieces lie in series: 18.51 / 1000 × 50 / 25 = 0.0370 Ω plus 18.51 / 1000 × 10 / 2 /
    // 35 = 0.0026 Ω, or 0.0397 Ω in all. KRho1Te then brings the R1 value to 0.0476 Ω.
    const double rte = 18.51 / 1000 * 50 / 25 + 18.51 / 1000 * 10 / 2 / 35;
    EXPECT_NEAR(can().R0TeCir, rte, 1e-6);
    EXPECT_NEAR(can().R1TeCir, rte * 1.2, 1e-6);
    EXPECT_NEAR(can().XTeCir, 0.0001 / 1000 * 50 + 0.0002 / 1000 * 10 / 2, 1e-9);
    EXPECT_NEAR(can().R0Pecir, can().R0Phcir, 1e-9);
    EXPECT_NEAR(can().R1PhCir / can().R0Phcir, 1.28, 1e-5);
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    rec.ReseauTerre.ZteMesure = 2.5f;
    // Both pieces are still in the record, yet a measured network takes ZteMesure as its
    // resistance and does not add them.
    CalculXCir(*window, rec);
    EXPECT_FLOAT_EQ(can().R0TeCir, 2.5f) << "a measured network keeps its impedance";
}

// Upstream data with a UPS on each supply.
class UpsAmont : public TCAmont {
public:
    TDataAsi asi{};
    bool rules = false;
    uint8_t modeKind = 0; // the fault-current kind operated through the UPS
    TDataAsi GetDonASI(int) const override { return asi; }
    bool IsASI15500(bool force) const override { return force || rules; }
    // Answers 3 for supply 1 and the chosen kind alone. Other requests get 0, which lets a test
    // send one kind of fault through the UPS and keep the rest off it.
    uint8_t GetModeFncASI(int supply, int kind) const override { return supply == 1 && kind == modeKind ? 3 : 0; }
};

TEST_F(Impedances, BatteryThreePhaseCurrentTakesTheSmallerPoleToEarthLoop)
{
    window->FAmont = std::make_unique<TCAmont>();
    window->FNormale->FData.NatSource = 8;
    window->FNormale->FData.Frequence = 3;
    rec.DataSais.Longueur = 100;
    const double r = R(1);
    const double u = 420 * double(can().COEF_C_MAX);
    // With 16 mm² poles, a protective conductor of 8 mm² adds 2 r and makes 3 r, longer than the
    // two-pole loop of 2 r. At 32 mm² it adds 0.5 r, and its 1.5 r is the shorter loop, which
    // gives the larger current.
    const struct {
        TContenu c;
        float spe;
        double loop; // in conductor resistances r
    } rows[] = {
        {TContenu::tc2P, 16, 1}, // one pole to earth: half the two-pole loop
        {TContenu::tc2PT, 8, 2}, // pole and PE (3 r) is longer: the two-pole loop stays
        {TContenu::tc2PT, 32, 1.5},
    };
    for (const auto& row : rows) {
        rec.DataSais.CabContenu = row.c;
        rec.DataForc.SPE = row.spe;
        TIkCircuit ik;
        CalculIk3Cir(*window, rec, 100, false, ik);
        EXPECT_NEAR(ik.IkN, u / (row.loop * r), 0.5) << int(row.c) << " PE " << row.spe;
    }
    // The upstream pole-to-earth loop counts with the circuit's.
    rec.DataSais.CabContenu = TContenu::tc2P;
    can().R0PhPeRefAMN = float(r);
    TIkCircuit ik;
    CalculIk3Cir(*window, rec, 100, false, ik);
    EXPECT_NEAR(ik.IkN, u / (2 * r), 0.5);
}

TEST_F(Impedances, CurrentKeptThroughTheUpsUnitsOfEachSupply)
{
    auto ups = std::make_unique<UpsAmont>();
    // The reference stays valid after the move: ownership passes to the window, but the object
    // stays where it is, so the test can go on changing the UPS data.
    UpsAmont& a = *ups;
    window->FAmont = std::move(ups);
    a.asi.nI3Max = 3000, a.asi.nI2Max = 2000, a.asi.nI1Max = 1000, a.asi.ASI_NbreMax = 2;
    a.FAsiTrouveN = a.FAsiTrouveS = true;
    TIkCircuit k3, k2, k1;
    CalculIk3Cir(*window, rec, 100, false, k3);
    CalculIk2Cir(*window, rec, 100, false, k2);
    CalculIk1Cir(*window, rec, 100, false, k1);
    // The UPS current kept is 2 × 3000 = 6000 A. The computed one must lie below it, or IkLim
    // could be showing the computed value instead.
    ASSERT_LT(k3.IkN, 6000);
    EXPECT_EQ(k3.IkLim, 6000) << "three units of the per-unit three-phase value";
    EXPECT_EQ(k2.IkLim, 4000);
    EXPECT_EQ(k1.IkLim, 2000);
    // Under the guide's UPS rules with both supplies: the larger current.
    a.rules = true;
    // Mode 2 runs the circuit on both supplies, so IkN and IkS are both filled, and the larger of
    // them is kept instead of the 6000 A.
    rec.DataSais.ModeCir = 2;
    CalculIk3Cir(*window, rec, 100, false, k3);
    EXPECT_EQ(k3.IkLim, std::max(k3.IkN, k3.IkS));
    // Without a UPS found nothing changes.
    a.rules = false;
    a.FAsiTrouveN = a.FAsiTrouveS = false;
    CalculIk3Cir(*window, rec, 100, false, k3);
    EXPECT_EQ(k3.IkLim, std::max(k3.IkN, k3.IkS));
}

TEST_F(Impedances, PhaseToNeutralLoopThroughTheUpsTakesTheSourceOfItsKind)
{
    auto ups = std::make_unique<UpsAmont>();
    UpsAmont& a = *ups;
    window->FAmont = std::move(ups);
    TSrce& s = a.FSrceN;
    s.R0PhNe = 0.010f, s.X0PhNe = 0.020f, s.R0PhPh = 0.004f, s.X0PhPh = 0.008f;
    s.R1PhNe = 0.030f, s.XPhNe = 0.040f, s.R1PhPh = 0.010f, s.XPhPh = 0.012f;
    const double c = can().COEF_C_MAX, cmin = can().COEF_C_MIN;
    // 420 V is the fixture's board voltage, divided by √3 for a phase-to-neutral loop. With 0.2
    // and 0.1 the impedance is 0.2236 Ω, or 1084 A before the voltage factor.
    const auto ik = [&](double cf, double r, double x) { return cf * 420 / (std::sqrt(3.0) * std::hypot(r, x)); };
    // Neither kind through the UPS: the upstream values given.
    EXPECT_NEAR(CalculIkPhNe(*window, rec, false, false, 1, 0.1, 0.2, 0, 0), ik(c, 0.2, 0.1), 1e-6);
    a.modeKind = 4; // the maximum earth-fault current goes through the UPS
    // The source's loop replaces the values passed in, less half of its phase-to-phase part: 0.008
    // and 0.016 give 0.0179 Ω, or about 13555 A before the voltage factor.
    EXPECT_NEAR(CalculIkPhNe(*window, rec, false, false, 1, 0.1, 0.2, 0, 0), ik(c, 0.010 - 0.002, 0.020 - 0.004), 0.05);
    EXPECT_NEAR(CalculIkPhNe(*window, rec, false, true, 1, 0.1, 0.2, 0, 0), ik(cmin, 0.2, 0.1), 1e-6)
        << "the minimum kind is not through the UPS";
    a.modeKind = 8;
    // The minimum current takes cmin and the source's R1PhNe and XPhNe cells, again less half the
    // phase-to-phase ones: 0.025 and 0.034 Ω.
    EXPECT_NEAR(CalculIkPhNe(*window, rec, false, true, 1, 0.1, 0.2, 0, 0), ik(cmin, 0.030 - 0.005, 0.040 - 0.006),
                0.05);
}

} // namespace
} // namespace fer::calctest
