#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include <qv/core/currency.h>
#include <qv/core/utcdate.h>

using namespace qv;
using namespace qv::core;

TEST(UTCDate, FieldValidation)
{
    struct Case {
        int y, m, d, h, min;
        std::uint32_t ms;
        bool ok;
    } cases[] = {{2024, 2, 29, 0, 0, 0, true},  {2023, 2, 29, 0, 0, 0, false},     {2023, 4, 31, 0, 0, 0, false},
                 {2024, 4, 30, 0, 0, 0, true},  {2024, 1, 1, 23, 59, 59999, true}, {2024, 1, 1, 0, 0, 60000, false},
                 {0, 1, 1, 0, 0, 0, false},     {2024, 13, 1, 0, 0, 0, false},     {2024, 1, 0, 0, 0, 0, false},
                 {1900, 2, 29, 0, 0, 0, false}, {2000, 2, 29, 0, 0, 0, true},      {2024, 1, 1, 24, 0, 0, false}};
    for (const Case& c : cases) {
        QVUTCDate::TimePoint tp{123};
        EXPECT_EQ(QVUTCDate::SetGregorianTP(tp, c.y, c.m, c.d, c.h, c.min, c.ms), c.ok)
            << c.y << "-" << c.m << "-" << c.d;
        if (!c.ok) {
            EXPECT_EQ(tp.packed, 123u);
        }
    }
    QVUTCDate::TimePoint tp{};
    QVUTCDate::SetGregorianTP(tp, 2024, 1, 1, 23, 59, 59999);
    EXPECT_EQ(tp.packed & 0xFFFFFFFFu, 86399999u);
}

TEST(UTCDate, FieldsOrderAndIsoTexts)
{
    QVUTCDate d(2024, 3, 15, 0, 0, 0);
    EXPECT_EQ(d.GetYear(), 2024);
    EXPECT_EQ(d.GetMonth(), 3);
    EXPECT_EQ(d.GetDay(), 15);
    QVUTCDate old(1850, 1, 1, 0, 0, 0), later(1950, 1, 1, 0, 0, 0);
    EXPECT_LT(old, later);
    EXPECT_EQ(old.GetISO8601String(0x100), "");
    QVUTCDate t(2024, 1, 1, 0, 0, 5);
    EXPECT_EQ(t.GetISO8601String(0x500), "2024-01-01T00:00:05Z");
    EXPECT_EQ(t.GetISO8601String(0x100), "2024-01-01");
    EXPECT_EQ(t.GetISO8601String(0x200), "00:00Z");
    EXPECT_EQ(t.GetISO8601String(0x600), "");
    QVUTCDate now;
    EXPECT_GE(now.GetYear(), 2024);
}

TEST(UTCDate, LocalOffsetAcrossMidnight)
{
    const char* previous = std::getenv("TZ");
    std::string saved = previous ? previous : "";
    ::setenv("TZ", "UTC-1", 1); // one hour east of UTC, no daylight saving
    ::tzset();
    EXPECT_EQ(QVUTCDate::UTCToLocalMinutes(), 60);
    QVUTCDate lateEvening(2024, 12, 31, 23, 30, 0);
    EXPECT_EQ(lateEvening.GetISO8601String(0x1000500), "2025-01-01T00:30:00");
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(Currency, Formats)
{
    const std::string nb = "\xC2\xA0";
    struct Case {
        double amount;
        std::int32_t code;
        const char* format;
        std::string expected;
    } cases[] = {
        {1234.5, 978, "fr_FR", "1" + nb + "234,5" + nb + "EUR"},
        {1234, 978, "fr_FR", "1" + nb + "234" + nb + "EUR"},
        {-1234.5, 826, "en_UK", "\xC2\xA3-1,234.5"},
        {0.5, 840, "en_US", "0.5" + nb + "USD"},
        {1000, 950, "de_DE", "1" + nb + "000" + nb + "XAF"},
        {9.996, 978, "en_US", "10" + nb + "EUR"},
        {1234567.25, 978, "en_US", "1,234,567.25" + nb + "EUR"},
        {0.125, 978, "en_US", "0.12" + nb + "EUR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QVCurrency::ValueToString(c.amount, c.code, QVCurrency::GetFormatPtr(c.format), nullptr), c.expected)
            << c.amount;
    EXPECT_EQ(QVCurrency::ValueToString(12.5, 978, nullptr, nullptr), "12.500000");
    EXPECT_EQ(QVCurrency().ToString(QVCurrency::GetFormatPtr("fr")), "");
}

TEST(Currency, FormatLookupAndEquality)
{
    EXPECT_EQ(QVCurrency::GetFormatPtr("e"), nullptr);
    EXPECT_EQ(QVCurrency::GetFormatPtr("en_GB"), nullptr);
    ASSERT_NE(QVCurrency::GetFormatPtr("en"), nullptr);
    EXPECT_STREQ(QVCurrency::GetFormatPtr("en")->name, "en_US");
    EXPECT_STREQ(QVCurrency::GetFormatPtr("fr")->name, "fr_FR");
    EXPECT_EQ(QVCurrency::GetISO4217Ptr(0), nullptr);
    EXPECT_STREQ(QVCurrency::GetISO4217Ptr(756)->symbol, "Fr.");
    EXPECT_EQ(QVCurrency(0, QVCurrency::eEUR), QVCurrency(0, QVCurrency::eUSD));
    EXPECT_NE(QVCurrency(0, QVCurrency::eEUR), QVCurrency(0, QVCurrency::eNone));
    QVCurrency c(10, QVCurrency::eEUR);
    c *= 2;
    c -= 5;
    EXPECT_EQ(c, QVCurrency(15, QVCurrency::eEUR));
    EXPECT_TRUE(QVCurrency().IsNull());
    EXPECT_TRUE(QVCurrency(0, QVCurrency::eEUR).IsZero());
}
