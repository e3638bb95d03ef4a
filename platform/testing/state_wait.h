#pragma once
// A test's wait for a state that the events, another thread or another
// process bring about: it ends as soon as the state holds. Its cap measures
// nothing; it only ends a wait that would otherwise hang, and is long enough
// for a loaded machine or a sanitized build.
#include <QtCore/qtestsupport_core.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace platform::test_support {

inline constexpr std::chrono::milliseconds kStateWaitCap{30000};

// Runs the events until `holds()` is true (at once when it already is):
// whether it holds, false only once the cap has passed.
template <typename Predicate>
bool EventsUntil(Predicate holds)
{
    return QTest::qWaitFor(holds, int(kStateWaitCap.count()));
}

// The same without running any events, for a state that another thread brings about.
template <typename Predicate>
bool Until(Predicate holds)
{
    const auto end = std::chrono::steady_clock::now() + kStateWaitCap;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end)
            return holds();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Guards code that runs on the test's own thread and would never return if
// it went wrong (a walk round a loop): while the guard lives, a watcher waits
// for its end; past the cap it names `what` and ends the test program with a
// failure, instead of leaving it hanging.
class HangGuard {
public:
    explicit HangGuard(const char* what) : m_what(what), m_watcher([this] { watch(); }) {}
    ~HangGuard()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_end.notify_one();
        m_watcher.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_end.wait_for(lock, kStateWaitCap, [this] { return m_ended; }))
            return;
        std::fprintf(stderr, "Failure: %s did not end\n", m_what);
        std::fflush(stderr);
        std::_Exit(1);
    }

    const char* m_what;
    std::mutex m_mutex;
    std::condition_variable m_end;
    bool m_ended = false;
    std::thread m_watcher; // last: it starts once the rest is made
};

} // namespace platform::test_support
