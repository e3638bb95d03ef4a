/*
 * Checks the HTML label's geometry, link lookup and disabled drawing. Captions are set on real
 * widgets, then the tests read the resulting rectangles, ask for the link at a point, or render
 * the label to an image and count coloured pixels.
 */
#include "controls/html_label.h"
#include "platform/testing/test_application.h"

#include <QImage>
#include <gtest/gtest.h>

namespace fer {
namespace {

struct HtmlLabelTest : ::testing::Test {
    HtmlLabelTest() { platform::test_support::app(); }
};

TEST_F(HtmlLabelTest, RightAlignedAutoSizeKeepsItsRightEdge)
{
    QWidget parent;
    auto* label = new TJvHTLabelA(&parent);
    label->SetAlignment(Qt::AlignRight);
    label->SetAutoSize(true);
    label->SetCaption(QStringLiteral("<b>12 A</b>"));
    // Taken after the first caption has sized the label. The longer caption must then move the
    // left edge, not this one.
    const int right = label->geometry().right();
    label->SetCaption(QStringLiteral("<b>1 234 567 A disponibles</b>"));
    EXPECT_EQ(label->geometry().right(), right);
    EXPECT_GT(label->width(), 40);

    auto* left = new TJvHTLabelA(&parent);
    left->move(10, 0);
    left->SetAutoSize(true);
    left->SetCaption(QStringLiteral("court"));
    left->SetCaption(QStringLiteral("nettement plus long"));
    EXPECT_EQ(left->x(), 10);
}

TEST_F(HtmlLabelTest, LinkFoundWhereTheCentredTextIs)
{
    TJvHTLabelA label;
    label.resize(200, 100);
    label.SetLayout(TTextLayout::tlCenter);
    label.SetCaption(QStringLiteral("<a href=\"aide\">Aide</a>"));
    const int top = label.TextRect().top();
    // In a label 100 high, centred text starts below 30 only if it is less than 40 high, as a
    // single line is.
    EXPECT_GT(top, 30);
    EXPECT_EQ(label.LinkAt(QPoint(5, top + label.TextHeight() / 2)), QStringLiteral("aide"));
    EXPECT_TRUE(label.LinkAt(QPoint(5, 2)).isEmpty());
}

TEST_F(HtmlLabelTest, DisabledCaptionIsDrawnTwiceOnePixelApart)
{
    TJvHTLabelA label;
    label.resize(120, 30);
    QPalette pal = label.palette();
    // Two pure colours make the two passes of the drawing distinguishable in the image.
    pal.setColor(QPalette::Light, QColor(255, 0, 0));
    pal.setColor(QPalette::Dark, QColor(0, 0, 255));
    label.setPalette(pal);
    label.SetCaption(QStringLiteral("<b>IIII</b>"));
    label.setEnabled(false);
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    int reddish = 0, bluish = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The thresholds leave room for letter edges blended with the white background.
            if (c.red() > 150 && c.blue() < 100 && c.green() < 100)
                ++reddish;
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                ++bluish;
        }
    EXPECT_GT(reddish, 0);
    EXPECT_GT(bluish, 0);
}

} // namespace
} // namespace fer
