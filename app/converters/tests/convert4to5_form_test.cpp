// The question asked before a project of the 16-bit era is converted.
#include "converters/forms/convert4to5_form.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "records/fixed_part.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TCertify Older(std::uint8_t revision, std::uint8_t index)
{
    platform::test_support::app();
    TCertify h{};
    h.Signature = fixedpart::kSignaturePAC;
    h.Version = 4;
    h.Revision = revision;
    h.Indice = index;
    return h;
}

} // namespace

// The file's index is the character of its code; one that is no printable
// character (a file without index letter holds 0) is written as its number,
// never put into the text as a control character.
TEST(Convert4to5, TheQuestionNamesTheFilesVersionAndTheProject)
{
    const struct {
        std::uint8_t revision, index;
        const char* version;
    } cases[] = {{5, 'a', "4.5.a"}, {4, '2', "4.4.2"}, {5, 0, "4.5.0"}, {6, 0x0D, "4.6.13"}};
    for (const auto& c : cases) {
        EXPECT_EQ(OlderVersionText(Older(c.revision, c.index)), QString::fromLatin1(c.version)) << c.version;
        EXPECT_EQ(Convert4to5Question(Older(c.revision, c.index), QStringLiteral("/p/A.afr")),
                  QStringLiteral("Pravelo a détecté un changement de format (%1->5.16).\rConvertir l'affaire :\r/p/A.afr ?")
                      .arg(QString::fromLatin1(c.version)))
            << c.version;
    }
}

TEST(Convert4to5, OuiConvertsNonDoesNot)
{
    for (const bool yes : {true, false}) {
        TConvert4to5Form form(Older(5, 0), QStringLiteral("/p/A.afr"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Conversion de format d'affaire"));
        EXPECT_EQ(form.YesButton()->text(), QStringLiteral("Oui"));
        EXPECT_EQ(form.NoButton()->text(), QStringLiteral("Non"));
        EXPECT_TRUE(form.Label1()->text().contains(QStringLiteral("(4.5.0->5.16).\nConvertir l'affaire :\n/p/A.afr ?")));
        (yes ? form.YesButton() : form.NoButton())->click();
        EXPECT_EQ(form.result(), yes ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Explanations that cannot be read show their error; the question still comes.
TEST(Convert4to5, AMissingExplanationsFileOnlyShowsItsError)
{
    platform::test_support::app();
    QStringList shown;
    platform::AnswerDialogsWith(shown, 0);
    QTemporaryDir empty;
    QStringList asked;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&asked] {
        if (auto* form = qobject_cast<TConvert4to5Form*>(QApplication::activeModalWidget())) {
            asked << form->Label1()->text();
            form->YesButton()->click();
        }
    });
    answering.start();
    const bool yes = AskConvert4to5(Older(5, 0), QStringLiteral("/p/A.afr"), empty.path(), nullptr);
    answering.stop();
    platform::DialogTestHook::reset();
    EXPECT_TRUE(yes);
    EXPECT_EQ(asked.size(), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Convert4to5.htm"))) << shown.first().toStdString();
}
