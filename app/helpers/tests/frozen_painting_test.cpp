// A widget frozen for a long run has its updates off, except while a modal box is
// up over its window; it paints again when the run ends.
#include "helpers/frozen_painting.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_application.h"
#include "platform/testing/event_counter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window holding a panel with a label: the panel is what a run freezes.
struct Window {
    QWidget window;
    QWidget* panel = new QWidget(&window);
    QLabel* label = new QLabel(QStringLiteral("Consommation : 132 A"), panel);
    Window()
    {
        (new QVBoxLayout(&window))->addWidget(panel);
        (new QVBoxLayout(panel))->addWidget(label);
        window.resize(300, 100);
        window.show();
        QCoreApplication::processEvents();
    }
    // Whether the label is painted after it asked for it, the events run.
    bool paintedAfterAnUpdate()
    {
        platform::test_support::EventCounter counter(QEvent::Paint);
        label->installEventFilter(&counter);
        label->update();
        const bool painted = platform::test_support::EventsUntil([&] { return counter.count > 0; });
        label->removeEventFilter(&counter);
        return painted;
    }
};

// Runs `during` while a modal box over `parent` is up, then closes it.
void WithAModalBox(QWidget& parent, const std::function<void()>& during)
{
    QDialog box(&parent);
    box.setModal(true);
    QTimer::singleShot(0, &box, [&] {
        during();
        box.accept();
    });
    box.exec();
}

} // namespace

TEST(FrozenPainting, AFrozenPanelPaintsOnlyUnderAModalBoxAndAfterTheRun)
{
    platform::test_support::app();
    Window w;
    ASSERT_TRUE(w.paintedAfterAnUpdate());
    {
        const fer::TFrozenPainting frozen(*w.panel);
        EXPECT_FALSE(w.panel->updatesEnabled()) << "frozen during the run";
        bool updatesUnderTheBox = false, paintedUnderTheBox = false;
        WithAModalBox(w.window, [&] {
            updatesUnderTheBox = w.panel->updatesEnabled();
            paintedUnderTheBox = w.paintedAfterAnUpdate();
        });
        EXPECT_TRUE(updatesUnderTheBox);
        EXPECT_TRUE(paintedUnderTheBox) << "the panel reads under the box";
        EXPECT_FALSE(w.panel->updatesEnabled()) << "frozen again once the box is closed";
    }
    EXPECT_TRUE(w.panel->updatesEnabled());
    EXPECT_TRUE(w.paintedAfterAnUpdate());
}

TEST(FrozenPainting, ARunStartedUnderAModalBoxLeavesTheWindowPaintingAndAFrozenWidgetFrozen)
{
    platform::test_support::app();
    Window w;
    bool updatesUnderTheBox = false;
    WithAModalBox(w.window, [&] {
        const fer::TFrozenPainting frozen(*w.panel);
        updatesUnderTheBox = w.panel->updatesEnabled();
    });
    EXPECT_TRUE(updatesUnderTheBox);
    EXPECT_TRUE(w.panel->updatesEnabled());
    // A widget whose updates were off before the run stays so after it.
    w.panel->setUpdatesEnabled(false);
    {
        const fer::TFrozenPainting frozen(*w.panel);
        WithAModalBox(w.window, [] {});
    }
    EXPECT_FALSE(w.panel->updatesEnabled());
}
