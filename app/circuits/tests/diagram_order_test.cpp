// Diagram order of the distributions (supply tree) and of the circuits (each
// distribution's diagram), applied only when it places everything once.
#include "circuits/tests/circuit_fixture.h"

#include "boards/list_distributions.h"
#include "editing/diagram_order.h"

namespace fer::circuittest {
namespace {

QStringList Marks(TAfrListItems& list)
{
    QStringList out;
    for (int i = 1; i <= list.Count(); ++i)
        out << list.GetIdx(i)->Repere.text();
    return out;
}

// SRC feeds TGBT; TGBT feeds TD1 (F1) and trunking KA1 (F3); TD1 feeds TD2 (F2).
// Everything is entered out of tree order.
class DiagramOrder : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TD2", "F2"));
        Add(Board("TD1", "F1"));
        Add(Board("TGBT", "SRC"));
        AddKan("KA1", "F3");
        Add(Circuit("CD1", "TD1", 2));
        Add(Feeder("F1", "TGBT", "TD1"));
        Add(Feeder("F3", "TGBT", "KA1", 7));
        Add(Feeder("F2", "TD1", "TD2"));
        Add(Circuit("CT", "TGBT", 2));
        Add(Circuit("CKA", "KA1", 2));
    }
    TListTableaux& boards() { return window->Tableaux(); }
    void SetKanMode(const QString& mark, uint8_t mode)
    {
        const int no = window->KanaPrefs().NoItem(mark);
        ASSERT_GT(no, 0);
        TRecKan k{};
        window->KanaPrefs().GetItems(no, k);
        k.HorsData.ModeKan = mode;
        Store().WriteRecord(window->KanaPrefs(), no, &k);
        EXPECT_EQ(window->KanaPrefs().GetIdx(no)->Distrib.ModeSecTab, mode);
    }
};

TEST_F(DiagramOrder, DistributionsFollowThePreOrderWalkOfTheNormalTree)
{
    ASSERT_EQ(window->RepereTGBTN(), "TGBT");
    EXPECT_EQ(TriDistribSuivantSchema(*window, true, true), 4);
    EXPECT_EQ(Marks(boards()), (QStringList{"TGBT", "TD1", "TD2"}));
    EXPECT_EQ(Marks(window->KanaPrefs()), (QStringList{"KA1"}));
    EXPECT_EQ(window->TabSet1, (QStringList{"TGBT", "TD1", "TD2", "KA1"}));
    // The records follow their entries: the dictionary and the list still agree.
    for (const char* mark : {"TGBT", "TD1", "TD2"}) {
        TRecTab t{};
        boards().GetItems(boards().NoItem(mark), t);
        EXPECT_EQ(t.TabData.RepTab.text(), mark);
        TIdx* byName = nullptr;
        ASSERT_TRUE(boards().Dic().TryGetIdx(mark, byName));
        EXPECT_EQ(byName, boards().GetIdx(boards().NoItem(mark)));
    }
}

TEST_F(DiagramOrder, ADistributionNoWalkReachesLeavesTheOrderAsItIs)
{
    Add(Board("TD9", "NOWHERE"));
    const QStringList before = Marks(boards());
    EXPECT_EQ(TriDistribSuivantSchema(*window, true, true), 0);
    EXPECT_EQ(Marks(boards()), before);
}

TEST_F(DiagramOrder, AUserSortedOrderKeepsItsOrderInsideEachLevelOfTheTree)
{
    // The trunking of the fixture has no supply mode: no pass takes it.
    EXPECT_EQ(TriDistribSuivantSchema(*window, false, true), 0);
    EXPECT_EQ(Marks(boards()), (QStringList{"TD2", "TD1", "TGBT"}));
    SetKanMode("KA1", 1);
    // The main board first, its children after it in list order (boards, then
    // trunkings), then the children of the last one gathered.
    EXPECT_EQ(TriDistribSuivantSchema(*window, false, true), 4);
    EXPECT_EQ(window->TabSet1, (QStringList{"TGBT", "TD1", "KA1", "TD2"}));
    EXPECT_EQ(Marks(boards()), (QStringList{"TGBT", "TD1", "TD2"}));
    // Without a backup supply, the backup supply first places nothing.
    EXPECT_EQ(TriDistribSuivantSchema(*window, false, false), 0);
    EXPECT_EQ(window->TabSet1, (QStringList{"TGBT", "TD1", "KA1", "TD2"}));
}

TEST_F(DiagramOrder, CircuitsFollowTheBoardsThenTheTrunkings)
{
    ASSERT_EQ(TriDistribSuivantSchema(*window, true, true), 4);
    EXPECT_EQ(TriCirsSuivantSchema(*window), 6);
    EXPECT_EQ(Marks(circuits()), (QStringList{"F1", "F3", "CT", "CD1", "F2", "CKA"}));
    EXPECT_FALSE(window->TriCirsEncours);
    ExpectEntriesMatchRecords();
    TIdx* f2 = nullptr;
    ASSERT_TRUE(circuits().Dic().TryGetIdx("F2", f2));
    EXPECT_EQ(f2, circuits().GetIdx(5));
}

// A circuit names its board in any case, with letters beyond ASCII too: it
// still follows that board's circuits.
TEST_F(DiagramOrder, CircuitsFollowTheirBoardWhateverTheCaseOfItsName)
{
    Add(Board(QStringLiteral("TD\u00C9"), "F4"));
    Add(Feeder("F4", "TGBT", QStringLiteral("TD\u00C9")));
    Add(Circuit("CE", QStringLiteral("td\u00E9"), 2));
    Add(Circuit("CD2", "td1", 2));
    ASSERT_EQ(TriDistribSuivantSchema(*window, true, true), 5);
    EXPECT_EQ(TriCirsSuivantSchema(*window), 9);
    EXPECT_EQ(Marks(circuits()), (QStringList{"F1", "F3", "CT", "F4", "CD1", "F2", "CD2", "CE", "CKA"}));
    ExpectEntriesMatchRecords();
}

TEST_F(DiagramOrder, ACircuitNoDiagramShowsLeavesTheCircuitsAsTheyAre)
{
    Add(Circuit("LOST", "NOBOARD", 2));
    const QStringList before = Marks(circuits());
    EXPECT_EQ(TriCirsSuivantSchema(*window), 0);
    EXPECT_EQ(Marks(circuits()), before);
    EXPECT_FALSE(window->TriCirsEncours);
}

TEST_F(DiagramOrder, TheNamedDistributionBecomesCurrentInAnyCase)
{
    EXPECT_TRUE(SetCurrentDistribution(*window, "td1"));
    EXPECT_EQ(window->FCurDistrib.FName, "TD1");
    EXPECT_EQ(window->CirDistrib().size(), 3u) << "its two circuits after the empty entry 0";
    EXPECT_TRUE(SetCurrentDistribution(*window, "KA1"));
    EXPECT_EQ(window->CurTabIdx().TypeDist, kRecKan);
    EXPECT_FALSE(SetCurrentDistribution(*window, "NONE"));
    EXPECT_TRUE(window->FCurDistrib.FName.isEmpty());
}

TEST_F(DiagramOrder, OneDistributionsCircuitsGoInOneBlockWhereItsFirstCircuitStood)
{
    EXPECT_EQ(TriCirsSuivantSchema(*window, "TGBT"), 6);
    EXPECT_EQ(Marks(circuits()), (QStringList{"CD1", "F1", "F3", "CT", "F2", "CKA"}));
    ExpectEntriesMatchRecords();
    EXPECT_FALSE(window->TriCirsEncours);
    // The first circuit of TD1 stands first: the others follow its block.
    EXPECT_EQ(TriCirsSuivantSchema(*window, "td1"), 6);
    EXPECT_EQ(Marks(circuits()), (QStringList{"CD1", "F2", "F1", "F3", "CT", "CKA"}));
    ExpectEntriesMatchRecords();
}

TEST_F(DiagramOrder, ACircuitItsDiagramDoesNotShowEndsAfterAllOthers)
{
    Add(Circuit("CJX", "TD1", 2, "JX")); // under a busbar that does not exist
    Add(Circuit("LAST", "TGBT", 2));
    EXPECT_EQ(TriCirsSuivantSchema(*window, "TD1"), 8);
    EXPECT_EQ(Marks(circuits()), (QStringList{"CD1", "F2", "F1", "F3", "CT", "CKA", "LAST", "CJX"}));
    ExpectEntriesMatchRecords();
}

} // namespace
} // namespace fer::circuittest
