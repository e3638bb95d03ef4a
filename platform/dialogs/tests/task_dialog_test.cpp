/*
 * Checks Execute through DialogTestHook, so no window opens, and fixes the result code of each
 * common button.
 */
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/task_dialog.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(TaskDialog, TestHookRecordsAndAnswers)
{
    ScopedDialogAnswers scope;
    // 101 is the second custom button, 100 plus index 1, and true ticks the verification box.
    DialogTestHook::push(DialogAnswer{101, true, QString()});
    TTaskDialog d;
    d.Title = QStringLiteral("Confirm");
    d.Instruction = QStringLiteral("Save?");
    d.Content = QStringLiteral("The project changed.");
    d.CommonButtons = cbYes | cbNo;
    d.CustomButtons = {QStringLiteral("One"), QStringLiteral("Two")};
    d.Options = doCommandLinks;
    d.VerifyText = QStringLiteral("Do not ask again");
    EXPECT_EQ(d.Execute(), 101);
    EXPECT_TRUE(d.VerifyResult);
    ASSERT_EQ(DialogTestHook::shown().size(), 1);
    const DialogSnapshot& s = DialogTestHook::shown().front();
    EXPECT_EQ(s.instruction, QStringLiteral("Save?"));
    // Captions come untranslated, with their mnemonic marks, Yes before No.
    EXPECT_EQ(s.commonButtons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    EXPECT_EQ(s.customButtons.size(), 2);
    // Queue empty: the handler answers.
    DialogTestHook::setHandler([](const DialogSnapshot& shown) {
        // Answers with the number of common buttons, 2 here, which shows that the handler received
        // this dialog's snapshot.
        return DialogAnswer{int(shown.commonButtons.size()), std::nullopt, QString()};
    });
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_TRUE(d.VerifyResult); // unchanged without an answer for it
}

// Plain numbers are expected, so renumbering a code fails here even if the callers still compile.
TEST(TaskDialog, ResultCodes)
{
    EXPECT_EQ(TTaskDialog::resultOf(cbOK), 1);
    EXPECT_EQ(TTaskDialog::resultOf(cbCancel), 2);
    EXPECT_EQ(TTaskDialog::resultOf(cbRetry), 4);
    EXPECT_EQ(TTaskDialog::resultOf(cbYes), 6);
    EXPECT_EQ(TTaskDialog::resultOf(cbNo), 7);
    EXPECT_EQ(TTaskDialog::resultOf(cbClose), 8);
}

} // namespace
