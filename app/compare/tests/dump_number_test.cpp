// The numbers of dump lines read as Qt reads them, bit for bit, and written
// with the difference grid's digits as printf writes them.
#include "compare/ascii_dump_line.h"
#include "compare/dump_number.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class DumpNumber : public ::testing::TestWithParam<const char*> {};

// A value and its `ok` as Qt's: the same bits.
void ExpectAsQt(double read, bool ok, double qt, bool qtOk)
{
    EXPECT_EQ(ok, qtOk);
    EXPECT_EQ(read == 0, qt == 0);
    if (qtOk && ok) {
        EXPECT_EQ(std::memcmp(&read, &qt, sizeof read), 0) << read << " vs " << qt;
    }
}

TEST_P(DumpNumber, ReadsWhatQtReads)
{
    const QString text = QString::fromLatin1(GetParam());
    bool qtOk = false;
    const double qt = text.trimmed().toDouble(&qtOk);
    bool ok = !qtOk;
    const double read = ReadDumpNumber(text, ok);
    ExpectAsQt(read, ok, qt, qtOk);
    // The same text as bytes, read without making it units.
    bool bytesOk = !qtOk;
    const double fromBytes = ReadByteDumpNumber(std::string(GetParam()), bytesOk);
    ExpectAsQt(fromBytes, bytesOk, qt, qtOk);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DumpNumber,
    ::testing::Values("0", "-0", "0.0", "0E10", "00012", "1", "-5", "10.5", "0.95", "400", "0.100000001490116",
                      "2.98765436566622E-38", "-32767", "255", "1E5", "1e+05", "1E-05", "-2.5E-3", "123456789.123456789",
                      "1.7976931348623157E308", "1E308", "1E309", "-1E309", "2.2250738585072014E-308",
                      "2.2250738585072011E-308", "4.9E-324", "1E-400", "0.000E-400",
                      "123456789012345678901234567890", "1234567890123456789012345678901234567890123456789012345678901234567890",
                      " 12.5 ", "\t7\r", "+5", ".5", "5.", "1.e5", "1e", "--1", "1,5", "1 000", "abc", "", " ", "nan", "inf",
                      "-inf", "1.2.3", "0x10", "1E5x", "\xe9", "CIR", "TAB", "TD9", "TGBT", "C1",
                      "e5", "E5", "Inf", "INF", "NaN", "infinity", "Infini", "nul", "z0", " Z 1", "\xa0" "12.5\x85", "\xa0" "1\xa0" "2"));

// Decimals of up to 17 digits, a point anywhere among them, and a sign:
// read as Qt reads them, bit for bit, as units and as bytes.
TEST(DumpNumberDecimals, ReadAsQtReadsThem)
{
    std::mt19937_64 random(41);
    std::uniform_int_distribution<int> length(1, 17);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> coin(0, 3);
    for (int i = 0; i < 200000; ++i) {
        std::string text = coin(random) == 0 ? "-" : "";
        const int n = length(random);
        const int point = std::uniform_int_distribution<int>(0, n)(random);
        // Written as a small value is: zeros first, then its digits.
        if (coin(random) == 1)
            text += "0." + std::string(std::size_t(digit(random)), '0');
        for (int k = 0; k < n; ++k) {
            if (k == point && k > 0 && text.find('.') == std::string::npos)
                text += '.';
            text += char('0' + digit(random));
        }
        bool qtOk = false;
        const double qt = QString::fromLatin1(text).toDouble(&qtOk);
        bool ok = false, bytesOk = false;
        const double read = ReadDumpNumber(QString::fromLatin1(text), ok);
        const double fromBytes = ReadByteDumpNumber(text, bytesOk);
        ASSERT_EQ(ok, qtOk) << text;
        ASSERT_EQ(bytesOk, qtOk) << text;
        if (qtOk) {
            ASSERT_EQ(std::memcmp(&read, &qt, sizeof read), 0) << text;
            ASSERT_EQ(std::memcmp(&fromBytes, &qt, sizeof fromBytes), 0) << text;
        }
    }
}

// The digits of the grid: printf's "%.*f" (the exact value rounded, a tie to
// the even digit), for the decimals the grid gives.
std::string Fixed(double x, int decimals)
{
    char buffer[400];
    const char* const end = FixedDigits(buffer, buffer + sizeof buffer, x, decimals);
    return end ? std::string(static_cast<const char*>(buffer), end) : std::string("(none)");
}

std::string Printf(double x, int decimals)
{
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    return std::string(buffer, std::size_t(n));
}

TEST(GridDigits, AsPrintfWritesThem)
{
    // Ties, values beside them, the largest and smallest, signs and zeros.
    for (const double x : {0.125, 0.375, 2.5, 3.5, 0.5, 1.5, 12.345, 0.00005, 0.00015, 0.0001, 9.9995, 99.9995, 0.099995,
                           1e15, 4503599627370495.5, 4503599627370497.0, 9007199254740993.0, 1e300, 1.7976931348623157e308,
                           5e-324, 0.0, -0.0, -0.125, -2.5, -12.345, 8.70, 60.0, 0.190, 127806.0, 2238913.0})
        for (int decimals = 0; decimals <= 4; ++decimals)
            for (const double v : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e308)})
                EXPECT_EQ(Fixed(v, decimals), Printf(v, decimals)) << v << " " << decimals;
    std::mt19937_64 random(29);
    std::uniform_int_distribution<int> exponent(-6, 16);
    std::uniform_real_distribution<double> mantissa(0.0, 10.0);
    std::uniform_int_distribution<int> decimals(0, 4);
    std::uniform_int_distribution<long long> hundredths(0, 10000000);
    for (int i = 0; i < 200000; ++i) {
        const double x = mantissa(random) * std::pow(10.0, exponent(random));
        const int d = decimals(random);
        ASSERT_EQ(Fixed(x, d), Printf(x, d)) << x << " " << d;
        // Values written with few decimals, as the dumps hold them, and their halves.
        const double written = double(hundredths(random)) / 100.0;
        ASSERT_EQ(Fixed(written, d), Printf(written, d)) << written << " " << d;
        ASSERT_EQ(Fixed(written / 2, d), Printf(written / 2, d)) << written / 2 << " " << d;
    }
}

} // namespace
