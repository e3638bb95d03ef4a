/*
 * Packs a date and the milliseconds of its day into one 64-bit number, the year in the highest
 * used bits and the milliseconds in the lowest. The getters shift and mask single fields out,
 * while the comparison operators take the whole number, which orders by year, then month, day and
 * time. This holds as long as each field stays within its width, since an overflow would spill
 * into the field above.
 */
#pragma once
// UTC date and time of day with millisecond resolution, packed in 64 bits so that the
// packed values sort chronologically.
#include <cstdint>
#include <ctime>
#include <string>

#include <qv/core/export.h>

namespace qv::core {

class QV_CORE_API QVUTCDate {
public:
    // bits 0-31 ms since midnight, 32-37 day, 38-41 month, 42-57 year
    struct TimePoint {
        // For example, 2024-03-15 01:00 is 2024 << 42 | 3 << 38 | 15 << 32 | 3600000. A day has
        // 86400000 ms, which fits the low 32 bits.
        std::uint64_t packed;
    };

    // Separate bits, so flags can be joined with |: eDate | eTimeSeconds is 0x500.
    enum eISO8601 : std::uint32_t {
        eDate = 0x100,
        eTimeMinutes = 0x200,
        eTimeSeconds = 0x400,
        eLocal = 0x1000000,
    };

    QVUTCDate(); // now
    QVUTCDate(const TimePoint& tp) : m_tp(tp) {}
    // Explicit, unlike the TimePoint constructor, so a plain number does not silently become a
    // date. It takes the layout ToGregorian64 returns and does not check the fields.
    explicit QVUTCDate(std::uint64_t packed) : m_tp{packed} {}
    QVUTCDate(std::uint16_t year, std::uint8_t month, std::uint8_t day, std::uint8_t hour, std::uint8_t minute,
              std::uint8_t second);

    static QVUTCDate GetUTCTime();
    static bool IsLeapYear(std::uint32_t year);

    std::uint16_t GetYear() const { return static_cast<std::uint16_t>((m_tp.packed >> 42) & 0xFFFF); }
    std::uint8_t GetMonth() const { return static_cast<std::uint8_t>((m_tp.packed >> 38) & 0xF); }
    std::uint8_t GetDay() const { return static_cast<std::uint8_t>((m_tp.packed >> 32) & 0x3F); }
    // The whole time of day, not the fraction of a second: 01:00:00.250 gives 3600250.
    std::uint32_t GetMilliseconds() const { return static_cast<std::uint32_t>(m_tp.packed & 0xFFFFFFFFu); }
    std::uint64_t ToGregorian64() const { return m_tp.packed; }
    const TimePoint& GetTimePoint() const { return m_tp; }
    void SetTimePoint(const TimePoint& tp) { m_tp = tp; }

    bool operator==(const QVUTCDate& o) const { return m_tp.packed == o.m_tp.packed; }
    bool operator!=(const QVUTCDate& o) const { return m_tp.packed != o.m_tp.packed; }
    bool operator<(const QVUTCDate& o) const { return m_tp.packed < o.m_tp.packed; }
    bool operator<=(const QVUTCDate& o) const { return m_tp.packed <= o.m_tp.packed; }
    bool operator>(const QVUTCDate& o) const { return m_tp.packed > o.m_tp.packed; }
    bool operator>=(const QVUTCDate& o) const { return m_tp.packed >= o.m_tp.packed; }

    // Offset of local time from UTC now, in minutes (positive east of Greenwich).
    static std::int32_t UTCToLocalMinutes();
    std::string GetISO8601String(std::uint32_t flags) const;
    static bool TPTotm(const TimePoint& tp, std::tm& out, bool local);

    static bool SetGregorianTP(TimePoint& tp, std::uint16_t year, std::uint8_t month, std::uint8_t day,
                               std::uint8_t hour, std::uint8_t minute, std::uint32_t msInMinute);

protected:
    static TimePoint GetUTCTP();

private:
    // The value 0 has month 0 and day 0, so it is no calendar date; it sorts before every other
    // value.
    TimePoint m_tp{0};
};

} // namespace qv::core
