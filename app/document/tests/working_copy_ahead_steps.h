#pragma once
// A save's copy made ahead as its test hook tells it, for one test: whether
// a copy started, and the copying thread's copy awaited (writes made after
// it reach the new file only once noted).
#include "document/working_copy_ahead.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>

namespace fer::test {

class TAheadSteps {
public:
    TAheadSteps()
    {
        SetWorkingCopyAheadHook([this](const char* step, int) {
            if (std::strcmp(step, "started") == 0) {
                m_started = true;
            } else if (std::strcmp(step, "copied") == 0) {
                try {
                    m_copied.set_value();
                } catch (const std::future_error&) { // a second copy
                }
            }
        });
    }
    ~TAheadSteps() { SetWorkingCopyAheadHook({}); }
    TAheadSteps(const TAheadSteps&) = delete;
    TAheadSteps& operator=(const TAheadSteps&) = delete;

    bool Started() const { return m_started; }
    void WaitCopied() const { m_done.wait(); }
    // The same, with a cap that only keeps a copy never made from hanging the test.
    bool CopiedWithin(std::chrono::seconds cap) const { return m_done.wait_for(cap) == std::future_status::ready; }

private:
    std::atomic<bool> m_started{false};
    std::promise<void> m_copied;
    std::shared_future<void> m_done = m_copied.get_future().share();
};

} // namespace fer::test
