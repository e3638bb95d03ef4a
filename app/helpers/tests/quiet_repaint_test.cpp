// A progress bar moved under a quiet repaint is painted with the next events,
// never at once.
#include "helpers/quiet_repaint.h"
#include "platform/testing/test_application.h"
#include "platform/testing/event_counter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <functional>
#include <gtest/gtest.h>

TEST(QuietRepaint, AProgressBarMovedQuietlyIsPaintedWithTheNextEvents)
{
    platform::test_support::app();
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.resize(200, 20);
    bar.show();
    QCoreApplication::processEvents();
    platform::test_support::EventCounter counter(QEvent::Paint);
    bar.installEventFilter(&counter);
    const struct {
        const char* what;
        std::function<void()> move;
    } cases[] = {
        {"a new value", [&] { bar.setValue(40); }},
        {"a new range and value", [&] {
             bar.setRange(0, 10);
             bar.setValue(7);
         }},
        {"a reset", [&] { bar.reset(); }},
    };
    for (const auto& c : cases) {
        counter.count = 0;
        {
            const fer::TQuietRepaint quiet(bar);
            c.move();
        }
        EXPECT_EQ(counter.count, 0) << c.what;
        EXPECT_TRUE(bar.updatesEnabled()) << c.what;
        QCoreApplication::processEvents();
        EXPECT_GE(counter.count, 1) << c.what << ": painted with the next events";
    }
    EXPECT_EQ(bar.maximum(), 10);
    // A widget whose updates were off stays so.
    bar.setUpdatesEnabled(false);
    {
        const fer::TQuietRepaint quiet(bar);
        bar.setValue(3);
    }
    EXPECT_FALSE(bar.updatesEnabled());
    EXPECT_EQ(bar.value(), 3);
}
