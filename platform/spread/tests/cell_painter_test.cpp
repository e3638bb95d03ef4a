/*
 * Draws cell (1, 1) of a small sheet into an offscreen image with paintTextCell and judges the
 * pixels. Each case fills a new sheet through the SS functions, paintCell returns the image with
 * the painter's answer, and inkSpan or a colour scan reduces the image to numbers. Cells that the
 * painter declines must leave the image white. The font cache is tested directly, without
 * painting.
 */
#include "platform/spread/cell_painter.h"
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

constexpr int kWidth = 120, kHeight = 22;

// painted is the return value of paintTextCell: true when it drew the cell, false when it
// declined.
struct Painted {
    bool painted = false;
    QImage image;
};

// Paints cell (1, 1) of the sheet into a white image the size of one cell.
Painted paintCell(SpreadSheet& sheet, QStyle::State extra = {}, int width = kWidth)
{
    // Comes first because the palette and font read below, and text drawing itself, need a live
    // application object.
    platform::test_support::app();
    Painted out;
    out.image = QImage(width, kHeight, QImage::Format_ARGB32);
    out.image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, kHeight);
    // State_Active matches the Active palette group from which the expected highlight colour is
    // read.
    option.state = QStyle::State_Enabled | QStyle::State_Active | extra;
    option.palette = QApplication::palette();
    option.font = QApplication::font();
    option.direction = Qt::LeftToRight;
    option.textElideMode = Qt::ElideRight;
    CellFontCache fonts;
    QPainter p(&out.image);
    out.painted = paintTextCell(p, option, sheet, 1, 1, fonts);
    return out;
}

// Columns of the image holding text ink (pixels much darker, or of another hue, than the background).
std::pair<int, int> inkSpan(const QImage& image, const QColor& background)
{
    // Both stay -1 when no ink is found; the tests read first == -1 as "nothing drawn".
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            const int d = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                          std::abs(c.blue() - background.blue());
            // d adds three channel differences, so it runs from 0 to 765. Black on white gives 765
            // and pure red on white 510, while a faint smoothed edge such as grey 220 gives 105
            // and is ignored.
            if (d > 150) {
                // Columns are walked left to right, so first is set once and last keeps moving.
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

struct Case {
    const char* name;
    std::function<void(HSS)> setup;
    QStyle::State state;
    QColor background; // expected at the cell's corner
    bool inkOnRight;
};

TEST(CellPainter, BackgroundAndTextPlaceFollowTheCell)
{
    platform::test_support::app();
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const Case cases[] = {
        {"plain text", [](HSS h) { SSSetData(h, 1, 1, "Câble"); }, {}, Qt::white, false},
        {"own background",
         [](HSS h) {
             SSSetData(h, 1, 1, "Câble");
             // Colours hold red in the low byte and blue in the high one: 0x00FFFF is red 255,
             // green 255, blue 0.
             SSSetColor(h, 1, 1, 0x00FFFF, kNoColor); // yellow
         },
         {}, QColor(255, 255, 0), false},
        {"selected over own background",
         [](HSS h) {
             SSSetData(h, 1, 1, "Câble");
             SSSetColor(h, 1, 1, 0x00FFFF, kNoColor);
         },
         QStyle::State_Selected, highlight, false},
        {"locked with lock colour shown",
         [](HSS h) {
             SSSetData(h, 1, 1, "Câble");
             SSSetBool(h, 0, true);
             SSSetLockColor(h, 0xFF0000, kNoColor); // blue
             SSSetLock(h, 1, 1, true);
         },
         {}, QColor(0, 0, 255), false},
        {"odd row colour",
         [](HSS h) {
             SSSetData(h, 1, 1, "Câble");
             // Row 1 is odd, so the painted cell takes the first colour of the call.
             SSSetOddEvenRowColor(h, 0x00FF00, kNoColor, kNoColor, kNoColor); // green odd rows
         },
         {}, QColor(0, 255, 0), false},
        {"integer on the right",
         [](HSS h) {
             TSS_CellType t;
             SSSetTypeInteger(h, &t, 0, 1000);
             SSSetCellType(h, 1, 1, &t);
             SSSetData(h, 1, 1, "42");
         },
         {}, Qt::white, true},
        {"text set to the right",
         [](HSS h) {
             TSS_CellType t;
             SSSetTypeEdit(h, &t, SS_ALIGN_RIGHT, 20, 0, 1);
             SSSetCellType(h, 1, 1, &t);
             SSSetData(h, 1, 1, "ab");
         },
         {}, Qt::white, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpreadSheet sheet;
        c.setup(&sheet);
        const Painted p = paintCell(sheet, c.state);
        // A failed ASSERT ends the whole test, so later cases do not run.
        ASSERT_TRUE(p.painted);
        EXPECT_EQ(p.image.pixelColor(1, 1), c.background);
        // Ink is measured against the expected fill, otherwise a yellow or blue cell would count
        // as ink all over.
        const auto [first, last] = inkSpan(p.image, c.background);
        ASSERT_GE(first, 0) << "no text drawn";
        // With a width of 120 the middle is 60: text on the right must start past column 60, text
        // on the left must end before it. The sample texts have to stay short enough for half a
        // cell.
        if (c.inkOnRight)
            EXPECT_GT(first, kWidth / 2);
        else
            EXPECT_LT(last, kWidth / 2);
    }
}

TEST(CellPainter, TextTakesTheCellsForegroundOrTheSelectionColour)
{
    SpreadSheet sheet;
    SSSetData(&sheet, 1, 1, "MMMM");
    SSSetColor(&sheet, 1, 1, kNoColor, 0x0000FF); // red text
    // Redness is red minus the larger of green and blue: pure red gives 255, while white, black
    // and any grey give 0.
    auto reddest = [](const QImage& image) {
        int best = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                best = std::max(best, c.red() - std::max(c.green(), c.blue()));
            }
        return best;
    };
    EXPECT_GT(reddest(paintCell(sheet).image), 100);
    // Selected, the text takes the highlighted-text colour of the palette, not its own.
    EXPECT_LT(reddest(paintCell(sheet, QStyle::State_Selected).image), 60);
}

TEST(CellPainter, CellsThatNeedTheStyleAreLeftToIt)
{
    struct Declined {
        const char* name;
        std::function<void(HSS)> setup;
        QStyle::State state;
        // Only the last case narrows the cell, to 40 pixels, so that its text cannot fit.
        int width;
    };
    const Declined cases[] = {
        {"check box",
         [](HSS h) {
             TSS_CellType t;
             SSSetTypeCheckBox(h, &t, 0, "Oui", nullptr, nullptr);
             SSSetCellType(h, 1, 1, &t);
         },
         {}, kWidth},
        {"focus frame", [](HSS h) { SSSetData(h, 1, 1, "x"); }, QStyle::State_HasFocus, kWidth},
        {"two lines", [](HSS h) { SSSetData(h, 1, 1, "un\ndeux"); }, {}, kWidth},
        {"too wide to show", [](HSS h) { SSSetData(h, 1, 1, "Une longue phrase qui ne tient pas"); }, {}, 40},
    };
    for (const Declined& c : cases) {
        SCOPED_TRACE(c.name);
        SpreadSheet sheet;
        c.setup(&sheet);
        const Painted p = paintCell(sheet, c.state, c.width);
        EXPECT_FALSE(p.painted);
        // Nothing was drawn: the style paints the whole cell itself.
        EXPECT_EQ(inkSpan(p.image, Qt::white).first, -1);
    }
}

TEST(CellPainter, FontCacheFollowsTheCellFont)
{
    platform::test_support::app();
    CellFontCache fonts;
    QFont view = QApplication::font();
    QFont bold;
    bold.setBold(true);
    EXPECT_FALSE(fonts.paintFont(QFont(), view).bold());
    EXPECT_TRUE(fonts.paintFont(bold, view).bold());
    QFont big;
    big.setPointSize(30);
    EXPECT_EQ(fonts.paintFont(big, view).pointSize(), 30);
    // Repeats the first request after the bold and 30-point ones on the same cache; a cache that
    // handed back an earlier entry for the wrong font would fail here.
    EXPECT_FALSE(fonts.paintFont(QFont(), view).bold());
}

} // namespace
