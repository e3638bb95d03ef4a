// The user's sort of the circuits: its comparison, its scopes and its step.
#include "editing_fixture.h"

#include "editing/circuit_sort.h"

namespace fer::edittest {
namespace {

using Sort = EditFixture;

TEST(SortValues, NumbersByValueTextsCaseBlindWithDigitRunsAsNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {{"C2", "C10", -1}, {"c1", "C1", 0},       {"10", "9", 1},   {"TD-009", "TD-010", -1},
                 {"2.5", "10", -1}, {"Moteur", "moteur", 0}, {"A", "B", -1}, {"C1", "C1A", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CompareSortValues(c.a, c.b), c.expected) << c.a << " ? " << c.b;
        EXPECT_EQ(CompareSortValues(c.b, c.a), -c.expected) << c.b << " ? " << c.a;
    }
}

TEST_F(Sort, ADistributionSortedByMarkDescendingGoesAfterTheOtherCircuits)
{
    Sample();
    Add(Cir("C10", "TGBT"));
    TDataTri data;
    data.Distribution = "TGBT";
    data.OrdreSchema = false;
    data.Tri.Key1Order = 2;
    EXPECT_EQ(TriCirs(*window, data), window->Circuits().Count());
    QStringList all;
    for (int i = 1; i <= window->Circuits().Count(); ++i)
        all << window->Circuits().GetIdx(i)->Repere.text();
    EXPECT_EQ(all, (QStringList{"C6", "C7", "C10", "C5", "C4", "C3", "C2", "C1"}));
    EXPECT_EQ(window->Circuits().NoItem("C3"), 6) << "the dictionary follows";
    EXPECT_EQ(CircuitsOf("TGBT"), (QStringList{"C10", "C5", "C4", "C3", "C2", "C1"}));
}

TEST_F(Sort, TheWholeProjectSortsOnSeveralKeysStably)
{
    Sample();
    TDataTri data;
    data.OrdreSchema = false;
    data.Tri.Key1Reference = scRecept;
    data.Tri.Key1Order = 2; // the board feeder first
    data.Tri.Key2Reference = scRepere;
    data.Tri.Key2Order = 1;
    TriCirs(*window, data);
    QStringList all;
    for (int i = 1; i <= window->Circuits().Count(); ++i)
        all << window->Circuits().GetIdx(i)->Repere.text();
    EXPECT_EQ(all, (QStringList{"C5", "C1", "C2", "C3", "C4", "C6", "C7"}));
}

TEST_F(Sort, ACancelledSortChangesNothing)
{
    Sample();
    ChooseSortOptions = [](TDataTri&, bool) { return false; };
    const undotest::Snapshot before = Take();
    EXPECT_EQ(TriCirsCommand(*window, "TGBT", true), 0);
    ChooseSortOptions = nullptr;
    EXPECT_EQ(Take(), before);
}

} // namespace
} // namespace fer::edittest
