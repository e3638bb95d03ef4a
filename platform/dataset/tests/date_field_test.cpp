#include "platform/dataset/memory_dataset.h"

#include <QDateTime>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

// Sets the process's time zone for the life of the object.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone)
    {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (m_had)
            m_saved = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneScope()
    {
        if (m_had)
            setenv("TZ", m_saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_saved;
};

class DateFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds.FieldDefs = {{QStringLiteral("Stamp"), TFieldType::ftDateTime, 0, {}},
                        {QStringLiteral("Day"), TFieldType::ftDate, 0, {}},
                        {QStringLiteral("Hour"), TFieldType::ftTime, 0, {}}};
        ds.Open();
        ds.Append();
    }
    TMemoryData ds;
};

// The stored value is the wall-clock date and time (days since 30/12/1899),
// whatever the time zone and its summer time.
TEST_F(DateFieldTest, WallClockValueIndependentOfTimeZone)
{
    struct Case {
        const char* zone;
        QDateTime value;
        double expected;
    };
    // 46204 = 01/07/2026, 46035 = 13/01/2026.
    const Case cases[] = {
        {"UTC", QDateTime(QDate(2026, 7, 1), QTime(12, 0)), 46204.5},
        {"Europe/Paris", QDateTime(QDate(2026, 7, 1), QTime(12, 0)), 46204.5},
        {"Europe/Paris", QDateTime(QDate(2026, 1, 13), QTime(6, 0)), 46035.25},
        {"America/New_York", QDateTime(QDate(2026, 7, 1), QTime(18, 0)), 46204.75},
        {"Europe/Paris", QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
    };
    for (const Case& c : cases) {
        TimeZoneScope tz(c.zone);
        const QDateTime local(c.value.date(), c.value.time());
        ds.Field(0).SetValue(QVariant(local));
        EXPECT_DOUBLE_EQ(ds.Field(0).AsFloat(), c.expected) << c.zone << " " << local.toString().toStdString();
        ds.Field(0).SetAsString(local.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        EXPECT_DOUBLE_EQ(ds.Field(0).AsFloat(), c.expected) << c.zone << " text";
    }
}

// Texts of stored values: a negative value counts its days towards the past
// and its fraction as the time of that day; a time that rounds to midnight
// moves to the next day.
TEST_F(DateFieldTest, TextOfStoredValues)
{
    struct Case {
        double value;
        const char* dateTime;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {46204.5, "01/07/2026 12:00:00", "01/07/2026", "12:00:00"},
        {46204.0, "01/07/2026", "01/07/2026", "00:00:00"},
        {-1.25, "29/12/1899 06:00:00", "29/12/1899", "06:00:00"},
        {46204.0 + 0.99999999999, "02/07/2026", "02/07/2026", "00:00:00"},
    };
    for (const Case& c : cases) {
        ds.Field(0).SetAsFloat(c.value);
        ds.Field(1).SetAsFloat(c.value);
        ds.Field(2).SetAsFloat(c.value);
        EXPECT_EQ(ds.Field(0).AsString(), QString::fromLatin1(c.dateTime)) << c.value;
        EXPECT_EQ(ds.Field(1).AsString(), QString::fromLatin1(c.date)) << c.value;
        EXPECT_EQ(ds.Field(2).AsString(), QString::fromLatin1(c.time)) << c.value;
    }
}

} // namespace
} // namespace platform
