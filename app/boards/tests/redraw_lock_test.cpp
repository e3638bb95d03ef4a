// The redraw lock of a list update: nothing of the window is painted while it
// holds, and at its release what changed is painted, not the whole window.
#include "boards/redraw_lock.h"

#include "platform/testing/state_wait.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QDialog>
#include <QPaintEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace fer {
namespace {

class TCountingView : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A window with two views, shown and painted once.
struct RedrawLock : ::testing::Test {
    std::unique_ptr<QWidget> window;
    TCountingView* changed = nullptr;
    TCountingView* untouched = nullptr;
    QWidget* host = nullptr; // the project window inside the main window
    void SetUp() override
    {
        platform::test_support::app();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        host = new QWidget(window.get());
        auto* inner = new QVBoxLayout(host);
        changed = new TCountingView(host);
        untouched = new TCountingView(host);
        inner->addWidget(changed);
        inner->addWidget(untouched);
        layout->addWidget(host);
        window->resize(300, 200);
        window->show();
        Settle();
        changed->paints = untouched->paints = 0;
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Runs `during` while a modal box over the window is up, then closes it.
    void WithAModalBox(const std::function<void()>& during)
    {
        QDialog box(window.get());
        box.setModal(true);
        QTimer::singleShot(0, &box, [&] {
            during();
            box.accept();
        });
        box.exec();
    }
};

// How the lock is left: at the end of its scope, or by a failure in it.
enum class TLeave { Ends, Fails };

class RedrawLockLeft : public RedrawLock, public ::testing::WithParamInterface<TLeave> {};

TEST_P(RedrawLockLeft, AViewChangedUnderTheLockIsPaintedAtTheReleaseAndNoOtherIs)
{
    try {
        const TRedrawLock lock(host);
        changed->update();
        changed->repaint(); // a synchronous paint asked for under the lock
        Settle();           // events let through under the lock (a message box)
        EXPECT_EQ(changed->paints, 0) << "painted while locked";
        EXPECT_TRUE(host->updatesEnabled()) << "a window on screen keeps its views' changes";
        if (GetParam() == TLeave::Fails)
            throw std::runtime_error("update failed");
    } catch (const std::runtime_error&) {
    }
    Settle();
    EXPECT_EQ(changed->paints, 1);
    EXPECT_EQ(untouched->paints, 0) << "the whole window painted again";
    // Later changes paint as usual.
    untouched->update();
    Settle();
    EXPECT_EQ(untouched->paints, 1);
    EXPECT_EQ(changed->paints, 1);
}

INSTANTIATE_TEST_SUITE_P(Leave, RedrawLockLeft, ::testing::Values(TLeave::Ends, TLeave::Fails));

// A modal box over the window (a question of the update, a refusal of the
// project's save) leaves the window reading under it: what changed paints
// while the box is up, nested locks or not, and a lock taken under the box
// holds nothing; once the box is closed the lock holds again.
TEST_F(RedrawLock, TheWindowPaintsUnderAModalBoxWhileTheLockHolds)
{
    {
        const TRedrawLock outer(host);
        const TRedrawLock inner(changed);
        changed->update();
        Settle();
        ASSERT_EQ(changed->paints, 0);
        WithAModalBox([&] {
            EXPECT_TRUE(platform::test_support::EventsUntil([&] { return changed->paints == 1; }))
                << "the change held before the box";
            untouched->update();
            EXPECT_TRUE(platform::test_support::EventsUntil([&] { return untouched->paints == 1; }))
                << "a change under the box";
        });
        changed->update();
        Settle();
        EXPECT_EQ(changed->paints, 1) << "painted under the lock after the box";
    }
    Settle();
    EXPECT_EQ(changed->paints, 2);
    EXPECT_EQ(untouched->paints, 1);
    WithAModalBox([&] {
        const TRedrawLock lock(host);
        changed->update();
        EXPECT_TRUE(platform::test_support::EventsUntil([&] { return changed->paints == 3; }))
            << "a lock taken under the box";
    });
}

TEST_F(RedrawLock, NestedLocksPaintOnlyAtTheOutermostRelease)
{
    {
        const TRedrawLock outer(host);
        {
            const TRedrawLock inner(changed);
            changed->update();
            Settle();
        }
        Settle();
        EXPECT_EQ(changed->paints, 0) << "painted at the inner release";
    }
    Settle();
    EXPECT_EQ(changed->paints, 1);
    EXPECT_EQ(untouched->paints, 0);
}

TEST_F(RedrawLock, ALockWithNothingChangedPaintsNothing)
{
    {
        const TRedrawLock lock(host);
        Settle();
    }
    Settle();
    EXPECT_EQ(changed->paints, 0);
    EXPECT_EQ(untouched->paints, 0);
}

TEST_F(RedrawLock, AWindowClosedUnderTheLockIsLeftAlone)
{
    {
        const TRedrawLock lock(host);
        changed->update();
        window.reset();
    }
    Settle();
    SUCCEED();
}

// A hidden window holds its updates off and gets them back as they were.
TEST_F(RedrawLock, AHiddenWindowsUpdatesAreHeldAndGivenBackAsTheyWere)
{
    window->hide();
    for (const bool before : {true, false}) {
        host->setUpdatesEnabled(before);
        {
            const TRedrawLock lock(host);
            EXPECT_FALSE(host->updatesEnabled());
            EXPECT_FALSE(changed->updatesEnabled());
        }
        EXPECT_EQ(host->updatesEnabled(), before);
        EXPECT_EQ(changed->updatesEnabled(), before);
    }
    host->setUpdatesEnabled(true);
    const TRedrawLock none(nullptr);
}

} // namespace
} // namespace fer
