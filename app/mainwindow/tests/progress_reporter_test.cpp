// The progress sink: the status line for the active project window, event
// pumping, and the stop of an operation whose window went meanwhile.
#include "mainwindow/progress_reporter.h"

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
