#pragma once
// One application object for the helpers' tests (some helpers need one).
#include <QApplication>

namespace fer::test {

inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "helpers_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

} // namespace fer::test
