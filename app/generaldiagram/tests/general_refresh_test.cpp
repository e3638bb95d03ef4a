// What the general diagram does when circuits change: refreshed at once when
// shown and the main window is free, else noted (out of date, or the circuits
// queued for the next refresh).
#include "generaldiagram/general_refresh.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TGeneralRefreshState Busy()
{
    TGeneralRefreshState s;
    s.busy = true;
    return s;
}

} // namespace

TEST(GeneralRefresh, WhileBusyCircuitsAreQueuedAndANegativeIndexEmptiesTheQueue)
{
    TGeneralRefreshQueue q;
    q.UptoDate = true;
    EXPECT_EQ(q.CircuitsChanged(Busy(), 1, 12).action, TGeneralRefreshAction::Noted);
    q.CircuitsChanged(Busy(), 1, 0);
    EXPECT_EQ(q.Items(), (std::vector<uint16_t>{12, 0}));
    // An index beyond the circuits leaves the queue as it is.
    q.CircuitsChanged(Busy(), 1, 40000);
    EXPECT_EQ(q.Items(), (std::vector<uint16_t>{12, 0}));
    EXPECT_TRUE(q.UptoDate);
    EXPECT_TRUE(q.NeedsRefresh(false));
    EXPECT_FALSE(q.NeedsRefresh(true));
    // -1: out of date, nothing queued.
    q.CircuitsChanged(Busy(), 1, -1);
    EXPECT_FALSE(q.UptoDate);
    EXPECT_FALSE(q.Queued());
    // Out of date, nothing more is queued.
    q.CircuitsChanged(Busy(), 1, 5);
    EXPECT_FALSE(q.Queued());
}

TEST(GeneralRefresh, ShownAndFreeTheDiagramIsRefreshedRebuiltOrMarked)
{
    const TGeneralRefreshState shown;
    struct Case {
        bool uptoDate;
        intptr_t wParam, lParam;
        TGeneralRefreshAction action;
        int index;
        bool uptoDateAfter;
    } cases[] = {
        {true, 1, 7, TGeneralRefreshAction::Refresh, 7, true},
        {true, 1, 0, TGeneralRefreshAction::Refresh, 0, true},
        {true, 1, -1, TGeneralRefreshAction::Rebuild, 0, true},
        {false, 1, 7, TGeneralRefreshAction::Rebuild, 0, false},
        {true, 0, 7, TGeneralRefreshAction::Noted, 0, false},
    };
    for (const Case& c : cases) {
        TGeneralRefreshQueue q;
        q.UptoDate = c.uptoDate;
        const TGeneralRefreshDecision d = q.CircuitsChanged(shown, c.wParam, c.lParam);
        EXPECT_EQ(d.action, c.action) << c.wParam << " " << c.lParam;
        EXPECT_EQ(d.index, c.index) << c.wParam << " " << c.lParam;
        EXPECT_EQ(q.UptoDate, c.uptoDateAfter) << c.wParam << " " << c.lParam;
        EXPECT_TRUE(d.followUp);
    }
    // With circuits queued, one more makes the refresh a whole one, and the queue is done.
    TGeneralRefreshQueue q;
    q.UptoDate = true;
    q.CircuitsChanged(Busy(), 1, 3);
    const TGeneralRefreshDecision d = q.CircuitsChanged(shown, 1, 9);
    EXPECT_EQ(d.action, TGeneralRefreshAction::Refresh);
    EXPECT_EQ(d.index, 0);
    EXPECT_FALSE(q.Queued());
}

TEST(GeneralRefresh, TheSynopticInItsPlaceOnlyMarksItOutOfDate)
{
    TGeneralRefreshState s;
    s.synopticShown = true;
    TGeneralRefreshQueue q;
    q.UptoDate = true;
    EXPECT_EQ(q.CircuitsChanged(s, 1, 0).action, TGeneralRefreshAction::Noted);
    EXPECT_FALSE(q.UptoDate);
}

TEST(GeneralRefresh, NothingHappensWhileTheProjectCannotFollow)
{
    for (int which = 0; which < 5; ++which) {
        TGeneralRefreshState s;
        s.activeProject = which != 0;
        s.closing = which == 1;
        s.printing = which == 2;
        s.updating = which == 3;
        s.sorting = which == 4;
        TGeneralRefreshQueue q;
        q.UptoDate = true;
        EXPECT_EQ(q.CircuitsChanged(s, 1, -1).action, TGeneralRefreshAction::Ignore) << which;
        EXPECT_TRUE(q.UptoDate) << which;
    }
}

TEST(GeneralRefresh, AFullQueueGivesWayToAWholeRebuild)
{
    TGeneralRefreshQueue q;
    q.UptoDate = true;
    for (int i = 0; i < TGeneralRefreshQueue::kCapacity; ++i)
        q.CircuitsChanged(Busy(), 1, 1 + i % 30000);
    EXPECT_EQ(int(q.Items().size()), TGeneralRefreshQueue::kCapacity);
    q.CircuitsChanged(Busy(), 1, 1);
    EXPECT_FALSE(q.Queued());
    EXPECT_FALSE(q.UptoDate);
}
