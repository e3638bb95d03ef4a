// The presentation of a page printed from a file: the one tab of each kind,
// the front-view kinds offered, the terminal-block templates of the drawing
// editor's INI file, the centring flags and the font height between the
// stored 96 dots per inch and the screen's.
#include "print/documents/document_model.h"
#include "print/documents/logfont_blob.h"
#include "print/documents/page_file_options.h"
#include "print/documents/page_file_options_form.h"
#include "platform/testing/test_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The forms need the application.
struct PageFileOptions : ::testing::Test {
    void SetUp() override { platform::test_support::app(); }
};

TEST_F(PageFileOptions, EachKindShowsOnlyItsOwnTab)
{
    // One row per kind: the kind stored in the model, the tab expected for it and that tab's
    // caption. Kinds 12, 28 and 29 share the picture tab.
    struct Case {
        int kind;
        TPageFileOptionsTab tab;
        const char* caption;
    };
    const Case cases[] = {
        {11, TPageFileOptionsTab::Text, "Options du texte"},
        {12, TPageFileOptionsTab::Picture, "Options de l'image"},
        {26, TPageFileOptionsTab::FrontView, "Options face avant d'armoire"},
        {27, TPageFileOptionsTab::TerminalBlocks, "Options borniers"},
        {28, TPageFileOptionsTab::Picture, "Options de l'image"},
        {29, TPageFileOptionsTab::Picture, "Options de l'image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(PageFileOptionsTab(c.kind), c.tab);
        TModeleDoc model;
        model.ModelType = uint8_t(c.kind);
        // A new form for each kind, so that no tab is left over from the kind before.
        TOptFichierForm form;
        form.InitData(model);
        // A count of 1 means the other tabs are taken out of the widget, not merely greyed. It is
        // asserted before the caption at index 0 is read.
        ASSERT_EQ(form.Pages->count(), 1);
        EXPECT_EQ(form.Pages->tabText(0), QString::fromUtf8(c.caption));
    }
}

TEST_F(PageFileOptions, AFrontViewOffersNeitherTheDrawingsNorTheTotalsLists)
{
    // The size is asserted first, since at(24) needs 25 names.
    ASSERT_EQ(FrontViewKindNames().size(), 25);
    EXPECT_EQ(FrontViewKindNames().at(4), QStringLiteral("Caractéristiques du tableau (wmf)"));
    EXPECT_EQ(FrontViewKindNames().at(24), QStringLiteral("Matériels de toute l'affaire sans les prix"));

    TModeleDoc model;
    model.ModelType = 26;
    model.TypeFav = 21;
    TOptFichierForm form;
    form.InitData(model);
    QVector<int> offered;
    for (int i = 0; i < form.dxTypeFav->count(); ++i)
        offered.append(form.dxTypeFav->itemData(i).toInt());
    QVector<int> expected;
    // Kinds 4 to 18 give 15 entries and 21 to 24 four more, 19 out of 25. Kinds 0 to 3, 19 and 20
    // are left out, so place and value differ: the stored 21 sits at index 15.
    for (int k = 4; k <= 18; ++k)
        expected.append(k);
    expected << 21 << 22 << 23 << 24;
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(form.dxTypeFav->currentText(), QStringLiteral("Nomenclature des fournitures"));

    // The kind chosen goes back by its value, not by its place in the list.
    form.dxTypeFav->setCurrentIndex(0);
    form.ReadBack(model);
    // The first entry carries kind 4; storing its index would have given 0.
    EXPECT_EQ(model.TypeFav, 4);
}

TEST_F(PageFileOptions, EitherCentringFlagShowsThePictureCentredAndOkSetsOrClearsBoth)
{
    struct Case {
        // flags is what the model holds at first, shown the box state expected from it, chosen the
        // state then set by the user, and stored the flags expected after OK.
        int flags;
        bool shown;
        bool chosen;
        int stored;
    };
    // Flag 8 (a text's) and other bits are kept as they are.
    const Case cases[] = {
        {0, false, true, 6}, {2, true, true, 6}, {4, true, false, 0}, {6, true, false, 0}, {8 | 4, true, true, 14},
        {8, false, false, 8},
    };
    // The centring pair is 2 + 4 = 6. For 8 | 4 = 12 the box shows ticked; left ticked, it
    // completes the pair and gives 14, with the 8 untouched. For 4 alone, unticking gives 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        TModeleDoc model;
        model.ModelType = 12;
        model.wfFlags = int16_t(c.flags);
        model.Scale = 150;
        TOptFichierForm form;
        form.InitData(model);
        EXPECT_EQ(form.dxCheckCenter->isChecked(), c.shown);
        EXPECT_EQ(form.dxScaleFactor->value(), 150);
        form.dxCheckCenter->setChecked(c.chosen);
        form.dxScaleFactor->setValue(80);
        form.ReadBack(model);
        EXPECT_EQ(model.wfFlags, c.stored);
        EXPECT_EQ(model.Scale, 80);
    }
}

TEST_F(PageFileOptions, AStoredFontHeightIsShownAtTheScreensDotsPerInchAndStoredBackAtNinetySix)
{
    struct Case {
        int stored, dpi, shown;
    };
    const Case cases[] = {{-12, 120, -15}, {-12, 96, -12}, {-13, 144, -20}, {16, 72, 12}, {-11, 120, -14}};
    // The height is scaled by dpi / 96, keeps its sign and is rounded to the nearest: -12 × 120 /
    // 96 = -15, and -11 × 120 / 96 = -13.75 becomes -14. The half in -13 × 144 / 96 = -19.5 goes
    // away from zero, to -20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(ScreenFontHeight(c.stored, c.dpi), c.shown);
    }
    // The way back multiplies by 96 / dpi: -15 × 96 / 120 = -12.
    EXPECT_EQ(StoredFontHeight(-15, 120), -12);

    platform::TLogFont font;
    font.FaceName = QStringLiteral("Arial");
    font.Height = -12;
    font.Weight = 700;
    TModeleDoc model;
    model.ModelType = 11;
    model.LogFont = LogFontToBlob(font);
    model.FontColor = 0x0000FF;
    model.wfFlags = 8;
    TOptFichierForm form;
    // The resolution is set before InitData, which converts the stored -12 into the -15 checked
    // below.
    form.ScreenDpi = 120;
    form.InitData(model);
    EXPECT_EQ(form.TextFont().Height, -15);
    EXPECT_EQ(form.ButEd_Text->text(), QStringLiteral("Arial"));
    EXPECT_TRUE(form.dxCheckProportionnel->isChecked());

    // OK without a change gives the stored font back unchanged.
    form.dxCheckProportionnel->setChecked(false);
    TModeleDoc back = model;
    // The blob is emptied in the copy, so the font read afterwards can only come from ReadBack.
    back.LogFont.clear();
    form.ReadBack(back);
    const auto read = LogFontFromBlob(back.LogFont);
    ASSERT_TRUE(read.has_value());
    // The whole font is compared: the height went from -12 to -15 and back to -12, and the name
    // and weight came through as well.
    EXPECT_EQ(*read, font);
    EXPECT_EQ(back.FontColor, 0x0000FFu);
    // Unticking the proportional box takes flag 8 away, and no other flag was set.
    EXPECT_EQ(back.wfFlags, 0);
}

struct TemplatesFile : PageFileOptions {
    QTemporaryDir dir;
    QString write(const QByteArray& text)
    {
        // The path comes from the same function that names the file for the program, so the test
        // does not settle the file's place itself.
        const QString file = TerminalBlockTemplatesFile(dir.path());
        // Opening a file for writing does not create its folder, so the folder is made first.
        QDir().mkpath(QFileInfo(file).path());
        // The file is closed when this local object goes out of scope, so the text is on disk
        // before a reader opens it.
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return file;
    }
};

TEST_F(TemplatesFile, TemplatesAreReadUpToTheirCountWithTheDescriptionBetweenTheFirstTwoTabs)
{
    const QString file = write("[Other]\nNumber=9\nTemplate1=X\tWrong\t\n"
                               "[FERLAN-BT]\nNumber=4\n"
                               "Template1=TJ1\tHorizontal, one row\tmore\n"
                               "Template2=TJ2\tNo second tab\n"
                               "Template3=\n"
                               "Template4=TJ4\tVertical\t\n"
                               "Template5=TJ5\tPast the count\t\n");
    const QVector<TTerminalBlockTemplate> t = ReadTerminalBlockTemplates(file);
    // Number=4 gives three templates: the empty Template3 is skipped and Template5 lies past the
    // count. The nine announced in the other section play no part.
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].Code, QStringLiteral("TJ1"));
    EXPECT_EQ(t[0].Description, QStringLiteral("Horizontal, one row"));
    EXPECT_EQ(t[1].Code, QStringLiteral("TJ2"));
    // With a single tab there is no text between two tabs, so the template is kept with an empty
    // description.
    EXPECT_EQ(t[1].Description, QString());
    // The list has no gap for the skipped entry: TJ4 follows TJ2 directly.
    EXPECT_EQ(t[2].Code, QStringLiteral("TJ4"));
    EXPECT_EQ(t[2].Description, QStringLiteral("Vertical"));
}

TEST_F(TemplatesFile, AMissingOrEmptyFileOrNoCountGivesNoTemplate)
{
    EXPECT_TRUE(ReadTerminalBlockTemplates(dir.filePath(QStringLiteral("none.ini"))).isEmpty());
    EXPECT_TRUE(ReadTerminalBlockTemplates(write("")).isEmpty());
    // A template is written here but no Number, and a missing count is taken as none.
    EXPECT_TRUE(ReadTerminalBlockTemplates(write("[FERLAN-BT]\nTemplate1=TJ1\tA\t\n")).isEmpty());
}

TEST_F(TemplatesFile, TheTerminalBlocksTabListsTheEditorsTemplatesAndReadsItsChoiceBack)
{
    write("[FERLAN-BT]\nNumber=2\nTemplate1=TJ1\tOne\t\nTemplate2=TJ2\tTwo\t\n");
    const QString folder = dir.path();
    // This is a global hook, so it is set just before InitData fills the list.
    PageFileOptionsEditorFolder = [folder] { return folder; };
    TModeleDoc model;
    model.ModelType = 27;
    model.PT_template = QStringLiteral("TJ2");
    model.PT_multiple = true;
    TOptFichierForm form;
    form.InitData(model);
    // It is removed before the first assertion, which may leave the test early and would otherwise
    // let the hook reach later tests.
    PageFileOptionsEditorFolder = nullptr;
    ASSERT_EQ(form.dxTJModels->count(), 2);
    // The model stores the code TJ2, while the list shows its description.
    EXPECT_EQ(form.dxTJModels->currentText(), QStringLiteral("Two"));
    EXPECT_TRUE(form.dxCheckEdit6->isChecked());
    EXPECT_FALSE(form.dxCheckEdit3->isChecked());
    // isHidden tells whether the box itself was hidden; isVisible would be false for every control
    // here, as the form is never shown.
    EXPECT_TRUE(form.dxCheckEdit4->isHidden());

    form.dxTJModels->setCurrentIndex(0);
    form.dxCheckEdit5->setChecked(true);
    form.dxCheckCenter2->setChecked(true);
    form.ReadBack(model);
    EXPECT_EQ(model.PT_template, QStringLiteral("TJ1"));
    EXPECT_TRUE(model.PT_addCircuitSeparator);
    EXPECT_TRUE(model.PT_multiple);
    // The centring box of this tab sets the same pair of flags as the picture's: 2 + 4 = 6.
    EXPECT_EQ(model.wfFlags, 6);
}

} // namespace
