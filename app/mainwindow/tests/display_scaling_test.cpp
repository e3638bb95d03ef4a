// Display scaling of the zoom track bar, the symbol sizes and the undo gallery.
#include "mainwindow/display_scaling.h"

#include "platform/testing/test_application.h"
#include "records/win_types.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(DisplayScaling, RoundingIsHalfToEven)
{
    // Ties go to the even neighbour, so 2.5 gives 2 where std::round would give 3. The expected
    // sizes further down are computed with the same function.
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(3.5), 4);
    EXPECT_EQ(RoundEven(-2.5), -2);
}

TEST(DisplayScaling, At96DotsPerInchNothingChanges)
{
    TZoomTrackBarSizes s;
    const TZoomTrackBarSizes before = s;
    // The sizes are changed in place and the correction is the return value. At equal densities it
    // stays 1.0 even though the 18-pixel buttons are taller than this 10-pixel bar.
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
    // The buttons overshoot by 27 - 24 = 3 pixels, so c = 24/27, about 0.889, and that one factor
    // then shrinks the other scaled sizes too.
    EXPECT_DOUBLE_EQ(c, 1.0 - 3.0 / 27.0);
    EXPECT_EQ(s.buttonSize, 24);                  // 27 × 24/27
    EXPECT_EQ(s.thumbSize, RoundEven(18 * c));    // 12 → 18 → 16
    EXPECT_EQ(s.sliderOffset, RoundEven(9 * c));  // 6 → 9 → 8
    EXPECT_EQ(s.sliderSize, RoundEven(6 * c));    // 4 → 6 → 5
    // The symbol sizes take the correction alone.
    const TSymbolSizes symbols = ScaledSymbolSizes({}, c);
    // 32 × 0.889 = 28.4 gives 28 and 50 × 0.889 = 44.4 gives 44; the density factor of 1.5 must
    // not enter here.
    EXPECT_EQ(symbols.small, RoundEven(32 * c));
    EXPECT_EQ(symbols.large, RoundEven(50 * c));
}

TEST(DisplayScaling, ButtonsWithinTheBarKeepTheScaledSizes)
{
    TZoomTrackBarSizes s;
    // 18 × 144/96 = 27 fits in 40, so no correction applies and only the density scales the sizes.
    EXPECT_EQ(ScaleZoomTrackBar(s, 40, 144, 96), 1.0);
    EXPECT_EQ(s.buttonSize, 27);
    EXPECT_EQ(s.thumbSize, 18);
}

TEST(DisplayScaling, UndoGalleryItemsFitTheirTextAndTheDensity)
{
    // Qt needs a running application object before fonts and their metrics can be used.
    platform::test_support::app();
    const QFontMetrics fm(QFont(QStringLiteral("DejaVu Sans"), 9));
    const TUndoGalleryMetrics at96 = UndoGalleryMetrics(fm, 96);
    EXPECT_EQ(at96.itemWidth, fm.horizontalAdvance(QStringLiteral("Annuler 9999 Actions")));
    // The height is the larger of the text height and a floor of 21 pixels at 96 dpi. The floor
    // grows with the density, 42 at 192, while the metrics passed in stay the same.
    EXPECT_EQ(at96.itemHeight, std::max(fm.height(), 21));
    EXPECT_EQ(UndoGalleryMetrics(fm, 192).itemHeight, std::max(fm.height(), 42));
}

} // namespace

namespace {

tagLOGFONTW Description(const char16_t* face, int height, int weight, bool italic)
{
    // Zeroing the structure ends the face name, since the loop below copies 31 characters at most
    // and writes no terminator.
    tagLOGFONTW d{};
    for (int i = 0; face[i] && i < 31; ++i)
        d.lfFaceName.chars[i] = face[i];
    d.lfHeight = height;
    d.lfWeight = weight;
    d.lfItalic = italic ? 1 : 0;
    return d;
}

TEST(DisplayScaling, GridFontsFollowTheirStoredDescriptionAndTheScreenDensity)
{
    platform::test_support::app();
    struct Case {
        int height, ppi;
        // Applied after the density step, which is itself rounded first: -10 at 192 dpi becomes
        // -20, then × 0.75 gives 15 pixels.
        double correction;
        int pixels;
    } cases[] = {
        {-11, 96, 1.0, 11},    // at 96 dots per inch the stored height stands, even with a correction
        {-11, 96, 0.8, 11},
        {-11, 144, 1.0, 17},   // MulDiv(-11, 144, 96) = -16.5 rounds away from zero
        {-12, 120, 0.875, 13}, // -15 × 0.875 = -13.125
        {-10, 192, 0.75, 15},
        {13, 144, 1.0, 20},    // a positive (cell) height scales the same way (19.5 → 20)
    };
    for (const Case& c : cases) {
        const QFont f = GridFontFromLogFont(Description(u"Arial", c.height, 400, false), c.ppi, c.correction);
        EXPECT_EQ(f.pixelSize(), c.pixels) << c.height << " at " << c.ppi << " × " << c.correction;
        EXPECT_EQ(f.family(), QStringLiteral("Arial"));
    }
    const QFont bold = GridFontFromLogFont(Description(u"Tahoma", -11, 700, true), 96, 1.0);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_TRUE(bold.italic());
    EXPECT_FALSE(bold.underline());
}

TEST(DisplayScaling, AnEmptyGridFontDescriptionKeepsTheApplicationFont)
{
    platform::test_support::app();
    const QFont app;
    // An all-zero description has no face name and no height, so the default font's family and
    // point size must come through unscaled despite the 144 dpi.
    const QFont f = GridFontFromLogFont(tagLOGFONTW{}, 144, 1.0);
    EXPECT_EQ(f.family(), app.family());
    EXPECT_EQ(f.pointSizeF(), app.pointSizeF());
    EXPECT_FALSE(f.italic());
}

TEST(DisplayScaling, AGridFontIsStoredAtNinetySixDotsPerInch)
{
    platform::test_support::app();
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(24);
    f.setBold(true);
    struct Case {
        // The stored height is negative, the pixel size brought back to 96 dpi: 24 × 96/144 = 16,
        // and 24 × 96/120 = 19.2 rounds to 19.
        int ppi, height;
    } cases[] = {{144, -16}, {96, -24}, {120, -19}, {192, -12}};
    for (const Case& c : cases) {
        const tagLOGFONTW d = LogFontFromGridFont(f, c.ppi);
        EXPECT_EQ(d.lfHeight, c.height) << c.ppi;
        EXPECT_EQ(d.lfFaceName.text(), QStringLiteral("Verdana"));
        EXPECT_EQ(d.lfWeight, 700);
        // Shown again at the same density, the font has its height back.
        if (c.ppi == 144 || c.ppi == 96 || c.ppi == 192) {
            EXPECT_EQ(GridFontFromLogFont(d, c.ppi, 1.0).pixelSize(), 24) << c.ppi;
        }
    }
}

} // namespace
