// The launch pad's circuit button: its glyph drawn by the pad and its drag picture.
#include "controls/cir_button.h"

#include "helpers/rec_array.h"
#include "platform/testing/test_application.h"

#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(CirButton, AButtonOfTheDefaultSizeHasAGlyphOf25AndADragPictureOf19)
{
    platform::test_support::app();
    TCirButton button;
    EXPECT_EQ(button.size(), QSize(45, 45));
    EXPECT_EQ(button.Glyph().size(), QSize(25, 25));
    // 25 x 3 / 4 = 18.75.
    EXPECT_EQ(button.GetDragImages().size(), QSize(19, 19));
}

TEST(CirButton, WithoutAPadTheGlyphIsAPlainSquareOfTheParentsColour)
{
    platform::test_support::app();
    // The parent is declared before the button, so the button is destroyed first and the parent
    // never tries to delete it.
    QWidget pad;
    QPalette palette = pad.palette();
    palette.setColor(QPalette::Window, QColor(10, 120, 200));
    pad.setPalette(palette);
    TCirButton button(&pad);
    TCirArray circuits;
    // The list is empty and no glyph handler is set, so nothing is drawn over the parent's window
    // colour; the centre and two opposite corners are sampled.
    button.SetCommandLine(&circuits);
    EXPECT_EQ(button.CommandLine(), &circuits);
    const QImage glyph = button.Glyph();
    for (const QPoint p : {QPoint(0, 0), QPoint(12, 12), QPoint(24, 24)})
        EXPECT_EQ(glyph.pixelColor(p), QColor(10, 120, 200)) << p.x();
}

TEST(CirButton, ThePadDrawsTheRecordsPictureAndWhiteStaysOut)
{
    platform::test_support::app();
    QWidget pad;
    QPalette palette = pad.palette();
    palette.setColor(QPalette::Window, QColor(200, 200, 200));
    pad.setPalette(palette);
    TCirButton button(&pad);
    TCirArray circuits;
    TTRec rec{};
    circuits.Add(rec);
    circuits.Add(rec);
    // Stays at -1 if the handler is not called or gets no list, which keeps both apart from an
    // empty list.
    int seenCount = -1;
    // The handler has to be in place before SetCommandLine, which is what calls it with the new
    // list. It gets the 25-pixel glyph and a picture as large as the button.
    button.SetOnGetGlyph([&](QImage& glyph, QImage& image, const TCirArray* list) {
        EXPECT_EQ(glyph.size(), QSize(25, 25));
        EXPECT_EQ(image.size(), QSize(45, 45));
        seenCount = list ? list->Count() : -1;
        // A black vertical line at x = 5 over the whole picture, on white.
        QPainter painter(&image);
        painter.fillRect(QRect(5, 0, 1, 45), Qt::black);
    });
    button.SetCommandLine(&circuits);
    EXPECT_EQ(seenCount, 2);
    // The picture is not scaled into the glyph: the line drawn at x = 5 is still at x = 5, one
    // pixel wide.
    const QImage glyph = button.Glyph();
    EXPECT_EQ(glyph.pixelColor(5, 10), QColor(Qt::black));
    // White parts of the picture let the button's colour through.
    EXPECT_EQ(glyph.pixelColor(6, 10), QColor(200, 200, 200));
    EXPECT_EQ(glyph.pixelColor(20, 20), QColor(200, 200, 200));
    // The drag picture is the glyph scaled down: the line shows in it.
    const QImage drag = button.GetDragImages().toImage();
    ASSERT_EQ(drag.size(), QSize(19, 19));
    int dark = 0;
    // Scans the middle row. Scaled by 19/25, the line covers 3.8 to 4.56, so it can touch columns
    // 3 and 4; hence one or two dark pixels.
    for (int x = 0; x < drag.width(); ++x)
        dark += qGray(drag.pixel(x, 9)) < 128 ? 1 : 0;
    EXPECT_GE(dark, 1);
    EXPECT_LE(dark, 2);
}

TEST(CirButton, WhiteOfTheGlyphShowsTheTooltipBackgroundInTheDragPicture)
{
    platform::test_support::app();
    QWidget pad;
    QPalette palette = pad.palette();
    palette.setColor(QPalette::Window, Qt::white);
    pad.setPalette(palette);
    TCirButton button(&pad);
    // Without a list or a handler the glyph is the parent's plain white, which the drag picture
    // treats as see-through.
    button.SetCommandLine(nullptr);
    const QImage drag = button.GetDragImages().toImage();
    ASSERT_FALSE(drag.isNull());
    EXPECT_EQ(drag.pixelColor(9, 9).rgb(), QToolTip::palette().color(QPalette::ToolTipBase).rgb());
}

} // namespace
