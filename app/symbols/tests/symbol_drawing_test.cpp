// The shipped symbols drawn into cells: the diagram's pen colour for every
// colour but white, line widths that scale with the cell (one pixel in a
// graphic export), text records offered to the text hook.
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/testing/test_application.h"
#include "shipped_library.h"
#include "symbols/symbol_drawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace fer;
using fer::test::Id;

namespace {

struct TCount {
    int red = 0, black = 0, white = 0, other = 0;
};

QImage Drawn(const TSymbole& s, int size, const QColor& pen)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    s.Draw(p, QRect(0, 0, size, size), false, pen);
    return img;
}

TCount Count(const QImage& img)
{
    TCount c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor q = img.pixelColor(x, y);
            if (q == Qt::white)
                ++c.white;
            else if (q.red() > 200 && q.green() < 80 && q.blue() < 80)
                ++c.red;
            else if (q.red() < 60 && q.green() < 60 && q.blue() < 60)
                ++c.black;
            else
                ++c.other;
        }
    return c;
}

// Pixels of the line column x = 50 % on a vertical line symbol.
int LineWidth(const QImage& img)
{
    int n = 0;
    const int y = img.height() / 4;
    for (int x = 0; x < img.width(); ++x)
        n += img.pixelColor(x, y) != Qt::white;
    return n;
}

} // namespace

TEST(SymbolDrawing, ASymbolTakesThePenColourExceptItsWhiteParts)
{
    platform::test_support::app();
    const TSymbole& relay = test::ShippedLibrary().GetSymb(Id(5, 1, 0, 16)); // a white-filled box on the line
    ASSERT_FALSE(relay.FIsEmpty);
    const TCount c = Count(Drawn(relay, 90, Qt::red));
    EXPECT_GT(c.red, 100);
    EXPECT_EQ(c.black, 0);
    // The box is white inside, and the line does not cross it.
    const QImage img = Drawn(relay, 90, Qt::red);
    EXPECT_EQ(img.pixelColor(33, 35), QColor(Qt::white));
}

TEST(SymbolDrawing, LinesScaleWithTheCellAndAreOnePixelInAnExport)
{
    platform::test_support::app();
    const TSymbole& v = test::ShippedLibrary().GetSymb(test::ShippedLibrary().Idc_Vrt());
    ASSERT_FALSE(v.FIsEmpty);
    const int small = LineWidth(Drawn(v, 30, Qt::black)), large = LineWidth(Drawn(v, 300, Qt::black));
    EXPECT_GE(small, 1);
    EXPECT_GE(large, 7); // 3 % of the cell
    EXPECT_LE(large, 11);
    SetSymbolsExportGraphics(true);
    EXPECT_LE(LineWidth(Drawn(v, 300, Qt::black)), 2);
    SetSymbolsExportGraphics(false);
}

TEST(SymbolDrawing, TextsGoThroughTheTextHook)
{
    platform::test_support::app();
    const TSymbole& content = test::ShippedLibrary().GetSymb(Id(2, 2, 0, 16));
    ASSERT_TRUE(content.FMeta);
    QStringList seen;
    SetMetafileTextHook([&](platform::TMetafilePlayer&, platform::TMetaRecord& r) {
        seen << r.Text;
        return true;
    });
    Drawn(content, 60, Qt::black);
    SetMetafileTextHook({});
    // The cable and length fields of the circuits, by their numbers.
    ASSERT_EQ(seen.size(), 2);
    for (const QString& text : seen) {
        EXPECT_TRUE(text.startsWith("@CI ")) << text.toStdString();
        EXPECT_GT(text.mid(4).toInt(), 0) << text.toStdString();
    }
    EXPECT_NE(seen[0], seen[1]);
}

TEST(SymbolDrawing, AnEmptySymbolDrawsNothing)
{
    platform::test_support::app();
    const TCount c = Count(Drawn(test::ShippedLibrary().GetSymb(0), 40, Qt::red));
    EXPECT_EQ(c.white, 40 * 40);
    const TCount blank = Count(Drawn(test::ShippedLibrary().GetSymb(test::ShippedLibrary().Idc_Nul()), 40, Qt::red));
    EXPECT_EQ(blank.white, 40 * 40);
}
