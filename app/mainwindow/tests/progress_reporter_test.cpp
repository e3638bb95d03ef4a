// The progress sink: the status line for the active project window, event
// pumping, and the stop of an operation whose window went meanwhile.
#include "mainwindow/progress_reporter.h"
#include "mainwindow/hint_wrap.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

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
    EXPECT_EQ(repaints, 4);
    EXPECT_FALSE(r.ProcessInProgress());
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
