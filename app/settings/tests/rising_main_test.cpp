// The rising main's consumption text: split after its last digit, and each
// level's text carrying the levels above it.
#include "settings/rising_main.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(RisingMain, TheConsumptionIsSplitAfterItsLastDigit)
{
    struct Case {
        const char* text;
        double value;
        const char* unit;
    };
    // The cut falls after the last digit anywhere in the text: "3 A2x" gives the number part "3
    // A2", which is no number, hence 0, and the unit "x". Without a digit the unit stays empty
    // too, as for "kVA".
    const Case cases[] = {
        {"12 kVA", 12, " kVA"}, {"7.5kW", 7.5, "kW"}, {"kVA", 0, ""}, {"", 0, ""}, {"10", 10, ""}, {"3 A2x", 0, "x"},
    };
    for (const Case& c : cases) {
        double v = -1;
        QString unit = QStringLiteral("?");
        SplitConsumption(QString::fromUtf8(c.text), v, unit);
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        EXPECT_EQ(unit, QString::fromUtf8(c.unit)) << c.text;
    }
}

TEST(RisingMain, EachLevelCarriesTheLevelsAboveIt)
{
    EXPECT_EQ(LevelConsumption(10, 3, QStringLiteral(" kVA")), "30 kVA");
    EXPECT_EQ(LevelConsumption(2.5, 2, QStringLiteral("kW")), "5kW");
    EXPECT_EQ(LevelConsumption(0, 4, QString()), "0");
    // 123456 × 100 = 12345600 is eight digits, and " kVA" adds four, so this case lands exactly on
    // the limit.
    EXPECT_EQ(LevelConsumption(123456, 100, QStringLiteral(" kVA")).size(), 12) << "the field holds 12 characters";
}

} // namespace
