/*
 * Deletes a UPS and its board in one undo step, adds two boards in a second step, and compares
 * slot numbers to see which freed places were taken. Taking both steps back must then give the
 * snapshot made at the start.
 */
#include "document/undo/tests/undo_fixture.h"

#include "boards/list_distributions.h"

namespace fer::undotest {
namespace {

// A deleted board and a deleted UPS each give their slot once: two records
// created after them take two different slots, and undo gives everything back.
TEST_F(ProjectFixture, DeletedBoardAndUpsFreeTheirSlotsOnce)
{
    window->FConserverRepere = true;
    ASSERT_GT(Add(Board("TGBT", "")), 0);
    TRecTab td1 = Board("TD1", "");
    td1.TabEx.GUID.setText("{TD1}");
    td1.HorsData.ASI_Oui = true;
    ASSERT_GT(Add(td1), 0);
    TRecASI ups{};
    // The UPS is tied to its board by GUID, and its list entry carries the board's name, which is
    // why the last check expects TD1 and not ASI1.
    ups.AsiData.GUIDTab.setText("{TD1}");
    ups.AsiData.ASI_Repere.setText("ASI1");
    ASSERT_GT(Store().AddRecord(window->AsiList(), &ups), 0);
    const Snapshot start = Take();
    const int32_t boardSlot = window->Tableaux().GetIdx(2)->IdxSeek;
    const int32_t upsSlot = window->AsiList().GetIdx(1)->IdxSeek;

    undo->BeginUndo("Supprimer");
    ASSERT_TRUE(window->EffaceASI("{TD1}"));
    ASSERT_TRUE(Store().DeleteRecord(window->Tableaux(), 2));
    undo->EndUndo();
    ASSERT_EQ(window->ListeLibre().Count(), 2) << "each slot once";

    undo->BeginUndo("Nouveau tableau");
    ASSERT_GT(Add(Board("TD2", "")), 0);
    TRecTab again = Board("TD3", "");
    ASSERT_GT(Add(again), 0);
    undo->EndUndo();
    // TGBT keeps index 1, so the two new boards stand at 2 and 3.
    const int32_t s2 = window->Tableaux().GetIdx(2)->IdxSeek, s3 = window->Tableaux().GetIdx(3)->IdxSeek;
    EXPECT_NE(s2, s3);
    EXPECT_TRUE(s2 == boardSlot || s3 == boardSlot) << "the board's slot is taken once";
    EXPECT_NE(s2, upsSlot);
    EXPECT_NE(s3, upsSlot);

    undo->HandleUndoMessage(1); // both actions
    EXPECT_EQ(Take(), start);
    ASSERT_EQ(window->AsiList().Count(), 1);
    EXPECT_EQ(window->AsiList().GetIdx(1)->Repere.text(), "TD1");
}

} // namespace
} // namespace fer::undotest
