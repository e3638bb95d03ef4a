// The start's splash window: what it holds is the same whether a screen
// paints it or not.
#include "mainwindow/splash_box.h"
#include "mainwindow/main_window.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QWidget* splashWindow()
{
    // Qt::SplashScreen is several bits and testFlag wants them all, so a plain dialog or tool tip
    // does not match.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowFlags().testFlag(Qt::SplashScreen))
            return w;
    return nullptr;
}

TEST(SplashBox, UnpaintedItHoldsTheTitleLogoAndStatusAsAPaintedOne)
{
    platform::test_support::app();
    for (const bool unpainted : {false, true}) {
        SCOPED_TRACE(unpainted ? "unpainted" : "painted");
        // Set before the showing; what TSplashBox keeps is static, so each pass sets it anew.
        TSplashBox::SetUnpainted(unpainted);
        TSplashBox::ShowSplash();
        TSplashBox::LoadOMRA(QStringLiteral("NF C 15-100"));
        TSplashBox::Complete();
        TSplashBox::SetStatus(QStringLiteral("Initialisation des menus"));
        QApplication::processEvents();
        ASSERT_TRUE(TSplashBox::Exists());
        QWidget* window = splashWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        // This is the one expectation that differs between the two passes.
        EXPECT_EQ(window->updatesEnabled(), !unpainted);
        // Worked out from the window's own screen, so that the test holds at whatever density it
        // runs.
        EXPECT_EQ(window->size(), SplashSize(qRound(window->screen()->logicalDotsPerInch())));
        EXPECT_EQ(TSplashBox::Status(), QStringLiteral("Initialisation des menus"));
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        // Fatal on a mismatch, because at() below must stay within the list; the indices follow
        // the order of the window's children: title, standard, status.
        ASSERT_EQ(labels.size(), 3);
        EXPECT_EQ(labels.at(0)->text(), QString::fromUtf8(kApplicationTitle));
        EXPECT_EQ(labels.at(0)->font().pointSize(), 2 * window->font().pointSize());
        EXPECT_EQ(labels.at(1)->text(), QStringLiteral("Référencé par NF C 15-100"));
        EXPECT_FALSE(labels.at(1)->isHidden());
        EXPECT_EQ(labels.at(2)->text(), QStringLiteral("Initialisation des menus"));
        // Painted, the labels are placed in the window.
        if (!unpainted) {
            for (QLabel* label : labels) {
                EXPECT_TRUE(window->rect().contains(label->geometry())) << label->text().toStdString();
            }
        }
        TSplashBox::FreeSplash();
        EXPECT_FALSE(TSplashBox::Exists());
        // No deferred deletion is sent here, so FreeSplash itself must have taken the window away.
        EXPECT_EQ(splashWindow(), nullptr);
        EXPECT_TRUE(TSplashBox::Status().isEmpty());
    }
    // The mode and the standard's name would outlive this test, so both are put back for the next
    // ones.
    TSplashBox::SetUnpainted(false);
    TSplashBox::LoadOMRA(QString());
}

TEST(SplashBox, SizeFollowsTheScreenDensity)
{
    const struct {
        int dpi;
        // 600 x 350 at 96 dpi, scaled by dpi / 96 with the fraction dropped: at 120, 350 * 120 /
        // 96 = 437.5 gives 437.
        QSize size;
    } cases[] = {{96, {600, 350}}, {120, {750, 437}}, {144, {900, 525}}, {192, {1200, 700}}};
    for (const auto& c : cases)
        EXPECT_EQ(SplashSize(c.dpi), c.size) << c.dpi;
}

TEST(SplashBox, TicksHalveTheirIntervalDownToATenthOfASecond)
{
    // Times add up from the start: 4000, then 2000, 1000, 500, 250 and 125 more reach 7875; half
    // of 125 is under the floor, so each later tick adds 100.
    EXPECT_EQ(SplashTickTimes(10), (std::vector<int>{4000, 6000, 7000, 7500, 7750, 7875, 7975, 8075, 8175, 8275}));
    EXPECT_EQ(NextSplashInterval(125), 100);
    EXPECT_EQ(NextSplashInterval(100), 100);
}

// The end of the start closes the splash at the next tick, never before;
// until then each tick halves the interval.
TEST(SplashBox, ClosesAtTheFirstTickAfterTheEndOfTheStart)
{
    platform::test_support::app();
    TSplashBox::ShowSplash();
    ASSERT_TRUE(TSplashBox::Exists());
    EXPECT_EQ(TSplashBox::TimerInterval(), 4000);
    TSplashBox::SetStatus(QStringLiteral("Initialisation des langues"));
    for (const int next : {2000, 1000, 500}) {
        TSplashBox::Tick();
        ASSERT_TRUE(TSplashBox::Exists());
        EXPECT_EQ(TSplashBox::TimerInterval(), next);
    }
    // This only marks the end and clears the status; the window stays until the Tick below.
    TSplashBox::SetSplashEnd();
    EXPECT_TRUE(TSplashBox::Exists());
    EXPECT_TRUE(TSplashBox::SplashEnd());
    EXPECT_TRUE(TSplashBox::Status().isEmpty());
    TSplashBox::Tick();
    EXPECT_FALSE(TSplashBox::Exists());
    // The closing tick also resets the mark, so a later showing does not start as already ended.
    EXPECT_FALSE(TSplashBox::SplashEnd());
    // No event loop runs here to deliver deferred deletions, so they are sent by hand before
    // looking for the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(splashWindow(), nullptr);
    // Freed already, a later free or tick does nothing.
    TSplashBox::FreeSplash();
    TSplashBox::Tick();
    // With no splash there is no timer, which reads as 0.
    EXPECT_EQ(TSplashBox::TimerInterval(), 0);
    // Two showings make one splash.
    TSplashBox::ShowSplash();
    TSplashBox::ShowSplash();
    int splashes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        splashes += w->windowFlags().testFlag(Qt::SplashScreen) ? 1 : 0;
    EXPECT_EQ(splashes, 1);
    TSplashBox::FreeSplash();
}

} // namespace
