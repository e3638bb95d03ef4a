/*
 * Drives the sheet tabs below a grid view: when the strip is shown, how it shares the line with
 * the scroll bar, and what clicks on tabs and scroll buttons do. The fixture shows a real
 * SpreadView and installs a recorder as the grid's sink, so a test sees the notifications and the
 * state of the grid at that moment. Changes made through the SS functions reach the widgets with
 * refreshNow(), and layout and editor events are then processed before positions are read or
 * clicks are sent.
 */
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

// Records the sheet and tab-scroll notifications as (message, old, new).
struct SheetRecorder : SpreadNotifySink {
    struct Seen {
        SpreadMessage message;
        int oldSheet, newSheet, activeAtTheTime;
    };
    std::vector<Seen> seen;
    // Must be set before a sheet notification arrives, since spreadNotify reads the active sheet
    // through it; SetUp does so before it installs the sink.
    HSS grid = nullptr;
    intptr_t spreadNotify(SpreadMessage m, intptr_t lParam) override
    {
        // Relies on the sheet and tab messages being consecutive in the enum. The old sheet is in
        // the upper 16 bits of lParam and the new one in the lower 16.
        if (m >= SpreadMessage::SheetChanging && m <= SpreadMessage::TabScrolled)
            seen.push_back({m, int((lParam >> 16) & 0xFFFF), int(lParam & 0xFFFF), grid->activeSheet()});
        return 0;
    }
};

// The application exists before any widget member of a fixture.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

struct TabStripTest : AppInit, ::testing::Test {
    // Must stay the first of these members: h and strip are taken from it when the fixture is
    // built, and members are initialised in the order they are declared.
    SpreadView view;
    SheetRecorder rec;
    HSS h = view.sheet();
    SpreadTabStrip* strip = view.tabStrip();

    void SetUp() override
    {
        rec.grid = h;
        h->setSink(&rec);
        view.resize(600, 300);
        view.show();
    }
    // Sends just the press, since the strip acts on it without a release. sendEvent returns after
    // the event is handled, so results can be checked at once.
    void click(const QPoint& pos)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), strip->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &press);
    }
};

TEST(TabStripPolicy, ShowsAsNeededAlwaysOrNever)
{
    platform::test_support::app();
    struct Case {
        int16_t policy;
        int sheets;
        bool hideSecond;
        bool shown;
    };
    // Policy 0 shows the strip when more than one sheet is visible, which is why two sheets with
    // one hidden do not count. Policy 1 shows it even for a single sheet, and policy 2 hides it
    // even for three.
    const Case cases[] = {
        {0, 1, false, false}, {0, 2, false, true}, {0, 2, true, false}, {1, 1, false, true}, {2, 3, false, false},
    };
    for (const Case& c : cases) {
        SpreadSheet grid;
        SSSetTabStripPolicy(&grid, c.policy);
        SSSetSheetCount(&grid, c.sheets);
        if (c.hideSecond)
            SSSetSheetVisible(&grid, 2, false);
        EXPECT_EQ(tabStripWanted(grid), c.shown) << "policy " << c.policy << ", " << c.sheets << " sheets";
    }
    // 3 in the upper half and 5 in the lower, the packing that the recorder takes apart.
    EXPECT_EQ(sheetNotifyValue(3, 5), intptr_t(0x00030005));
}

TEST_F(TabStripTest, TheStripShowsBesideTheScrollBarOnlyWithSeveralSheets)
{
    view.refreshNow();
    EXPECT_TRUE(strip->isHidden());
    SSSetSheetCount(h, 3);
    view.refreshNow();
    ASSERT_FALSE(strip->isHidden());
    EXPECT_TRUE(strip->isVisibleTo(&view));
    // The strip takes its ratio of the bottom line, the scroll bar the rest.
    SSSetTabStripRatio(h, 0.25);
    view.refreshNow();
    QApplication::processEvents();
    // The ratio applies to the width of the widget that holds the strip, not of the view; one
    // pixel is left for rounding.
    const int line = strip->parentWidget()->width();
    EXPECT_NEAR(strip->width(), line / 4, 1);
    EXPECT_TRUE(view.horizontalScrollBar()->isVisibleTo(&view));
    // Without a horizontal scroll bar the strip has the whole line.
    SSSetBool(h, 10, false);
    view.refreshNow();
    QApplication::processEvents();
    EXPECT_FALSE(view.horizontalScrollBar()->isVisibleTo(&view));
    EXPECT_GT(strip->width(), line / 2);
    SSSetTabStripPolicy(h, 2);
    view.refreshNow();
    EXPECT_TRUE(strip->isHidden());
    // As needed again: hiding sheets down to one hides the strip by itself.
    SSSetTabStripPolicy(h, 0);
    view.refreshNow();
    EXPECT_FALSE(strip->isHidden());
    // Two of three sheets hidden leaves one visible, which under policy 0 no longer needs a strip.
    SSSetSheetVisible(h, 2, false);
    SSSetSheetVisible(h, 3, false);
    view.refreshNow();
    EXPECT_TRUE(strip->isHidden());
}

TEST_F(TabStripTest, ClickingATabShowsItsSheetBetweenTheTwoNotifications)
{
    SSSetSheetCount(h, 3);
    SSSetSheetName(h, 2, "Départs");
    // Column limits and data go to the active sheet, so sheet 2 is made active while it is filled
    // and sheet 1 is put back afterwards. These switches are not recorded: the click alone
    // accounts for the two notifications counted below.
    SSSetActiveSheet(h, 2);
    SSSetMaxCols(h, 4);
    SSSetData(h, 1, 1, "sur la deuxième");
    SSSetActiveSheet(h, 1);
    view.refreshNow();
    QApplication::processEvents();
    const QRect tab2 = strip->tabRect(2);
    ASSERT_FALSE(tab2.isEmpty());
    EXPECT_EQ(strip->sheetAt(tab2.center()), 2);
    click(tab2.center());
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(rec.seen[0].message, SpreadMessage::SheetChanging);
    EXPECT_EQ(rec.seen[0].oldSheet, 1);
    EXPECT_EQ(rec.seen[0].newSheet, 2);
    // The first notification comes while sheet 1 is still active, the second once sheet 2 is.
    EXPECT_EQ(rec.seen[0].activeAtTheTime, 1);
    EXPECT_EQ(rec.seen[1].message, SpreadMessage::SheetChanged);
    EXPECT_EQ(rec.seen[1].activeAtTheTime, 2);
    EXPECT_EQ(SSGetActiveSheet(h), 2);
    view.refreshNow();
    // The table model must follow the switch: 4 columns were set on sheet 2 alone.
    EXPECT_EQ(view.tableModel()->columnCount(), 4);
    EXPECT_EQ(view.tableModel()->data(view.tableModel()->index(0, 0), Qt::DisplayRole).toString(), "sur la deuxième");
    // The tab of the shown sheet changes nothing.
    click(strip->tabRect(2).center());
    EXPECT_EQ(rec.seen.size(), 2u);
}

TEST_F(TabStripTest, ScrollButtonsMoveTheLeftSheetAndSkipHiddenSheets)
{
    SSSetSheetCount(h, 4);
    SSSetSheetVisible(h, 2, false);
    view.refreshNow();
    QApplication::processEvents();
    EXPECT_TRUE(strip->tabRect(2).isEmpty());
    EXPECT_FALSE(strip->tabRect(3).isEmpty());
    // A target of 0 means there is nowhere to go, as at the left end here. Next skips the hidden
    // sheet 2 and gives 3.
    EXPECT_EQ(strip->scrollTarget(SpreadTabStrip::First), 0);
    EXPECT_EQ(strip->scrollTarget(SpreadTabStrip::Previous), 0);
    EXPECT_EQ(strip->scrollTarget(SpreadTabStrip::Next), 3);
    EXPECT_EQ(strip->scrollTarget(SpreadTabStrip::Last), 4);
    click(strip->buttonRect(SpreadTabStrip::Next).center());
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(rec.seen[0].message, SpreadMessage::TabScrolling);
    // For scrolling, the pair holds the leftmost sheets before and after, not the active ones.
    EXPECT_EQ(rec.seen[0].oldSheet, 1);
    EXPECT_EQ(rec.seen[0].newSheet, 3);
    EXPECT_EQ(rec.seen[1].message, SpreadMessage::TabScrolled);
    EXPECT_EQ(SSGetTabStripLeftSheet(h), 3);
    EXPECT_EQ(SSGetActiveSheet(h), 1); // scrolling does not change the shown sheet
    // A tab scrolled off to the left has an empty rectangle, just as a hidden sheet has.
    EXPECT_TRUE(strip->tabRect(1).isEmpty());
    EXPECT_EQ(strip->sheetAt(strip->tabRect(3).center()), 3);
    click(strip->buttonRect(SpreadTabStrip::First).center());
    EXPECT_EQ(strip->leftSheet(), 1);
    // A button that leads nowhere sends nothing.
    const size_t before = rec.seen.size();
    click(strip->buttonRect(SpreadTabStrip::Previous).center());
    EXPECT_EQ(rec.seen.size(), before);
    // A hidden sheet is never shown from the strip.
    EXPECT_FALSE(strip->selectSheet(2));
    // Sheet 9 does not exist among the four.
    EXPECT_FALSE(strip->selectSheet(9));
}

TEST_F(TabStripTest, ACellBeingEditedIsFinishedOnItsOwnSheetBeforeTheSwitch)
{
    SSSetSheetCount(h, 2);
    SSSetMaxCols(h, 3);
    view.refreshNow();
    view.activateWindow();
    view.setFocus();
    QApplication::processEvents();
    // Model indexes count from 0 and grid addresses from 1, so index (1, 1) is cell (2, 2).
    const QModelIndex cell = view.tableModel()->index(1, 1);
    view.setCurrentIndex(cell);
    view.edit(cell);
    QApplication::processEvents();
    QLineEdit* editor = nullptr;
    // The open editor is a line edit inside the viewport; hidden ones are passed over because they
    // are not being typed in.
    for (QLineEdit* e : view.viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden())
            editor = e;
    ASSERT_NE(editor, nullptr);
    editor->setText("C12");
    // The text is still only in the editor. The click has to store it before the active sheet
    // changes, or "C12" would land on sheet 2, whose cell (2, 2) must stay empty.
    click(strip->tabRect(2).center());
    QApplication::processEvents();
    EXPECT_EQ(SSGetActiveSheet(h), 2);
    EXPECT_TRUE(SSGetData(h, 2, 2).isEmpty());
    SSSetActiveSheet(h, 1);
    EXPECT_EQ(SSGetData(h, 2, 2), "C12");
}

} // namespace
