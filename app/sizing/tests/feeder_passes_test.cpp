// The passes that bring a feeder's distribution up to date after the feeder is
// sized: an LV/LV transformer, a busbar trunking and a board.
#include "calcrules/tests/calc_fixture.h"
#include "editing/tests/editing_fixture.h"

#include "calculation/c_amont.h"
#include "records/rec_kan.h"
#include "sizing/board_feeder_pass.h"
#include "sizing/transformer_feeder_pass.h"
#include "sizing/trunking_feeder_pass.h"
#include "upstream/distribution_upstream.h"

#include <cmath>

namespace fer::calctest {
namespace {

using C = TContenu;

// The tests run the passes that carry a sized feeder's results into the distribution it supplies.
// A typical test builds the feeder, places the fed record in fer().Aval, calls a pass and reads
// fer().Aval back, as Tab for a board or transformer and as Kan for a trunking. Other results
// return through the circuit record, can() and the shown messages, so loops that count messages
// clear shown for each row. The backup-feeder conflict at the end uses the editing fixture
// instead, because it also checks deletion and undo in the project.
class FeederPasses : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        InstallUpstreamServices();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        window->FAmont->FSchemaReseauA = 3;
        // TD1 is needed twice: stored in the project and loaded as the current upstream record.
        // These are separate copies, so a change to one does not reach the other.
        Add(TnBoard("TD1", ""));
        fer().Amont = TTRec::from(TnBoard("TD1", ""));
    }
    // Counts the messages since shown was last cleared, so an expected 0 proves silence and an
    // expected 1 also rules out a repeat.
    int Messages(const QString& part) const
    {
        return int(std::count_if(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(part); }));
    }
    // Circuit `rep` of TD1 feeding distribution `aval` (receiver kind `kind`).
    TRecCir Feeder(const QString& rep, uint8_t kind, const QString& aval)
    {
        TRecCir rec = MultiCoreCircuit(rep, "TD1", 35);
        rec.DataSais.TypRecepteur = kind;
        rec.DataSais.ModeCir = 1;
        rec.DataSais.Longueur = 20;
        rec.DataResult.IBC = 100;
        rec.CtrlX2.RepAval.setText(aval);
        // The project receives the record as it stands here. Changes a test then makes to the
        // returned copy are seen by the pass it is handed to, but are not stored.
        Add(rec);
        return rec;
    }
    // LV/LV transformer TR1 fed by T1: kind `type`, `us` V (no-load `u0`), `kva`, neutral code 3.
    static TRecTab Transformer(uint8_t type, int16_t us, int16_t u0, C contents, float kva)
    {
        TRecTab tr = Board("TR1", "T1");
        // Record type 26 stands for a board or transformer and 27 for a trunking; it has to agree
        // with the Tab or Kan part that is read later.
        tr.DebR.tRec = 26;
        tr.TypeTransfo = type;
        tr.TabData.UsTab = us;
        tr.TabData.U0Tab = u0;
        tr.TabData.TabNeutre = 3;
        tr.HorsData.ContenuTab = contents;
        tr.BilanData.PTrBT = kva;
        return tr;
    }
};

TEST_F(FeederPasses, TransformerAllowedCurrentAndVoltageRatio)
{
    const struct {
        C contents;
        int16_t us;
        float allowed; // A
        float ratio;   // (Us / 400)²
        uint8_t state;
    } rows[] = {
        {C::tc3PNT, 230, 251.0f, 0.331f, 0},  // 100000 / 230 / √3
        {C::tcPN, 230, 434.8f, 0.331f, 0},    // single-phase output: 100000 / 230
        {C::tc3PNT, 400, 144.3f, 1.0f, 0},
        {C::tc3PNT, 0, 0.0f, 0.0f, 2},        // no voltage: no current, state 2 (error 27)
    };
    for (const auto& r : rows) {
        shown.clear();
        TRecCir rec = Feeder("T1", 9, "TR1");
        TRecTab tr = Transformer(0, r.us, r.us, r.contents, 100);
        tr.BilanData.UccTrBT = 4;
        tr.BilanData.SigmaITab = 50;
        fer().Aval = TTRec::from(tr);
        VerifAmontCir(*window, rec);
        const TRecTab out = fer().Aval.Tab;
        EXPECT_NEAR(out.BilanData.IAutoriseTab, r.allowed, 0.1) << r.us;
        // The available current is the allowed one less the 50 A already drawn, rounded to a whole
        // ampere: 251.0 − 50 gives 201 and 434.8 − 50 gives 385. The row without voltage gives
        // −50, so the result is not clamped at zero.
        EXPECT_NEAR(out.BilanData.IDispoTab, std::nearbyint(r.allowed - 50), 0.01) << r.us;
        // The ratio brings primary impedances to the secondary: (230 / 400)² = 0.331, and 1 when
        // both voltages are 400 V.
        EXPECT_NEAR(can().KuPrimSecBTBT, r.ratio, 0.0005) << r.us;
        EXPECT_EQ(rec.DataResult.EtatCir, r.state) << r.us;
        if (r.state == 2) {
            EXPECT_EQ(rec.IErreurCir, 27);
        }
        EXPECT_EQ(Messages("La chute de tension en amont est négligée à partir de ce transfo. (C99)"), 1);
        EXPECT_FALSE(window->InCalculTrAval) << "set only while the pass runs";
    }
}

// Upstream data with a UPS on the normal supply.
class UpsAmont : public TCAmont {
public:
    TDataAsi asi{};
    bool rules = false;
    // The argument is ignored, so every query receives the same UPS data.
    TDataAsi GetDonASI(int) const override { return asi; }
    // The test leaves rules false, so the answer is true only when the caller forces it.
    bool IsASI15500(bool force) const override { return force || rules; }
};

TEST_F(FeederPasses, TransformerBehindAUpsTakesItsBoundsOnTheSecondaryCurrents)
{
    // The transformer's secondary currents without the UPS, then with UPS
    // bounds that bind: a maximum is raised to the UPS's, a minimum lowered.
    const auto run = [&](const TDataAsi* asi) {
        auto up = std::make_unique<UpsAmont>();
        up->FSchemaA = 3;
        up->FSchemaReseauA = 3;
        // A null pointer means no UPS: FAsiTrouveN keeps its initial value and the run gives the
        // plain network currents used as reference.
        if (asi != nullptr) {
            up->asi = *asi;
            up->FAsiTrouveN = true;
        }
        // Each run installs a new upstream object, so UPS data from one run cannot leak into the
        // next.
        window->FAmont = std::move(up);
        TRecCir rec = Feeder("T1", 9, "TR1");
        TRecTab tr = Transformer(0, 400, 420, C::tc3PNT, 100);
        tr.HorsData.TabAvecN = true;
        tr.BilanData.UccTrBT = 4;
        fer().Aval = TTRec::from(tr);
        VerifAmontCir(*window, rec);
        return fer().Aval.Tab;
    };
    const TRecTab net = run(nullptr);
    // These guards keep the comparison meaningful. The UPS minima chosen below are 50 A and 40 A,
    // so they can only be seen to lower the network's minima if those start higher.
    ASSERT_GT(net.NSData.ICCMaxTabTriN, 100);
    ASSERT_GT(net.Ik2MinN, 100);
    ASSERT_GT(net.NSData.ICC1TabN, 100);
    ASSERT_GT(net.NSData.ICCMaxTabMonoN, 100);

    TDataAsi asi{};
    asi.ASI_NbreMax = 2;
    asi.ASI_NbreMin = 1;
    asi.nI3Max = float(net.NSData.ICCMaxTabTriN); // 2 units: twice the network's maximum
    asi.nI1Max = float(net.NSData.ICCMaxTabMonoN);
    asi.nI2Min = 50; // one unit on its inverter: 50 A at most
    asi.nI1Min = 40;
    asi.nI3Min = 60;
    // The maxima count two units and so double the network's values, while the minima count one
    // unit and stay at 50, 40 and 60 A.
    const TRecTab ups = run(&asi);
    EXPECT_NEAR(ups.NSData.ICCMaxTabTriN, 2 * net.NSData.ICCMaxTabTriN, 0.5);
    EXPECT_NEAR(ups.NSData.ICCMaxTabMonoN, 2 * net.NSData.ICCMaxTabMonoN, 0.5);
    EXPECT_FLOAT_EQ(ups.Ik2MinN, 50);
    EXPECT_FLOAT_EQ(ups.NSData.ICC1TabN, 40);
    EXPECT_FLOAT_EQ(ups.CalculASI.Ik3MinN, 60);

    // Bounds that do not bind leave the network's currents.
    asi.nI3Max = asi.nI1Max = 1;
    asi.nI2Min = asi.nI1Min = asi.nI3Min = 1e6f;
    const TRecTab loose = run(&asi);
    EXPECT_FLOAT_EQ(loose.NSData.ICCMaxTabTriN, net.NSData.ICCMaxTabTriN);
    EXPECT_FLOAT_EQ(loose.Ik2MinN, net.Ik2MinN);
    EXPECT_FLOAT_EQ(loose.NSData.ICC1TabN, net.NSData.ICC1TabN);
}

TEST_F(FeederPasses, TransformerSourceImpedancesComeBackAndKindTwoHasNoOwnImpedance)
{
    // One value is set on each supply side, so the checks after the call show that the pass leaves
    // both sources as it found them.
    window->FAmont->FSrceN.R0PhPh = 0.007f;
    window->FAmont->FSrceS.X0PhPh = 0.003f;
    TRecCir rec = Feeder("T1", 9, "TR1");
    TRecTab tr = Transformer(2, 400, 420, C::tc3PNT, 250);
    fer().Aval = TTRec::from(tr);
    can().R0Phcir = 0.010f;
    VerifAmontCir(*window, rec);
    EXPECT_FLOAT_EQ(window->FAmont->FSrceN.R0PhPh, 0.007f);
    EXPECT_FLOAT_EQ(window->FAmont->FSrceS.X0PhPh, 0.003f);
    const TRecTab out = fer().Aval.Tab;
    EXPECT_FLOAT_EQ(out.Rt, 0);
    EXPECT_FLOAT_EQ(out.Xt, 0);
    // The pass used the upstream references of the circuit's origin left in the calculation record.
    EXPECT_NEAR(out.InfoData.R0PhPhAmN, (2 * 0.010 + can().R0PhPhRefAMN) * can().KuPrimSecBTBT, 1e-6)
        << "only the upstream share";
}

TEST_F(FeederPasses, TrunkingTwoPhaseReactanceOfBothSidesAsAFedBoard)
{
    TRecKan k{};
    k.KanData.ContenuKan = C::tc3PNT;
    can().XPhCir = 0.010f;
    can().R0Phcir = 0.020f;
    can().R1PECir = 0.004f;
    can().Xu0PhPh2AmN = 0.030f;
    can().Xu0PhPh2AmS = 0.050f;
    can().RPEAmontN = 0.1f;
    can().RPEAmontS = 0.2f;
    // The last-but-three argument picks the side: false fills the normal fields and true the
    // backup ones. Both calls work on the same record, so the second must leave the first side's
    // results intact.
    ImpedancesAmontKana(can(), k, false, 0, 0, 0);
    ImpedancesAmontKana(can(), k, true, 0, 0, 0);
    // This is a copy taken before the third call, so the values checked from it belong to the
    // first two calls.
    const TCalculASI asi = k.CalculASI;
    // The phase reactance counts twice: 0.020 + 0.030 = 0.050 on the normal side and 0.020 + 0.050
    // = 0.070 on the backup side. The single-phase path below counts it once, as 0.010.
    EXPECT_NEAR(asi.X0Ph2_N, 2 * 0.010 + 0.030, 1e-7);
    EXPECT_NEAR(asi.X0Ph2_S, 2 * 0.010 + 0.050, 1e-7);
    EXPECT_NEAR(asi.R0Ph2_N, 2 * 0.020, 1e-7);
    EXPECT_NEAR(k.InfoData.R0PhPhAmNK, 2 * 0.020, 1e-7);
    EXPECT_NEAR(k.InfoData.XPhAmKS, 0.010, 1e-7);
    // The circuit's own protective conductor is added to the upstream: 0.1 + 0.004 = 0.104.
    EXPECT_NEAR(k.RPECumuleN, 0.104, 1e-6);
    k.IsRaccToLEP = true;
    // Without the bond this side would give 0.2 + 0.004 = 0.204, which the tolerance tells apart
    // from the expected 0.2.
    ImpedancesAmontKana(can(), k, true, 0, 0, 0);
    EXPECT_NEAR(k.RPECumuleS, 0.2, 1e-6) << "bonded to the local equipotential link: the upstream's alone";
}

TEST_F(FeederPasses, TrunkingOfBothSupplies)
{
    TRecCir rec = Feeder("K1", 7, "KA1");
    rec.DataSais.ModeCir = 2;
    TRecKan k{};
    k.DebR.tRec = 27;
    k.KanData.ContenuKan = C::tc3PNT;
    k.ResultKan.SigmaIKan = 40;
    fer().Aval = TTRec::from(k);
    // The feeder carries IBC = 100 and the trunking already draws 40, which leaves 60 available.
    // Because the circuit feeds both supplies, the backup side is allowed the same 100.
    VerifCourantsDefautCir(*window, rec, true);
    const TRecKan out = fer().Aval.Kan;
    EXPECT_EQ(out.HorsData.ModeKan, 2);
    EXPECT_FLOAT_EQ(out.ResultKan.IAutoriseKan, 100);
    EXPECT_FLOAT_EQ(out.ResultKan.IDispoKan, 60);
    EXPECT_FLOAT_EQ(out.BilanSecours.IAutoriseKanS, 100);
}

TEST_F(FeederPasses, TrunkingHarmonicsNoticeOnlyForACircuitThatSized)
{
    const struct {
        uint8_t harmonics, state;
        int notices;
    } rows[] = {{3, 0, 1}, {2, 0, 0}, {3, 2, 0}, {3, 16, 0}};
    // The first row meets both conditions, harmonics code 3 and state 0. Each later row changes
    // one of them, so either alone is enough to silence the notice.
    for (const auto& r : rows) {
        shown.clear();
        TRecCir rec = Feeder("K1", 7, "KA1");
        rec.DataSais.TypeHarmoniq = r.harmonics;
        rec.DataResult.EtatCir = r.state;
        TRecKan k{};
        k.DebR.tRec = 27;
        k.KanData.ContenuKan = C::tc3PNT;
        fer().Aval = TTRec::from(k);
        VerifCourantsDefautCir(*window, rec, true);
        EXPECT_EQ(Messages("taux d'harmoniques > 33%"), r.notices) << int(r.harmonics) << " " << int(r.state);
    }
}

TEST_F(FeederPasses, EarthFaultCurrentsOfTheTrunkingBackIntoTheCircuitBySupplyMode)
{
    TRecKan k{};
    k.DebR.tRec = 27;
    k.IfMaxTeteKN = 900, k.IfMaxTeteKS = 700;
    k.ResultKan.IDKan = 400;
    k.KanEx.IZKanS = 300;
    fer().Aval = TTRec::from(k);
    const struct {
        uint8_t mode;
        float ifMax, id;
    } rows[] = {{1, 900, 400}, {2, 900, 300}, {3, 700, 300}, {0, 55, 66}};
    // Mode 1 takes the normal side's currents and mode 3 the backup side's. Mode 2 ends with 900
    // and 300, the larger maximum and the smaller earth-fault current of the two sides. Mode 0
    // copies nothing, so the 55 and 66 set beforehand remain.
    for (const auto& r : rows) {
        TRecCir rec{};
        rec.DataSais.ModeCir = r.mode;
        rec.DataHors.IfMax = 55;
        rec.CtrlX1.ID = 66;
        CopieIDefautAmont(*window, rec);
        EXPECT_FLOAT_EQ(rec.DataHors.IfMax, r.ifMax) << int(r.mode);
        EXPECT_FLOAT_EQ(rec.CtrlX1.ID, r.id) << int(r.mode);
    }
}

class BoardFeederPass : public FeederPasses {
protected:
    TRecTab Fed(C contents)
    {
        TRecTab t = TnBoard("TD2", "F1");
        t.HorsData.ContenuTab = contents;
        // Both incoming sides start with code 15; a test that needs a fuse or a breaker replaces
        // it on the normal side.
        t.TabData.ProtTabN = 15;
        t.TabData.ProtTabS = 15;
        return t;
    }
};

TEST_F(BoardFeederPass, ForcedFlagsComeBackAndASinglePhaseBoardHasNoThreePhaseCurrent)
{
    TRecCir rec = Feeder("F1", 6, "TD2");
    rec.DataSais.CabContenu = C::tcPNT;
    TRecTab t = Fed(C::tcPNT);
    // The two sides start with opposite flags, so a pass that restored one common value, or
    // swapped the sides, would fail.
    t.NSData.ProtecForceN = false;
    t.NSData.ProtecForceS = true;
    t.NSData.ModeChoixProtecN = 2; // a technical choice forces the side while the pass runs
    // The currents start above zero so that the zeros checked afterwards can only come from the
    // pass.
    t.NSData.ICCMaxTabTriN = 5000;
    t.NSData.ICCMaxTabTriS = 4000;
    fer().Aval = TTRec::from(t);
    VerifProtectionsCir(*window, rec, true);
    const TRecTab out = fer().Aval.Tab;
    EXPECT_FALSE(out.NSData.ProtecForceN);
    EXPECT_TRUE(out.NSData.ProtecForceS);
    EXPECT_FLOAT_EQ(out.NSData.ICCMaxTabTriN, 0);
    EXPECT_FLOAT_EQ(out.NSData.ICCMaxTabTriS, 0);
    EXPECT_EQ(out.HorsData.ContenuTab, C::tcPNT);
    EXPECT_EQ(out.HorsData.ModeTab, 1);
}

TEST_F(BoardFeederPass, AFuseBoardTakesTheBoardsDeratingUnlessForced)
{
    const struct {
        float factor;
        bool forced;
        float expected;
    } rows[] = {{0.0005f, false, 0.8f}, {0.0005f, true, 0.8f}, {0.9f, true, 0.9f}, {0.9f, false, 0.8f}};
    // A factor of 0.0005 is replaced by the board's 0.8 even when marked as forced, so it counts
    // as not entered. A real 0.9 survives if forced and gives way to 0.8 if not.
    for (const auto& r : rows) {
        TRecCir rec = Feeder("F1", 6, "TD2");
        TRecTab t = Fed(C::tc3PNT);
        t.TabData.ProtTabN = 7;
        t.KDeclFusN = r.factor;
        t.KDeclFusForcN = r.forced;
        t.TabOptions.LocDeclasstFus = 0.8f;
        fer().Aval = TTRec::from(t);
        VerifProtectionsCir(*window, rec, true);
        EXPECT_FLOAT_EQ(fer().Aval.Tab.KDeclFusN, r.expected) << r.factor << " " << r.forced;
    }
}

TEST_F(BoardFeederPass, ANeutralPoleWithoutTripUnitInItWithNeutralIsReported)
{
    // IT with distributed neutral; the board's incoming breaker entered out of
    // catalogue with a neutral pole without trip unit (code 5) behind an RCD.
    const struct {
        uint8_t schema;
        uint8_t circuitRcd; // the feeder's residual-current code
        bool verify;
        int expected;
    } rows[] = {{4, 3, true, 1}, {3, 3, true, 0}, {4, 1, true, 0}, {4, 3, false, 0}};
    // The first row meets every condition. Each of the others changes one: the earthing system,
    // the feeder's residual-current code or the breaking-capacity check, and the message must then
    // disappear.
    for (const auto& r : rows) {
        shown.clear();
        window->FAmont->FSchemaA = r.schema;
        window->FAmont->FData.ProtA = 1;
        window->FAmont->FData.PolProtA = 2;
        TRecCir rec = Feeder("F1", 6, "TD2");
        // The board's own residual-current code stays at 3 in every row; only the feeder's varies,
        // so the third row shows that the feeder's code matters too.
        rec.DataSais.ProtUC = r.circuitRcd;
        TRecTab t = Fed(C::tc3PNT);
        t.TabData.ProtTabN = 1;
        t.TabData.ProtUCN = 3;
        t.NSData.ModeChoixProtecN = 3;
        t.NSData.PolProtN = 5;
        t.NSData.CalProtN = 100;
        t.NSData.InSurchProtN = 100;
        t.NSData.INCCProtN = 1000;
        t.IsVerifIcu = r.verify;
        fer().Aval = TTRec::from(t);
        VerifProtectionsCir(*window, rec, true);
        EXPECT_EQ(Messages("Le pôle neutre ne comporte pas de déclencheur"), r.expected)
            << int(r.schema) << " " << int(r.circuitRcd) << " " << r.verify;
    }
}

TEST_F(BoardFeederPass, AMissingDeviceFileMakesTheBoardErroneousAndTheCircuitUnsized)
{
    TRecCir rec = Feeder("F1", 6, "TD2");
    // The state starts at 0, so the 2 found later is set by the pass.
    rec.DataResult.EtatCir = 0;
    TRecTab t = Fed(C::tc3PNT);
    t.TabData.ProtTabN = 1;
    t.NSData.FicConstTN.setText("absent.dis");
    fer().Aval = TTRec::from(t);
    // Cleared after the set-up so that the count covers the pass alone.
    shown.clear();
    VerifProtectionsCir(*window, rec, true);
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
    // One cause is recorded in three places with different codes: 2 on the circuit, 16 on the
    // board and 200 in the calculation record.
    EXPECT_EQ(fer().Aval.Tab.HorsData.ErroneTab, 16);
    EXPECT_EQ(can().IErrDon, 200);
    EXPECT_EQ(Messages("Le fichier de protection absent.dis n'a pu être chargé."), 1);
}

} // namespace
} // namespace fer::calctest

namespace fer::edittest {
namespace {

// TD1 fed by C5 on both sides while its backup side names C8.
class BackupFeederConflict : public EditFixture {
protected:
    // Builds the conflict: C8 feeds TD1 as backup and the board names it there, while the returned
    // C5 has mode 2 and claims both sides. The edited board is placed only in FRecFer.Aval and is
    // not written back to the project. The calAval argument decides whether the pass may resolve
    // the conflict.
    TRecCir Setup(bool calAval)
    {
        Sample();
        TRecCir c8 = Cir("C8", "TGBT", 6, TContenu::tc3PNT);
        c8.DataSais.ModeCir = 3;
        c8.CtrlX2.RepAval.setText("TD1");
        Add(c8);
        TTRec r{};
        EXPECT_TRUE(window->LitTabKan("TD1", r));
        r.Tab.TabData.CircAmontN.setText("C5");
        r.Tab.TabData.CircAmontS.setText("C8");
        r.Tab.TabData.ProtTabN = r.Tab.TabData.ProtTabS = 15;
        window->FRecFer.Aval = r;
        window->FRecFer.CalAval = calAval;
        TRecCir c5{};
        EXPECT_TRUE(window->LitCir("C5", c5));
        c5.DataSais.ModeCir = 2;
        return c5;
    }
    // Looks the circuit up in the project, so it reflects deletion and undo rather than the
    // records the test holds.
    bool Exists(const QString& rep)
    {
        TRecCir r{};
        return window->LitCir(rep, r);
    }
};

TEST_F(BackupFeederConflict, WithTheDownstreamCalculationTheOtherFeederGoesInItsOwnUndoStep)
{
    TRecCir c5 = Setup(true);
    // Taken after Setup, so the later comparison covers only what the pass changes.
    const undotest::Snapshot before = Take();
    shown.clear();
    VerifProtectionsCir(*window, c5, true);
    EXPECT_FALSE(Exists("C8"));
    EXPECT_TRUE(Exists("C5"));
    const TRecTab t = window->FRecFer.Aval.Tab;
    EXPECT_EQ(t.TabData.CircAmontS.text(), "C5");
    EXPECT_EQ(t.HorsData.ModeTab, 2);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& s) { return s.contains("(C115)"); }));
    // The list must not be empty before last() is called on it, hence the assertion that stops the
    // test.
    ASSERT_FALSE(undo->Journal().ListeUndo().isEmpty());
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Effacement du circuit C8");
    undo->HandleUndoMessage(0);
    EXPECT_TRUE(Exists("C8")) << "the undo gives the deleted feeder back";
    // A single undo has to bring back the whole snapshot, not just C8, so any other change the
    // pass left in it would show here.
    EXPECT_EQ(Take(), before);
}

TEST_F(BackupFeederConflict, WithoutItOnlyC116AndNothingChanges)
{
    // With calAval false the conflict is only reported: C8 stays in the project and the board
    // still names it as its backup feeder.
    TRecCir c5 = Setup(false);
    shown.clear();
    VerifProtectionsCir(*window, c5, true);
    EXPECT_TRUE(Exists("C8"));
    EXPECT_EQ(window->FRecFer.Aval.Tab.TabData.CircAmontS.text(), "C8");
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& s) { return s.contains("(C116)"); }));
}

} // namespace
} // namespace fer::edittest
