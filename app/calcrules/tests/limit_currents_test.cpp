// The limit currents of a circuit record where its calculation left none:
// its own currents, the same rule for the calculation and for the opening
// of an older file; a limit set is kept.
#include "calcrules/limit_currents.h"

#include <gtest/gtest.h>

#include <limits>

namespace fer {
namespace {

TEST(LimitCurrents, ALimitLeftUnsetTakesTheCircuitsOwnCurrent)
{
    TRecCir rec{};
    rec.CtrlX1.ID = 345;
    rec.CtrlX1.ICC2Min = 400;
    rec.CtrlX1.ICC1 = 0;
    rec.DataResult.ICCMaxAv = 0.487f;
    rec.DataResult.ICCMaxAm = 5.41f;
    // Unset: 0, or no number at all.
    rec.IkLimMinExt = 0;
    rec.IkLimMaxExt = std::numeric_limits<float>::quiet_NaN();
    rec.IkLimMax = 0;
    rec.DataHors.IfMax = std::numeric_limits<float>::infinity();
    CompleteLimites(rec);
    EXPECT_FLOAT_EQ(rec.IkLimMinExt, 0.345f) << "the least positive of the least currents, in kA";
    EXPECT_FLOAT_EQ(rec.IkLimMaxExt, 0.487f);
    EXPECT_FLOAT_EQ(rec.IkLimMax, 5.41f);
    EXPECT_FLOAT_EQ(rec.DataHors.IfMax, 345);
    // Set limits are the calculation's and stay.
    rec.IkLimMax = 4.2f;
    rec.IkLimMinExt = 0.3f;
    CompleteLimites(rec);
    EXPECT_FLOAT_EQ(rec.IkLimMax, 4.2f);
    EXPECT_FLOAT_EQ(rec.IkLimMinExt, 0.3f);
}

} // namespace
} // namespace fer
