#include "mainwindow/main_window.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(MainWindow, ShowsTheApplicationTitle)
{
    int argc = 1;
    char name[] = "mainwindow_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    fer::TMainFerlan5 window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferlan BT 2026"));
    EXPECT_NE(window.mdiArea(), nullptr);
}

} // namespace
