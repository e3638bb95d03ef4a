// Display scaling of the zoom track bar, the symbol sizes and the undo gallery.
#include "mainwindow/display_scaling.h"

#include "platform/testing/test_application.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(DisplayScaling, RoundingIsHalfToEven)
{
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(3.5), 4);
    EXPECT_EQ(RoundEven(-2.5), -2);
}

TEST(DisplayScaling, At96DotsPerInchNothingChanges)
{
    TZoomTrackBarSizes s;
    const TZoomTrackBarSizes before = s;
    EXPECT_EQ(ScaleZoomTrackBar(s, 10, 96, 96), 1.0);
    EXPECT_EQ(s.buttonSize, before.buttonSize);
    EXPECT_EQ(s.thumbWidth, before.thumbWidth);
    const TSymbolSizes symbols = ScaledSymbolSizes({}, 1.0);
    EXPECT_EQ(symbols.small, 32);
    EXPECT_EQ(symbols.large, 50);
}

TEST(DisplayScaling, ButtonsTallerThanTheBarShrinkEverythingByTheirCorrection)
{
    // 144 dpi: the 18-pixel buttons become 27, taller than a 24-pixel bar.
    TZoomTrackBarSizes s;
    const double c = ScaleZoomTrackBar(s, 24, 144, 96);
    EXPECT_DOUBLE_EQ(c, 1.0 - 3.0 / 27.0);
    EXPECT_EQ(s.buttonSize, 24);                  // 27 × 24/27
    EXPECT_EQ(s.thumbSize, RoundEven(18 * c));    // 12 → 18 → 16
    EXPECT_EQ(s.sliderOffset, RoundEven(9 * c));  // 6 → 9 → 8
    EXPECT_EQ(s.sliderSize, RoundEven(6 * c));    // 4 → 6 → 5
    // The symbol sizes take the correction alone.
    const TSymbolSizes symbols = ScaledSymbolSizes({}, c);
    EXPECT_EQ(symbols.small, RoundEven(32 * c));
    EXPECT_EQ(symbols.large, RoundEven(50 * c));
}

TEST(DisplayScaling, ButtonsWithinTheBarKeepTheScaledSizes)
{
    TZoomTrackBarSizes s;
    EXPECT_EQ(ScaleZoomTrackBar(s, 40, 144, 96), 1.0);
    EXPECT_EQ(s.buttonSize, 27);
    EXPECT_EQ(s.thumbSize, 18);
}

TEST(DisplayScaling, UndoGalleryItemsFitTheirTextAndTheDensity)
{
    platform::test_support::app();
    const QFontMetrics fm(QFont(QStringLiteral("DejaVu Sans"), 9));
    const TUndoGalleryMetrics at96 = UndoGalleryMetrics(fm, 96);
    EXPECT_EQ(at96.itemWidth, fm.horizontalAdvance(QStringLiteral("Annuler 9999 Actions")));
    EXPECT_EQ(at96.itemHeight, std::max(fm.height(), 21));
    EXPECT_EQ(UndoGalleryMetrics(fm, 192).itemHeight, std::max(fm.height(), 42));
}

} // namespace
