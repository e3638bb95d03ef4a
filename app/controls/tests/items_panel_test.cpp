/*
 * Checks a panel that stacks its items vertically: which item a click selects, how a handler can
 * refuse the click, and how the heights are worked out. Clicks are sent as real mouse events, so
 * they pass through the panel's own handlers, and the result is read back from ItemIndex() or from
 * the rectangles given to OnPaintItem.
 */
#include "controls/items_panel.h"
#include "platform/testing/test_application.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

namespace fer {
namespace {

struct PanelFixture : ::testing::Test {
    PanelFixture() { platform::test_support::app(); }
};

QStringList Pages(int n)
{
    QStringList items;
    for (int i = 0; i < n; ++i)
        items << QStringLiteral("Page %1").arg(i + 1);
    return items;
}

void Click(TKprItemsPanel& p, int y)
{
    // Only y decides the item here; x is any point inside the 120-pixel width.
    const QPointF at(10, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &release);
}

TEST_F(PanelFixture, ClicksChooseTheItemUnderTheMouse)
{
    TKprItemsPanel panel;
    panel.resize(120, 400);
    panel.SetItems(Pages(10));
    panel.SetItemHeight(24);
    // 100 / 24 = 4 gives item 4, while 240 / 24 = 10 is past the last of ten items and clears the
    // choice to -1.
    Click(panel, 100);
    EXPECT_EQ(panel.ItemIndex(), 4);
    Click(panel, 240);
    EXPECT_EQ(panel.ItemIndex(), -1);
    // Item 1 spans y 24 to 48, and its rectangle is drawn in by 2 at top and bottom.
    EXPECT_EQ(panel.GetItemRect(1), QRect(QPoint(0, 26), QPoint(120, 46)));
    EXPECT_TRUE(panel.Caption().isEmpty());
}

TEST_F(PanelFixture, RefusedClickKeepsThePreviousItem)
{
    TKprItemsPanel panel;
    panel.resize(120, 400);
    panel.SetItems(Pages(5));
    panel.SetItemHeight(24);
    Click(panel, 30);
    ASSERT_EQ(panel.ItemIndex(), 1);
    // A handler returning false vetoes the change: y 80 would have chosen item 3.
    panel.OnItemClick = [](TKprItemsPanel*, int) { return false; };
    Click(panel, 80);
    EXPECT_EQ(panel.ItemIndex(), 1);
}

TEST_F(PanelFixture, AutoGrowAndAutoSize)
{
    TKprItemsPanel grow;
    grow.resize(120, 50);
    grow.SetItems(Pages(14));
    grow.SetItemHeight(24);
    grow.SetAutoGrow(true);
    // 14 items * 24 = 336.
    EXPECT_EQ(grow.height(), 336);

    TKprItemsPanel sized;
    sized.resize(120, 250);
    sized.SetItems(Pages(4));
    sized.SetAutoSize(true);
    QImage canvas(120, 250, QImage::Format_ARGB32);
    QList<QRect> rects;
    sized.OnPaintItem = [&](TKprItemsPanel*, QPainter&, int, const QRect& r, TPaintType, bool& done) {
        rects << r;
        done = true;
    };
    sized.render(&canvas);
    ASSERT_EQ(rects.size(), 4);
    // 250 / 4 = 62 with 2 left over, and the last item takes the rest: 250 - 3 * 62 = 64.
    EXPECT_EQ(rects.at(0).height(), 62);
    EXPECT_EQ(rects.at(3).height(), 64);
}

} // namespace
} // namespace fer
