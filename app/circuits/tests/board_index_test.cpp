// The circuits of each board gathered once while a scope lasts: the same
// circuits, in the same order, as a walk of the list comparing the board
// names, through the changes a run or the user makes meanwhile.
#include "circuit_fixture.h"

#include <functional>
#include <vector>

namespace fer::circuittest {
namespace {

class BoardIndex : public CircuitFixture {
protected:
    // What a walk of the list gives.
    std::vector<int> Walked(const QString& tab)
    {
        std::vector<int> out;
        for (int i = 1; i <= circuits().Count(); ++i)
            if (SameRef(circuits().GetIdx(i)->Cir.TabAmont, tab))
                out.push_back(i);
        return out;
    }
    void ExpectSameAsWalk(const QStringList& boards)
    {
        for (const QString& tab : boards) {
            SCOPED_TRACE(tab.toStdString());
            const std::vector<int>* own = circuits().CircuitsOfBoard(tab);
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(*own, Walked(tab));
        }
    }
};

TEST_F(BoardIndex, GivesEachBoardsCircuitsInListOrderOnlyWhileAScopeIsOpen)
{
    for (const char* c : {"C1", "C2", "C3", "C4", "C5"})
        Add(Circuit(c, QString(c) == "C2" || QString(c) == "C4" ? "TD1" : "TGBT"));
    EXPECT_EQ(circuits().CircuitsOfBoard("TGBT"), nullptr) << "no scope: the caller walks the list";
    const TBoardIndexScope scope(circuits());
    ExpectSameAsWalk({"TGBT", "TD1", "tgbt", "Td1", "TD2", ""});
    EXPECT_EQ(*circuits().CircuitsOfBoard("tgbt"), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(circuits().CircuitsOfBoard("TD2")->empty());
}

TEST_F(BoardIndex, FollowsTheChangesMadeWhileItIsOpen)
{
    for (const char* c : {"C1", "C2", "C3"})
        Add(Circuit(c, "TGBT"));
    Add(Circuit("C4", "TD1"));
    const TBoardIndexScope scope(circuits());
    ExpectSameAsWalk({"TGBT", "TD1"});
    struct Case {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a circuit written back on another board",
         [&] {
             TRecCir r = Read(circuits(), 2);
             r.DataSais.TabAmont.setText("TD1");
             ASSERT_TRUE(window->EcritCir(2, r, false, nullptr));
         }},
        {"a circuit added", [&] { Add(Circuit("C5", "TD1")); }},
        {"a circuit deleted", [&] { ASSERT_TRUE(window->EffaceCir(uint16_t(1))); }},
        {"a board renamed", [&] { circuits().TabRenamed("TD1", "TD9"); }},
        {"the list reordered", [&] {
             std::vector<int> order;
             for (int i = circuits().Count(); i >= 1; --i)
                 order.push_back(i);
             ASSERT_TRUE(circuits().Reorder(order));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        ExpectSameAsWalk({"TGBT", "TD1", "TD9"});
    }
}

// A board name of other units than plain ASCII ones is compared as the walk
// compares it: the Kelvin sign folds to the letter k.
TEST_F(BoardIndex, ANameOfOtherUnitsComparesAsTheWalkDoes)
{
    Add(Circuit("C1", "TDK"));
    Add(Circuit("C2", QStringLiteral("TD\u212A")));
    Add(Circuit("C3", QStringLiteral("Tableau é")));
    const TBoardIndexScope scope(circuits());
    ExpectSameAsWalk({"TDK", "tdk"});
    EXPECT_EQ(circuits().CircuitsOfBoard(QStringLiteral("Tableau é")), nullptr) << "not keyed: walked";
}

} // namespace
} // namespace fer::circuittest
