// The question asked before an older project is converted.
#include "converters/forms/format_change_dialog.h"
#include "platform/testing/test_application.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The application is started here because Old(...) is evaluated as the dialog's argument, before
// its constructor runs, and Qt aborts when a widget is built without an application. Header fields
// other than version and revision stay zero.
TCertify Old(std::uint8_t revision)
{
    platform::test_support::app();
    TCertify h{};
    h.Version = 5;
    h.Revision = revision;
    return h;
}

} // namespace

TEST(FormatChange, ConvertStaysDisabledUntilAnAnswerIsChosen)
{
    TConv51To52Form form(Old(14), QStringLiteral("/p/Affaire.afr"));
    EXPECT_FALSE(form.ConvertButton()->isEnabled());
    // QAbstractButton::click() does nothing on a disabled button, so an answer has to be chosen
    // before the click on Convert can accept the dialog.
    form.StudyButton()->click();
    EXPECT_TRUE(form.ConvertButton()->isEnabled());
    form.ConvertButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Model().Answer(true), TFormatChangeModel::aStudy);
    // The flag outranks the choice: false gives aCancel although the study answer is still
    // selected.
    EXPECT_EQ(form.Model().Answer(false), TFormatChangeModel::aCancel);
}

TEST(FormatChange, ALinkOfTheExplanationsAnswersWithoutTheButtons)
{
    struct Row {
        const char* link;
        TFormatChangeModel::TAnswer answer;
    };
    for (const Row& r : {Row{"file:1", TFormatChangeModel::aStudy}, Row{"file:2", TFormatChangeModel::aInstalled}}) {
        // A new dialog for each row keeps the first link's answer from satisfying the second row.
        TConv51To52Form form(Old(13), QStringLiteral("A.afr"));
        form.Explanations()->setHtml(QStringLiteral("<a href=\"%1\">x</a>").arg(QString::fromLatin1(r.link)));
        emit form.Explanations()->anchorClicked(QUrl(QString::fromLatin1(r.link)));
        EXPECT_EQ(form.result(), QDialog::Accepted) << r.link;
        EXPECT_EQ(form.Model().Answer(true), r.answer) << r.link;
        // Checks both directions: file:2 must check the installed button, file:1 must leave it
        // unchecked.
        EXPECT_EQ(r.answer == TFormatChangeModel::aInstalled, form.InstalledButton()->isChecked());
    }
    TFormatChangeModel m;
    // A link that is not an answer is refused and leaves the model without a choice.
    EXPECT_FALSE(m.LinkClicked(QStringLiteral("https://example.org")));
    EXPECT_FALSE(m.Chosen());
}

TEST(FormatChange, ReadOnlyConvertsAsWell)
{
    TConv51To52Form form(Old(15), QStringLiteral("A.afr"));
    form.ReadOnlyButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Model().Answer(true), TFormatChangeModel::aReadOnly);
    // Read-only, an installation chosen as built stays one.
    TConv51To52Form built(Old(15), QStringLiteral("A.afr"));
    built.InstalledButton()->click();
    // This click comes last because it accepts the dialog by itself, taking the radio choice made
    // before it.
    built.ReadOnlyButton()->click();
    EXPECT_EQ(built.Model().Answer(true), TFormatChangeModel::aReadOnlyInstalled);
}

TEST(FormatChange, TheTextsNameBothVersionsAndTheProject)
{
    TCertify h = Old(14);
    // Revision 14 and the zeroed rest of the header give 5.14.0.
    EXPECT_EQ(TFormatChangeModel::Title(h), QStringLiteral("Pravelo a détecté un changement de format (5.14.0->5.16.0)."));
    EXPECT_EQ(TFormatChangeModel::Question(QStringLiteral("/p/A.afr")), QStringLiteral("Convertir l'affaire :\r/p/A.afr ?"));
}
