#include "helpers/help_topics.h"
#include "helpers/input_real.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using platform::DialogAnswer;
using platform::DialogTestHook;

namespace {

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::test_support::app(); }
    platform::ScopedDialogAnswers answers;
};

TEST_F(DialogsTest, FirstLineIsTheInstruction)
{
    const struct {
        const char* msg;
        const char* instruction;
        const char* content;
    } cases[] = {
        {"Only text", "", "Only text"},
        {"A\r\nB\r\nC", "A", "B\r\nC"},
        {"A\rB", "A", "B"},
        {"A\nB", "A", "B"},
    };
    for (const auto& c : cases) {
        DialogTestHook::push(mrOk);
        MessageDlgEx(QString::fromLatin1(c.msg), mtInformation, btn(mbOK), 0);
        const auto& s = DialogTestHook::shown().back();
        EXPECT_EQ(s.instruction, QString::fromLatin1(c.instruction)) << c.msg;
        EXPECT_EQ(s.content, QString::fromLatin1(c.content)) << c.msg;
        EXPECT_EQ(s.title, QStringLiteral("Information"));
    }
}

// The titles are the program's, in French, by the kind of message.
TEST_F(DialogsTest, TitlesByKindOfMessage)
{
    const struct {
        TMsgDlgType type;
        const char* title;
    } cases[] = {{mtWarning, "Attention"},
                 {mtError, "Erreur"},
                 {mtInformation, "Information"},
                 {mtConfirmation, "Confirmation"}};
    for (const auto& c : cases) {
        DialogTestHook::push(mrOk);
        MessageDlgEx(QStringLiteral("Q"), c.type, btn(mbOK), 0);
        EXPECT_EQ(DialogTestHook::shown().back().title, QString::fromUtf8(c.title)) << c.title;
    }
    // A task dialog built without a title takes the one of its icon.
    DialogTestHook::push(2);
    platform::TTaskDialog d;
    d.Icon = platform::TTaskDialogIcon::tiQuestion;
    d.CommonButtons = platform::cbCancel;
    d.Execute();
    EXPECT_EQ(DialogTestHook::shown().back().title, QStringLiteral("Confirmation"));
}

// A single button given alone used to be read as a set: mbOK (2) showed "No".
TEST_F(DialogsTest, ASingleButtonGivenAloneIsThatButton)
{
    const struct {
        TMsgDlgBtn button;
        const char* caption;
    } cases[] = {{mbOK, "OK"}, {mbYes, "&Yes"}, {mbNo, "&No"}, {mbCancel, "Cancel"}};
    for (const auto& c : cases) {
        DialogTestHook::push(mrOk);
        MessageDlgEx(QStringLiteral("Q"), mtWarning, c.button, 0);
        EXPECT_EQ(DialogTestHook::shown().back().commonButtons, QStringList{QString::fromLatin1(c.caption)})
            << c.caption;
    }
}

TEST_F(DialogsTest, ButtonsAndResults)
{
    DialogTestHook::push(7);
    EXPECT_EQ(MessageDlgEx(QStringLiteral("Q"), mtConfirmation, mbYes | mbNo | mbCancel, 0), mrNo);
    EXPECT_EQ(DialogTestHook::shown().back().commonButtons,
              (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")}));
    // Custom buttons: task-dialog results 100 + position map to their own results.
    DialogTestHook::push(100);
    DialogTestHook::push(101);
    const TMsgDlgButtons b = mbYes | mbNo | mbAll | mbYesToAll;
    EXPECT_EQ(MessageDlgEx(QStringLiteral("Q"), mtWarning, b, 0), mrAll);
    EXPECT_EQ(MessageDlgEx(QStringLiteral("Q"), mtWarning, b, 0), mrYesToAll);
    EXPECT_EQ(DialogTestHook::shown().back().customButtons,
              (QStringList{QStringLiteral("&Tous"), QStringLiteral("Oui à t&out")}));
    // Abort shows as Close and answers 8.
    DialogTestHook::push(8);
    EXPECT_EQ(MessageDlgEx(QStringLiteral("Q"), mtError, mbAbort | mbRetry, 0), 8);
    EXPECT_TRUE(DialogTestHook::shown().back().commonButtons.contains(QStringLiteral("&Close")));
    DialogTestHook::push(1);
    ShowMessageEx(QStringLiteral("Hello"));
    EXPECT_EQ(DialogTestHook::shown().back().title, ApplicationTitle());
}

TEST_F(DialogsTest, HelpTopicInTheExpandableArea)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Pravelo.txt"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(
            ".Topic intro 12\r\nHeading\r\nfirst line\r\nsecond\r\n- a dash\r\n\x95 bullet\r\n.TOPIC other "
            "13\r\nX\r\n");
    }
    LoadHelpTopics(nullptr, file);
    EXPECT_EQ(GetHelpTopicText(12), QStringLiteral("Heading \rfirst line second \r  - a dash \r  \u2022 bullet"));
    EXPECT_EQ(GetHelpTopicText(13), QStringLiteral("X"));
    EXPECT_EQ(GetHelpTopicText(99), QString());
    EXPECT_EQ(TopicNumberOfLine(QStringLiteral("1234")), 0);
    EXPECT_EQ(TopicNumberOfLine(QStringLiteral(".Topic x")), 0);
    DialogTestHook::push(1);
    MessageDlgEx(QStringLiteral("M"), mtInformation, mbOK | mbHelp, 12);
    EXPECT_TRUE(DialogTestHook::shown().back().expandedText.startsWith(QStringLiteral("Heading \r")));
    DialogTestHook::push(1);
    MessageDlgEx(QStringLiteral("M"), mtInformation, mbOK | mbHelp, QStringLiteral("own help"));
    EXPECT_EQ(DialogTestHook::shown().back().expandedText, QStringLiteral("own help"));
    DialogTestHook::push(1);
    MessageDlgEx(QStringLiteral("M"), mtInformation, btn(mbOK), 99);
    EXPECT_TRUE(DialogTestHook::shown().back().expandedText.isEmpty());
    ClearHelpTopics();
    EXPECT_EQ(GetHelpTopicText(12), QString());
}

TEST_F(DialogsTest, VerifyAndCommandLinks)
{
    bool verified = false;
    DialogTestHook::push(DialogAnswer{6, true, QString()});
    EXPECT_EQ(MessageDlgVerify(QStringLiteral("Q"), QStringLiteral("Ne plus demander"), verified, mtConfirmation,
                               mbYes | mbNo | mbIgnore, true),
              6);
    EXPECT_TRUE(verified);
    EXPECT_TRUE(DialogTestHook::shown().back().customButtons.isEmpty());
    DialogTestHook::push(DialogAnswer{101, false, QString()});
    EXPECT_EQ(MessageDlgCustom(QStringLiteral("Q"), QStringLiteral("V"), verified, mtConfirmation, btn(mbCancel),
                               {QStringLiteral("First"), QStringLiteral("Second")}),
              101);
    EXPECT_FALSE(verified);
}

TEST_F(DialogsTest, InputRealClampsAndValidates)
{
    double v = 80;
    DialogTestHook::push(DialogAnswer{mrOk, std::nullopt, QString()});
    EXPECT_TRUE(InputReal(QStringLiteral("Calibre"), QStringLiteral("Valeur"), v, 1, 50, 0));
    EXPECT_EQ(DialogTestHook::shown().back().value, QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(v, 50);
    DialogTestHook::push(DialogAnswer{mrOk, std::nullopt, QStringLiteral("-3,5")});
    EXPECT_TRUE(InputReal(QStringLiteral("C"), QStringLiteral("P"), v, 0, 10, 1));
    EXPECT_DOUBLE_EQ(v, -3.5); // a bound of 0 is not enforced
    DialogTestHook::push(DialogAnswer{mrOk, std::nullopt, QStringLiteral("abc")});
    EXPECT_FALSE(InputReal(QStringLiteral("C"), QStringLiteral("P"), v, 0, 10, 1));
    EXPECT_DOUBLE_EQ(v, -3.5);
    DialogTestHook::push(mrCancel);
    EXPECT_FALSE(InputReal(QStringLiteral("C"), QStringLiteral("P"), v, 0, 10, 1));
    const int shownBefore = static_cast<int>(DialogTestHook::shown().size());
    EXPECT_FALSE(InputReal(QStringLiteral("C"), QStringLiteral("P"), v, 5, 1, 0)); // Max below Min: no dialog
    EXPECT_EQ(DialogTestHook::shown().size(), shownBefore);
}

} // namespace
