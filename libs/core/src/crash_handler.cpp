/*
 * Reports a fatal signal on stderr and to the loggers, then raises it again with the default
 * action, so that the process still ends by that signal.
 */
#include "crash_handler.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace qv::core::detail {

namespace {

std::atomic<bool> g_inCrash{false};
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

void OnFatalSignal(int sig)
{
    // Only the first fatal signal is reported. If the flush itself crashes, the second entry goes
    // straight to the default action instead of looping.
    if (!g_inCrash.exchange(true)) {
        char text[96];
        std::snprintf(text, sizeof text, "fatal signal %d (%s) received, ending the process", sig, strsignal(sig));
        ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
        ignored = ::write(STDERR_FILENO, "\n", 1);
        (void)ignored;
        FlushLoggersOnCrash(text);
    }
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

} // namespace

void InstallCrashHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = &OnFatalSignal;
        sigemptyset(&action.sa_mask);
        // SA_NODEFER leaves the signal unblocked in the handler, so raise takes effect at once.
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        for (int sig : kSignals) {
            struct sigaction previous {};
            // Leave alone a handler that the program installed itself.
            if (sigaction(sig, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL)
                sigaction(sig, &action, nullptr);
        }
    });
}

} // namespace qv::core::detail
