#pragma once
// Small system queries and packed version numbers (major.minor.build).
#include <cstdint>
#include <string>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

enum eWindowsVersion : std::int32_t {
    eWindowsOlder = 0,
    eWindows7 = 1,
    eWindows8 = 2,
    eWindows81 = 3,
    eWindows10 = 4,
};

// The operating-system generation; a Linux system answers as the newest one.
QV_CORE_API eWindowsVersion GetWindowsVersion();
// Seconds since the previous call (the first call: since the clock's origin).
QV_CORE_API double GetElapsedTimeInSeconds();
QV_CORE_API std::string QVVersion32ToString(const std::uint32_t& version);
QV_CORE_API QVResult ParseQVVersion32(const char* text, std::uint32_t* version);

} // namespace qv::core
