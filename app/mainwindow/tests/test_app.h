#pragma once
// One application object for the main window's tests.
#include <QApplication>

namespace fer::test {

inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "mainwindow_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

} // namespace fer::test
