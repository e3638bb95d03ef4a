#pragma once
// One Qt application object per test program, created on first use (widgets,
// translations and the override cursor need one): the program's own kind, so
// that a test sees what becomes of an exception an event handler lets out.
#include "platform/application/guarded_application.h"

namespace platform::test_support {

inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "ferlan_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new TGuardedApplication(argc, argv);
    return *a;
}

} // namespace platform::test_support
