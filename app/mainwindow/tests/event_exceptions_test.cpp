// An exception that an event handler or a slot lets out: said in an error
// message, and the program goes on with its project.
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/event_exceptions.h"
#include "platform/application/guarded_application.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QCoreApplication>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <stdexcept>

using namespace fer;

namespace {

class EventExceptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << s.instruction + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        InstallEventExceptionReport();
    }
    void TearDown() override
    {
        platform::TGuardedApplication::SetExceptionHandler({});
        platform::DialogTestHook::reset();
    }
    QStringList shown;
};

TEST_F(EventExceptions, AnExceptionOfASlotIsSaidAndTheEventsGoOn)
{
    QObject receiver;
    int after = 0;
    // Queued: the slots run from the event loop, as a command does.
    QMetaObject::invokeMethod(&receiver, [] { throw EFerFile(QStringLiteral("Base de configuration fermée")); },
                              Qt::QueuedConnection);
    QMetaObject::invokeMethod(&receiver, [] { throw std::runtime_error("index hors limites"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&receiver, [&after] { ++after; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Base de configuration fermée")));
    EXPECT_TRUE(shown[1].contains(QStringLiteral("index hors limites")));
    EXPECT_EQ(after, 1) << "the next event still runs";
}

TEST_F(EventExceptions, AButtonWhoseHandlerThrowsIsClickedAgain)
{
#if defined(__SANITIZE_ADDRESS__)
    // Qt's widgets are built without unwinding: what their frames hold when
    // the handler's exception leaves them (the click's guard, the event's
    // points) is never freed. Those blocks are Qt's, not the program's.
    struct TQtFramesLeak {
        TQtFramesLeak() { __lsan_disable(); }
        ~TQtFramesLeak() { __lsan_enable(); }
    } qtFrames;
#endif
    QPushButton button(QStringLiteral("OK"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, [&clicks] {
        if (++clicks == 1)
            throw EFerError(QStringLiteral("Impossible d'enregistrer le rapport de calcul"));
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Impossible d'enregistrer le rapport de calcul")));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(EventExceptions, AnAbandonSaysNothing)
{
    QObject receiver;
    QMetaObject::invokeMethod(&receiver, [] { throw EFerFileSilence(); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&receiver, [] { throw EFerFileExit(QStringLiteral("Abandon")); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
