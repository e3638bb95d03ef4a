// The watchdog of long walks: its limit, its setting and its expiry.
#include "helpers/fer_exceptions.h"
#include "services/watch_dog.h"
#include "platform/testing/test_application.h"
#include "platform/testing/state_wait.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Runs each test with the setting on, a limit of 40 seconds and a clock, `now`, that the test
// moves by hand.
class WatchDogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        TWatchDog::Enabled = [this] { return enabled; };
        TWatchDog::TimeoutSetting = [] { return 40; };
    }
    void TearDown() override
    {
        // The settings are static and Enabled captures this fixture, so they are emptied before
        // the fixture is destroyed.
        TWatchDog::Enabled = {};
        TWatchDog::TimeoutSetting = {};
    }
    bool enabled = true;
    qint64 now = 0;
};

TEST_F(WatchDogTest, LimitComesFromTheSettingOrTheArgument)
{
    // -1 takes the 40 seconds of the setting, kept as 40000 ms; an explicit 5 ignores the setting.
    EXPECT_EQ(TWatchDog(QStringLiteral("x"), -1).MaxTime(), 40000);
    EXPECT_EQ(TWatchDog(QStringLiteral("x"), 5).MaxTime(), 5000);
}

TEST_F(WatchDogTest, AWalkPastTheLimitIsInterruptedAtItsNextStep)
{
    TWatchDog dog(QStringLiteral("Erreur dans la structure du réseau"), -1);
    dog.Elapsed = [this] { return now; };
    dog.StartWatchDog();
    // Exactly at the limit is not yet past it: the comparison is strict.
    now = 40000;
    EXPECT_NO_THROW(dog.Watch());
    now = 40100;
    try {
        dog.Watch();
        FAIL() << "no expiry";
    } catch (const EFerError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Erreur dans la structure du réseau"));
    }
    EXPECT_FALSE(dog.Running());
    // Disarmed afterwards.
    EXPECT_NO_THROW(dog.Watch());
}

TEST_F(WatchDogTest, OffSettingNeverInterrupts)
{
    enabled = false;
    TWatchDog dog(QStringLiteral("e"), 1);
    dog.Elapsed = [this] { return now; };
    dog.StartWatchDog();
    // One hour against a limit of one second, yet nothing is raised while the setting is off.
    now = 3600 * 1000;
    EXPECT_NO_THROW(dog.Watch());
}

TEST_F(WatchDogTest, TheTickOnlyMarksTheExpiryAndTheWalkRaises)
{
    // With a limit of 0 seconds, the 10 ms set below are already past it, so the first tick marks
    // the expiry.
    TWatchDog dog(QStringLiteral("boucle"), 0);
    dog.Elapsed = [this] { return now; };
    dog.StartWatchDog();
    now = 10;
    // Ticks run while the walk pumps events: nothing is raised there.
    ASSERT_TRUE(platform::test_support::EventsUntil([&dog] { return dog.Expired(); }));
    EXPECT_FALSE(dog.Running());
    EXPECT_THROW(dog.Watch(), EFerError);
    // Raising consumed the expiry, so it is reported once.
    EXPECT_FALSE(dog.Expired());
}

TEST_F(WatchDogTest, StoppedWalkIsNotWatched)
{
    TWatchDog dog(QStringLiteral("e"), 1);
    dog.Elapsed = [this] { return now; };
    dog.StartWatchDog();
    dog.StopWatchDog();
    // 5000 ms is past the limit of 1000, but the stop came first.
    now = 5000;
    EXPECT_NO_THROW(dog.Watch());
}

} // namespace
