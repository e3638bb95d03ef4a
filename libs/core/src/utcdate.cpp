/*
 * Builds, checks and prints UTC dates held as one packed 64-bit time point. The field constructor
 * and the system clock reading both go through SetGregorianTP, which validates the fields and
 * packs them. For output, TPTotm unpacks a time point into a std::tm, shifted to local time on
 * request, and GetISO8601String prints that.
 */
#include <qv/core/utcdate.h>

#include <chrono>

namespace qv::core {

QVUTCDate::QVUTCDate() : m_tp(GetUTCTP()) {}

QVUTCDate::QVUTCDate(std::uint16_t year, std::uint8_t month, std::uint8_t day, std::uint8_t hour, std::uint8_t minute,
                     std::uint8_t second)
{
    // Refused fields leave the null time point.
    SetGregorianTP(m_tp, year, month, day, hour, minute, static_cast<std::uint32_t>(second) * 1000u);
}

QVUTCDate QVUTCDate::GetUTCTime() { return QVUTCDate(GetUTCTP()); }

// Every fourth year except full centuries, unless divisible by 400: 2000 is a leap year, 1900 is
// not.
bool QVUTCDate::IsLeapYear(std::uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Writes tp only if all fields are valid; otherwise it returns false and leaves tp as it was.
bool QVUTCDate::SetGregorianTP(TimePoint& tp, std::uint16_t year, std::uint8_t month, std::uint8_t day,
                               std::uint8_t hour, std::uint8_t minute, std::uint32_t msInMinute)
{
    static const std::uint8_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDays. Years start at 1, and the seconds are part of
    // msInMinute, so 59999 is the last value of a minute.
    if (year == 0 || month < 1 || month > 12 || hour > 23 || minute > 59 || msInMinute > 59999 || day == 0)
        return false;
    std::uint8_t last = kDays[month - 1];
    if (month == 2 && IsLeapYear(year))
        last = 29;
    if (day > last)
        return false;
    std::uint64_t ms = static_cast<std::uint64_t>(hour) * 3600000u + minute * 60000u + msInMinute;
    // Milliseconds of the day take the low 32 bits, the day starts at bit 32, the month at bit 38
    // and the year at bit 42. At most 86399999 milliseconds occur, so they cannot spill into the
    // day, and a later time always has the larger packed number.
    tp.packed = ms | static_cast<std::uint64_t>(day) << 32 | static_cast<std::uint64_t>(month) << 38 |
                static_cast<std::uint64_t>(year) << 42;
    return true;
}

QVUTCDate::TimePoint QVUTCDate::GetUTCTP()
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    TimePoint tp{0};
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    SetGregorianTP(tp, static_cast<std::uint16_t>(tm.tm_year + 1900), static_cast<std::uint8_t>(tm.tm_mon + 1),
                   static_cast<std::uint8_t>(tm.tm_mday), static_cast<std::uint8_t>(tm.tm_hour),
                   static_cast<std::uint8_t>(tm.tm_min), static_cast<std::uint32_t>(tm.tm_sec) * 1000u);
    return tp;
}

// tm_gmtoff holds seconds east of UTC, daylight time included, so two hours ahead gives 120 and
// places west give negative values. The offset is the one in force now.
std::int32_t QVUTCDate::UTCToLocalMinutes()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int32_t>(local.tm_gmtoff / 60);
}

bool QVUTCDate::TPTotm(const TimePoint& tp, std::tm& out, bool local)
{
    QVUTCDate d(tp);
    // Also refuses the null time point, whose year is 0; out is not written then.
    if (d.GetYear() < 1900)
        return false;
    std::uint32_t ms = d.GetMilliseconds();
    std::tm tm{};
    tm.tm_year = d.GetYear() - 1900;
    tm.tm_mon = d.GetMonth() - 1;
    tm.tm_mday = d.GetDay();
    tm.tm_hour = static_cast<int>(ms / 3600000u);
    tm.tm_min = static_cast<int>(ms / 60000u % 60u);
    tm.tm_sec = static_cast<int>(ms / 1000u % 60u);
    tm.tm_isdst = -1;
    if (local) {
        std::int32_t offset = UTCToLocalMinutes();
        // Quotient and remainder have the same sign, so -90 gives -1 hour and -30 minutes. The
        // fields may leave their ranges here, and timegm carries the excess: 23:30 plus 120
        // minutes becomes 01:30 on the next day.
        tm.tm_hour += offset / 60;
        tm.tm_min += offset % 60;
    }
    // Calendar normalisation only: the fields are not reinterpreted in any time zone.
    std::time_t t = timegm(&tm);
    gmtime_r(&t, &out);
    out.tm_isdst = -1;
    return true;
}

std::string QVUTCDate::GetISO8601String(std::uint32_t flags) const
{
    const char* format = nullptr;
    // Only these exact values are accepted, and any other gives an empty string. 0x100 selects the
    // date, 0x200 the time to minutes and 0x400 the time to seconds; the forms with 0x1000000
    // leave out the Z, which would mark the time as UTC.
    switch (flags) {
    case 0x100: format = "%Y-%m-%d"; break;
    case 0x200: format = "%H:%MZ"; break;
    case 0x400: format = "%H:%M:%SZ"; break;
    case 0x300: format = "%Y-%m-%dT%H:%MZ"; break;
    case 0x500: format = "%Y-%m-%dT%H:%M:%SZ"; break;
    case 0x1000100: format = "%Y-%m-%d"; break;
    case 0x1000200: format = "%H:%M"; break;
    case 0x1000400: format = "%H:%M:%S"; break;
    case 0x1000300: format = "%Y-%m-%dT%H:%M"; break;
    case 0x1000500: format = "%Y-%m-%dT%H:%M:%S"; break;
    default: return {};
    }
    std::tm tm{};
    if (!TPTotm(m_tp, tm, (flags & eLocal) != 0))
        return {};
    char buffer[128];
    std::size_t n = std::strftime(buffer, sizeof buffer, format, &tm);
    return std::string(buffer, n);
}

} // namespace qv::core
