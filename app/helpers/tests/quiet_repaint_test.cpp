// A progress bar moved under a quiet repaint is painted with the next events,
// never at once.
#include "helpers/quiet_repaint.h"
#include "platform/testing/test_application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

TEST(QuietRepaint, AProgressBarMovedQuietlyIsPaintedWithTheNextEvents)
{
    platform::test_support::app();
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.resize(200, 20);
    bar.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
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
        counter.paints = 0;
        {
            const fer::TQuietRepaint quiet(bar);
            c.move();
        }
        EXPECT_EQ(counter.paints, 0) << c.what;
        EXPECT_TRUE(bar.updatesEnabled()) << c.what;
        QCoreApplication::processEvents();
        EXPECT_GE(counter.paints, 1) << c.what << ": painted with the next events";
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
