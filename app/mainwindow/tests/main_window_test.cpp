#include "mainwindow/main_window.h"
#include "platform/testing/test_application.h"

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

} // namespace
