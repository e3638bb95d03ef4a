// Number texts keep "." as decimal point when the host program runs under a
// locale whose decimal separator is a comma.
#include <cstring>

#include <gtest/gtest.h>

#include <qv/core/currency.h>
#include <qv/core/unit.h>
#include <qv/core/variant.h>

#include "platform/testing/comma_locale.h"

using namespace qv;
using namespace qv::core;

namespace {

TEST(CommaLocale, NumberTextsKeepThePoint)
{
    platform::test_support::CommaNumericLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no locale with a decimal comma on this system";

    double d = 0;
    QVVariant text;
    text.SetValue("2.75");
    EXPECT_EQ(text.ToDouble(d, true), QV_SUCCESS);
    EXPECT_EQ(d, 2.75);

    QVVariant::Variant raw{};
    raw.type = eTypeDouble;
    raw.value.d = 1.5;
    QVVariant number;
    number = raw;
    std::string out;
    EXPECT_EQ(number.ToString(out, true), QV_SUCCESS);
    EXPECT_EQ(out, "1.500000");

    char buffer[64];
    QVUnit::FV_In kv{3, 120, 2};
    QVUnit::FormatValue(1.5, kv, buffer);
    EXPECT_STREQ(buffer, "1.50 kV");

    EXPECT_EQ(QVCurrency::ValueToString(12.5, 978, nullptr, nullptr), "12.500000");
}

} // namespace
