#include "platform/rtl/date_time.h"
#include "platform/rtl/local_msecs.h"
#include "platform/rtl/rtl_errors.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace platform;

namespace {

TEST(DateTime, EncodesDaysSince1899)
{
    EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_DOUBLE_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_DOUBLE_EQ(EncodeDate(2000, 1, 1), 36526);
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    int y, m, d, h, n, s, ms;
    DecodeDate(36526.75, y, m, d);
    DecodeTime(36526.75, h, n, s, ms);
    EXPECT_EQ(y, 2000);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(h, 18);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 18)), 6); // a Friday
    // Negative values keep the time of day as a positive fraction.
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(h, 6);
}

TEST(DateTime, FormatsWithTheSettingsSeparators)
{
    TFormatSettings fs = TFormatSettings::invariant();
    fs.DateSeparator = QLatin1Char('.');
    fs.TimeSeparator = QLatin1Char('h');
    const TDateTime t = EncodeDate(2026, 3, 7) + EncodeTime(9, 5, 4, 32);
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), t, fs), QStringLiteral("07.03.2026 09h05h04"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("d/m/yy h:mm z zzz"), t, fs), QStringLiteral("7.3.26 9h05 32 032"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("'at' hh:mm"), t, fs), QStringLiteral("at 09h05"));
    fs = TFormatSettings::invariant();
    EXPECT_EQ(DateTimeToStr(t, fs), QStringLiteral("07/03/2026 09:05:04"));
    EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 3, 7), fs), QStringLiteral("07/03/2026"));
    // Elapsed times: the hours wrap at 24.
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:nn:ss.zzz"), 25.0 / 24 + 1.5 / 86400, fs),
              QStringLiteral("01:00:01.500"));
}

} // namespace

namespace {

// Wall-clock dates and times become values that decode to the same date and
// time, on both sides of 30/12/1899.
TEST(DateTime, QDateTimeRoundTrip)
{
    struct Case {
        QDate date;
        QTime time;
        double value;
    };
    const Case cases[] = {
        {QDate(1899, 12, 30), QTime(0, 0), 0.0},    {QDate(1899, 12, 30), QTime(6, 0), 0.25},
        {QDate(2026, 7, 1), QTime(12, 0), 46204.5}, {QDate(1899, 12, 29), QTime(6, 0), -1.25},
        {QDate(1899, 12, 28), QTime(18, 0), -2.75},
    };
    for (const Case& c : cases) {
        const TDateTime v = QDateTimeToDateTime(QDateTime(c.date, c.time));
        EXPECT_DOUBLE_EQ(v, c.value) << c.date.toString().toStdString();
        EXPECT_DOUBLE_EQ(DateAndTimeToDateTime(c.date, c.time), c.value);
        const QDateTime back = DateTimeToQDateTime(v);
        EXPECT_EQ(back.date(), c.date) << c.value;
        EXPECT_EQ(back.time(), c.time) << c.value;
    }
}

// The AM/PM markers keep the letter case the format gives them.
TEST(DateTime, AmPmMarkersFollowTheFormat)
{
    const TFormatSettings fs = TFormatSettings::invariant();
    const TDateTime morning = EncodeDate(2026, 3, 7) + EncodeTime(9, 5, 0, 0);
    const TDateTime evening = EncodeDate(2026, 3, 7) + EncodeTime(21, 5, 0, 0);
    struct Case {
        const char* format;
        TDateTime value;
        const char* text;
    };
    const Case cases[] = {
        {"h:nn AM/PM", morning, "9:05 AM"}, {"h:nn AM/PM", evening, "9:05 PM"}, {"h:nn am/pm", evening, "9:05 pm"},
        {"hh:nn a/p", evening, "09:05 p"},  {"hh:nn A/P", morning, "09:05 A"},  {"h:nn ampm", evening, "9:05 PM"},
        {"hh:nn", evening, "21:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromLatin1(c.format), c.value, fs), QString::fromLatin1(c.text)) << c.format;
}

// The short form shows the time when the value's time of day is not midnight
// once rounded to the millisecond.
TEST(DateTime, DateTimeToStrShowsTheTimeWhenNotMidnight)
{
    const TFormatSettings fs = TFormatSettings::invariant();
    const TDateTime day = EncodeDate(2026, 3, 7);
    const struct {
        TDateTime value;
        const char* text;
    } cases[] = {
        {day, "07/03/2026"},
        {day + 1e-10, "07/03/2026"},
        {day + 1.0 - 1e-10, "08/03/2026"},
        {day + EncodeTime(0, 0, 0, 1), "07/03/2026 00:00:00"},
        {day + EncodeTime(13, 30, 0, 0), "07/03/2026 13:30:00"},
        {-1.25, "29/12/1899 06:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeToStr(c.value, fs), QString::fromLatin1(c.text)) << c.value;
}

// A clock reading becomes the value the date and time of day it names make,
// to the last bit: before 1970 and before 1899 too, a millisecond either side
// of midnight, the last millisecond of a day.
TEST(DateTime, ClockMillisecondsGiveTheValueOfTheirDateAndTime)
{
    constexpr qint64 day = 86400000;
    struct {
        qint64 msecs;
        double worked; // by hand; NAN where only the date-and-time form is compared
    } const cases[] = {
        {0, 25569.0},                                   // 01/01/1970 00:00
        {946684800000 + 18 * 3600000, 36526.75},        // 01/01/2000 18:00
        {-25569 * day, 0.0},                            // 30/12/1899 00:00
        {-25569 * day + 6 * 3600000, 0.25},             // 30/12/1899 06:00
        {-25570 * day + 6 * 3600000, -1.25},            // 29/12/1899 06:00
        {-1, NAN},                                      // 31/12/1969 23:59:59.999
        {1, NAN},
        {day - 1, NAN},
        {-day + 1, NAN},
        {1767225599999, NAN},                           // 31/12/2025 23:59:59.999
        {1798761600123, NAN},
        {-3000000000000, NAN},
    };
    for (const auto& c : cases) {
        const TDateTime value = LocalMSecsToDateTime(c.msecs);
        const TDateTime composed = QDateTimeToDateTime(QDateTime::fromMSecsSinceEpoch(c.msecs, Qt::UTC));
        EXPECT_EQ(value, composed) << c.msecs;
        if (!std::isnan(c.worked)) {
            EXPECT_EQ(value, c.worked) << c.msecs;
        }
    }
}

// The clock is the local time of the zone in force, a zone set meanwhile
// included (at once), half-hour offsets too.
TEST(DateTime, NowIsTheLocalTimeOfTheZoneInForce)
{
    const QByteArray saved = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    struct {
        const char* zone;
        int offsetSeconds;
    } const cases[] = {{"JST-9", 9 * 3600}, {"IST-5:30", 5 * 3600 + 1800}, {"UTC0", 0}};
    for (const auto& c : cases) {
        qputenv("TZ", c.zone);
        tzset();
        const TDateTime expected =
            QDateTimeToDateTime(QDateTime::currentDateTimeUtc().addSecs(c.offsetSeconds).toTimeSpec(Qt::UTC));
        EXPECT_NEAR(Now(), expected, 2.0 / 86400) << c.zone;
    }
    if (hadZone)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace
