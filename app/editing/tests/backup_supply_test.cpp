// Moving the backup supply to another board: the loop check, the boards that
// can take it and the move with the backup protection.
#include "editing_fixture.h"

#include "boards/list_distributions.h"
#include "editing/backup_supply.h"

namespace fer::edittest {
namespace {

// TGBT (SRC) feeds TD1 by C5; TD1 feeds TD2 by C9, which the backup source GE
// also feeds directly (TD2 is fed separately); TD3 hangs on TGBT by C8.
class BackupSupply : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        window->FSecours->FData.Repere.setText("GE");
        window->FSecours->FData.Schema = 1;
        Sample();
        TRecTab td2 = Tab("TD2", "C9");
        td2.TabData.CircAmontS.setText("GE");
        td2.HorsData.ModeTab = 2;
        Add(td2);
        Add(Tab("TD3", "C8"));
        Add(Feeder("C9", "TD1", "TD2"));
        Add(Feeder("C8", "TGBT", "TD3"));
    }
    TRecCir Feeder(const QString& rep, const QString& board, const QString& aval)
    {
        TRecCir c = Cir(rep, board, 6, TContenu::tc3PNT);
        c.CtrlX2.RepAval.setText(aval);
        return c;
    }
    int No(const char* board) { return window->Tableaux().NoItem(board); }
};

TEST_F(BackupSupply, AMoveAlongTheChainOfASeparatelyFedBoardIsAllowedOnlyTowardsIt)
{
    ASSERT_TRUE(window->SecoursExiste());
    EXPECT_EQ(ChercheTabSecSepare(*window, 1), No("TD2"));
    const QString ge = "GE";
    EXPECT_EQ(ChercheTabSecSepare(*window, 1, &ge), No("TD2"));
    const QString other = "C1";
    EXPECT_EQ(ChercheTabSecSepare(*window, 1, &other), 0);
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"TGBT", "TD1", true},  // the new board is nearer to TD2
        {"TD1", "TGBT", false}, // farther
        {"TD1", "TD3", false},  // off the chain: only the old one is met
        {"TD3", "TGBT", false}, // only the new one is met
    };
    for (const Case& c : cases)
        EXPECT_EQ(VerifBouclage(*window, No(c.from), No(c.to)), c.allowed) << c.from << " -> " << c.to;
    // The check switched off answers yes.
    BackupLoopCheck = false;
    EXPECT_TRUE(VerifBouclage(*window, No("TD1"), No("TGBT")));
    BackupLoopCheck = true;
}

TEST_F(BackupSupply, AWalkThatMeetsADistributionTwiceRefusesTheMove)
{
    // TGBT fed by a circuit of TD1: the tree loops.
    TRecTab tgbt{};
    ASSERT_TRUE(window->LitTab(No("TGBT"), tgbt));
    tgbt.TabData.CircAmontN.setText("C9");
    Store().WriteRecord(window->Tableaux(), No("TGBT"), &tgbt);
    EXPECT_FALSE(VerifBouclage(*window, No("TD3"), No("TD3")));
}

TEST_F(BackupSupply, ABoardTakesTheBackupSupplyOnlyWithTheSameNeutralVoltageAndContent)
{
    TRecTab td3{};
    ASSERT_TRUE(window->LitTab(No("TD3"), td3));
    const uint8_t neutre = td3.TabData.TabNeutre;
    const int16_t us = td3.TabData.UsTab;
    struct Case {
        const char* board;
        uint8_t neutre;
        TContenu contenu;
        int16_t us;
        int expected;
    } cases[] = {
        {"TD3", neutre, TContenu::tc3PNT, us, No("TD3")},
        {"TD3", neutre, TContenu::tc3PN, us, No("TD3")},                   // same group
        {"TD3", uint8_t(neutre + 1), TContenu::tc3PNT, int16_t(us * 2), -2}, // the neutral first
        {"TD3", neutre, TContenu::tc3PNT, int16_t(us * 2), -3},
        {"TD3", neutre, TContenu::tcPN, us, -4},
        {"TD2", neutre, TContenu::tcPN, us, No("TD2")}, // already fed in backup
        {"NONE", neutre, TContenu::tc3PNT, us, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChercheTabNRaccordable(*window, c.board, c.neutre, c.contenu, c.us), c.expected) << c.board;
    td3.HorsData.ErroneTab = 1;
    Store().WriteRecord(window->Tableaux(), No("TD3"), &td3);
    EXPECT_EQ(ChercheTabNRaccordable(*window, "TD3", neutre, TContenu::tc3PNT, us), -1);
}

TEST_F(BackupSupply, TheBackupProtectionGoesOverUnlessTheOldBoardHadNone)
{
    TRecTab oldBoard{}, newBoard{};
    oldBoard.TabData.ProtTabS = 2;
    oldBoard.TabData.StyleS.setText("Disj");
    oldBoard.NSData.CalProtS = 63;
    oldBoard.NSData.IrDiffTS = 0.3;
    RestoreOldProtS(oldBoard, newBoard);
    EXPECT_EQ(newBoard.TabData.ProtTabS, 2);
    EXPECT_EQ(newBoard.TabData.StyleS.text(), "Disj");
    EXPECT_EQ(double(newBoard.NSData.CalProtS), 63);
    EXPECT_EQ(double(newBoard.NSData.IrDiffTS), 0.3);
    TRecTab untouched{};
    untouched.NSData.CalProtS = 10;
    oldBoard.TabData.ProtTabS = 15;
    RestoreOldProtS(oldBoard, untouched);
    EXPECT_EQ(double(untouched.NSData.CalProtS), 10);
    EXPECT_EQ(untouched.TabData.ProtTabS, 0);
    EXPECT_EQ(BackupBoardContent(TContenu::tc3P, TContenu::tc3PN), TContenu::tc3PNT);
    EXPECT_EQ(BackupBoardContent(TContenu::tcPN, TContenu::tcPN), TContenu::tcPN);
}

TEST_F(BackupSupply, AnEmptyBackupOnlyBoardIsDeletedByTheMoveAndTheNewOneIsFedInBothModes)
{
    TRecTab tgbts = Tab("TGBTS", "");
    tgbts.TabData.CircAmontS.setText("GE");
    tgbts.HorsData.ModeTab = 3;
    tgbts.TabData.ProtTabS = 2;
    tgbts.NSData.CalProtS = 100;
    Add(tgbts);
    // TD2 leaves the separate feeding so that the move is free.
    TRecTab td2{};
    ASSERT_TRUE(window->LitTab(No("TD2"), td2));
    td2.TabData.CircAmontS.clear();
    td2.HorsData.ModeTab = 1;
    Store().WriteRecord(window->Tableaux(), No("TD2"), &td2);
    ASSERT_TRUE(ChangeTabSecours(*window, "TGBTS", No("TD3")));
    EXPECT_EQ(No("TGBTS"), 0);
    TRecTab td3{};
    ASSERT_TRUE(window->LitTab(No("TD3"), td3));
    EXPECT_EQ(td3.HorsData.ModeTab, 2);
    EXPECT_EQ(td3.TabData.CircAmontS.text(), "GE");
    EXPECT_EQ(td3.TabData.ProtTabS, 2);
    EXPECT_EQ(double(td3.NSData.CalProtS), 100);
    EXPECT_EQ(window->Tableaux().GetIdx(No("TD3"))->Distrib.AmontS.text(), "GE");
}

TEST_F(BackupSupply, ARefusedMoveSaysSoAndChangesNothing)
{
    const undotest::Snapshot before = Take();
    EXPECT_FALSE(ChangeTabSecours(*window, "TD1", No("TGBT")));
    EXPECT_TRUE(shown.join("|").contains("Impossible, risques de bouclage (C113)"));
    EXPECT_EQ(Take(), before);
}

} // namespace
} // namespace fer::edittest
