// A downstream distribution's floating currents count as fixed in its board
// when its three phases lie within 0.1 A of each other.
#include "studies/phasebalance/distrib_currents.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(FloatingCurrents, ThreePhasesWithin0_1ACountAsFixed)
{
    struct Case {
        float i1, i2, i3;
        bool fixed;
    };
    const Case cases[] = {
        {10.0f, 10.1f, 10.05f, true}, // 0.1 A apart at most, as typed
        {10.0f, 10.2f, 10.0f, false},
        {10.0f, 10.0f, 10.0f, true},
        {10.1f, 10.0f, 10.0f, true},
        {0.0f, 0.0f, 0.11f, false},
        {25.3f, 25.2f, 25.25f, true},
        {25.3f, 25.1f, 25.2f, false},
    };
    for (const Case& c : cases) {
        TPhaseGroup g;
        g.I[0] = c.i1;
        g.I[1] = c.i2;
        g.I[2] = c.i3;
        EXPECT_EQ(CourantsEquilibres(g), c.fixed) << c.i1 << " / " << c.i2 << " / " << c.i3;
    }
}

} // namespace
