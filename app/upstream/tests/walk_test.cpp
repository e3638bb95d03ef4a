// The upstream walk of a circuit: what it finds, when it serves again, and
// how it stops on a network that loops.
#include "walk_fixture.h"

#include "calcrules/manufacturer_files.h"
#include "calculation/upstream_services.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "protection/magnetic_tolerances.h"
#include "services/folders.h"
#include "upstream/btbt_walk.h"

#include "platform/testing/state_wait.h"

#include <QDir>

namespace fer::upstreamtest {
namespace {

// The tests share one pattern: read a circuit with Cir, pass it to Gather, then look at amont()
// for what was collected and at shown for the messages raised. Gather returns true when the walk
// was done and false when the previous gathering was kept.
class Walk : public WalkFixture {};

// TD1 offers no base protection here, so the walk goes on to C5, the circuit that feeds the board,
// and every expected value describes that circuit.
TEST_F(Walk, ASwitchHeadedBoardTakesItsBaseProtectionFromItsFeeder)
{
    TRecCir l1 = Cir("L1");
    Gather(l1);
    const TDonAmont& d = amont().FData;
    EXPECT_EQ(d.RepereA, "C5");
    EXPECT_EQ(d.ProtA, 1);
    EXPECT_DOUBLE_EQ(d.CalibreA, 100);
    EXPECT_EQ(d.UnRefA, 400);
    EXPECT_DOUBLE_EQ(d.KUA, 1);
    EXPECT_EQ(amont().FSchemaA, 3);
    // 400 / √3 = 230.94, rounded to 231.
    EXPECT_EQ(d.UnCir, 231) << "a single-phase circuit on a 400 V three-phase board";
    EXPECT_EQ(d.ProtSurchA, 1) << "the base protection is an overload protection";
    EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();
}

// Reuse is proved with a marker: DesignA gets a text that a new walk would overwrite. L2 hangs
// from the same busbar as L1, so the text must still be there after the second Gather.
TEST_F(Walk, TheNextCircuitOfTheBusbarReusesTheGathering)
{
    TRecCir l1 = Cir("L1"), l2 = Cir("L2");
    Gather(l1);
    amont().FData.DesignA = "marked";
    EXPECT_FALSE(Gather(l2)) << "nothing recomputed";
    EXPECT_EQ(amont().FData.DesignA, "marked");
}

TEST_F(Walk, AHeadProtectionChangedBetweenTwoCircuitsOfOneBusbarIsSeen)
{
    TRecCir l1 = Cir("L1"), l2 = Cir("L2");
    Gather(l1);
    EXPECT_EQ(amont().FData.RepereA, "C5");
    // The board's head protection goes from none to a breaker after L1's gathering. Keeping that
    // gathering for L2 because the busbar is the same would still name C5, which is no longer the
    // nearest protection.
    ChangeTab("TD1", [](TRecTab& t) { t.TabData.ProtTabN = 1; });
    Gather(l2);
    EXPECT_EQ(amont().FData.RepereA, "TD1") << "the new head breaker is the base protection";
}

// Two cases share the marker in DesignA: writing L1, which feeds no board, must leave the
// gathering in place, while changing the calculation options must discard it.
TEST_F(Walk, NewCalculationOptionsOrAnEndCircuitWrite)
{
    TRecCir l1 = Cir("L1"), l2 = Cir("L2");
    Gather(l1);
    amont().FData.DesignA = "marked";
    // Writing an end circuit changes nothing upstream.
    TRecCir w = l1;
    window->EcritCir(QStringLiteral("L1"), w, nullptr);
    EXPECT_FALSE(Gather(l2));
    // One flipped flag is enough to make the options differ. They are changed on a copy and handed
    // over through SetOptCalc, so the document takes part in the change.
    TOptCalcul o = window->FOptCalc;
    o.OptCalc.OptMagBas = !o.OptCalc.OptMagBas;
    window->SetOptCalc(o);
    Gather(l2);
    EXPECT_NE(amont().FData.DesignA, "marked");
}

TEST_F(Walk, ATwoBoardLoopAnswersTheStructureErrorAtOnce)
{
    AddTwoBoardLoop();
    Add(Circuit("X", "TA"));
    TRecCir x = Cir("X");
    // A walk that went round the loop would never return.
    const platform::test_support::HangGuard guard("the upward walks round the two-board loop");
    Gather(x);
    // ASSERT rather than EXPECT, because last() on an empty list is undefined; the test has to
    // stop here if no message came.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("Erreur dans la structure du réseau")) << shown.last().toStdString();
    // The other upward walks stop too.
    TCBTBTAmont b;
    SetDataBTBTAmont(b, *window, "TA", 2);
    // These three walks are expected to end with their negative answer, false or 0. An exception
    // leaving one of them would fail the test.
    EXPECT_FALSE(b.GetTrBTExist(true));
    EXPECT_FALSE(IsSourceAmontSpecifique(*window, "TA", 1, TContenu::tcPNT));
    EXPECT_EQ(ScanProtAmont(*window, x, 1), 0);
}

// The loop is built by hand: CA goes from TA to TB and CB from TB back to TA. Each board names the
// other's feeder both as its normal supply and as its backup one (CircAmontS), so neither side
// offers a way out.
TEST_F(Walk, ABackupSideLoopStopsTheUpsSearch)
{
    window->FSecours->FData.Repere.setText("SEC");
    TRecTab ta = Tab("TA", "CB", 15, 0);
    ta.TabData.CircAmontS.setText("CB");
    ta.HorsData.ModeTab = 2;
    Add(ta);
    TRecTab tb = Tab("TB", "CA", 15, 0);
    tb.TabData.CircAmontS.setText("CA");
    tb.HorsData.ModeTab = 2;
    Add(tb);
    Add(Feeder("CA", "TA", "TB"));
    Add(Feeder("CB", "TB", "TA"));
    TRecCir x = Circuit("X", "TA");
    x.DataSais.ModeCir = 3;
    Add(x);
    // X is read back after being added, so the walk starts from the stored record and not from the
    // one built above.
    x = Cir("X");
    const platform::test_support::HangGuard guard("the UPS search round the backup-side loop");
    Gather(x);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("Erreur dans la structure du réseau"));
}

// Every protection on the way up from L1 is taken out: the heads of TD1 and TGBT and the feeder C5
// all get 15, the code for no protection. The walk then has nothing to stop at before the supply.
TEST_F(Walk, NoProtectionUpToTheSupplyKeepsTheDefaults)
{
    ChangeTab("TGBT", [](TRecTab& t) { t.TabData.ProtTabN = 15; });
    ChangeTab("TD1", [](TRecTab& t) { t.TabData.ProtTabN = 15; });
    const int i = circuits().IndexOf("C5");
    TRecCir c5 = Read(circuits(), i);
    c5.DataSais.ProtBase = 15;
    Store().WriteRecord(circuits(), i, &c5);
    TRecCir l1 = Cir("L1");
    // True even though no protection was found: the result says that the walk was done, not that
    // it succeeded in finding one.
    EXPECT_TRUE(Gather(l1)) << "the walk ends at the main board";
    // 15 in both fields means no base protection and no overload protection.
    EXPECT_EQ(amont().FData.ProtA, 15);
    EXPECT_EQ(amont().FData.ProtSurchA, 15);
    EXPECT_DOUBLE_EQ(amont().FData.KUA, 1);
    EXPECT_TRUE(shown.isEmpty()) << "reaching the supply is silent";
}

TEST_F(Walk, UnAmontCirKeepsItsMessageAndMarksTheCircuitErroneous)
{
    // The contents passed in decide the division. L1 is asked for as single-phase on a 400 V
    // three-phase board, giving 400 / √3 = 231, while C5 is asked for as three-phase and keeps
    // 400.
    EXPECT_EQ(GetUnAmontCir(*window, "L1", TContenu::tcPNT), 231);
    EXPECT_EQ(GetUnAmontCir(*window, "C5", TContenu::tc3PNT), 400);
    // Cleared first, so that the 16 checked below can only come from this call.
    window->FRecCan.IErrDon = 0;
    // An unknown circuit does not throw: the call returns 1000, shows the structure message and
    // leaves 16 in IErrDon.
    EXPECT_EQ(GetUnAmontCir(*window, "NONE", TContenu::tcPNT), 1000);
    EXPECT_EQ(window->FRecCan.IErrDon, 16);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("Erreur dans la structure du réseau"));
}

TEST_F(Walk, UnAmontCirOfASinglePhaseBoard)
{
    TRecTab t = Tab("TM", "C5", 15, 0);
    t.TabData.UsTab = 230;
    t.HorsData.ContenuTab = TContenu::tcPNT;
    Add(t);
    Add(Circuit("M1", "TM"));
    // TM is itself single-phase, so its 230 V is already the circuit's voltage. Dividing by √3
    // again would give 133.
    EXPECT_EQ(GetUnAmontCir(*window, "M1", TContenu::tcPNT), 230);
}

// The base protection's operating time is read on its tripping curve; a
// protection without curve gives no time, never 0 s.
TEST_F(Walk, TheBaseProtectionsTimeComesFromItsCurve)
{
    TRecCir l1 = Cir("L1");
    Gather(l1);
    // Without current the time is 0, even for a device that has no curve. The unknown value is
    // reserved for a real current that cannot be looked up.
    EXPECT_EQ(amont().GetTFonctProtAmont(1, 0), 0);
    EXPECT_EQ(amont().GetTFonctProtAmont(1, 400), kTempsProtInconnu) << "a breaker without catalogue file";
    EXPECT_FALSE(amont().FData.CrbesTCOkA) << "its tripping curves were not found";

    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/";
    // The catalogue folder is held by Folders() and not by the fixture's document, so the previous
    // one is kept for the last line to put back.
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(base);
    window->FOptCalc.NameCons.FusFichier.setText("DiziGG.fsb");
    VerifFichiersConstructeurDoc(*window, base);
    TRecCir c5 = Cir("C5");
    // C5 becomes a 63 A fuse from the file just declared. Protection code 7 stands for a fuse
    // here, and rating and INCC are forced to the same value.
    c5.DataSais.ProtBase = 7;
    c5.CtrlX1.FicConst.setText("DiziGG.fsb");
    c5.DataForc.ProtCalibre = 63;
    c5.DataForc.INCC = 63;
    ASSERT_TRUE(window->EcritCir("C5", c5, nullptr));
    // L1 has not changed, but its feeder has been written, so this Gather must walk again instead
    // of keeping the breaker found earlier.
    Gather(l1);
    ASSERT_EQ(amont().FData.RepereA, "C5");
    // The fuse is chosen again in the catalogue: its number for the phase and the neutral.
    EXPECT_GT(amont().FData.NumFusPhA, 0);
    EXPECT_EQ(amont().FData.NoCDIA, amont().FData.NumFusPhA);
    EXPECT_EQ(amont().FData.NumFusNeA, amont().FData.NumFusPhA);
    // Its curves are loaded with it.
    EXPECT_TRUE(amont().FData.CrbesTCOkA);
    EXPECT_TRUE(IsCourbeValide(amont().DonCrbeTCMaxA));
    // Kept to show further down that the residual-current settings leave loop type 1 alone.
    const double t = amont().GetTFonctProtAmont(1, 400);
    EXPECT_NEAR(t, 1.77, 0.01) << "63 A gG at 400 A";
    // An earth-fault loop waits for the residual-current device's delay.
    amont().FData.ProtUCA = 3;
    // In milliseconds, since 2000 is read back as 2.0 s. It is longer than the fuse's 1.77 s, so
    // the result tells which of the two decided the time for loop type 3.
    amont().FData.TpDiffA = 2000;
    EXPECT_DOUBLE_EQ(amont().GetTFonctProtAmont(3, 400), 2.0);
    EXPECT_NEAR(amont().GetTFonctProtAmont(1, 400), t, 1e-9) << "not for another loop";
    Folders().SetRepBase(saved);
}

// A breaker as base protection is read again from the catalogue by its
// reference: its curve number and its breaking capacity at the voltage column.
TEST_F(Walk, TheBaseBreakersRecordComesFromTheCatalogue)
{
    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/";
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(base);
    window->FOptCalc.NameCons.PdjFichier.setText("DiziModulaires.dmi");
    VerifFichiersConstructeurDoc(*window, base);
    TProtFiles pf;
    pf.DtaCons = window->FRecCan.DtaCons.get();
    pf.RepBase = base;
    TTypDIS dis{};
    TEnTeteDis header{};
    // The reference is looked up directly in the catalogue, and the walk's results are compared
    // with this record, so most expected values follow the catalogue's content. The test stops if
    // the reference is not found, as dis would then hold nothing to compare with.
    ASSERT_GT(GetTypDisByRef(pf, "DiziModulaires.dmi", 2, false, dis, header, "DZC16"), 0);
    TRecCir c5 = Cir("C5");
    c5.DataSais.ProtBase = 2;
    c5.CtrlX1.FicConst.setText("DiziModulaires.dmi");
    c5.DataForc.RefInterne.setText("DZC16");
    // A recorded breaking capacity of 1 kA, there to be overruled by the catalogue's.
    c5.CtrlX1.PCProtection = 1;
    // Selects the voltage column: 4 makes the walk take PdcNom.at(4) as IcuNomA.
    c5.CirConformite.ColPdCNominal = 4;
    ASSERT_TRUE(window->EcritCir("C5", c5, nullptr));
    TRecCir l1 = Cir("L1");
    Gather(l1);
    const TDonAmont& d = amont().FData;
    ASSERT_EQ(d.RepereA, "C5");
    EXPECT_EQ(d.NoCDIA, dis.NoCDI);
    EXPECT_DOUBLE_EQ(d.IcuNomA, dis.PdcNom.at(4)) << "the catalogue's, not the recorded 1 kA";
    // A zero in the catalogue counts as not given: the release time then falls back to 30, and the
    // short-circuit tolerance to the project's default for protection code 2.
    EXPECT_EQ(amont().FDataDisjA.TDeclench, dis.TDeclench != 0 ? dis.TDeclench : 30);
    EXPECT_EQ(amont().FDataDisjA.Tolerance_CC,
              dis.Tolerance_CC != 0 ? dis.Tolerance_CC : GetKImagPercent(window->FRecCan.DefVar, 2));
    // A column outside 1-8 gives no breaking capacity.
    c5.CirConformite.ColPdCNominal = 0;
    ASSERT_TRUE(window->EcritCir("C5", c5, nullptr));
    Gather(l1);
    EXPECT_EQ(amont().FData.IcuNomA, 0);
    Folders().SetRepBase(saved);
}

// The base circuit names a breaker file other than the one the project
// loaded: the walk loads it before reading the breaker again.
TEST_F(Walk, TheBaseCircuitsDeviceFileIsLoadedBeforeItsBreakerIsRead)
{
    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/";
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(base);
    // The project declares one breaker file while C5 below names another, so checking the
    // project's files is not enough to find C5's breaker.
    window->FOptCalc.NameCons.DisFichier.setText("DiziBoitiers.dug");
    VerifFichiersConstructeurDoc(*window, base);
    window->FRecCan.DtaCons->Dis.Clear(); // nothing of the circuit's file in memory
    TRecCir c5 = Cir("C5");
    c5.DataSais.ProtBase = 1;
    c5.CtrlX1.FicConst.setText("dizicompacts.DUG");
    c5.DataForc.RefInterne.setText("DZK50");
    c5.CirConformite.ColPdCNominal = 4;
    ASSERT_TRUE(window->EcritCir("C5", c5, nullptr));
    TRecCir l1 = Cir("L1");
    Gather(l1);
    const TDonAmont& d = amont().FData;
    ASSERT_EQ(d.RepereA, "C5");
    // The list was emptied above, so a count above 0 shows that a file has been loaded since.
    EXPECT_GT(window->FRecCan.DtaCons->Dis.nb, 0);
    EXPECT_DOUBLE_EQ(d.IcuNomA, 36) << "the breaker was found in the file loaded for it";
    TRecCir stored{};
    // C5 is read back to check that its file name still has the exact capitals it was written
    // with.
    ASSERT_TRUE(window->LitCir("C5", stored));
    EXPECT_EQ(stored.CtrlX1.FicConst.text(), QString("dizicompacts.DUG")) << "the walk writes no record";
    Folders().SetRepBase(saved);
}

// The coordination device of the same family gives its association numbers
// when the project asks for coordination.
TEST_F(Walk, TheCoordinationDeviceGivesItsAssociationNumbers)
{
    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/";
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(base);
    window->FOptCalc.NameCons.PdjFichier.setText("DiziModulaires.dmi");
    VerifFichiersConstructeurDoc(*window, base);
    TProtFiles pf;
    pf.DtaCons = window->FRecCan.DtaCons.get();
    pf.RepBase = base;
    TTypDIS dis{};
    TEnTeteDis header{};
    ASSERT_GT(GetTypDisByRef(pf, "DiziModulaires.dmi", 2, false, dis, header, "DZC16"), 0);
    TRecCir l1 = Cir("L1");
    Gather(l1);
    // amont() gives the general type, while the walk's own record, the coordination file name and
    // GetDonCoordAmont are reached through TCAmontReseau. The cast gives null for any other type,
    // hence the ASSERT.
    auto* walk = dynamic_cast<TCAmontReseau*>(&amont());
    ASSERT_NE(walk, nullptr);
    // The walk's current record is filled in directly, so GetDonCoordAmont is tested alone,
    // without a gathering that would choose the record itself.
    walk->FRec.DataSais.ProtBase = 2;
    walk->FRec.CtrlX1.FicConst.setText("DiziModulaires.dmi");
    walk->FRec.DataForc.RefInterne.setText("DZC16");
    // Written without extension: the comparison is on the family, and both this name and
    // DiziModulaires.dmi reduce to DIZIMODULAIRES.
    walk->FFicConstCoord = "DiziModulaires";
    for (bool asked : {false, true}) {
        // -7 marks both numbers as untouched. It is set again on each pass, so a value from one
        // pass cannot be taken for the result of the other.
        walk->FData.NoAssoCoorA = walk->FData.NoAssoCoorTNA = -7;
        TOptCalcProt opt = window->FOptCalc.OptCalcProt;
        opt.AvecCoord = asked;
        // Held at false, so that AvecCoord alone decides the outcome.
        opt.AvecCoordIT = false;
        window->FOptCalc.OptCalcProt = opt;
        EXPECT_TRUE(walk->GetDonCoordAmont(1, 4));
        EXPECT_EQ(walk->FData.NoAssoCoorA, asked ? dis.NoAsso : -7) << asked;
        EXPECT_EQ(walk->FData.NoAssoCoorTNA, asked ? dis.NoCoordTN : -7) << asked;
        // The type of the coordination device is given on both passes; only the association
        // numbers depend on the option.
        EXPECT_EQ(walk->FData.ProtCoorA, 2);
    }
    // Another family: no association numbers.
    walk->FFicConstCoord = "AutreFamille";
    walk->FData.NoAssoCoorA = -7;
    walk->GetDonCoordAmont(1, 4);
    EXPECT_EQ(walk->FData.NoAssoCoorA, -7);
    Folders().SetRepBase(saved);
}

// A fuse at the head of a board as base protection: chosen again in the
// catalogue, its time read on its curve through the board's side.
TEST_F(Walk, ABoardHeadFuseIsChosenAgainAndGivesItsTime)
{
    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/";
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(base);
    window->FOptCalc.NameCons.FusFichier.setText("DiziGG.fsb");
    VerifFichiersConstructeurDoc(*window, base);
    TRecCir c5 = Cir("C5");
    c5.DataSais.ProtBase = 15; // no protection of its own: the walk goes on to TGBT's head
    ASSERT_TRUE(window->EcritCir("C5", c5, nullptr));
    // The head of TGBT gets the same 63 A fuse as C5 has in the curve test, this time through the
    // board's own fields.
    ChangeTab("TGBT", [](TRecTab& t) {
        t.TabData.ProtTabN = 7;
        t.NSData.FicConstTN.setText("DiziGG.fsb");
        t.NSData.CalProtN = 63;
        t.NSData.INCCProtN = 63;
        t.NSData.InSurchProtN = 63;
    });
    TRecCir l1 = Cir("L1");
    Gather(l1);
    ASSERT_EQ(amont().FData.RepereA, "TGBT");
    EXPECT_GT(amont().FData.NumFusPhA, 0);
    // The same point of the same curve as for a circuit's fuse, 1.77 s at 400 A, so the board's
    // path must lead to the same device.
    EXPECT_NEAR(amont().GetTFonctProtAmont(1, 400), 1.77, 0.01);
    Folders().SetRepBase(saved);
}

} // namespace
} // namespace fer::upstreamtest
