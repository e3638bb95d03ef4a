/*
 * Supplies a fixed Windows version, the time since the previous query, and conversion of packed
 * 32-bit versions to and from text.
 */
#include <qv/core/system.h>

#include <time.h>

#include <atomic>
#include <cstdio>

namespace qv::core {

namespace {
std::atomic<std::int64_t> g_previousCounter{0};

std::int64_t CounterNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
} // namespace

eWindowsVersion GetWindowsVersion() { return eWindows10; }

double GetElapsedTimeInSeconds()
{
    std::int64_t now = CounterNanoseconds();
    // The exchange is atomic, so each reading serves as the start of just one later interval,
    // whichever threads call. The first call measures from the initial 0.
    std::int64_t previous = g_previousCounter.exchange(now);
    // Both terms go through single precision before the division.
    return static_cast<double>(static_cast<float>(now - previous) / static_cast<float>(1e9));
}

std::string QVVersion32ToString(const std::uint32_t& version)
{
    char text[32];
    // The top byte is the major part, the next byte the minor, the low 16 bits the build:
    // 0x01020003 gives "1.2.3".
    std::snprintf(text, sizeof text, "%i.%i.%i", static_cast<int>(version >> 24),
                  static_cast<int>((version >> 16) & 0xFF), static_cast<int>(version & 0xFFFF));
    return text;
}

QVResult ParseQVVersion32(const char* text, std::uint32_t* version)
{
    if (!text || !*text)
        return QV_E_INVALIDARG;
    int major = 0, minor = 0, build = 0;
    int read = std::sscanf(text, "%4d.%4d.%6d", &major, &minor, &build);
    // The build part is optional: "1.2" reads two fields, build stays 0, and the result is
    // 0x01020000.
    if (read < 2)
        return QV_E_FAIL;
    if (version)
        *version = (static_cast<std::uint32_t>(major) & 0xFF) << 24 | (static_cast<std::uint32_t>(minor) & 0xFF) << 16 |
                   (static_cast<std::uint32_t>(build) & 0xFFFF);
    return QV_SUCCESS;
}

} // namespace qv::core
