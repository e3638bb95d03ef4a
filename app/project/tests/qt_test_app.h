#pragma once
// One application object for the widget tests of this folder.
#include <QApplication>

namespace fer::test {

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "project_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace fer::test
