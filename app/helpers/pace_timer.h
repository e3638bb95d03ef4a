#pragma once
// The pace of a long work (a calculation run, a print, an export): how long
// since it last let events through or showed its progress, read on a clock in
// milliseconds that a test may step by hand (none set: the steady clock).
#include <QtGlobal>

#include <chrono>
#include <functional>

namespace fer {

class TPaceTimer {
public:
    // The clock of every pace timer; empty: the steady clock.
    static std::function<qint64()>& Clock()
    {
        static std::function<qint64()> clock;
        return clock;
    }
    static qint64 Now()
    {
        if (const auto& clock = Clock())
            return clock();
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    // Never started: not valid, and every interval counts as passed.
    bool isValid() const { return m_valid; }
    void start()
    {
        m_start = Now();
        m_valid = true;
    }
    // More than `ms` since the start.
    bool hasExpired(qint64 ms) const { return Now() - m_start > ms; }

private:
    qint64 m_start = 0;
    bool m_valid = false;
};

} // namespace fer
