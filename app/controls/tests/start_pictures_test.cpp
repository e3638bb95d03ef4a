// Start pictures from the shipped database, bitmap scaling and grid header colours.
#include "controls/fspread8.h"
#include "controls/start_pictures.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// FERLAN_STAGE_DIR has to be a macro that expands to a string literal, since QStringLiteral takes
// nothing else.
QString shippedPictures() { return QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/bin/Pravelo.start"); }

TEST(StartPictures, ShippedPicturesLoadByKind)
{
    platform::test_support::app();
    auto png = LoadStartImageFrom(shippedPictures(), "Splash_Ferlan");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->size(), QSize(32, 32));
    auto bmp = LoadStartImageFrom(shippedPictures(), "Logo_OMRA_Ferlan");
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->size(), QSize(8, 8));
    // An unknown name or a missing file gives nullptr, which is why the pictures above are checked
    // with ASSERT before their size is read.
    EXPECT_EQ(LoadStartImageFrom(shippedPictures(), "Inconnu"), nullptr);
    EXPECT_EQ(LoadStartImageFrom(shippedPictures(), ""), nullptr);
    EXPECT_EQ(LoadStartImageFrom("/nonexistent/Pravelo.start", "Splash_Ferlan"), nullptr);
}

struct ScaleCase {
    const char* name;
    QSize size;
    int dpi;
    float factor;
    QSize expected;
};
// GoogleTest finds this function through the namespace of the type and prints the case name in
// place of raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaling, ByResolutionAndFactor)
{
    platform::test_support::app();
    QImage img(GetParam().size, QImage::Format_RGB32);
    img.fill(Qt::green);
    ScaleBitmapDPI(img, GetParam().dpi, GetParam().factor);
    EXPECT_EQ(img.size(), GetParam().expected);
}

// A side becomes size * dpi / 96 with halves rounded up: at 120 dpi, 10 gives 12.5 and so 13, and
// 7 gives 8.75 and so 9. The factor comes on top, with halves going to the even number: 96 at 97
// dpi gives 48.5 and so 48, at 99 dpi 49.5 and so 50. The case names become part of the test
// names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Bitmaps, Scaling,
                         ::testing::Values(ScaleCase{"At96NothingEvenWithAFactor", {16, 16}, 96, 2.0f, {16, 16}},
                                           ScaleCase{"At144AGlyphGrowsByAHalf", {16, 16}, 144, 1.0f, {24, 24}},
                                           ScaleCase{"At120RoundsTheMultiplyDivide", {10, 7}, 120, 1.0f, {13, 9}},
                                           ScaleCase{"HalfDownToEven", {96, 96}, 97, 0.5f, {48, 48}},
                                           ScaleCase{"HalfUpToEven", {96, 96}, 99, 0.5f, {50, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Scaling, SquareOnlyWhenTheWidthDiffers)
{
    platform::test_support::app();
    QImage wide(32, 16, QImage::Format_RGB32);
    // The width already matches, so the image stays 32 by 16 although it is not square.
    ResizeBitmapSquare(wide, 32);
    EXPECT_EQ(wide.size(), QSize(32, 16));
    ResizeBitmapSquare(wide, 20);
    EXPECT_EQ(wide.size(), QSize(20, 20));
    // Halves go away from zero: 10.5 gives 11 and -10.5 gives -11.
    EXPECT_EQ(MulDiv(7, 3, 2), 11);
    EXPECT_EQ(MulDiv(-7, 3, 2), -11);
}

TEST(GridHeaders, FixedEnhancedColours)
{
    platform::test_support::app();
    QWidget form;
    TFSpread8 grid(&form);
    SetSpreadHeaderColors(grid);
    platform::spread::SSColor header[10] = {}, rows[10] = {}, corner[6] = {};
    platform::spread::SSGetEnhancedColumnHeaderColors(grid.Handle(), header);
    platform::spread::SSGetEnhancedRowHeaderColors(grid.Handle(), rows);
    platform::spread::SSGetEnhancedCornerColors(grid.Handle(), corner);
    EXPECT_EQ(header[0], 0xB7D59F);
    EXPECT_EQ(header[3], 0xD7D7D7);
    EXPECT_EQ(header[6], SysColorToRGB(clWindow));
    EXPECT_EQ(header[9], 0xE2E2E2);
    // The colours are copied into vectors because == on two arrays would compare addresses.
    EXPECT_EQ(std::vector<int32_t>(rows, rows + 10), std::vector<int32_t>(header, header + 10));
    EXPECT_EQ(corner[2], 0xDFDFDF);
    EXPECT_EQ(corner[5], 0x9E9E9E);
}

TEST(HelpTextBox, CaptionsAndHelpText)
{
    platform::test_support::app();
    platform::ScopedDialogAnswers answers;
    // The first line of the message becomes the instruction of the dialog.
    MessageDlgHelpText("Titre\nTexte", mtWarning, btn(mbOK), QVariant(QStringLiteral("Une aide libre")), nullptr,
                       nullptr, nullptr);
    ASSERT_EQ(platform::DialogTestHook::shown().size(), 1);
    // d is a copy, so it can still be read after later dialogs have been added to the list.
    const platform::DialogSnapshot d = platform::DialogTestHook::shown().last();
    EXPECT_EQ(d.expandedText, "Une aide libre");
    EXPECT_EQ(d.instruction, "Titre");
    const QString shown = "Moins", hidden = "Plus";
    // A help value that is a number gives no text to unfold.
    MessageDlgHelpText("x", mtInformation, btn(mbOK), QVariant(0), nullptr, &shown, &hidden);
    EXPECT_TRUE(platform::DialogTestHook::shown().last().expandedText.isEmpty());
    // Without captions the collapsed help control reads "Afficher l'aide".
    EXPECT_EQ(d.collapseCaption, "Afficher l'aide");
    MessageDlgHelpText("x", mtInformation, btn(mbOK), QVariant(QStringLiteral("aide")), nullptr, &shown, &hidden);
    // expandCaption is the label while the help is open, so it takes shown; collapseCaption, for
    // the closed state, takes hidden.
    EXPECT_EQ(platform::DialogTestHook::shown().last().expandCaption, "Moins");
    EXPECT_EQ(platform::DialogTestHook::shown().last().collapseCaption, "Plus");
}

} // namespace
