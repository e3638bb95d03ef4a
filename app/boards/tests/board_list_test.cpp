/*
 * Checks the board list against a small network: lookups by mark and by feeder, locking, renaming,
 * clearing of stale balances, terminal blocks and record access. The tests write through the store
 * or the window, then read both the stored record and the index entry, since a change has to reach
 * the two. Positions in the lists start at 1 and follow the order in which SetUp adds the records,
 * so the numbers expected below depend on that order. Two tests at the end build their own boards
 * on the bare fixture.
 */
#include "circuits/tests/circuit_fixture.h"

#include "boards/board_list.h"
#include "helpers/fer_exceptions.h"

#include <cmath>

namespace fer::circuittest {
namespace {

// TGBT fed by the normal supply; TD1 fed by F1 (normal) and F2 (backup); TD2 by
// F3 on both sides; TR1, a transformer fed by T1.
class BoardList : public CircuitFixture {
protected:
    // Boards get positions 1 to 4 (TGBT, TD1, TD2, TR1) and circuits 1 to 4 (F1, F2, F3, T1).
    // Adding a record in between would shift the numbers the tests expect.
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        TRecTab td1 = Board("TD1", "F1");
        td1.TabData.CircAmontS.setText("F2");
        td1.HorsData.ModeTab = 2;
        Add(td1);
        TRecTab td2 = Board("TD2", "F3");
        td2.TabData.CircAmontS.setText("F3");
        Add(td2);
        TRecTab tr1 = Board("TR1", "T1");
        // The kind is set by hand because the feeder T1 is added only later.
        tr1.DebR.tRec = kRecTransfo;
        Add(tr1);
        Add(Feeder("F1", "TGBT", "TD1"));
        TRecCir f2 = Feeder("F2", "TGBT", "TD1");
        f2.DataSais.ModeCir = 3;
        Add(f2);
        Add(Feeder("F3", "TGBT", "TD2"));
        Add(Feeder("T1", "TGBT", "TR1", 9));
    }
    TListTableaux& boards() { return window->Tableaux(); }
    // Reads from the list afresh, so a test sees what was stored and not its own copy.
    TRecTab ReadBoard(int i)
    {
        TRecTab t{};
        boards().GetItems(i, t);
        return t;
    }
};

// Marks are found whatever their letter case. The value for "not found" differs: IndexOf and
// NoTabSuivCirMode give -1, while Aval and NoCirAlimTab give 0.
TEST_F(BoardList, DistributionTreeQuestions)
{
    EXPECT_EQ(boards().IndexOf("td2"), 3);
    EXPECT_EQ(boards().IndexOf(""), -1);
    EXPECT_EQ(boards().IndexOf("NONE"), -1);
    EXPECT_EQ(boards().Aval("F2"), 2);
    EXPECT_EQ(boards().Aval("T1"), 4);
    EXPECT_EQ(boards().Aval("X"), 0);
    EXPECT_TRUE(boards().IsTab(""));
    EXPECT_TRUE(boards().IsTab("tr1"));
    EXPECT_FALSE(boards().IsTab("KA1"));
    EXPECT_TRUE(boards().IsTransfo("TR1"));
    EXPECT_FALSE(boards().IsTransfo("TD1"));
    EXPECT_FALSE(boards().IsTransfo(""));
    // The flag picks the side, true for normal and false for backup: F2 is TD1's backup feeder, so
    // only false finds board 2.
    EXPECT_EQ(boards().NoTabSuivCirMode("F2", false), 2);
    EXPECT_EQ(boards().NoTabSuivCirMode("F2", true), -1);
    EXPECT_EQ(boards().NoTabSuivCirMode("", true), -1);
    // The result is a circuit's position: 1 is F1 on the normal side, 2 is F2 on the backup side.
    EXPECT_EQ(boards().NoCirAlimTab("TD1", true), 1);
    EXPECT_EQ(boards().NoCirAlimTab("TD1", false), 2);
    EXPECT_EQ(boards().NoCirAlimTab("TGBT", true), 0) << "fed by the supply, not by a circuit";
    EXPECT_EQ(boards().NoCirAlimTab("NONE", true), 0);
    EXPECT_EQ(boards().NumTabAval("F3"), 3);
    EXPECT_EQ(boards().TabAval("F3"), "TD2");
    EXPECT_EQ(boards().TabAval("X"), "");
    EXPECT_TRUE(boards().IsTabAlimPar2Branches("TD1"));
    EXPECT_FALSE(boards().IsTabAlimPar2Branches("TD2")) << "one circuit on both sides";
    EXPECT_FALSE(boards().IsTabAlimPar2Branches(""));
    EXPECT_TRUE(boards().SecoursSepare("td1"));
    EXPECT_FALSE(boards().SecoursSepare("TD2"));
    EXPECT_FALSE(boards().SecoursSepare("NONE"));
    // TGBT, named in the first argument, is absent from the answer. TD1 has mode 2 and is listed
    // for mode 1 as well as for mode 3.
    EXPECT_EQ(boards().ListeAmontsPossibles("TGBT\r\n", 1), "TD1\rTD2\rTR1\r") << "TD1 is fed in both modes";
    EXPECT_EQ(boards().ListeAmontsPossibles("", 3), "TD1\r");
}

TEST_F(BoardList, BoardIsLockedByItsFeederOrItsSupply)
{
    EXPECT_FALSE(boards().IsTableauVerrouille("TD1"));
    EXPECT_TRUE(window->TabIsTGBTN("TGBT"));
    EXPECT_FALSE(window->TabIsTGBTN("TD1"));
    // Locking the normal supply reaches TGBT, which it feeds directly, but not TD1, which hangs on
    // circuits.
    window->FNormale->FData.Verrou = true;
    EXPECT_TRUE(boards().IsTableauVerrouille("TGBT")) << "the main board follows its supply";
    EXPECT_FALSE(boards().IsTableauVerrouille("TD1"));
    TRecCir f2 = Read(circuits(), 2);
    f2.DataSais.Verrou = true;
    // F1 stays unlocked here, so one locked feeder of the two is enough to lock TD1.
    ASSERT_TRUE(window->EcritCir(2, f2, true, nullptr));
    EXPECT_TRUE(boards().IsTableauVerrouille("TD1")) << "its backup feeder is locked";
    EXPECT_FALSE(boards().IsTableauVerrouille("NONE"));
}

TEST_F(BoardList, RenamedFeederIsCarriedIntoTheBoardsAndTheTransformerStaysOne)
{
    // The window holds its own copy of a downstream board. It is loaded with TR1 so that the test
    // can tell whether a renaming reaches this copy too.
    window->FRecFer.Aval.Tab = ReadBoard(4);
    window->FRecFer.Aval.DebR.tRec = kRecTransfo;
    TRecCir t1 = Read(circuits(), 4);
    t1.DataSais.RepCir.setText("T9");
    // Only the circuit is written; the board's record, its entry and the window's copy must follow
    // from that one write.
    ASSERT_TRUE(Store().WriteRecord(circuits(), 4, &t1));
    EXPECT_EQ(ReadBoard(4).TabData.CircAmontN.text(), "T9");
    EXPECT_EQ(boards().GetIdx(4)->Distrib.AmontN.text(), "T9");
    EXPECT_EQ(boards().GetIdx(4)->Recept, kRecTransfo);
    EXPECT_EQ(ReadBoard(4).DebR.tRec, kRecTransfo);
    EXPECT_EQ(window->FRecFer.Aval.Tab.TabData.CircAmontN.text(), "T9");
    // Both sides of a board fed by one circuit.
    TRecCir f3 = Read(circuits(), 3);
    f3.DataSais.RepCir.setText("F7");
    // F3 stands on the normal and the backup side of TD2, so both names have to change; replacing
    // the first match alone would leave a feeder that no longer exists.
    ASSERT_TRUE(Store().WriteRecord(circuits(), 3, &f3));
    EXPECT_EQ(ReadBoard(3).TabData.CircAmontN.text(), "F7");
    EXPECT_EQ(ReadBoard(3).TabData.CircAmontS.text(), "F7");
    ExpectEntriesMatchRecords();
}

TEST_F(BoardList, StaleBalanceValuesOfTheMissingSupplyAreCleared)
{
    TRecTab td2 = ReadBoard(3);
    // Mode 3 makes the board backup-only, which turns its normal balance into leftovers: 12.5 A
    // and a phase text that must go.
    td2.HorsData.ModeTab = 3;
    td2.BilanData.SigmaITab = 12.5f;
    td2.HorsData.RepartiPhase.setText("L1");
    boards().SetItems(3, td2);
    // A separate copy lets the test check the caller's record and the stored one independently.
    TRecTab copy = td2;
    EXPECT_FALSE(boards().NettoyerBilanSecours(copy, true)) << "a backup-only board keeps its backup balance";
    EXPECT_TRUE(boards().NettoyerBilanNormal(copy, true));
    EXPECT_EQ(copy.BilanData.SigmaITab, 0.0f);
    EXPECT_TRUE(copy.HorsData.RepartiPhase.isEmpty());
    EXPECT_EQ(ReadBoard(3).BilanData.SigmaITab, 0.0f) << "written by its mark";
    EXPECT_FALSE(boards().NettoyerBilanNormal(copy, true)) << "nothing left to clear";

    TRecTab td1 = ReadBoard(2);
    td1.HorsData.ModeTab = 1;
    // NaN fails every ordered comparison, so a test such as "greater than 0" would overlook it and
    // leave it in the record.
    td1.BilanSecours.IrThSurIZS = std::nanf("");
    boards().SetItems(2, td1);
    // With false as second argument only the caller's record is cleared; the stored NaN remains.
    EXPECT_TRUE(boards().NettoyerBilanSecours(td1, false)) << "a value that is not a number counts as set";
    EXPECT_EQ(td1.BilanSecours.IrThSurIZS, 0.0f);
    EXPECT_TRUE(std::isnan(ReadBoard(2).BilanSecours.IrThSurIZS)) << "without saving nothing is written";
}

TEST_F(BoardList, TerminalBlocksAreRenamedOrRemoved)
{
    // X1 on the normal side has forcing and numbers, X2 on the backup side has numbers only, so a
    // change to one block can be told from a change to the other.
    TRecTab td1 = ReadBoard(2);
    td1.BornierN.NumBornier.setText("X1");
    td1.BornierN.ForceBorne = true;
    td1.BornierN.BorneNum.setText("1-9");
    td1.BornierS.NumBornier.setText("X2");
    td1.BornierS.BorneNum.setText("4");
    boards().SetItems(2, td1);
    // False drops the terminal numbers and the forcing along with the old name. The new name has
    // 20 characters and is cut to 15, giving BORNIER-TRES-LO.
    boards().RenameBornierEx("td1", "X1", false, "BORNIER-TRES-LONG-20");
    TRecTab r = ReadBoard(2);
    EXPECT_EQ(r.BornierN.NumBornier.text(), "BORNIER-TRES-LO");
    EXPECT_FALSE(bool(r.BornierN.ForceBorne));
    EXPECT_TRUE(r.BornierN.BorneNum.isEmpty());
    EXPECT_EQ(r.BornierS.BorneNum.text(), "4") << "the other block is untouched";
    boards().RenameBornierEx("TD1", "X2", true, "X3");
    EXPECT_EQ(ReadBoard(2).BornierS.NumBornier.text(), "X3");
    EXPECT_EQ(ReadBoard(2).BornierS.BorneNum.text(), "4") << "numbers kept";
    boards().DeleteBornier("TD1", "X3");
    EXPECT_TRUE(ReadBoard(2).BornierS.NumBornier.isEmpty());
    // A locked board is left as it is.
    TRecCir f1 = Read(circuits(), 1);
    f1.DataSais.Verrou = true;
    ASSERT_TRUE(window->EcritCir(1, f1, true, nullptr));
    // The block name matches, so the lock on feeder F1 is what keeps the name from becoming Y.
    boards().RenameBornier("TD1", "BORNIER-TRES-LO", false, "Y");
    EXPECT_EQ(ReadBoard(2).BornierN.NumBornier.text(), "BORNIER-TRES-LO");
}

TEST_F(BoardList, RecordAccess)
{
    TRecTab t{};
    // The 7 is there to be wiped: a read out of range must clear the record, not leave the
    // caller's old values in it.
    t.TabData.UsTab = 7;
    boards().GetItems(99, t);
    EXPECT_EQ(t.TabData.UsTab, 0) << "a zero record out of range";
    EXPECT_THROW(boards().SetItems(99, t), EListError);
    int at = 1;
    // The base class's insertion adds an entry with no record behind it, and writing to that entry
    // must throw.
    boards().TAfrListItems::InsertItem(at);
    EXPECT_THROW(boards().SetItems(1, t), EListError) << "an entry never written";
    // Removing the bare entry puts TD1 back at position 2, on which the next steps rely.
    boards().Efface(1, true);
    TRecTab again = Board("TD1", "F1");
    again.TabData.UsTab = 230;
    // The result is the number of entries, still 4, and not the position 2 that was updated.
    EXPECT_EQ(boards().Add(2, 0, again), 4) << "a known mark updates its entry";
    EXPECT_EQ(ReadBoard(2).TabData.UsTab, 0) << "only the entry: the caller writes";
    EXPECT_EQ(boards().GetIdx(2)->Repere.text(), "TD1");
    LitTabDic(boards().Dic(), "TD2", t);
    EXPECT_EQ(t.TabData.RepTab.text(), "TD2");
    t.TabData.UsTab = 400;
    EcritTabDic(boards().Dic(), "TD2", t);
    // Writing under an unknown mark is silently ignored, while reading one clears the record: t
    // still held TD2 before the last read.
    EcritTabDic(boards().Dic(), "NONE", t);
    EXPECT_EQ(ReadBoard(3).TabData.UsTab, 400);
    LitTabDic(boards().Dic(), "NONE", t);
    EXPECT_TRUE(t.TabData.RepTab.isEmpty());
    // First must come before GetValue, which reads the record at the list's current position.
    boards().First();
    EXPECT_TRUE(boards().GetValue(t));
    EXPECT_EQ(t.TabData.RepTab.text(), "TGBT");
}

struct ContentCase {
    TContenu a, b;
    bool compatible;
};

class Contents : public ::testing::TestWithParam<ContentCase> {};

TEST_P(Contents, CompatibleContents)
{
    EXPECT_EQ(ContenusCompatibles(GetParam().a, GetParam().b), GetParam().compatible);
    // Compatibility has to hold in both directions, so each pair is also tried swapped.
    EXPECT_EQ(ContenusCompatibles(GetParam().b, GetParam().a), GetParam().compatible);
}

using C = TContenu;
// A missing earth is accepted for tc3PT with tc3P, a missing neutral is not (tc3PNT with tc3P).
// The last row shows that tc1P and tc1PT stay apart although they too differ by the earth.
INSTANTIATE_TEST_SUITE_P(Table, Contents,
                         ::testing::Values(ContentCase{C::tc3PNT, C::tc3PNT, true},
                                           ContentCase{C::tcPNT, C::tcPN, true}, ContentCase{C::tc2P, C::tc2PT, true},
                                           ContentCase{C::tc3PT, C::tc3P, true},
                                           ContentCase{C::tc3PN, C::tc3PPEN, true},
                                           ContentCase{C::tc3PNT, C::tc3P, false}, ContentCase{C::tcPN, C::tc2P, false},
                                           ContentCase{C::tc1P, C::tc1PT, false}),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace
} // namespace fer::circuittest

namespace fer::circuittest {
namespace {

TEST_F(CircuitFixture, RenamedBoardTakesItsCircuitsAndFeederAlongAndFreesItsName)
{
    TRecTab td = Board(window->Tableaux().UsedNumbers()->GetUniqueName(), "F1"); // TD1
    Add(td);
    Add(Feeder("F1", "TGBT", "TD1"));
    Add(Circuit("C1", "TD1"));
    Add(Associated("A1", "TD1", "C1"));
    TRecTab t{};
    window->Tableaux().GetItems(1, t);
    t.TabData.RepTab.setText("TD7");
    // One write of the board must change the feeder's downstream name, the circuit's and the
    // associated item's upstream board, and the used numbers: 1 is released, 7 is taken.
    ASSERT_TRUE(Store().WriteRecord(window->Tableaux(), 1, &t));
    EXPECT_EQ(Read(circuits(), 1).CtrlX2.RepAval.text(), "TD7");
    EXPECT_EQ(Read(circuits(), 2).DataSais.TabAmont.text(), "TD7");
    EXPECT_EQ(Read(asso(), 1).DataSais.TabAmont.text(), "TD7");
    EXPECT_FALSE(window->Tableaux().UsedNumbers()->GetUsed(1)) << "TD1 is free again";
    EXPECT_TRUE(window->Tableaux().UsedNumbers()->GetUsed(7));
    ExpectEntriesMatchRecords();
    // With the old names kept, TD7 stays taken after a second renaming.
    window->Tableaux().ConserverIndexBrule = true;
    window->Tableaux().GetItems(1, t);
    t.TabData.RepTab.setText("TD8");
    ASSERT_TRUE(Store().WriteRecord(window->Tableaux(), 1, &t));
    EXPECT_TRUE(window->Tableaux().UsedNumbers()->GetUsed(7));
    EXPECT_EQ(Read(circuits(), 2).DataSais.TabAmont.text(), "TD8");
}

TEST_F(CircuitFixture, DeletingTheCircuitsOfABoardStopsAtALockedOne)
{
    // An empty board name counts as success with nothing to delete.
    EXPECT_TRUE(circuits().EffaceTabCirs("", false));
    Add(Circuit("C1", "TD1"));
    TRecCir locked = Circuit("C2", "TD1");
    locked.DataSais.Verrou = true;
    Add(locked);
    Add(Circuit("C3", "TGBT"));
    Add(Circuit("C4", "TD1"));
    // Deletion runs from the end of the list: C4 goes, C3 belongs to another board, the locked C2
    // stops the run and C1 is never reached. Three of the four circuits remain.
    EXPECT_FALSE(circuits().EffaceTabCirs("TD1", false));
    EXPECT_EQ(circuits().Count(), 3) << "C4 went, the locked C2 and C1 before it stay";
    // True forces the deletion past the lock, and only the circuit of TGBT is left.
    EXPECT_TRUE(circuits().EffaceTabCirs("td1", true));
    ASSERT_EQ(circuits().Count(), 1);
    EXPECT_EQ(circuits().GetIdx(1)->Repere.text(), "C3");
}

} // namespace
} // namespace fer::circuittest
