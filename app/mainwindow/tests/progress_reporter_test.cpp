// The progress sink: the status line for the active project window, event
// pumping, and the stop of an operation whose window went meanwhile.
#include "mainwindow/progress_reporter.h"
#include "mainwindow/hint_wrap.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace fer;

namespace {

class ProgressReporter : public ::testing::Test {
protected:
    void SetUp() override
    {
        child = std::make_unique<QObject>();
        active = child.get();
        r.hooks.activeChild = [this] { return active; };
        r.hooks.statusVisible = [] { return true; };
        r.hooks.pump = [this] {
            ++pumps;
            if (closeOnPump) {
                child.reset();
                active = nullptr;
            }
        };
        r.hooks.show = [this](const TStatusLineState&) { ++repaints; };
    }
    TProgressReporter r;
    std::unique_ptr<QObject> child;
    QObject* active = nullptr;
    int pumps = 0;
    int repaints = 0;
    bool closeOnPump = false;
};

TEST_F(ProgressReporter, ActiveWindowWorkShowsTheBarAndRightAlignedMessage)
{
    r.Progress(child.get(), 0, QStringLiteral("Calcul"), 3, 10);
    EXPECT_TRUE(r.State().barVisible);
    EXPECT_EQ(r.State().barMax, 10);
    EXPECT_EQ(r.State().barValue, 3);
    EXPECT_EQ(r.State().panel0, QStringLiteral("Calcul"));
    EXPECT_FALSE(r.State().panel0Left);
    EXPECT_EQ(pumps, 1);
    EXPECT_EQ(repaints, 1);
    EXPECT_FALSE(r.ProcessInProgress());
}

TEST_F(ProgressReporter, AnEmptyStepHidesTheBarAndClearsThePanel)
{
    r.Progress(child.get(), 0, QStringLiteral("Calcul"), 3, 10);
    r.Progress(child.get(), 0, QString(), 0, 0);
    EXPECT_FALSE(r.State().barVisible);
    EXPECT_TRUE(r.State().panel0.isEmpty());
    EXPECT_TRUE(r.State().panel0Left);
    // Nothing to report: no events run.
    EXPECT_EQ(pumps, 1);
}

TEST_F(ProgressReporter, AnotherWindowsWorkOnlyRefreshesThePanel)
{
    QObject other;
    r.Progress(child.get(), 0, QStringLiteral("A"), 5, 10);
    r.Progress(&other, 0, QStringLiteral("B"), 7, 20);
    EXPECT_FALSE(r.State().barVisible);
    EXPECT_EQ(r.State().panel0, QStringLiteral("B"));
    EXPECT_EQ(r.State().barMax, 10);
    EXPECT_EQ(r.State().barValue, 5);
}

TEST_F(ProgressReporter, ClosingTheWindowWhileEventsRunStopsTheOperation)
{
    closeOnPump = true;
    QObject* sender = child.get();
    EXPECT_THROW(r.Progress(sender, 0, QStringLiteral("Conversion"), 1, 10), ECloseMIChild);
    // The status line is still brought up to date and the flag reset.
    EXPECT_EQ(repaints, 1);
    EXPECT_FALSE(r.ProcessInProgress());
    try {
        r.Progress(nullptr, 0, QStringLiteral("Conversion"), 2, 10);
        FAIL() << "no window: the operation stops";
    } catch (const ECloseMIChild& e) {
        EXPECT_EQ(e.message(), QStringLiteral("MDIChild Closed"));
    }
}

TEST_F(ProgressReporter, AGoneViewStopsTheOperation)
{
    r.hooks.viewGone = [](QObject*) { return true; };
    EXPECT_THROW(r.Progress(child.get(), 0, QStringLiteral("x"), 1, 10), ECloseMIChild);
}

TEST_F(ProgressReporter, PrintingAndForbiddenPumpingRunNoEvents)
{
    r.InPrinting = true;
    EXPECT_NO_THROW(r.Progress(nullptr, 0, QStringLiteral("Impression"), 1, 10));
    EXPECT_EQ(pumps, 0);
    r.InPrinting = false;
    r.hooks.blocksPumping = [](QObject*) { return true; };
    EXPECT_NO_THROW(r.Progress(child.get(), 0, QStringLiteral("x"), 1, 10));
    EXPECT_EQ(pumps, 0);
}

TEST_F(ProgressReporter, APreviewIgnoresEverything)
{
    r.hooks.previewActive = [] { return true; };
    r.Progress(child.get(), 0, QStringLiteral("x"), 1, 10);
    EXPECT_EQ(repaints, 0);
    EXPECT_TRUE(r.State().panel0.isEmpty());
}

TEST(HintWidth, IsAFifthOfTheScreen) { EXPECT_EQ(HintMaxWidth(1920), 384); }

} // namespace

// Work that names no project window (project updates, record dumps) shows on
// the status line but never lets events run nor stops: it is between two
// writes of its records.
TEST_F(ProgressReporter, UnnamedWorkShowsWithoutPumpingOrStopping)
{
    active = nullptr; // no project window is active, as while a project opens
    r.Begin(QStringLiteral("Mise à jour: circuits"), 40);
    EXPECT_TRUE(r.State().barVisible);
    EXPECT_EQ(r.State().barMax, 40);
    EXPECT_EQ(r.State().barValue, 0);
    EXPECT_EQ(r.State().panel0, QStringLiteral("Mise à jour: circuits"));
    EXPECT_FALSE(r.State().panel0Left);
    EXPECT_NO_THROW(r.Step(12));
    EXPECT_EQ(r.State().barValue, 12);
    EXPECT_EQ(r.State().panel0, QStringLiteral("Mise à jour: circuits"));
    // A step past the end stays at the end.
    r.Step(99);
    EXPECT_EQ(r.State().barValue, 40);
    r.End();
    EXPECT_FALSE(r.State().barVisible);
    EXPECT_TRUE(r.State().panel0.isEmpty());
    EXPECT_TRUE(r.State().panel0Left);
    EXPECT_EQ(pumps, 0);
    // The two steps came at once after the beginning: kept, and passed over by the end.
    EXPECT_EQ(repaints, 2);
    EXPECT_FALSE(r.ProcessInProgress());
}

// Steps show at most once every 50 ms, the last kept one when the interval
// is over; the end of the work shows at once.
TEST_F(ProgressReporter, StepsShowAtMostEveryFiftyMillisecondsAndTheEndAtOnce)
{
    qint64 now = 1000;
    std::vector<int> asked;
    std::vector<int> shownValues;
    r.hooks.now = [&] { return now; };
    r.hooks.later = [&](int ms) { asked.push_back(ms); };
    r.hooks.show = [&](const TStatusLineState& s) { shownValues.push_back(s.barValue); };
    r.Begin(QStringLiteral("Calcul du circuit : C1"), 1000);
    for (int step = 1; step <= 12; ++step) {
        now += 10;
        r.Step(step);
    }
    // 0 at 1000 ms, then 5 at 1050 and 10 at 1100; 11 and 12 wait.
    EXPECT_EQ(shownValues, (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(asked, (std::vector<int>{40, 40, 40})) << "one wake-up asked for each kept step after a show";
    r.Flush();
    EXPECT_EQ(shownValues.back(), 12) << "the kept step shown when asked";
    r.Flush();
    EXPECT_EQ(shownValues.size(), 4u) << "nothing kept: nothing shown";
    now += 1;
    r.Step(13);
    r.End();
    EXPECT_EQ(shownValues.size(), 5u);
    EXPECT_FALSE(r.State().barVisible) << "the end shown at once";
}

TEST_F(ProgressReporter, UnnamedWorkWithoutStepsShowsOnlyItsText)
{
    r.Begin(QStringLiteral("Compare version"), 0);
    EXPECT_FALSE(r.State().barVisible);
    EXPECT_TRUE(r.State().panel0Left);
    EXPECT_EQ(r.State().panel0, QStringLiteral("Compare version"));
    r.hooks.previewActive = [] { return true; };
    r.End();
    // During a print preview nothing changes.
    EXPECT_EQ(r.State().panel0, QStringLiteral("Compare version"));
}
