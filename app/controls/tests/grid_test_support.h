#pragma once
// A Qt application for the grid tests (one per test program) and a form to put grids on.
#include <QApplication>
#include <QWidget>

namespace gridtest {

inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "controls_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return a ? *a : *static_cast<QApplication*>(QApplication::instance());
}

// Base of the test fixtures: the application exists before any widget member.
struct AppInit {
    AppInit() { app(); }
};

} // namespace gridtest
