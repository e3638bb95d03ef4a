/*
 * Checks how ValideNumBornier and ValideNumBornierCirAsso turn a typed terminal-block name into a
 * return code, posted actions and an updated name list. With an old name they ask through a
 * dialog; without one the move is made directly. The answers are scripted through DialogTestHook,
 * so a push must come before the call that asks.
 */
#include "boardforms/terminal_block_validation.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

using platform::DialogTestHook;

class TerminalBlocks : public ::testing::Test {
protected:
    // The hook's state is static, so it is reset on both sides of a test; an unused answer would
    // otherwise reach the next dialog.
    void SetUp() override { DialogTestHook::reset(); }
    void TearDown() override { DialogTestHook::reset(); }
    std::vector<TPostedAction> actions;
    QStringList items{QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("<Nouveau>")};
};

TEST_F(TerminalBlocks, NoOldNameMovesWithoutAsking)
{
    EXPECT_EQ(ValideNumBornier(nullptr, actions, items, QStringLiteral("X9"), QString(), QString(), 1),
              kBornierAffecter);
    EXPECT_TRUE(DialogTestHook::shown().isEmpty());
    ASSERT_EQ(actions.size(), 3u);
    // The last argument selects the slot: with 1 the action lands in actions[1] and slot 0 stays
    // paNone.
    EXPECT_EQ(actions[1].Action, TPAction::paNewBornier);
    EXPECT_EQ(actions[0].Action, TPAction::paNone);
    // Inserted before the last item.
    EXPECT_EQ(items, (QStringList{"X1", "X2", "X9", "<Nouveau>"}));
}

TEST_F(TerminalBlocks, EmptyTextDoesNothing)
{
    EXPECT_EQ(ValideNumBornier(nullptr, actions, items, QString(), QStringLiteral("X1"), QStringLiteral("X1"), 1),
              kBornierRien);
    EXPECT_TRUE(actions.empty());
}

TEST_F(TerminalBlocks, CancelChangesNothing)
{
    // Answer 2 cancels the dialog. The custom buttons answer from 100 on, and 101 is the second
    // one, the renaming.
    DialogTestHook::push(2);
    const QStringList before = items;
    EXPECT_EQ(ValideNumBornier(nullptr, actions, items, QStringLiteral("X9"), QStringLiteral("X1"),
                               QStringLiteral("X1"), 2),
              kBornierAnnule);
    EXPECT_EQ(items, before);
    EXPECT_TRUE(actions.empty());
    ASSERT_EQ(DialogTestHook::shown().size(), 1);
    const auto& shown = DialogTestHook::shown().front();
    EXPECT_EQ(shown.instruction, QStringLiteral("Changer le bornier X1"));
    EXPECT_EQ(shown.customButtons, (QStringList{"Affecter le circuit au bornier X9",
                                                "Affecter tous les circuits du bornier X1 à X9"}));
}

TEST_F(TerminalBlocks, RenameReplacesTheCurrentNameUnlessTheNewOneIsListed)
{
    DialogTestHook::push(101);
    EXPECT_EQ(ValideNumBornier(nullptr, actions, items, QStringLiteral("X7"), QStringLiteral("X1"),
                               QStringLiteral("X1"), 2),
              kBornierRenommer);
    EXPECT_EQ(items, (QStringList{"X7", "X2", "<Nouveau>"}));
    EXPECT_EQ(actions[2].Action, TPAction::paRenameBornier);
    EXPECT_EQ(actions[2].OldBornierName, QStringLiteral("X1"));

    // X7 is now the current name and X2 is already listed. Replacing X7 would list X2 twice, so
    // the list stays as it is.
    DialogTestHook::push(101);
    ValideNumBornier(nullptr, actions, items, QStringLiteral("X2"), QStringLiteral("X1"), QStringLiteral("X7"), 2);
    EXPECT_EQ(items, (QStringList{"X7", "X2", "<Nouveau>"}));
}

TEST_F(TerminalBlocks, RepeatedValidationsReuseTheThreeSlots)
{
    // Both calls use slot 1, so the renaming overwrites the first action and the vector stays at
    // three entries. The second call passes X5 as the current name while X1 remains the old one.
    DialogTestHook::push(100);
    ValideNumBornier(nullptr, actions, items, QStringLiteral("X5"), QStringLiteral("X1"), QStringLiteral("X1"), 1);
    DialogTestHook::push(101);
    ValideNumBornier(nullptr, actions, items, QStringLiteral("X6"), QStringLiteral("X1"), QStringLiteral("X5"), 1);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[1].Action, TPAction::paRenameBornier);
}

TEST_F(TerminalBlocks, AssociatedCircuitsUseTheFirstAction)
{
    // This list has no trailing entry for a new block: its single name is replaced.
    QStringList names{QStringLiteral("X1")};
    DialogTestHook::push(101);
    EXPECT_EQ(ValideNumBornierCirAsso(nullptr, actions, names, QStringLiteral("X3"), QStringLiteral("X1"),
                                      QStringLiteral("X1")),
              kBornierRenommer);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Action, TPAction::paRenameBornier);
    EXPECT_EQ(names, QStringList{"X3"});
    EXPECT_EQ(ValideNumBornierCirAsso(nullptr, actions, names, QString(), QString(), QString()), kBornierRien);
}

} // namespace
} // namespace fer
