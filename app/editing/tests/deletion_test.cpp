// Deletion of distributions and of the backup supply: what goes, what stays,
// no reference left to anything deleted, and the undo that gives all back.
#include "editing_fixture.h"

#include "boards/list_distributions.h"
#include "editing/delete_distrib.h"
#include "records/rec_asi.h"

namespace fer::edittest {
namespace {

using DeleteDistrib = EditFixture;

TEST_F(DeleteDistrib, YesDeletesTheBoardItsFeederAndItsCircuitsAndUndoGivesAllBack)
{
    Sample();
    // The snapshot is taken once the sample is complete, so equality at the end means that a
    // single undo step restores the whole deletion.
    const undotest::Snapshot before = Take();
    ASSERT_TRUE(EffaceDistrib(*window, QStringLiteral("TD1"), false));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.first().startsWith("La distribution 'TD1' comporte des circuits."));
    EXPECT_EQ(Boards(), QStringList{"TGBT"});
    // Of the seven circuits three go: C6 and C7 because they hang on TD1, and C5 because it feeds
    // TD1. The other four on TGBT are untouched.
    EXPECT_EQ(CircuitsOf("TGBT"), (QStringList{"C1", "C2", "C3", "C4"}));
    EXPECT_EQ(window->Circuits().Count(), 4);
    EXPECT_EQ(DanglingReferences(), QStringList());
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Suppression d'une distribution TD1");
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(DeleteDistrib, TheMainBoardAndUnknownNamesAreRefusedSilently)
{
    // The fixture answers Yes to every dialog, so a false result here cannot come from a declined
    // question; the empty list of messages confirms that none was shown.
    Sample();
    EXPECT_FALSE(EffaceDistrib(*window, QStringLiteral("TGBT"), false));
    EXPECT_FALSE(EffaceDistrib(*window, QStringLiteral("NOPE"), false));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(window->Tableaux().Count(), 2);
}

TEST_F(DeleteDistrib, NoChangesNothing)
{
    Sample();
    const undotest::Snapshot before = Take();
    // The dialog handler reads answer each time a dialog opens, so it can be changed after the
    // sample is built.
    answer = mrNo;
    EXPECT_FALSE(EffaceDistrib(*window, QStringLiteral("TD1"), false));
    EXPECT_EQ(Take(), before);
}

TEST_F(DeleteDistrib, AnEmptyNameAsksWhichOneAndCancellingChangesNothing)
{
    Sample();
    QStringList offered;
    // With an empty name the callback does the asking: it receives the names on offer, writes the
    // choice into its second parameter, and returns false to cancel.
    EXPECT_FALSE(EffaceDistrib(*window, QString(), false, [&](const QStringList& names, QString&) {
        offered = names;
        return false;
    }));
    EXPECT_EQ(window->Tableaux().Count(), 2);
    EXPECT_TRUE(EffaceDistrib(*window, QString(), false, [](const QStringList&, QString& chosen) {
        // The lower case is deliberate: the chosen name must find TD1 whatever its case.
        chosen = "td1";
        return true;
    }));
    EXPECT_EQ(Boards(), QStringList{"TGBT"});
}

// What stays after a deletion that could not go through names only what exists.
struct LeftCase {
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char* name;
    bool lockOne;      // C7 on TD1 locked
    bool forced;       // Shift and Control held
    int answer;        // the confirmation
    bool deleted;      // TD1 deleted
};

class DeleteLeftovers : public EditFixture, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(DeleteLeftovers, NoReferenceNamesAMissingBoardOrCircuit)
{
    Sample();
    // An associated circuit on TD1's incoming side and one of C6; a UPS on TD1.
    TRecCir a1 = Cir("A1", "TD1", 11);
    a1.DebR.tRec = 11;
    // For an associated circuit RepAval names the circuit it belongs to. A1 depends on the feeder
    // C5 and A2 on C6, so the deletion of either circuit would leave a reference behind if its
    // associated circuit stayed.
    a1.CtrlX2.RepAval.setText("C5");
    Store().AddRecord(window->CircuitsAsso(), &a1);
    TRecCir a2 = Cir("A2", "TD1", 11);
    a2.DebR.tRec = 11;
    a2.CtrlX2.RepAval.setText("C6");
    Store().AddRecord(window->CircuitsAsso(), &a2);
    TRecTab td1{};
    window->Tableaux().GetItems(2, td1);
    td1.HorsData.ASI_Oui = true;
    Store().WriteRecord(window->Tableaux(), 2, &td1);
    // TD1 is read again after the write so that the UPS receives the GUID of the stored record.
    // DanglingReferences finds the board of a UPS by that GUID, not by its name.
    window->Tableaux().GetItems(2, td1);
    TRecASI ups{};
    ups.DebR.tRec = kRecASI;
    ups.AsiData.RepTab.setText("TD1");
    ups.AsiData.GUIDTab.setText(td1.TabEx.GUID.text());
    Store().AddRecord(window->AsiList(), &ups);
    if (GetParam().lockOne) {
        TRecCir c7{};
        window->Circuits().GetItems(window->Circuits().NoItem("C7"), c7);
        c7.DataSais.Verrou = true;
        Store().WriteRecord(window->Circuits(), window->Circuits().NoItem("C7"), &c7);
    }
    answer = GetParam().answer;
    EXPECT_EQ(EffaceDistrib(*window, QStringLiteral("TD1"), GetParam().forced), GetParam().deleted);
    // The absence of TD1 is compared with the expected outcome, so one line covers both the
    // deleted and the kept cases.
    EXPECT_EQ(window->Tableaux().NoItem("TD1") <= 0, GetParam().deleted);
    // This holds for either outcome: a refused deletion must not leave half of the network
    // removed.
    EXPECT_EQ(DanglingReferences(), QStringList());
    if (GetParam().deleted) {
        EXPECT_EQ(window->CircuitsAsso().Count(), 0);
        EXPECT_EQ(window->AsiList().Count(), 0);
    } else {
        EXPECT_GT(window->Circuits().NoItem("C5"), 0) << "TD1 keeps its feeder";
    }
}

// The two locked cases both answer Yes and differ only in forced, so it is the lock and not the
// answer that stops the third one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteLeftovers,
    ::testing::Values(LeftCase{"plain", false, false, mrYes, true}, LeftCase{"answered_no", false, false, mrNo, false},
                      LeftCase{"locked_refused", true, false, mrYes, false}, LeftCase{"locked_forced", true, true, mrYes, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeleteDistrib, ALockedDistributionGoesOnlyWhenForced)
{
    Sample();
    // Both circuits of TD1 are locked here, whereas the parameterised cases lock C7 alone.
    for (const char* c : {"C6", "C7"}) {
        const int n = window->Circuits().NoItem(c);
        TRecCir r{};
        window->Circuits().GetItems(n, r);
        r.DataSais.Verrou = true;
        Store().WriteRecord(window->Circuits(), n, &r);
    }
    EXPECT_FALSE(EffaceDistrib(*window, QStringLiteral("TD1"), false));
    EXPECT_TRUE(shown.last().startsWith("La distribution TD1 est verrouillée"));
    EXPECT_EQ(window->Tableaux().Count(), 2);
    EXPECT_TRUE(EffaceDistrib(*window, QStringLiteral("TD1"), true));
    EXPECT_EQ(Boards(), QStringList{"TGBT"});
    EXPECT_EQ(DanglingReferences(), QStringList());
}

TEST_F(DeleteDistrib, ACircuitOfALockedBoardStopsTheDeletionAndEverythingKeepsItsDistribution)
{
    Sample();
    const int n = window->Circuits().NoItem("C6");
    TRecCir r{};
    window->Circuits().GetItems(n, r);
    r.DataSais.Verrou = true;
    Store().WriteRecord(window->Circuits(), n, &r);
    // EffaceTab is called directly, without going through EffaceDistrib. One locked circuit, C6,
    // is enough to make it fail, and the board must still be listed afterwards.
    EXPECT_FALSE(EffaceTab(*window, QStringLiteral("TD1"), false));
    EXPECT_GT(window->Tableaux().NoItem("TD1"), 0);
    EXPECT_EQ(DanglingReferences(), QStringList());
}

TEST_F(DeleteDistrib, DeletingTheNormalFeederOfABoardFedOnBothSidesLeavesItOnTheBackup)
{
    Sample();
    TRecTab td1{};
    const int b = window->Tableaux().NoItem("TD1");
    window->Tableaux().GetItems(b, td1);
    TRecCir c8 = Cir("C8", "TGBT", 6, TContenu::tc3PNT);
    c8.CtrlX2.RepAval.setText("TD1");
    // Sample ends by clearing this flag. It is set again so that C8 is added under the same
    // setting as the sample's own circuits.
    window->FConserverRepere = true;
    Add(c8);
    // A board and its feeder name each other, CircAmontS on the board and RepAval on the circuit,
    // so both records are written. ModeTab 2 stands for a feed from both sides.
    td1.TabData.CircAmontS.setText("C8");
    td1.HorsData.ModeTab = 2;
    Store().WriteRecord(window->Tableaux(), b, &td1);
    c8.CtrlX2.RepAval.setText("TD1");
    Store().WriteRecord(window->Circuits(), window->Circuits().NoItem("C8"), &c8);
    // C5 feeds TD1, but C8 still does too, so deleting C5 must not take the board with it. ModeTab
    // goes from 2 to 3, backup only, and the normal reference is emptied.
    ASSERT_TRUE(window->EffaceCir(uint16_t(window->Circuits().NoItem("C5")), false, true, false, false));
    ASSERT_GT(window->Tableaux().NoItem("TD1"), 0);
    window->Tableaux().GetItems(window->Tableaux().NoItem("TD1"), td1);
    EXPECT_EQ(td1.HorsData.ModeTab, 3);
    EXPECT_TRUE(td1.TabData.CircAmontN.text().isEmpty());
    EXPECT_EQ(CircuitsOf("TD1"), (QStringList{"C6", "C7"}));
    EXPECT_EQ(DanglingReferences(), QStringList());
}

TEST_F(DeleteDistrib, ALoopOfBoardsEndsWithC104AndLeavesNoReference)
{
    Sample();
    // TGBT fed by a circuit of TD1: the loop TGBT -> C5 -> TD1 -> C8 -> TGBT.
    TRecCir c8 = Cir("C8", "TD1", 6, TContenu::tc3PNT);
    c8.CtrlX2.RepAval.setText("TGBT");
    window->FConserverRepere = true;
    Add(c8);
    TRecTab tgbt{};
    window->Tableaux().GetItems(1, tgbt);
    tgbt.TabData.CircAmontN.setText("C8");
    Store().WriteRecord(window->Tableaux(), 1, &tgbt);
    // Following what TD1 feeds leads through C8 to TGBT and through C5 back to TD1, so the
    // deletion has to end although the chain does not. The fate of TGBT is left open; only TD1
    // must be gone and no reference may dangle.
    EXPECT_TRUE(EffaceDistrib(*window, QStringLiteral("TD1"), true));
    EXPECT_EQ(DanglingReferences(), QStringList());
    EXPECT_EQ(window->Tableaux().NoItem("TD1"), 0);
}

TEST_F(DeleteDistrib, RemovingTheBackupSupplyKeepsOnlyTheNormalSideAndUndoGivesItBack)
{
    Sample();
    // TS1 fed by the backup only, with one backup circuit; TD1 fed on both sides.
    BackupOnlyBoard();
    TRecCir s1 = Cir("S1", "TS1");
    s1.DataSais.ModeCir = 3;
    Add(s1);
    TRecCir c9 = Cir("C9", "TGBT", 6);
    c9.DataSais.ModeCir = 3;
    Add(c9);
    TRecTab td1{};
    window->Tableaux().GetItems(2, td1);
    td1.TabData.CircAmontS.setText("C9");
    td1.HorsData.ModeTab = 2;
    Store().WriteRecord(window->Tableaux(), 2, &td1);
    // Taken after the backup side is fully set up, since the undo must bring back TS1, S1, C9 and
    // the double feed of TD1 together.
    const undotest::Snapshot before = Take();
    SupprimeScr(*window);
    EXPECT_TRUE(shown.last().startsWith("Le Secours est supprimé"));
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD1"}));
    window->Tableaux().GetItems(2, td1);
    // TD1 loses its backup feeder C9 and falls from mode 2 to mode 1, while TS1, which had no
    // other feed, disappears.
    EXPECT_EQ(td1.HorsData.ModeTab, 1);
    EXPECT_TRUE(td1.TabData.CircAmontS.text().isEmpty());
    // The index item carries its own copy of the mode, so it is checked separately from the record
    // read just above.
    EXPECT_EQ(window->Tableaux().GetIdx(2)->Distrib.ModeSecTab, 1);
    // C9 was a backup circuit on a board that stays. Whatever becomes of it, no remaining circuit
    // may keep mode 3.
    for (int i = 1; i <= window->Circuits().Count(); ++i)
        EXPECT_EQ(window->Circuits().GetIdx(i)->Cir.ModeCir, 1) << window->Circuits().GetIdx(i)->Repere.text().toStdString();
    EXPECT_EQ(window->Circuits().NoItem("S1"), 0);
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

} // namespace
} // namespace fer::edittest
