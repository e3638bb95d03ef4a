#include "mainwindow/main_window.h"
#include "mainwindow/startup_configuration.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(MainWindow, ShowsTheApplicationTitle)
{
    platform::test_support::app();
    fer::TMainFerlan5 window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferlan BT 2026"));
    EXPECT_NE(window.mdiArea(), nullptr);
}

TEST(MainWindow, StartupTraceNamesNoStepThatDidNotRun)
{
    platform::test_support::app();
    QFile::remove(fer::StartupTraceFile());
    const int saved = fer::TraceLevel;
    fer::TraceLevel = 1;
    {
        fer::TMainFerlan5 window;
    }
    fer::TraceLevel = saved;
    QFile f(fer::StartupTraceFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString trace = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(trace.contains(QStringLiteral("Menu"))) << trace.toStdString();
    EXPECT_FALSE(trace.contains(QStringLiteral("Passed"))) << trace.toStdString();
}

} // namespace
