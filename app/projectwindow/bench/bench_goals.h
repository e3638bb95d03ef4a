#pragma once
// Timing and goal reporting shared by the benchmark programs.
#include <chrono>
#include <cstdio>

namespace fer::bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The steps of this run that missed their goal or failed outright.
inline int failures = 0;

// Prints one timed step beside its goal and counts it when it is over.
inline void Report(const char* what, double ms, double goal)
{
    const bool ok = ms <= goal;
    if (!ok)
        ++failures;
    std::printf("%-58s %9.1f ms  (goal %6.0f ms) %s\n", what, ms, goal, ok ? "ok" : "OVER");
}

} // namespace fer::bench
