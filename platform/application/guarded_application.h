#pragma once
// The program's application object. No exception crosses the event loop: one
// that an event handler or a slot lets out is handed, caught, to the handler
// the program sets (which says it to the user), and the loop goes on with
// the next event. Without a handler the exception goes on its way.
#include <QApplication>

#include <exception>
#include <functional>

namespace platform {

class TGuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // The handler of the exceptions caught (none: they are not caught).
    using TExceptionHandler = std::function<void(std::exception_ptr)>;
    static void SetExceptionHandler(TExceptionHandler handler);
};

} // namespace platform
