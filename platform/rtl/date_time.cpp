/*
 * Converts between calendar fields, Qt dates and a day count held in a double, and formats such
 * values as text. Decoding goes through splitStamp, which rounds to whole milliseconds first, so
 * the date, time and weekday of one value agree. Before the epoch the time of day is a subtracted
 * fraction, and the composing and splitting code both keep to that. Text output runs from
 * FormatDateTime into formatInto, which walks the format and calls itself for formats taken from
 * the settings. Now keeps a per-thread cache of the zone offset.
 */
#include "platform/rtl/date_time.h"
#include "platform/rtl/local_msecs.h"

#include "platform/rtl/rtl_errors.h"

#include <QDate>
#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

const QDate& epoch()
{
    static const QDate d(1899, 12, 30);
    return d;
}

// Milliseconds of the whole value, split into days and time as the run time does.
void splitStamp(TDateTime value, int64_t& days, int64_t& msOfDay)
{
    // Rounding comes before the split, so a positive value less than half a millisecond short of
    // midnight carries into the next day. The division then truncates toward zero: -1.25 is
    // -108000000 ms, giving day -1 and, after the absolute value, 21600000 ms, which is 06:00 on
    // 29 December 1899.
    const int64_t ms = static_cast<int64_t>(std::llround(value * MSecsPerDay));
    days = ms / 86400000LL;
    msOfDay = std::llabs(ms % 86400000LL);
}

} // namespace

// The year range is tested separately because QDate also accepts years below 1 and above 9999.
bool IsValidDate(int year, int month, int day) { return year >= 1 && year <= 9999 && QDate::isValid(year, month, day); }

// Leaves out untouched when it returns false. The result is a whole number of days: 1 January 1900
// gives 2, and dates before the epoch are negative.
bool TryEncodeDate(int year, int month, int day, TDateTime& out)
{
    if (!IsValidDate(year, month, day))
        return false;
    out = static_cast<double>(epoch().daysTo(QDate(year, month, day)));
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime out = 0;
    if (!TryEncodeDate(year, month, day, out))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return out;
}

// Hour 24 and second 60 are refused, so the result stays from 0 to just under 1; 06:00 gives 0.25.
// For a day before the epoch this fraction has to be subtracted, as DateAndTimeToDateTime does.
TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return (((hour * 60.0 + min) * 60.0 + sec) * 1000.0 + msec) / MSecsPerDay;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    int64_t days = 0, ms = 0;
    splitStamp(value, days, ms);
    const QDate d = epoch().addDays(days);
    year = d.year();
    month = d.month();
    day = d.day();
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec)
{
    int64_t days = 0, ms = 0;
    splitStamp(value, days, ms);
    hour = static_cast<int>(ms / 3600000);
    min = static_cast<int>(ms / 60000 % 60);
    sec = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime value)
{
    int64_t days = 0, ms = 0;
    splitStamp(value, days, ms);
    // 30 December 1899 was a Saturday (7).
    int64_t dow = (days + 6) % 7;
    // A C++ remainder takes the sign of the dividend: day -7 gives -1, raised here to 6, so the
    // result is 7, a Saturday again.
    if (dow < 0)
        dow += 7;
    return static_cast<int>(dow) + 1;
}

TDateTime DateAndTimeToDateTime(const QDate& date, const QTime& time)
{
    const double days = static_cast<double>(epoch().daysTo(date));
    // An invalid time counts as midnight; QDateToDateTime relies on this when it passes an empty
    // QTime.
    const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / MSecsPerDay : 0.0;
    // 29 December 1899 06:00 becomes -1 - 0.25 = -1.25, which splitStamp takes apart into the same
    // day and time.
    return days < 0 ? days - fraction : days + fraction;
}

TDateTime QDateTimeToDateTime(const QDateTime& dt) { return DateAndTimeToDateTime(dt.date(), dt.time()); }

QDateTime DateTimeToQDateTime(TDateTime value)
{
    int64_t days = 0, ms = 0;
    splitStamp(value, days, ms);
    return QDateTime(epoch().addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDate DateTimeToQDate(TDateTime value) { return DateTimeToQDateTime(value).date(); }

TDateTime QDateToDateTime(const QDate& date) { return DateAndTimeToDateTime(date, QTime()); }

TDateTime LocalMSecsToDateTime(qint64 msecs)
{
    // The day and the milliseconds of the day, floored (a time before 1970
    // is still of its own day), then composed as a date and a time are.
    constexpr qint64 kMSecsPerDay = 86400000;
    constexpr qint64 kDaysTo1970 = 25569; // 30/12/1899 to 01/01/1970
    qint64 day = msecs / kMSecsPerDay;
    qint64 ms = msecs % kMSecsPerDay;
    // Division truncates toward zero, so a negative count needs a borrow: -1 gives day 0 and ms
    // -1, turned into day -1 and 86399999, the last millisecond of 31 December 1969.
    if (ms < 0) {
        ms += kMSecsPerDay;
        --day;
    }
    const double days = static_cast<double>(day + kDaysTo1970);
    const double fraction = static_cast<int>(ms) / MSecsPerDay;
    return days < 0 ? days - fraction : days + fraction;
}

TDateTime Now()
{
    // The clock read in UTC, shifted by the local offset. Asking the time zone
    // for the offset makes the C library look at the zone file's stamp on
    // every call, a system call each time a record is stamped: the offset is
    // asked again when TZ changes, else at most once a second (a new zone
    // file or a daylight-saving change is seen within a second).
    struct TOffset {
        qint64 from = 0, until = 0, ms = 0;
        bool zoneSet = false;
        std::string zone;
    };
    // One copy per thread, so no lock is needed. The initial until of 0 makes the first call fill
    // it in.
    thread_local TOffset offset;
    const qint64 utc = QDateTime::currentMSecsSinceEpoch();
    const char* zone = std::getenv("TZ");
    // zoneSet tells an unset TZ from one set to an empty text, which the stored string alone could
    // not.
    const bool sameZone = (zone != nullptr) == offset.zoneSet && (!zone || offset.zone == zone);
    // The comparison with from catches a clock that was set back, which would otherwise keep the
    // old offset in use for longer than a second.
    if (!sameZone || utc < offset.from || utc >= offset.until) {
        offset.ms = qint64(QDateTime::fromMSecsSinceEpoch(utc).offsetFromUtc()) * 1000;
        offset.from = utc;
        offset.until = utc + 1000;
        offset.zoneSet = zone != nullptr;
        offset.zone = zone ? zone : "";
    }
    return LocalMSecsToDateTime(utc + offset.ms);
}

// Flooring drops the time only from values of zero or more; -1.25 would give -2 instead of day -1.
// For the day of an arbitrary value use DateTimeToQDate.
TDateTime Date() { return std::floor(Now()); }

namespace {

QString two(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

void formatInto(QString& out, const QString& format, TDateTime value, const TFormatSettings& fs, int depth);

// An index outside the list gives an empty text, so a settings list with too few names leaves a
// gap in the output.
QString nameAt(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

void formatInto(QString& out, const QString& format, TDateTime value, const TFormatSettings& fs, int depth)
{
    // The settings' formats may hold letters that lead back here, such as ddddd inside the short
    // date format; without this limit that would recurse without end.
    if (depth > 2)
        return;
    int year, month, day, hour, minute, sec, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, sec, msec);
    const int n = format.size();
    // Decides whether m or mm means minutes. Separators and quoted text leave it set, so the colon
    // in hh:mm does not turn mm into the month. The minutes clear it, so a later mm is the month
    // again.
    bool lastWasHour = false;
    // Is there an hour-12 directive (am/pm)?
    const bool ampm = format.contains(QLatin1String("am/pm"), Qt::CaseInsensitive) ||
                      format.contains(QLatin1String("ampm"), Qt::CaseInsensitive) ||
                      format.contains(QLatin1String("a/p"), Qt::CaseInsensitive);
    int i = 0;
    // Consumes a run of one letter in either case and leaves i just after it, so the branches that
    // call it must not advance i themselves.
    auto run = [&](QChar c) {
        int count = 0;
        while (i < n && format.at(i).toLower() == c) {
            ++count;
            ++i;
        }
        return count;
    };
    while (i < n) {
        const QChar c = format.at(i);
        const QChar lc = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quote that is never closed takes the rest of the format as literal text.
            const int end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (lc == QLatin1Char('d')) {
            const int k = run(lc);
            switch (k) {
            case 1: out += QString::number(day); break;
            case 2: out += two(day); break;
            case 3: out += nameAt(fs.ShortDayNames, DayOfWeek(value) - 1); break;
            case 4: out += nameAt(fs.LongDayNames, DayOfWeek(value) - 1); break;
            case 5: formatInto(out, fs.ShortDateFormat, value, fs, depth + 1); break;
            default: formatInto(out, fs.LongDateFormat, value, fs, depth + 1); break;
            }
            lastWasHour = false;
            continue;
        }
        if (lc == QLatin1Char('m')) {
            const int k = run(lc);
            if (lastWasHour && k <= 2) {
                out += k == 1 ? QString::number(minute) : two(minute);
            } else {
                switch (k) {
                case 1: out += QString::number(month); break;
                case 2: out += two(month); break;
                case 3: out += nameAt(fs.ShortMonthNames, month - 1); break;
                default: out += nameAt(fs.LongMonthNames, month - 1); break;
                }
            }
            lastWasHour = false;
            continue;
        }
        if (lc == QLatin1Char('y')) {
            const int k = run(lc);
            out += k <= 2 ? two(year % 100) : QString::number(year).rightJustified(4, QLatin1Char('0'));
            lastWasHour = false;
            continue;
        }
        if (lc == QLatin1Char('h')) {
            const int k = run(lc);
            int h = hour;
            // Hours 0 and 12 both show as 12, and 13 shows as 1. The marker is looked for in the
            // format being walked, so a nested time format decides for itself.
            if (ampm) {
                h = hour % 12;
                if (h == 0)
                    h = 12;
            }
            out += k == 1 ? QString::number(h) : two(h);
            lastWasHour = true;
            continue;
        }
        if (lc == QLatin1Char('n')) {
            const int k = run(lc);
            out += k == 1 ? QString::number(minute) : two(minute);
            lastWasHour = false;
            continue;
        }
        if (lc == QLatin1Char('s')) {
            const int k = run(lc);
            out += k == 1 ? QString::number(sec) : two(sec);
            lastWasHour = false;
            continue;
        }
        if (lc == QLatin1Char('z')) {
            const int k = run(lc);
            out += k == 1 ? QString::number(msec) : QString::number(msec).rightJustified(3, QLatin1Char('0'));
            continue;
        }
        if (lc == QLatin1Char('t')) {
            const int k = run(lc);
            formatInto(out, k == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, value, fs, depth + 1);
            continue;
        }
        if (lc == QLatin1Char('c')) {
            ++i;
            formatInto(out, fs.ShortDateFormat, value, fs, depth + 1);
            // The time only when it shows (a fraction below a millisecond is midnight).
            if (hour != 0 || minute != 0 || sec != 0 || msec != 0) {
                out += QLatin1Char(' ');
                formatInto(out, fs.LongTimeFormat, value, fs, depth + 1);
            }
            continue;
        }
        // An a that starts none of the three markers falls through to the end of the loop and is
        // copied as it stands.
        if (lc == QLatin1Char('a')) {
            if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
                // The letters as the format spells them: "AM/PM" gives "PM", "am/pm" "pm".
                out += hour < 12 ? format.mid(i, 2) : format.mid(i + 3, 2);
                i += 5;
                continue;
            }
            if (format.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
                out += hour < 12 ? fs.TimeAMString : fs.TimePMString;
                i += 4;
                continue;
            }
            if (format.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
                out += hour < 12 ? format.mid(i, 1) : format.mid(i + 2, 1);
                i += 3;
                continue;
            }
        }
        if (c == QLatin1Char('/')) {
            out += fs.DateSeparator;
            ++i;
            continue;
        }
        if (c == QLatin1Char(':')) {
            out += fs.TimeSeparator;
            ++i;
            continue;
        }
        out += c;
        ++i;
    }
}

} // namespace

// The fallback to "c" sits here and not in formatInto: an empty date or time format met while
// expanding "c" then adds nothing instead of starting "c" over again.
QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& fs)
{
    QString out;
    formatInto(out, format.isEmpty() ? QStringLiteral("c") : format, value, fs, 0);
    return out;
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& fs)
{
    return FormatDateTime(QStringLiteral("c"), value, fs);
}

QString DateToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime(fs.ShortDateFormat, value, fs); }

QString TimeToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime(fs.LongTimeFormat, value, fs); }

} // namespace platform
