// The presentation of a page replaced by a file document: the replacing
// model starts from the page's own options, OK puts the choice into the
// page, Cancel leaves the page as it was.
#include "folios/fer_composite_printer.h"
#include "folios/folio_list.h"
#include "print/documents/document_model.h"
#include "print/documents/logfont_blob.h"
#include "print/documents/page_file_options_form.h"
#include "platform/testing/test_application.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Plays the user's part in the options form. ShowOptFichierForm is a replaceable function object,
// and while a test runs it forwards the form to answer, which edits the widgets and returns true
// for OK or false for Cancel. The function in place beforehand is copied into saved when the
// fixture is constructed, so before SetUp replaces it, and TearDown puts it back because the
// replacement captures this fixture.
struct AltFolioOptions : ::testing::Test {
    std::function<bool(TOptFichierForm&)> saved = ShowOptFichierForm;
    std::function<bool(TOptFichierForm&)> answer;
    void SetUp() override
    {
        platform::test_support::app();
        // Looks answer up at call time, so a test can assign it after SetUp; it must do so before
        // ConfigAltFolioFile, as calling an empty std::function throws.
        ShowOptFichierForm = [this](TOptFichierForm& form) { return answer(form); };
    }
    void TearDown() override { ShowOptFichierForm = saved; }
};

TEST_F(AltFolioOptions, APictureStartsFromThePagesScaleAndFlagsAndOkWritesTheChoiceIntoThePage)
{
    TModeleDoc model;
    model.ModelType = 12;
    model.Scale = 100;
    model.wfFlags = 0;
    TFolioData page;
    // Differs from the model's 100, so a 70 in the form can only have come from the page.
    page.Scale = 70;
    page.wfFlags = 4;
    page.FontColor = 0x123456;
    int shownScale = 0;
    bool shownCentred = false;
    answer = [&](TOptFichierForm& form) {
        shownScale = form.dxScaleFactor->value();
        shownCentred = form.dxCheckCenter->isChecked();
        form.dxScaleFactor->setValue(120);
        form.dxCheckCenter->setChecked(false);
        return true;
    };
    EXPECT_TRUE(TFerCompositePrinterOutExt::ConfigAltFolioFile(model, page, nullptr));
    EXPECT_EQ(shownScale, 70) << "the page's scale, not the model's";
    EXPECT_TRUE(shownCentred) << "the page's flags";
    EXPECT_EQ(page.Scale, 120);
    // Unticking the centre box takes the page's flags from 4 to 0.
    EXPECT_EQ(page.wfFlags, 0);
    EXPECT_EQ(page.FontColor, 0x123456u) << "a picture leaves the font alone";
    EXPECT_EQ(model.Scale, 120);
}

TEST_F(AltFolioOptions, ATextTakesThePagesFontAndOkKeepsItWithTheProportionalFlag)
{
    platform::TLogFont font;
    font.FaceName = QStringLiteral("Courier New");
    // A negative LOGFONT height is a character height in pixels: 16 at 96 dots per inch is 16 * 72
    // / 96 = 12 points.
    font.Height = -16;
    TModeleDoc model;
    model.ModelType = 11;
    model.Scale = 55;
    TFolioData page;
    page.LogFont = LogFontToBlob(font);
    page.FontColor = 0xFF;
    page.Scale = 90;
    QString tab;
    answer = [&](TOptFichierForm& form) {
        tab = form.Pages->tabText(0);
        form.dxCheckProportionnel->setChecked(true);
        return true;
    };
    EXPECT_TRUE(TFerCompositePrinterOutExt::ConfigAltFolioFile(model, page, nullptr));
    EXPECT_EQ(tab, QStringLiteral("Options du texte"));
    const auto read = LogFontFromBlob(page.LogFont);
    // Stops the test here when the blob can't be read, before the optional is dereferenced.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->FaceName, QStringLiteral("Courier New"));
    EXPECT_EQ(read->Height, -16) << "back at 96 dots per inch";
    EXPECT_EQ(page.FontColor, 0xFFu);
    EXPECT_EQ(page.wfFlags, 8);
    EXPECT_EQ(page.Scale, 90) << "a text leaves the scale alone";
    EXPECT_EQ(model.Scale, 55);
}

TEST_F(AltFolioOptions, CancelLeavesThePageUnchanged)
{
    TModeleDoc model;
    model.ModelType = 28;
    TFolioData page;
    page.Scale = 70;
    page.wfFlags = 2;
    answer = [](TOptFichierForm& form) {
        // Changes both widgets before refusing, so an edit leaking into the page would show as 300
        // instead of 70.
        form.dxScaleFactor->setValue(300);
        form.dxCheckCenter->setChecked(false);
        return false;
    };
    EXPECT_FALSE(TFerCompositePrinterOutExt::ConfigAltFolioFile(model, page, nullptr));
    EXPECT_EQ(page.Scale, 70);
    EXPECT_EQ(page.wfFlags, 2);
}

} // namespace
