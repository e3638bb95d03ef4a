/*
 * Checks how associated items are found by circuit, by board and by side, and how they are merged
 * into a circuit array. The fixture's four associated records are numbered from 1 in the order
 * they are added, and the expected lists rest on those numbers. The same queries sent to the main
 * circuit list come back empty or false.
 */
#include "circuit_fixture.h"

#include "helpers/rec_array.h"

namespace fer::circuittest {
namespace {

class AssocQueries : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Circuit("C1", "TGBT"));
        Add(Circuit("C2", "TD1"));
        Add(Associated("A1", "TGBT", "C1", 2)); // 1: local to TGBT
        Add(Associated("A2", "TGBT", "C2", 1)); // 2: arrives from TD1
        Add(Associated("A3", "TGBT", "GONE"));  // 3: its circuit no longer exists
        Add(Associated("A4", "TD1", "C1", 1));  // 4: C1's item drawn on TD1
    }
    // The board queries return item numbers shifted by kCirAssOffset, while GetCirAssoOf returns
    // them bare, so only the former are compared through this helper.
    static std::vector<uint16_t> Raised(std::initializer_list<int> p)
    {
        std::vector<uint16_t> out;
        for (const int i : p)
            out.push_back(uint16_t(i + kCirAssOffset));
        return out;
    }
};

TEST_F(AssocQueries, ItemsOfACircuitAndOfABoard)
{
    EXPECT_EQ(asso().GetCirAssoOf("c1"), (std::vector<uint16_t>{1, 4}));
    EXPECT_TRUE(circuits().GetCirAssoOf("C1").empty()) << "nothing on the main list";
    EXPECT_EQ(asso().GetCirAssoTab("TGBT"), Raised({1, 2, 3}));
    EXPECT_TRUE(asso().GetCirAssoTab("TD9").empty());
    EXPECT_TRUE(circuits().GetCirAssoTab("TGBT").empty());
    EXPECT_TRUE(asso().WithCirAss("TD1", "C1"));
    EXPECT_FALSE(asso().WithCirAss("TD1", "C2"));
    EXPECT_FALSE(circuits().WithCirAss("TD1", "C1"));
}

TEST_F(AssocQueries, SideFilterKeepsArrivalsOrLocalItems)
{
    EXPECT_EQ(asso().GetCirAssoTabArr(true, "TGBT"), Raised({2, 3})) << "arrivals and items of deleted circuits";
    EXPECT_EQ(asso().GetCirAssoTabArr(false, "tgbt"), Raised({1}));
    EXPECT_EQ(asso().GetCirAssoTabCir("TGBT"), Raised({1}));
    EXPECT_EQ(asso().GetCirAssoTabArr(true, "TD1"), Raised({4}));
}

TTRec Own(const QString& mark)
{
    TTRec t{};
    t.Cir.DataSais.RepCir.setText(mark);
    t.Cir.DebR.tRec = 2;
    return t;
}

QStringList Marks(const TCirArray& a)
{
    QStringList out;
    for (int i = 0; i < a.Count(); ++i)
        out << a.Items(i).Cir.DataSais.RepCir.text();
    return out;
}

TEST_F(CircuitFixture, AssociatedRecordsJoinTheCircuitInRankOrder)
{
    Add(Circuit("C1", "TGBT"));
    Add(Associated("RM", "TGBT", "C1", -1));
    Add(Associated("R2", "TGBT", "C1", 2));
    Add(Associated("R1", "TGBT", "C1", 1));
    Add(Associated("X", "TGBT", "C9", 1));
    TCirArray a;
    a.Add(Own("C1"));
    asso().AddCirAsso("C1", a);
    // Ranks place the items around the circuit itself: RM with -1 goes before C1, then come R1 and
    // R2, although R2 was added first. X belongs to C9 and stays out.
    EXPECT_EQ(Marks(a), (QStringList{"RM", "C1", "R1", "R2"}));
    // Items counts from 0, so index 2 is R1, which keeps its rank 1 in the array.
    EXPECT_EQ(a.Items(2).Cir.DataUnif.PosCirAss, 1);
    // Into an empty array, a rank of 0 or less goes first.
    TCirArray empty;
    asso().AddCirAsso("C1", empty);
    EXPECT_EQ(Marks(empty), (QStringList{"RM", "R1", "R2"}));
    TCirArray none;
    circuits().AddCirAsso("C1", none);
    EXPECT_EQ(none.Count(), 0);
}

} // namespace
} // namespace fer::circuittest
