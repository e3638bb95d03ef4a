// Whether another circuit feeds a distribution, asked while the circuits are
// gathered by the distribution they feed: the same answer as a walk of the
// list, through the changes a run or the user makes meanwhile.
#include "circuit_fixture.h"

#include "circuits/feeder_index.h"

#include <functional>
#include <vector>

namespace fer::circuittest {
namespace {

// Holds the answers of the index against a plain walk of the list, so an entry it misses or keeps
// too long shows up as a difference.
class FeederIndex : public CircuitFixture {
protected:
    // A feeder of `fed` named `rep`.
    void AddFeeder(const QString& rep, const QString& fed)
    {
        TRecCir r = Circuit(rep, "TGBT", 6);
        r.CtrlX2.RepAval.setText(fed);
        Add(r);
    }
    bool Walked(const QString& fed, const QString& rep)
    {
        for (int i = 1; i <= circuits().Count(); ++i) {
            const TIdx* e = circuits().GetIdx(i);
            if (SameRef(e->Cir.RepAval, fed) && !SameRef(e->Repere, rep))
                return true;
        }
        return false;
    }
    void ExpectSameAsWalk()
    {
        // TD1 in both cases, a name without a feeder at the start, and the Kelvin sign beside the
        // plain k it folds to.
        const QStringList feds = {"TD1", "td1", "TD2", "TD9", QStringLiteral("TD\u212A"), "tdk"};
        const QStringList reps = {"F1", "f2", "F3", "C9", ""};
        for (const QString& fed : feds)
            for (const QString& rep : reps) {
                SCOPED_TRACE((fed + " / " + rep).toStdString());
                bool found = false;
                // The return value says whether the index could answer, and found holds the
                // answer. A refusal is accepted for the Kelvin name alone; there the caller has to
                // walk the list.
                if (feederindex::OtherFeeder(circuits(), fed, rep, found))
                    EXPECT_EQ(found, Walked(fed, rep));
                else
                    EXPECT_EQ(fed, QStringLiteral("TD\u212A")) << "only a name of other units is left to the walk";
            }
    }
};

TEST_F(FeederIndex, AnswersAsTheWalkOnlyWhileAScopeIsOpen)
{
    AddFeeder("F1", "TD1");
    AddFeeder("F2", "td1");
    AddFeeder("F3", "TD2");
    AddFeeder("F4", QStringLiteral("TDK"));
    AddFeeder("F5", QStringLiteral("Td\u212A")); // the Kelvin sign folds to the letter k
    // C1 stands on TD1 but feeds nothing, so it must not count as a feeder of TD1.
    Add(Circuit("C1", "TD1"));
    bool found = true;
    EXPECT_FALSE(feederindex::OtherFeeder(circuits(), "TD1", "F1", found)) << "no scope: the caller walks";
    const TFeederIndexScope scope(circuits());
    ExpectSameAsWalk();
    ASSERT_TRUE(feederindex::OtherFeeder(circuits(), "TD2", "F3", found));
    EXPECT_FALSE(found) << "the feeder itself is not another one";
    // F2 feeds td1, the same board in other letters, so F1 has company.
    ASSERT_TRUE(feederindex::OtherFeeder(circuits(), "TD1", "F1", found));
    EXPECT_TRUE(found);
}

TEST_F(FeederIndex, FollowsTheChangesMadeWhileItIsOpen)
{
    AddFeeder("F1", "TD1");
    AddFeeder("F2", "TD2");
    AddFeeder("F3", "TD2");
    const TFeederIndexScope scope(circuits());
    ExpectSameAsWalk();
    // The changes run in order on one list while the scope stays open, so each starts from the
    // result of those before it. Rank 1 is still F1 when it is deleted.
    struct Case {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a feeder written back feeding another board",
         [&] {
             TRecCir r = Read(circuits(), 2);
             r.CtrlX2.RepAval.setText("TD1");
             ASSERT_TRUE(window->EcritCir(2, r, false, nullptr));
         }},
        {"a feeder added", [&] { AddFeeder("F6", "TD2"); }},
        {"a feeder deleted", [&] { ASSERT_TRUE(window->EffaceCir(uint16_t(1))); }},
        {"a board renamed", [&] { circuits().TabRenamed("TD2", "TD9"); }},
        {"the list reordered", [&] {
             // Ranks from last to first: the entries move while their contents stay the same, so
             // an answer relying on old ranks would go wrong here.
             std::vector<int> order;
             for (int i = circuits().Count(); i >= 1; --i)
                 order.push_back(i);
             ASSERT_TRUE(circuits().Reorder(order));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        ExpectSameAsWalk();
    }
}

} // namespace
} // namespace fer::circuittest
