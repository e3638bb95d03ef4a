// The numbers of dump lines read as Qt reads them, bit for bit.
#include "compare/dump_number.h"

#include <QString>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class DumpNumber : public ::testing::TestWithParam<const char*> {};

TEST_P(DumpNumber, ReadsWhatQtReads)
{
    const QString text = QString::fromLatin1(GetParam());
    bool qtOk = false;
    const double qt = text.trimmed().toDouble(&qtOk);
    bool ok = !qtOk;
    const double read = ReadDumpNumber(text, ok);
    EXPECT_EQ(ok, qtOk);
    EXPECT_EQ(read == 0, qt == 0);
    if (qtOk && ok) {
        EXPECT_EQ(std::memcmp(&read, &qt, sizeof read), 0) << read << " vs " << qt;
    }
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
                      "e5", "E5", "Inf", "INF", "NaN", "infinity", "Infini", "nul", "z0", " Z 1"));

} // namespace
