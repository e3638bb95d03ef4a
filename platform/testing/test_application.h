#pragma once
// One Qt application object per test program, created on first use (widgets,
// translations and the override cursor need one).
#include <QApplication>

namespace platform::test_support {

inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "ferlan_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

} // namespace platform::test_support
