// The current distribution, recalculation marks, contents walks, renaming and
// insertion: their results, their loop guards and their undo.
#include "editing_fixture.h"

#include "boards/board_kind.h"
#include "editing/assoc_positions.h"
#include "editing/circuit_insertion.h"
#include "editing/content_propagation.h"
#include "editing/delete_distrib.h"
#include "editing/entry_updates.h"
#include "editing/mark_registers.h"
#include "editing/recalc_marks.h"
#include "editing/rename_distrib.h"
#include "editing/sheet_services.h"
#include "records/tt_rec.h"

#include <cmath>

namespace fer::edittest {
namespace {

using Spine = EditFixture;

// ---- current distribution

TEST_F(Spine, TabNameInAnotherCaseDoesNothingAndATrunkingMakesTheTrunkingListCurrent)
{
    // TGBT is already current after Sample(), so "tgbt" names the same distribution. C1 in the
    // edit buffer is the witness: a real change of distribution empties that buffer, as the last
    // line of the test shows, so finding C1 still there proves that the call returned early.
    Sample();
    window->FRecFer.DonEcranCir = Cir("C1", "TGBT");
    SetTabName(*window, "tgbt");
    EXPECT_EQ(window->CurrentCir().DataSais.RepCir.text(), "C1") << "nothing happened";
    TRecKan k{};
    k.DebR.tRec = kRecKan;
    k.KanData.RepKan.setText("KA1");
    k.KanData.CircAmontKan.setText("C4");
    // The trunking has to be in the list before SetTabName can find it. No board is called KA1, so
    // the lower-case "ka1" is resolved among the trunkings, and FDistribs then points at their
    // list instead of the boards' list.
    Store().AddRecord(window->KanaPrefs(), &k);
    SetTabName(*window, "ka1");
    EXPECT_EQ(window->CurTabIdx().TypeDist, kRecKan);
    EXPECT_EQ(window->FCurDistrib.FDistribs, &window->KanaPrefsItems());
    EXPECT_EQ(window->FCurDistrib.FName, "KA1");
    EXPECT_TRUE(window->CurrentCir().DataSais.RepCir.text().isEmpty());
}

TEST_F(Spine, AnIndexBeyondTheBoardsIsRefusedAndTheRowsStartWithAPlaceholder)
{
    // The sample holds two boards, TGBT at 1 and TD1 at 2. Index 5 lies beyond them, and the
    // refused call must leave the current name as it was.
    Sample();
    SetTabName(*window, "TD1");
    SetCurTabIdxPrim(*window, {5, kRecTab});
    EXPECT_EQ(window->FCurDistrib.FName, "TD1");
    // The three rows are the placeholder 0, then C6 and C7. Code that walks CirDistrib() therefore
    // starts at 1 to reach the first circuit.
    ASSERT_EQ(window->CirDistrib().size(), 3u);
    EXPECT_EQ(window->CirDistrib()[0], 0);
    EXPECT_EQ(GetTypeTab(*window, "C5", ""), kRecTab);
    // T1 is a circuit of kind 9, and naming it makes GetTypeTab answer a transformer. With both
    // names empty the answer falls back to an ordinary board.
    TRecCir c = Cir("T1", "TGBT", 9);
    Add(c);
    EXPECT_EQ(GetTypeTab(*window, "", "T1"), kRecTransfo);
    EXPECT_EQ(GetTypeTab(*window, "", ""), kRecTab);
}

// ---- recalculation marks

TEST_F(Spine, MarksAreMadeOnlyWhileTheSwitchIsOn)
{
    // The first call runs with the switch off. It must still empty erreur, which is why that
    // string starts as "x", and it must leave the snapshot unchanged.
    Sample();
    const undotest::Snapshot before = Take();
    QString erreur = "x";
    DistribARecalc(*window, "TGBT", QString(), 1, false, erreur, false);
    EXPECT_TRUE(erreur.isEmpty());
    EXPECT_EQ(Take(), before);
    window->FDistribARecalculer = true;
    DistribARecalc(*window, "TGBT", QString(), 1, false, erreur, false);
    // The switch serves for one call: DistribARecalc turns it off itself, so a caller sets it
    // again before each marking.
    EXPECT_FALSE(window->FDistribARecalculer);
    EXPECT_EQ(window->Tableaux().GetIdx(2)->Etat, 2) << "TD1 is fed from TGBT";
    TRecTab td1{};
    // The mark is kept twice, as Etat in the list item and as ErroneTab in the stored record. Both
    // are read here because one could be updated without the other.
    window->Tableaux().GetItems(2, td1);
    EXPECT_EQ(td1.HorsData.ErroneTab, 2);
    // C1 and C5 hang directly on TGBT, while C6 is reached only through C5 and TD1. Finding it
    // marked shows that the marking goes down through the fed boards.
    for (const char* c : {"C1", "C5", "C6"})
        EXPECT_EQ(window->Circuits().GetIdx(window->Circuits().NoItem(c))->Etat, 2) << c;
}

TEST_F(Spine, AMarkedMainBoardWithoutFeedingCircuitMarksItsSupply)
{
    Sample();
    // Circuit number 0 means that no circuit feeds the board. With nothing above to mark, the mark
    // goes to the normal supply.
    AReCalculerCirAlim(*window, "TGBT", 0, true);
    EXPECT_TRUE(window->FNormale->FData.ARecalculer);
}

TEST_F(Spine, AFeedingCircuitInErrorIsLeftAsItIs)
{
    Sample();
    const int c5 = window->Circuits().NoItem("C5");
    // State 8 is the error state. Marking C5 for recalculation would replace it by 2 and the error
    // would be lost, so the upward marking has to skip such a circuit.
    window->Circuits().GetIdx(c5)->Etat = 8;
    AReCalculerCirAlim(*window, "TD1", c5, false);
    EXPECT_EQ(window->Circuits().GetIdx(c5)->Etat, 8);
}

TEST_F(Spine, AffaireArecalculerMarksTheNormalSideAndRefreshesTheView)
{
    Sample();
    AffaireArecalculer(*window, true);
    EXPECT_TRUE(window->FNormale->FData.ARecalculer);
    EXPECT_EQ(window->Tableaux().GetIdx(2)->Etat, 2);
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Affaire à recalculer");
}

// The loop fixture: TGBT fed by a circuit of TD1.
class Loop : public EditFixture {
protected:
    // The loop is closed from both ends: C8 on TD1 names TGBT as the board it feeds, and TGBT
    // names C8 as its normal feeder. A walk then goes TGBT, C5, TD1, C8 and back to TGBT. The
    // board is written straight through the store after C8 has been added.
    void SetUp() override
    {
        EditFixture::SetUp();
        Sample();
        TRecCir c8 = Cir("C8", "TD1", 6, TContenu::tc3PNT);
        c8.CtrlX2.RepAval.setText("TGBT");
        window->FConserverRepere = true;
        Add(c8);
        TRecTab tgbt{};
        window->Tableaux().GetItems(1, tgbt);
        tgbt.TabData.CircAmontN.setText("C8");
        Store().WriteRecord(window->Tableaux(), 1, &tgbt);
    }
    // The messages shown are counted, not just looked for, so that a walk repeating its warning on
    // each turn is caught.
    int C104() const { return int(shown.filter("Bouclage de tableaux (C104)").size()); }
};

TEST_F(Loop, RecalculationMarksEndTheLoopWithC104SaidOnce)
{
    // The walk stops when it meets TGBT again. TD1 must be marked all the same: the guard ends the
    // descent but does not cancel the marks already made.
    DistribARecalcPrim(*window, "TGBT", true, true);
    EXPECT_EQ(C104(), 1);
    EXPECT_EQ(window->Tableaux().GetIdx(2)->Etat, 2);
}

TEST_F(Loop, TheContentsWalkEndsTheLoopWithC104)
{
    // AffectCabContenu starts from the circuit in the edit buffer, not from the stored C5, so the
    // buffer needs both the new content and the board fed. TD1 receives the content before the
    // loop brings the walk back.
    window->FRecFer.DonEcranCir = Cir("C5", "TGBT", 6, TContenu::tcPN);
    window->FRecFer.DonEcranCir.CtrlX2.RepAval.setText("TD1");
    AffectCabContenu(*window);
    EXPECT_EQ(C104(), 1);
    TRecTab td1{};
    window->Tableaux().GetItems(2, td1);
    EXPECT_EQ(td1.HorsData.ContenuTab, TContenu::tcPN);
}

TEST_F(Spine, AFeederMovedUnderTheBoardItFeedsIsRefusedWithC104)
{
    Sample();
    // C5 feeds TD1: moved under TD1 it would feed its own upstream board.
    TRecCir c5{};
    ASSERT_TRUE(window->LitCir("C5", c5));
    EXPECT_FALSE(window->AcceptAmont(c5, "TD1", QString(), true, false));
    EXPECT_EQ(int(shown.filter("Bouclage de tableaux (C104)").size()), 1) << shown.join("|").toStdString();
    // A circuit that feeds nothing goes under TD1.
    shown.clear();
    TRecCir c1{};
    // This is the counterpart of the refusal: the same call with the same flags must accept C1.
    // Without it, a check that refused every move would pass the test.
    ASSERT_TRUE(window->LitCir("C1", c1));
    EXPECT_TRUE(window->AcceptAmont(c1, "TD1", QString(), true, false)) << shown.join("|").toStdString();
}

TEST_F(Loop, TheBackupWalkEnds)
{
    CheckSecoursArbo(*window, "TGBT");
    // The message itself is optional here, hence "at most one". What matters is that the call
    // returns and that both boards are still in the list.
    EXPECT_LE(C104(), 1);
    EXPECT_EQ(window->Tableaux().Count(), 2);
}

// ---- contents propagation

TEST_F(Spine, ASinglePhaseFeederMakesItsBoardSinglePhaseAndItsCircuitsFollow)
{
    // C6 is first stored as three-phase with neutral, so the single-phase content read back at the
    // end can only come from the propagation through TD1.
    Sample();
    TRecCir c6{};
    window->Circuits().GetItems(window->Circuits().NoItem("C6"), c6);
    c6.DataSais.CabContenu = TContenu::tc3PN;
    Store().WriteRecord(window->Circuits(), window->Circuits().NoItem("C6"), &c6);
    // The design current of a circuit is worked out again with its new content.
    QStringList refreshed;
    // The hook records the content that each circuit has at the moment it is called, then leaves
    // 42 as a recognisable current. "C6=" followed by the tcPN number proves that the content is
    // changed before the current is worked out. The 42 read back from the store proves that the
    // record is written after the hook. Reversing either step breaks one of the two checks.
    window->EditServices.SetIB = [&](TRecCir& r) {
        refreshed << r.DataSais.RepCir.text() + QLatin1Char('=') + QString::number(int(r.DataSais.CabContenu));
        r.DataResult.IBC = 42;
    };
    window->FRecFer.DonEcranCir = Cir("C5", "TGBT", 6, TContenu::tcPN);
    window->FRecFer.DonEcranCir.CtrlX2.RepAval.setText("TD1");
    AffectCabContenu(*window);
    TRecTab td1{};
    window->Tableaux().GetItems(2, td1);
    EXPECT_EQ(td1.HorsData.ContenuTab, TContenu::tcPN);
    EXPECT_EQ(td1.HorsData.TabPhase, TPhase::MonoPh);
    window->Circuits().GetItems(window->Circuits().NoItem("C6"), c6);
    EXPECT_EQ(c6.DataSais.CabContenu, TContenu::tcPN);
    // Only the bit of value 8 is looked at; the other bits of WfStPage are left free to vary.
    EXPECT_TRUE(c6.DataUnif.WfStPage & 8);
    EXPECT_TRUE(refreshed.contains(QStringLiteral("C6=%1").arg(int(TContenu::tcPN)))) << refreshed.join(",").toStdString();
    EXPECT_FLOAT_EQ(c6.DataResult.IBC, 42.0f) << "written with its new current";
}

TEST_F(Spine, ServiceVoltagesAreComparedFieldAgainstField)
{
    // A board and a trunking keep their service voltage in different fields, UsTab and UsKan, and
    // DebR.tRec says which record is held. The tag must be set on both before the comparison. The
    // last check swaps the arguments, since the answer may not depend on their order.
    TTRec board{}, kan{};
    board.DebR.tRec = kRecTab;
    board.Tab.TabData.UsTab = 400;
    kan.DebR.tRec = kRecKan;
    kan.Kan.KanData.UsKan = 400;
    EXPECT_FALSE(ServiceVoltagesDiffer(board, kan));
    kan.Kan.KanData.UsKan = 230;
    EXPECT_TRUE(ServiceVoltagesDiffer(board, kan));
    EXPECT_TRUE(ServiceVoltagesDiffer(kan, board));
}

// ---- renaming

TEST_F(Spine, ARenamedBoardTakesItsCircuitsAndStaysCurrentAndUndoGivesItBack)
{
    Sample();
    SetTabName(*window, "TD1");
    // The snapshot is taken after TD1 has become current, just before the rename, so it is the
    // state that the undo has to restore.
    const undotest::Snapshot before = Take();
    QString name = "td2 ";
    // The name is passed by reference and comes back cleaned: "td2 " loses its trailing space and
    // becomes "TD2".
    EXPECT_TRUE(RenommeDistribution(*window, "TD1", name));
    EXPECT_EQ(name, "TD2");
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD2"}));
    EXPECT_EQ(CircuitsOf("TD2"), (QStringList{"C6", "C7"}));
    EXPECT_EQ(window->FCurDistrib.FName, "TD2");
    // Renaming touches more than the board record. The circuits of TD1 name it as upstream and C5
    // names it as the board it feeds; a reference left on the old name would be listed here.
    EXPECT_EQ(DanglingReferences(), QStringList());
    // A rename that is no undo step fails here, not in the reading of an empty list.
    ASSERT_FALSE(undo->Journal().ListeUndo().isEmpty()) << "the rename is an undo step";
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Saisie distribution TD1");
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(Spine, ANameInUseIsRefusedWithT3AndTheOldNameComesBack)
{
    Sample();
    // The comparison is made on the upper-case name, so "tgbt" collides with TGBT. On refusal the
    // variable is set back to the old name, and a caller can go on showing it.
    QString name = "tgbt";
    EXPECT_FALSE(RenommeDistribution(*window, "TD1", name));
    EXPECT_EQ(name, "TD1");
    EXPECT_TRUE(shown.last().contains("(T3)"));
    // TD1 still exists after the refusal, so it can be renamed again. Thirty characters are cut to
    // 25 and put in upper case; a name that is too long is shortened, not refused.
    name = QString(30, QLatin1Char('x'));
    EXPECT_TRUE(RenommeDistribution(*window, "TD1", name));
    EXPECT_EQ(name, QString(25, QLatin1Char('X')));
}

// ---- insertion

TEST_F(Spine, ANewBoardCircuitGetsItsBoardAndUndoTakesBothAway)
{
    Sample();
    const undotest::Snapshot before = Take();
    // CirNew returns the number of the new circuit in the list. Zero would mean that there is
    // none, hence the stop before the record is read.
    const int no = CirNew(*window, "Tableau");
    ASSERT_GT(no, 0);
    TRecCir c{};
    window->Circuits().GetItems(no, c);
    EXPECT_EQ(c.DataSais.TabAmont.text(), "TGBT");
    EXPECT_EQ(c.DataSais.TypRecepteur, 6);
    // The board's name is not given by the caller, so it is read from the circuit. The link must
    // hold both ways: the circuit names the board in RepAval, and the board names the circuit in
    // CircAmontN.
    const QString board = c.CtrlX2.RepAval.text();
    ASSERT_FALSE(board.isEmpty());
    const int b = window->Tableaux().NoItem(board);
    ASSERT_GT(b, 0);
    TRecTab t{};
    window->Tableaux().GetItems(b, t);
    EXPECT_EQ(t.TabData.CircAmontN.text(), c.DataSais.RepCir.text());
    EXPECT_EQ(t.TabData.UsTab, 400);
    EXPECT_EQ(t.TabData.ProtTabN, 15);
    EXPECT_EQ(t.HorsData.ModeTab, 1);
    EXPECT_EQ(DanglingReferences(), QStringList());
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Nouveau circuit");
    // A single undo must remove both the circuit and its board. That works only if both are added
    // within the same step.
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(Spine, TheUndoGalleryListsTheActionsNewestFirst)
{
    Sample();
    CirNew(*window, "Tableau");
    QString name = "TD9";
    RenommeDistribution(*window, "TD1", name);
    EffaceDistrib(*window, "TD9", false);
    // The list follows the order of the actions, with the latest at the end, which is why other
    // tests read last(). The rename is labelled with the old name TD1, the deletion with TD9, the
    // name the board has by then.
    EXPECT_EQ(undo->Journal().ListeUndo(),
              (QStringList{"Nouveau circuit", "Saisie distribution TD1", "Suppression d'une distribution TD9"}));
}

// ---- tables of the rules

TEST(EditTables, AllowedCurrentOfATransformerFeeder)
{
    // The power is 630 kVA. Three-phase: 630000 / (√3 × 400) = 909.33 A. Single-phase: 630000 /
    // 400 = 1575 A. A voltage of 0 gives 0 instead of a division by zero.
    struct Case {
        TContenu contenu;
        int16_t us;
        float expected;
    } cases[] = {{TContenu::tc3PN, 400, 909.33f}, {TContenu::tcPN, 400, 1575.0f}, {TContenu::tc3PN, 0, 0.0f}};
    for (const Case& c : cases) {
        TTRec tab{};
        tab.Tab.BilanData.PTrBT = 630;
        tab.Tab.TabData.UsTab = c.us;
        tab.Tab.HorsData.ContenuTab = c.contenu;
        TRecCir cir{};
        cir.DataSais.TypRecepteur = 9;
        cir.DataSais.ModeCir = 2;
        AffecterIAutoriseTab(tab, cir);
        EXPECT_NEAR(tab.Tab.BilanData.IAutoriseTab, c.expected, 0.01f) << c.us;
        EXPECT_EQ(tab.Tab.BilanSecours.IAutoriseTabS, tab.Tab.BilanData.IAutoriseTab) << "both sides in mode 2";
    }
}

TEST(EditTables, VoltageOfADistributionUnderASinglePhaseBusbar)
{
    // 400 / √3 = 230.94, rounded to 231. Both conditions are needed: with the flag at false, or
    // with tc3P as the first content, the voltage stays at 400.
    EXPECT_EQ(NewDistribVoltage(400, TContenu::tc3PN, true, TContenu::tcPN), 231);
    EXPECT_EQ(NewDistribVoltage(400, TContenu::tc3PN, false, TContenu::tcPN), 400);
    EXPECT_EQ(NewDistribVoltage(400, TContenu::tc3P, true, TContenu::tcPN), 400);
}

TEST(EditTables, MarkPrefixOfALongDistributionName)
{
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1"); // 27 characters
    // The name is cut so that the whole mark fits in 25 characters: 21 + "W" + 3 digits = 25. One
    // digit is reserved as two, which gives 22 + "W" + 2 = 25. A short name such as TD1 is not
    // cut.
    EXPECT_EQ(DistribMarkPrefix(name, "W", 3), name.left(21) + "W");
    EXPECT_EQ(DistribMarkPrefix(name, "W", 1), name.left(22) + "W") << "one digit counts as two";
    EXPECT_EQ(DistribMarkPrefix("TD1", "W", 3), "TD1W");
}

TEST(EditTables, PositionsOfAssociatedCircuits)
{
    // Each side is closed up towards zero and keeps its order: -3 and -1 become -2 and -1, while 2
    // and 5 become 1 and 2. A list of one element is returned unchanged, even {5}. Zeros stay zero
    // and take no number, so the 3 between two zeros becomes 1.
    EXPECT_EQ(RenumberPositions({-3, -1, 2, 5}), (std::vector<int8_t>{-2, -1, 1, 2}));
    EXPECT_EQ(RenumberPositions({5}), (std::vector<int8_t>{5}));
    EXPECT_EQ(RenumberPositions({0, 3, 0}), (std::vector<int8_t>{0, 1, 0}));
}

TEST(EditTables, TransformerPowerFromTheLoadText)
{
    // MVA is multiplied by 1000, a missing unit is read as kVA, and both the point and the comma
    // serve as decimal separator. A text without a number, or with a negative one, gives 0.
    struct Case {
        const char* text;
        double kva;
    } cases[] = {{"250kVA", 250}, {"1.5MVA", 1500}, {"1,5 MVA", 1500}, {"400", 400}, {"kVA", 0}, {"", 0}, {"-5kVA", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TransfoPowerKva(QString::fromUtf8(c.text)), c.kva) << c.text;
}

TEST_F(Spine, TheRowsOfTheCurrentDistribution)
{
    Sample();
    SetTabName(*window, "TD1");
    const int c6 = window->Circuits().NoItem("C6");
    // C6 is in row 1 because row 0 is the placeholder. For the number of an associated circuit the
    // two functions differ: GlobalToLocal answers -1, while GlobalToLocalPrim answers 3, one past
    // the last row of TD1 (0 to 2). A caller of the second must not take its result as a valid
    // row.
    EXPECT_EQ(GlobalToLocal(*window, c6), 1);
    EXPECT_EQ(GlobalToLocal(*window, kAssocCirBase + 1), -1);
    EXPECT_EQ(GlobalToLocalPrim(*window, kAssocCirBase + 1), 3);
}

} // namespace
} // namespace fer::edittest
