// Undo over the editing actions: a sort is one step that undoes, and a walk of
// random insertions, deletions, renamings and sorts undone step by step gives
// the project back byte for byte.
#include "editing_fixture.h"

#include "document/list_order_undo.h"
#include "document/record_types.h"
#include "editing/circuit_insertion.h"
#include "editing/circuit_sort.h"
#include "editing/delete_distrib.h"
#include "editing/rename_distrib.h"

#include <cstring>
#include <random>

namespace fer::edittest {
namespace {

using UndoWalk = EditFixture;

// Positions in the list run from 1 to Count() inclusive, so entry i of the result is list position
// i + 1; a comparison with NoItem has to add that 1 back.
QStringList Order(TAfrListItems& list)
{
    QStringList out;
    for (int i = 1; i <= list.Count(); ++i)
        out << list.GetIdx(i)->Repere.text();
    return out;
}

TEST_F(UndoWalk, ACircuitSortIsOneStepAndItsUndoGivesTheOrderBack)
{
    // The circuit is created before the order and the snapshot are taken, so its creation is an
    // earlier undo step. The single undo below must take back the sort alone and leave the new
    // circuit in place.
    Sample();
    ASSERT_GT(CirNew(*window, "Prise"), 0);
    const QStringList order = Order(window->Circuits());
    const undotest::Snapshot before = Take();
    TDataTri data;
    data.OrdreSchema = false;
    data.Tri.Key1Order = 2; // by mark, descending
    TriCirs(*window, data);
    // Guards against an empty test: if the sort left the order as it was, the comparison after the
    // undo would pass without proving anything.
    ASSERT_NE(Order(window->Circuits()), order);
    ASSERT_FALSE(undo->Journal().ListeUndo().isEmpty());
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Tri Circuits");
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Order(window->Circuits()), order) << "the new circuit stays, the order before the sort";
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(window->Circuits().NoItem("C3"), order.indexOf("C3") + 1);
    EXPECT_EQ(CircuitsOf("TD1"), (QStringList{"C6", "C7"}));
}

TEST_F(UndoWalk, AnOrderJournaledInSeveralEntriesComesBackWhateverOrderTheyReplayIn)
{
    Sample();
    TAfrListItems& list = window->Circuits();
    const QStringList order = Order(list);
    const uint16_t mother = kUndoCir;
    // Positions 1-3 and 4-7, each an entry of the order as it is now.
    const auto entry = [&](int first, int n) {
        // An entry is two bytes of list kind followed by four bytes for each item, so three items
        // take 14 bytes and four take 18.
        std::vector<uint8_t> e(2 + 4 * size_t(n));
        std::memcpy(e.data(), &mother, 2);
        for (int k = 0; k < n; ++k)
            std::memcpy(e.data() + 2 + 4 * k, &list.GetIdx(first + k)->IdxSeek, 4);
        return e;
    };
    // Both entries must be built before Reorder, because the lambda reads the list as it stands
    // when called.
    const std::vector<uint8_t> head = entry(1, 3), tail = entry(4, 4);
    for (const bool tailFirst : {false, true}) {
        // The permutation carries items across the boundary between positions 3 and 4, so neither
        // entry could be restored by shuffling its own range alone.
        ASSERT_TRUE(list.Reorder({7, 5, 3, 1, 6, 4, 2}));
        const auto replay = [&](const std::vector<uint8_t>& e, int at) {
            RestoreListOrder(*window, e.data(), int32_t(e.size()), at);
        };
        if (tailFirst) {
            replay(tail, 4);
            replay(head, 1);
        } else {
            replay(head, 1);
            replay(tail, 4);
        }
        EXPECT_EQ(Order(list), order) << (tailFirst ? "the last entry first" : "the first entry first");
    }
    // An entry of another size, or of no list, moves nothing.
    EXPECT_FALSE(RestoreListOrder(*window, head.data(), 3, 1));
    const uint16_t none = 999;
    // Only the two bytes of list kind differ from a valid entry, so a refusal here can come from
    // nothing but the kind.
    std::vector<uint8_t> foreign = head;
    std::memcpy(foreign.data(), &none, 2);
    EXPECT_FALSE(RestoreListOrder(*window, foreign.data(), int32_t(foreign.size()), 1));
}

// Random actions on the sample, each its own undo step, then all undone.
TEST_F(UndoWalk, RandomActionsThenEveryStepUndoneGiveTheProjectBack)
{
    // The seed is fixed and named in the trace, so a failing walk can be run again alone by its
    // number.
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        // The framework calls these once around the whole test, so each pass renews the fixture by
        // hand. The first pass discards what the framework set up, and the framework tears down
        // the last one.
        TearDown();
        SetUp();
        Sample();
        // The journal is later emptied completely, so any step journaled while building the sample
        // would be undone too and break the comparison with this snapshot.
        const undotest::Snapshot before = Take();
        std::mt19937 rng(seed);
        QStringList done;
        for (int s = 0; s < 8; ++s) {
            // A draw whose condition fails does nothing, so a walk holds at most eight actions;
            // with a single board left, draws 1 and 2 are idle.
            const int op = int(rng() % 5);
            if (op == 0) {
                const char* styles[] = {"Tableau", "Prise", "Eclairage", "Moteur"};
                const int count = window->Circuits().Count();
                // The remainder is 0 to count - 1 and the added 1 makes it a list position. An
                // empty list passes 0, which also avoids a remainder by zero.
                CirNew(*window, styles[rng() % 4], count > 0 ? int(rng() % count) + 1 : 0);
                done << "new";
            } else if (op == 1 && window->Tableaux().Count() > 1) {
                const int b = int(rng() % window->Tableaux().Count()) + 1;
                EffaceDistrib(*window, window->Tableaux().GetIdx(b)->Repere.text(), false);
                done << "delete board";
            } else if (op == 2 && window->Tableaux().Count() > 1) {
                const int b = int(rng() % window->Tableaux().Count()) + 1;
                // The step number keeps the names of one walk apart, from TX0 to TX7.
                QString name = QStringLiteral("TX%1").arg(s);
                RenommeDistribution(*window, window->Tableaux().GetIdx(b)->Repere.text(), name);
                done << "rename";
            } else if (op == 3 && window->Circuits().Count() > 0) {
                const int c = int(rng() % window->Circuits().Count()) + 1;
                // This is the only branch that opens and closes the undo step itself; the other
                // actions are called without a bracket.
                window->BeginUndo(QStringLiteral("Suppression"));
                window->EffaceCir(uint16_t(c));
                window->EndUndo();
                done << "delete circuit";
            } else if (op == 4) {
                TDataTri data;
                data.OrdreSchema = false;
                data.Tri.Key1Order = uint16_t(1 + rng() % 2);
                TriCirs(*window, data);
                done << "sort";
            }
        }
        // Checked before the undo, on the state the walk reached; afterwards the restored project
        // would hide a reference left behind.
        const QStringList dangling = DanglingReferences();
        EXPECT_TRUE(dangling.isEmpty()) << done.join(",").toStdString() << ": " << dangling.join("; ").toStdString();
        // The limit of 100 ends the loop even if an undo fails to shorten the list, so such a
        // fault shows as a failed comparison and not as a hang.
        for (int i = 0; i < 100 && !undo->Journal().ListeUndo().isEmpty(); ++i)
            undo->HandleUndoMessage(0);
        EXPECT_EQ(Take(), before) << done.join(",").toStdString();
    }
}

} // namespace
} // namespace fer::edittest
