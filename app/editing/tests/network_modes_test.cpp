// Supply modes of subtrees, networks of a utility connection, earth network
// predicates and the diversity factor offered to busbars.
#include "editing_fixture.h"

#include "calcrules/earth_presence.h"
#include "editing/diversity_factor.h"
#include "editing/network_types.h"
#include "editing/supply_modes.h"
#include "records/tt_rec.h"

namespace fer::edittest {
namespace {

using Modes = EditFixture;

// Reads the mode from the stored record, not from the list item, so it shows what the walk has
// really written.
uint8_t ModeOf(TProjectDocument& doc, const QString& rep)
{
    TRecCir c{};
    doc.LitCir(rep, c);
    return c.DataSais.ModeCir;
}

// TGBT holds busbar J1 (circuit B1); under it C8 and the feeder C9 of TD2,
// which holds C10 and its associated circuit A1.
struct BusbarTree : Modes {
    void Build()
    {
        Sample();
        TRecCir b1 = Cir("B1", "TGBT", 10, TContenu::tc3PNT);
        b1.CtrlX2.JdBAval.setText("J1");
        Add(b1);
        TRecCir c8 = Cir("C8", "TGBT");
        c8.DataSais.JdbAmont.setText("J1");
        Add(c8);
        TRecCir c9 = Cir("C9", "TGBT", 6, TContenu::tc3PNT);
        c9.DataSais.JdbAmont.setText("J1");
        c9.CtrlX2.RepAval.setText("TD2");
        Add(c9);
        Add(Tab("TD2", "C9"));
        Add(Cir("C10", "TD2"));
        TRecCir a1 = Cir("A1", "TD2", 11);
        // The associated circuit is tied to C10 through RepAval and lives in a list of its own. A
        // walk that goes only through Circuits() would miss it.
        a1.CtrlX2.RepAval.setText("C10");
        Store().AddRecord(window->CircuitsAsso(), &a1);
        // Numbers start at 1. The mode is kept both in the list item and in the record, and both
        // are set to 1, so that a 3 found later comes from the change under test and the two
        // copies agree at the start.
        for (int i = 1; i <= window->Circuits().Count(); ++i) {
            TRecCir c{};
            window->LitCir(i, c);
            c.DataSais.ModeCir = 1;
            window->Circuits().GetIdx(i)->Cir.ModeCir = 1;
            window->EcritCir(i, c, false, nullptr);
        }
    }
};

TEST_F(BusbarTree, ABusbarSwitchedToBackupTakesEverythingBelowItWithIt)
{
    Build();
    window->BeginUndo("Modes");
    // The change goes from J1 to C8 and C9, which hang on it, then through C9 to TD2 and its
    // circuit C10. C1 is on the same board but not under J1, so it must stay in mode 1.
    MajModeJdb(*window, "TGBT", "J1", 3);
    window->EndUndo();
    for (const char* c : {"C8", "C9", "C10"})
        EXPECT_EQ(ModeOf(*window, c), 3) << c;
    EXPECT_EQ(ModeOf(*window, "C1"), 1) << "not under the busbar";
    TRecCir a{};
    window->LitCirAss(1, a);
    EXPECT_EQ(a.DataSais.ModeCir, 3);
    TTRec td2{};
    ASSERT_TRUE(window->LitTabKan("TD2", td2));
    EXPECT_EQ(td2.Tab.HorsData.ModeTab, 3);
    // Mode 3 is the backup side, so the link of TD2 to its feeder moves with it: C9 leaves
    // CircAmontN and is found in CircAmontS. Leaving it in both would show the board as fed on the
    // normal side too.
    EXPECT_EQ(td2.Tab.TabData.CircAmontS.text(), "C9");
    EXPECT_TRUE(td2.Tab.TabData.CircAmontN.text().isEmpty());
}

TEST_F(Modes, ABoardOfSeparateNetworksKeepsItsModeAndItsCircuits)
{
    Sample();
    Add(Cir("C8", "TGBT", 6, TContenu::tc3PNT));
    TTRec td1{};
    ASSERT_TRUE(window->LitTabKan("TD1", td1));
    // TD1 now has two different feeders, C5 on the normal side and C8 on the backup side, in mode
    // 2. That is what NetSSepares recognises, and the rest of the test relies on it.
    td1.Tab.TabData.CircAmontS.setText("C8");
    td1.Tab.HorsData.ModeTab = 2;
    window->EcritTabKanInterne("TD1", td1);
    EXPECT_TRUE(NetSSepares(td1));
    // The mode of C6 is noted before the calls and compared afterwards, so the test does not
    // depend on the value given by the sample.
    const uint8_t c6 = ModeOf(*window, "C6");
    // Both calls ask for mode 1, which on an ordinary board would replace the link or the mode.
    // Here neither may touch the backup feeder, the mode 2 or the circuits below.
    MajLienAmontDist(*window, 1, "TD1", "C5");
    MaJModeDist(*window, "TD1", 1);
    ASSERT_TRUE(window->LitTabKan("TD1", td1));
    EXPECT_EQ(td1.Tab.HorsData.ModeTab, 2);
    EXPECT_EQ(td1.Tab.TabData.CircAmontS.text(), "C8");
    EXPECT_EQ(ModeOf(*window, "C6"), c6) << "its circuits are not rewritten";
}

TEST_F(Modes, ALoopOfBoardsEndsTheModeWalkWithC104)
{
    Sample();
    TRecCir c8 = Cir("C8", "TD1", 6, TContenu::tc3PNT);
    c8.CtrlX2.RepAval.setText("TGBT");
    Add(c8);
    TTRec tgbt{};
    ASSERT_TRUE(window->LitTabKan("TGBT", tgbt));
    // This closes the loop TGBT, C5, TD1, C8, TGBT. Both the feeder's RepAval and the board's
    // CircAmontN are needed for the two ends to agree.
    tgbt.Tab.TabData.CircAmontN.setText("C8");
    window->EcritTabKanInterne("TGBT", tgbt);
    // Messages shown while the loop was being built are dropped, so C104 can only come from the
    // mode walk.
    shown.clear();
    MaJModeDist(*window, "TGBT", 3);
    EXPECT_TRUE(shown.join("|").contains("Bouclage de tableaux (C104)"));
    // C6 is on TD1 and C1 on TGBT. Both must have the new mode: the guard stops the second visit
    // to a board but does not shorten the first.
    EXPECT_EQ(ModeOf(*window, "C6"), 3);
    EXPECT_EQ(ModeOf(*window, "C1"), 3);
}

// ---- networks of a utility connection

struct Utility : Modes {
    // The default source is the supervised utility connection. Tests that need an ordinary supply
    // pass 1.
    void Build(uint8_t natSource = kSourceBranchementSurveille)
    {
        Sample();
        window->FNormale->FData.NatSource = natSource;
    }
};

TEST_F(Utility, TheMainBoardsNetworkFollowsItsHeadProtection)
{
    Build();
    struct Case {
        uint8_t prot;
        // Protection 17 gives the type of the standard, 15 the other rule set and 11 the vital
        // circuits. Protection 7 decides nothing here, so the type already known is kept.
        TTypeReseau before, after;
    } cases[] = {{17, TTypeReseau::tr_Inconnu, TTypeReseau::tr_Norme},
                 {15, TTypeReseau::tr_Inconnu, TTypeReseau::tr_AutreReferentiel},
                 {11, TTypeReseau::tr_Inconnu, TTypeReseau::tr_CirVitaux},
                 {7, TTypeReseau::tr_CirVitaux, TTypeReseau::tr_CirVitaux}};
    for (const Case& c : cases) {
        TRecTab t = Tab("TGBT", "SRC");
        t.TabData.ProtTabN = c.prot;
        t.TypeReseau = c.before;
        // All the calculations start on and the breaking-capacity check off. For the other rule
        // set both are reversed: IsCalcSI goes off and IsVerifIcu goes on. For the remaining types
        // they stay as set here.
        t.IsCalcSI = t.IsCalcDU = t.IsCalcCI = t.IsCalcCC = true;
        t.IsVerifIcu = false;
        TabMajTypeReseau(*window, t);
        EXPECT_EQ(t.TypeReseau, c.after) << int(c.prot);
        const bool other = c.after == TTypeReseau::tr_AutreReferentiel;
        EXPECT_EQ(bool(t.IsCalcSI), !other) << int(c.prot);
        EXPECT_EQ(bool(t.IsVerifIcu), other) << int(c.prot);
    }
}

TEST_F(Utility, WithoutAUtilityConnectionEveryBoardIsOrdinaryButStoredTypesStillAnswer)
{
    Build(1);
    TRecTab t = Tab("TD1", "C5");
    // Protection 15 gives the other rule set under a utility connection. With an ordinary source
    // the same value must lead to tr_Norme.
    t.TabData.ProtTabN = 15;
    EXPECT_TRUE(TabMajTypeReseau(*window, t));
    EXPECT_EQ(t.TypeReseau, TTypeReseau::tr_Norme);
    TRecCir c = Cir("C6", "TD1");
    // The filter is set to another value first, so that the fs_Aucun read afterwards proves that
    // TypeReseauAlimCir resets it. The function does more than answer a question.
    window->FFiltreStyles = fs_C14100;
    EXPECT_EQ(TypeReseauAlimCir(*window, c), TTypeReseau::tr_Norme);
    EXPECT_EQ(window->FFiltreStyles, fs_Aucun);
    // A type stored without the write's own recomputation.
    const int at = window->Tableaux().NoItem("TD1");
    TRecTab td1{};
    window->Tableaux().GetItems(at, td1);
    td1.TypeReseau = TTypeReseau::tr_CirVitauxNorme;
    Store().WriteRecord(window->Tableaux(), at, &td1);
    // The answer comes from the type stored for the board, even without a utility connection, and
    // the call also sets the style filter. A name that does not exist simply answers false, as the
    // last line checks.
    EXPECT_TRUE(TabIsC14100(*window, "TD1", false));
    EXPECT_EQ(window->FFiltreStyles, fs_CircuitsVitaux);
    TypeReseauToFiltreStyle(*window, 4);
    EXPECT_EQ(window->FFiltreStyles, fs_Aucun);
    EXPECT_FALSE(TabIsC14100(*window, "NOWHERE", false));
}

TEST_F(Utility, PhaseMarksFollowTheUpstreamDistribution)
{
    Build(1);
    // The upstream board offers the phases 1, 2 and 3; the marks of a circuit are chosen among
    // them.
    window->FRecFer.Amont.Tab.HorsData.RepartiPhase.setText("123");
    // A mark that fits the content is kept ("2" for tcPN). An empty one, or one with the wrong
    // number of phases, is replaced by the first phases upstream: "1" for one phase, "12" for two,
    // "123" for three. So "123" on a single-phase circuit becomes "1", and "1" on a three-phase
    // one becomes "123".
    struct Case {
        TContenu contenu;
        QString before, after;
    } cases[] = {{TContenu::tc3PN, "", "123"},
                 {TContenu::tcPN, "2", "2"},
                 {TContenu::tcPN, "", "1"},
                 {TContenu::tc2P, "", "12"},
                 {TContenu::tc3PN, "1", "123"},
                 {TContenu::tcPN, "123", "1"}};
    for (const Case& c : cases) {
        QString rep = c.before;
        AffectPolarite(*window, true, c.contenu, rep);
        EXPECT_EQ(rep, c.after) << int(c.contenu) << " " << c.before.toStdString();
    }
    window->FNormale->FData.NatSource = kSourceBatterie;
    // "2" was kept for the same content in the table above, so its disappearance here is due to
    // the source alone.
    QString rep = "2";
    AffectPolarite(*window, true, TContenu::tcPN, rep);
    EXPECT_TRUE(rep.isEmpty()) << "no phase marks on a battery";
}

TEST_F(Utility, ACompleteCalculationNeedsEveryCheckOrAReasonToSkipOne)
{
    Build(1);
    // The rows work in pairs. The two fuse rows without the breaking-capacity check differ only in
    // calcCC: the check is missed only when short circuits are calculated. The two breaker rows of
    // kind 2 differ only in the drive, which excuses the missing check.
    struct Case {
        uint8_t prot;
        bool verifIcu, calcCC, drive;
        uint8_t kind, attr;
        bool complete;
    } cases[] = {
        {7, true, true, false, 2, 0, true},   // every check on
        {7, false, true, false, 2, 0, false}, // fuse, breaking capacity not checked
        {1, false, true, false, 2, 0, false}, // breaker
        {1, false, true, true, 2, 0, true},   // breaker fed through a drive
        {1, false, true, false, 10, 1, true}, // sub-busbar of attribute 1
        {7, false, false, false, 2, 0, true}, // fuse without short-circuit check
    };
    for (const Case& c : cases) {
        TRecCir r = Cir("X", "TGBT", c.kind);
        r.DataSais.ProtBase = c.prot;
        // These three calculations stay on in every case, so the result depends only on the
        // short-circuit calculation, the breaking-capacity check and the reasons for leaving it
        // out.
        r.IsCalcSI = r.IsCalcDU = r.IsCalcCI = true;
        r.IsCalcCC = c.calcCC;
        r.IsVerifIcu = c.verifIcu;
        r.CirVariateur = c.drive;
        r.CirAttr1 = c.attr;
        EXPECT_EQ(IsCirCalculComplet(*window, r), c.complete)
            << int(c.prot) << " icu " << c.verifIcu << " cc " << c.calcCC << " kind " << int(c.kind);
    }
}

TEST_F(Utility, ABoardFeederLeavingTheDomainBecomesPartialWithoutItsReason)
{
    Build();
    TRecCir c5{};
    ASSERT_TRUE(window->LitCir("C5", c5));
    // C5 starts as a circuit of the other rule set with the reason that goes with it. Once its
    // board is under the standard that reason no longer applies, so it must go together with the
    // type.
    c5.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    c5.MotifNonCalcul.setText(QStringLiteral("Liaison distributeur d'énergie"));
    // Overload checked only: a partial calculation.
    c5.IsCalcDU = c5.IsCalcCI = c5.IsCalcCC = false;
    c5.IsCalcSI = true;
    // The type is set in the list item of the upstream board, and the circuit takes its network
    // from there: 1 gives tr_Norme. With only IsCalcSI on, the kind of calculation becomes partial
    // and not complete.
    window->TableauxItems().GetIdx(window->TableauxItems().NoItem("TGBT"))->TypeReseau = 1;
    EXPECT_TRUE(ControlCircuitNonCalc(*window, c5, false));
    EXPECT_EQ(c5.CirCalcule, TTypeCalcul::tc_Partiel);
    EXPECT_TRUE(c5.MotifNonCalcul.text().isEmpty());
    EXPECT_EQ(c5.TypeReseau, TTypeReseau::tr_Norme);
}

TEST_F(Utility, ACircuitOfTheUtilityLinkIsNarrowedToItsAllowedProtections)
{
    Build();
    window->TableauxItems().GetIdx(window->TableauxItems().NoItem("TGBT"))->TypeReseau = 2;
    // The allowed protections depend on the kind of circuit. Protection 7 stays for kind 10 but
    // becomes 15 for kind 6, where 11 is accepted. Whatever is not allowed is replaced by 15.
    struct Case {
        uint8_t kind, prot, after;
    } cases[] = {{10, 3, 15}, {10, 7, 7}, {6, 7, 15}, {6, 11, 11}};
    for (const Case& c : cases) {
        TRecCir r = Cir("X", "TGBT", c.kind);
        r.DataSais.ProtBase = c.prot;
        ControlCircuitNonCalc(*window, r, false);
        EXPECT_EQ(r.CirCalcule, TTypeCalcul::tc_AutreReferentiel) << int(c.kind);
        EXPECT_EQ(r.DataSais.ProtBase, c.after) << int(c.kind) << " " << int(c.prot);
        EXPECT_EQ(r.MotifNonCalcul.text(), QStringLiteral("Liaison distributeur d'énergie"));
    }
}

TEST_F(Utility, TheUtilityLinkTakesTheDistributorsForcedCableOnce)
{
    Build();
    // Type 2 on the upstream board puts its circuits in the other rule set, which is what triggers
    // the forced cable.
    window->TableauxItems().GetIdx(window->TableauxItems().NoItem("TGBT"))->TypeReseau = 2;
    struct Case {
        uint8_t schema;
        QString board;
        float sph, sn, spe;
        // Schema 3 gives a protective conductor of 25 and the content tc3PNT. Schema 1 gives none,
        // so SPE is 0 and the content tc3PN. Phase and neutral are the same in both.
        TContenu contenu;
    } cases[] = {{3, "TGBT", 240.0f, 95.0f, 25.0f, TContenu::tc3PNT}, {1, "TGBT", 240.0f, 95.0f, 0.0f, TContenu::tc3PN}};
    for (const Case& c : cases) {
        window->FNormale->FData.Schema = c.schema;
        // The circuit starts as tcPNT, so in both cases the content read afterwards must have been
        // set by the call.
        TRecCir r = Cir("X", c.board, 6, TContenu::tcPNT);
        r.DataSais.ProtBase = 1;
        ControlCircuitNonCalc(*window, r, false);
        ASSERT_EQ(r.CirCalcule, TTypeCalcul::tc_AutreReferentiel) << int(c.schema);
        EXPECT_EQ(r.DataSais.AmeCable, 2) << "aluminium";
        EXPECT_EQ(r.DataSais.CabContenu, c.contenu) << int(c.schema);
        EXPECT_EQ(r.DataForc.SPH, c.sph);
        EXPECT_EQ(r.DataForc.SN, c.sn);
        EXPECT_EQ(r.DataForc.SPE, c.spe) << int(c.schema);
        // All six flags must be on, even in the case where SPE is 0: the absence of a protective
        // conductor is itself a forced value.
        EXPECT_TRUE(r.DataForc.NBCPHForce && r.DataForc.SPHForce && r.DataForc.NBCNForce && r.DataForc.SNForce &&
                    r.DataForc.NBCPEForce && r.DataForc.SPEForce);
        // Forced once, the cable is the user's: a second pass leaves it.
        r.DataForc.SPH = 185.0f;
        // The flags left by the first pass are still on. The second pass must keep 185 and not put
        // 240 back.
        ControlCircuitNonCalc(*window, r, false);
        EXPECT_EQ(r.DataForc.SPH, 185.0f);
    }
}

TEST_F(Utility, ACircuitUnderTheStandardKeepsItsCableAndItsKindFollowsItsChecks)
{
    // The board is not given type 2 here, so the circuit stays under the standard. Its section of
    // 10 is neither replaced nor marked as forced.
    Build();
    TRecCir r = Cir("Y", "TGBT", 2);
    r.DataForc.SPH = 10.0f;
    r.CirCalcule = TTypeCalcul::tc_Complet;
    // With every check off, the stored tc_Complet no longer holds; the kind is worked out again
    // from the flags and not kept as it was.
    r.IsCalcSI = r.IsCalcDU = r.IsCalcCI = r.IsCalcCC = r.IsVerifIcu = false;
    ControlCircuitNonCalc(*window, r, false);
    EXPECT_EQ(r.DataForc.SPH, 10.0f);
    EXPECT_FALSE(r.DataForc.SPHForce);
    EXPECT_EQ(r.CirCalcule, TTypeCalcul::tc_HorsEtude) << "no check asked";
}

// ---- earth networks

TEST_F(Modes, EarthNetworksExistWhereTheOptionAndTheSupplySayAndOnTheRightSides)
{
    Sample();
    TRecCir busbar = Cir("B", "TGBT", 10);
    TRecCir normalOnly = Cir("N", "TGBT", 2);
    // The busbar is in mode 2 and the other circuit in mode 1. In the table the first follows the
    // backup supply's earth network and the second that of the normal supply.
    busbar.DataSais.ModeCir = 2;
    normalOnly.DataSais.ModeCir = 1;
    struct Case {
        bool option;
        TTypeReseauTerre normal, backup;
        bool afr, busbarPossible, normalPossible;
    } cases[] = {
        {false, TTypeReseauTerre::rt_CuNuTe, TTypeReseauTerre::rt_CuNuTe, false, false, false},
        {true, TTypeReseauTerre::rt_SansResTe, TTypeReseauTerre::rt_MesureTe, false, true, false},
        {true, TTypeReseauTerre::rt_MesureTe, TTypeReseauTerre::rt_SansResTe, true, false, true},
    };
    for (const Case& c : cases) {
        window->FOptCalc.OptCalcCab.PresenceReseauTerre = c.option;
        window->FNormale->FData.ReseauTerre.TypeResTerre = c.normal;
        window->FSecours->FData.ReseauTerre.TypeResTerre = c.backup;
        EXPECT_EQ(ReseauTerreAfr(*window), c.afr) << "no backup supply in use";
        EXPECT_EQ(ReseauTerrePossible(*window, busbar), c.busbarPossible);
        EXPECT_EQ(ReseauTerrePossible(*window, normalOnly), c.normalPossible);
    }
}

// ---- diversity factor

TEST_F(Modes, TheDiversityFactorIsOfferedToTheBusbarsThatDifferAndGivenToTheChecked)
{
    Sample();
    for (const char* b : {"B1", "B2", "B3"}) {
        TRecCir r = Cir(b, "TGBT", 10);
        // Only B2 already has the board's factor of 0.8, so it is left out, and the offer is B1
        // and B3 in that order.
        r.DataSais.KSimult = QString(b) == "B2" ? 0.8f : 1.0f;
        r.CtrlX2.JdBAval.setText(QString(b) + "J");
        Add(r);
    }
    TTRec tgbt{};
    ASSERT_TRUE(window->LitTabKan("TGBT", tgbt));
    tgbt.Tab.TabData.kFoistT = 0.8f;
    float f = 0;
    const std::vector<TKFoistCandidate> offered = KFoistCandidates(*window, tgbt, f);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].repere, "B1");
    EXPECT_EQ(offered[1].repere, "B3");
    // The expected texts are built with QLocale, so the test passes whether the machine writes a
    // decimal point or a comma.
    EXPECT_TRUE(KFoistCaption(0.8f).endsWith(QLocale().toString(0.8, 'f', 2)));
    EXPECT_EQ(KFoistItems(offered).first(), "B1 (" + QLocale().toString(1.0, 'f', 2) + ")");
    QStringList asked;
    // The chooser takes the place of the dialog and returns positions in the offered list, not
    // busbar numbers. Position 1 is therefore B3, since B2 is not in the list, and B1 must keep
    // its 1.0.
    g_KFoistChooser = [&](const QString&, const QStringList& items) {
        asked = items;
        return std::optional<std::vector<int>>(std::vector<int>{1});
    };
    ApplykFoist2Jdb(*window, tgbt);
    // The chooser is global and captures the local variable asked by reference. Left in place, it
    // would be called by a later test after that variable is gone.
    g_KFoistChooser = nullptr;
    EXPECT_EQ(asked.size(), 2);
    TRecCir b1{}, b3{};
    window->LitCir("B1", b1);
    window->LitCir("B3", b3);
    EXPECT_FLOAT_EQ(b1.DataSais.KSimult, 1.0f);
    EXPECT_FLOAT_EQ(b3.DataSais.KSimult, 0.8f);
    // Here the busbar is named directly, without the chooser. All three then have 0.8 like the
    // board, and the list of candidates is empty.
    ApplyKFoist(*window, 0.8f, {"B1"});
    EXPECT_TRUE(KFoistCandidates(*window, tgbt, f).empty()) << "nothing to offer: no dialog";
}

TEST(DiversityDialog, SelectAllChecksEveryItemAndShiftUnchecksThem)
{
    // Qt needs its application object before a form can be created, so this line must come first.
    platform::test_support::app();
    TAffectKFoistFrm form(nullptr, "x", {"B1 (1,00)", "B2 (0,50)"});
    // The argument tells whether Shift is held: false checks every item and true unchecks them
    // all. Checked() gives the positions, starting at 0.
    form.Button1Click(false);
    EXPECT_EQ(form.Checked(), (std::vector<int>{0, 1}));
    form.Button1Click(true);
    EXPECT_TRUE(form.Checked().empty());
}

} // namespace
} // namespace fer::edittest
