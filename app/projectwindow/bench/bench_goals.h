#pragma once
// Timing and goal reporting shared by the benchmark programs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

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

// The median of the times of several runs.
inline double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// One line of the minimum, median and maximum of several runs.
inline void PrintRuns(const char* what, const std::vector<double>& ms)
{
    std::printf("  %-44s min %9.1f  median %9.1f  max %9.1f ms\n", what, *std::min_element(ms.begin(), ms.end()),
                Median(ms), *std::max_element(ms.begin(), ms.end()));
}

} // namespace fer::bench
