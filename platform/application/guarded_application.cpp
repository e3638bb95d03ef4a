#include "platform/application/guarded_application.h"

#include "platform/gdi/page_fonts.h"

#include <QCoreApplication>

#include <cstdio>

namespace platform {

namespace {

TGuardedApplication::TExceptionHandler& Handler()
{
    static TGuardedApplication::TExceptionHandler handler;
    return handler;
}

void Report(std::exception_ptr caught)
{
    try {
        Handler()(caught);
    } catch (const std::exception& e) {
        // The handler itself failed: what it could not say goes to the error output.
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Exception in the exception handler\n");
    }
}

// The families the pages name take their free stand-ins as soon as the
// program's application object exists (its own kind or any other), before a
// text is measured.
void InstallStandIns() { InstallPageFontStandIns(); }
Q_COREAPP_STARTUP_FUNCTION(InstallStandIns)

} // namespace

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    if (!Handler())
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Report(std::current_exception());
    }
    return false;
}

void TGuardedApplication::SetExceptionHandler(TExceptionHandler handler) { Handler() = std::move(handler); }

} // namespace platform
