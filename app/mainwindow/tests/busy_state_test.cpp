// The busy counter and the dialog periods.
#include "mainwindow/busy_state.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Turns the hooks into a log, so a test can check the order of the effects as well as their
// number. The two answers, child and refuses, are read when a hook is called, so a test may change
// them after construction. The hooks capture this, so a Recorder has to stay where it was built: a
// copy's hooks would still write to the first one.
struct Recorder {
    TBusyState state;
    QStringList calls;
    bool child = true;
    bool refuses = false;
    Recorder()
    {
        state.hooks.enableMenus = [this](bool e) {
            calls << (e ? QStringLiteral("menus on") : QStringLiteral("menus off"));
        };
        state.hooks.afterBusy = [this] { calls << QStringLiteral("after busy"); };
        state.hooks.hasActiveChild = [this] { return child; };
        state.hooks.viewRefusesDialogs = [this] { return refuses; };
        state.hooks.dialogPeriod = [this](bool o) { calls << (o ? QStringLiteral("open") : QStringLiteral("close")); };
        state.hooks.enableProjectWindow = [this] { calls << QStringLiteral("project on"); };
    }
};

// The count runs 1, 2, 1, 0 here. Only the step from 0 to 1 turns the menus off, and only the step
// back to 0 turns them on and then runs the after-busy hook.
TEST(BusyState, OnlyTheOutermostLevelsAct)
{
    Recorder r;
    r.state.SetBusy(true);
    r.state.SetBusy(true);
    r.state.SetBusy(false);
    EXPECT_TRUE(r.state.Busy());
    // Still one entry after three calls: the second entry and the first leave were inner levels.
    EXPECT_EQ(r.calls, QStringList{QStringLiteral("menus off")});
    r.state.SetBusy(false);
    EXPECT_FALSE(r.state.Busy());
    EXPECT_EQ(r.calls,
              (QStringList{QStringLiteral("menus off"), QStringLiteral("menus on"), QStringLiteral("after busy")}));
    // A leave at 0 changes nothing.
    r.state.SetBusy(false);
    EXPECT_EQ(r.state.BusyCount(), 0);
    EXPECT_EQ(r.calls.size(), 3);
}

// Periods and busy levels are counted apart: two openings give 2 periods but a busy count of 1,
// taken by the first opening and given back by the last closing.
TEST(BusyState, DialogPeriodsNestAndHoldOneBusyLevel)
{
    Recorder r;
    QObject dialog;
    EXPECT_TRUE(r.state.EnableWindows(&dialog, true, false));
    EXPECT_TRUE(r.state.EnableWindows(&dialog, true, false));
    EXPECT_EQ(r.state.DialogPeriods(), 2);
    EXPECT_TRUE(r.state.IsDlgEnCours());
    EXPECT_EQ(r.state.BusyCount(), 1);
    EXPECT_TRUE(r.state.EnableWindows(&dialog, false, false));
    EXPECT_EQ(r.state.DialogPeriods(), 1);
    EXPECT_TRUE(r.state.IsDlgEnCours());
    // The hook for the period follows the same outermost rule, so after two openings and one
    // closing it has heard one opening and no closing.
    EXPECT_EQ(r.calls.count(QStringLiteral("open")), 1);
    EXPECT_EQ(r.calls.count(QStringLiteral("close")), 0);
    EXPECT_TRUE(r.state.EnableWindows(&dialog, false, false));
    EXPECT_FALSE(r.state.IsDlgEnCours());
    EXPECT_FALSE(r.state.Busy());
    // Unpaired closings never go below 0.
    EXPECT_TRUE(r.state.EnableWindows(&dialog, false, false));
    EXPECT_EQ(r.state.DialogPeriods(), 0);
}

// The busy level disables every project window; the active one is enabled
// again after it, at the opening and at the closing of the period.
TEST(BusyState, ADialogPeriodEnablesTheProjectWindowAfterItsBusyLevel)
{
    Recorder r;
    QObject dialog;
    EXPECT_TRUE(r.state.EnableWindows(&dialog, true, false));
    EXPECT_EQ(r.calls, (QStringList{QStringLiteral("open"), QStringLiteral("menus off"), QStringLiteral("project on")}));
    // Emptied so that the next comparison holds the closing's calls alone.
    r.calls.clear();
    EXPECT_TRUE(r.state.EnableWindows(&dialog, false, false));
    EXPECT_EQ(r.calls, (QStringList{QStringLiteral("close"), QStringLiteral("menus on"), QStringLiteral("after busy"),
                                    QStringLiteral("project on")}));
}

// A refused opening returns false and leaves both counts at 0, so it needs no closing. The third
// argument overrides the refusal, with the hook still answering true.
TEST(BusyState, EnclosureViewRefusesUnlessForced)
{
    Recorder r;
    r.refuses = true;
    QObject dialog;
    EXPECT_FALSE(r.state.EnableWindows(&dialog, true, false));
    EXPECT_EQ(r.state.DialogPeriods(), 0);
    EXPECT_FALSE(r.state.Busy());
    EXPECT_TRUE(r.state.EnableWindows(&dialog, true, true));
    EXPECT_TRUE(r.state.IsDlgEnCours());
}

// Without an active project window the opening still returns true and is counted, so its closing
// stays paired, but it takes no busy level and does not report a dialog in progress.
TEST(BusyState, NoProjectWindowCountsButDoesNothing)
{
    Recorder r;
    r.child = false;
    QObject dialog;
    EXPECT_TRUE(r.state.EnableWindows(&dialog, true, false));
    EXPECT_EQ(r.state.DialogPeriods(), 1);
    EXPECT_FALSE(r.state.Busy());
    EXPECT_FALSE(r.state.IsDlgEnCours());
    // A calculation in progress counts as a dialog; a terminating application has none.
    r.state.hooks.calculating = [] { return true; };
    EXPECT_TRUE(r.state.IsDlgEnCours());
    // The calculating hook still answers true here, which shows that termination wins over it.
    r.state.hooks.terminating = [] { return true; };
    EXPECT_FALSE(r.state.IsDlgEnCours());
}

} // namespace
