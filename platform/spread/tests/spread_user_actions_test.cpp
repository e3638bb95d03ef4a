// What the grid does for the user's mouse: the grid lines it shows, the
// cursors over its cells and headers, and the sort on a header click under
// the user column action.
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"

#include <QHeaderView>
#include <QStringList>
#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

struct SortSink : SpreadNotifySink {
    int before = 0, after = 0;
    int32_t beforeCol = 0, beforeState = 0, afterCol = 0;
    bool cancel = false;
    intptr_t spreadNotify(SpreadMessage m, intptr_t lParam) override
    {
        if (m == SpreadMessage::BeforeUserSort) {
            auto* p = reinterpret_cast<SS_UserSortPacket*>(lParam);
            ++before;
            beforeCol = p->lCol;
            beforeState = p->lState;
            if (cancel)
                p->lDefaultAction = 0;
        } else if (m == SpreadMessage::AfterUserSort) {
            ++after;
            afterCol = int32_t(lParam);
        }
        return 0;
    }
};

// The application made before the fixture's grid.
struct WithApplication : ::testing::Test {
    WithApplication() { platform::test_support::app(); }
};

struct SpreadUserActions : WithApplication {
    SpreadView view;
    HSS h = view.sheet();
    void Fill(const std::vector<QStringList>& rows)
    {
        SSSetMaxCols(h, 2);
        SSSetMaxRows(h, int32_t(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 2; ++c)
                SSSetData(h, c + 1, int32_t(r + 1), rows[r].value(c));
        view.refreshNow();
    }
    QStringList Column(int col)
    {
        QStringList out;
        for (int32_t r = 1; r <= SSGetMaxRows(h); ++r)
            out << SSGetData(h, col, r);
        return out;
    }
    void ClickHeader(int col)
    {
        // A click: pressed, then clicked.
        Q_EMIT view.horizontalHeader()->sectionPressed(col - 1);
        Q_EMIT view.horizontalHeader()->sectionClicked(col - 1);
        view.refreshNow();
    }
};

TEST_F(SpreadUserActions, GridLinesFollowTheLinesOptionAndTheGridType)
{
    view.refreshNow();
    EXPECT_TRUE(SSGetBool(h, 9));
    EXPECT_TRUE(view.showGrid());
    SSSetBool(h, 9, false);
    view.refreshNow();
    EXPECT_FALSE(view.showGrid());
    SSSetBool(h, 9, true);
    view.refreshNow();
    EXPECT_TRUE(view.showGrid());
    // A grid type without lines shows none whatever the option says.
    SSSetGridType(h, 0);
    view.refreshNow();
    EXPECT_FALSE(view.showGrid());
}

TEST_F(SpreadUserActions, CursorsOfTheCellsAndHeaders)
{
    QWidget* cells = view.viewport();
    QWidget* colHeader = view.horizontalHeader();
    QWidget* rowHeader = view.verticalHeader();
    view.refreshNow();
    // Nothing set: the grid's own cursor everywhere (none of its own set on the parts).
    EXPECT_FALSE(cells->testAttribute(Qt::WA_SetCursor));

    ASSERT_TRUE(SSSetCursor(h, SS_CURSORTYPE_DEFAULT, SS_CURSOR_ARROW));
    view.refreshNow();
    EXPECT_EQ(SSGetCursor(h, SS_CURSORTYPE_DEFAULT), SS_CURSOR_ARROW);
    ASSERT_TRUE(cells->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(cells->cursor().shape(), Qt::ArrowCursor);

    // The headers take the default type's cursor until their own is set;
    // a type of two bits sets both.
    ASSERT_TRUE(SSSetCursor(h, SS_CURSORTYPE_DEFAULT, intptr_t(Qt::PointingHandCursor)));
    view.refreshNow();
    EXPECT_EQ(cells->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(colHeader->cursor().shape(), Qt::PointingHandCursor);
    ASSERT_TRUE(SSSetCursor(h, SS_CURSORTYPE_COLHEADER | SS_CURSORTYPE_ROWHEADER, SS_CURSOR_ARROW));
    view.refreshNow();
    EXPECT_EQ(colHeader->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(rowHeader->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(cells->cursor().shape(), Qt::PointingHandCursor);

    // Back to the grid's own.
    ASSERT_TRUE(SSSetCursor(h, SS_CURSORTYPE_DEFAULT, SS_CURSOR_DEFAULT));
    view.refreshNow();
    EXPECT_FALSE(cells->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(SSSetCursor(h, 0, SS_CURSOR_ARROW));
    EXPECT_FALSE(SSSetCursor(nullptr, SS_CURSORTYPE_DEFAULT, SS_CURSOR_ARROW));
}

TEST_F(SpreadUserActions, AHeaderClickSortsTheRowsOnlyUnderASortingAction)
{
    Fill({{"10", "b"}, {"2", "a"}, {"33", "c"}});
    SortSink sink;
    h->setSink(&sink);
    // The default action: a click selects the column, the rows stay as they are.
    ClickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{"10", "2", "33"}));
    EXPECT_EQ(sink.before, 0);
    EXPECT_TRUE(h->isBlockSelected());
    SSDeSelectBlock(h);
    view.refreshNow();
    ASSERT_FALSE(h->isBlockSelected());

    ASSERT_TRUE(SSSetUserColAction(h, SS_USERCOLACTION_SORT));
    EXPECT_EQ(SSGetUserColAction(h), SS_USERCOLACTION_SORT);
    view.refreshNow();
    // Numbers as numbers, the whole row moving with its cell; no column selected.
    ClickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{"2", "10", "33"}));
    EXPECT_FALSE(h->isBlockSelected());
    EXPECT_EQ(Column(2), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(sink.beforeCol, 1);
    EXPECT_EQ(sink.beforeState, 1);
    EXPECT_EQ(sink.after, 1);
    EXPECT_EQ(sink.afterCol, 1);
    int16_t order = 0;
    EXPECT_EQ(SSGetUserSortCol(h, &order), 1);
    EXPECT_EQ(order, 1);
    EXPECT_TRUE(view.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorSection(), 0);
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    // The same column again: the other way.
    ClickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{"33", "10", "2"}));
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Another column starts ascending.
    ClickHeader(2);
    EXPECT_EQ(Column(2), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(SSGetUserSortCol(h, &order), 2);
    EXPECT_EQ(order, 1);

    // A handler may refuse the sort: nothing moves, nothing is announced after.
    sink.cancel = true;
    const int afterBefore = sink.after;
    ClickHeader(2);
    EXPECT_EQ(Column(2), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(sink.after, afterBefore);
    EXPECT_EQ(SSGetUserSortCol(h, &order), 2);
    EXPECT_EQ(order, 1);
    h->setSink(nullptr);
}

TEST_F(SpreadUserActions, SortingWithoutIndicatorAndTheActionSetAgainForgetsTheSort)
{
    Fill({{"b", "1"}, {"a", "2"}});
    ASSERT_TRUE(SSSetUserColAction(h, SS_USERCOLACTION_SORTNOINDICATOR));
    ClickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{"a", "b"}));
    EXPECT_FALSE(view.horizontalHeader()->isSortIndicatorShown());

    ASSERT_TRUE(SSSetUserColAction(h, SS_USERCOLACTION_SORT));
    view.refreshNow();
    EXPECT_EQ(SSGetUserSortCol(h), 0);
    EXPECT_FALSE(view.horizontalHeader()->isSortIndicatorShown());
    // The first click after is ascending again.
    ClickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{"a", "b"}));
    EXPECT_TRUE(view.horizontalHeader()->isSortIndicatorShown());

    // An action the grid does not know is refused and the one set stays.
    EXPECT_FALSE(SSSetUserColAction(h, 3));
    EXPECT_FALSE(SSSetUserColAction(h, -1));
    EXPECT_EQ(SSGetUserColAction(h), SS_USERCOLACTION_SORT);
    EXPECT_FALSE(h->userSort(0));
    EXPECT_FALSE(h->userSort(3));

    // Back to the default action: a click selects the column again and sorts nothing.
    ASSERT_TRUE(SSSetUserColAction(h, SS_USERCOLACTION_DEFAULT));
    view.refreshNow();
    SSDeSelectBlock(h);
    ClickHeader(2);
    EXPECT_EQ(Column(1), (QStringList{"a", "b"}));
    EXPECT_TRUE(h->isBlockSelected());
}

} // namespace
