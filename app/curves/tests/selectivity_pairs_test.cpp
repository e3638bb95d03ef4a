// The short-circuit selectivity limit of pairs of shipped breakers, their
// bands read through the curve files of the stage: where the curves cross,
// or, where they keep apart up to the end of one of them, the upstream's
// instantaneous threshold (the current at which its non-tripping bound
// falls to 0.1 s).
#include "curves/orvo_chart.h"
#include "curves/tests/shipped_breaker_bands.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;
using fer::test::ShippedBand;
using TDevice = fer::test::TShippedBreaker;

namespace {

TEST(SelectivityPairs, TheLimitIsTheCrossingOrTheUpstreamInstantaneousThreshold)
{
    platform::test_support::app();
    // The bands: a modular C of rating In trips within (1.45 In, 1 h),
    // (2.55 In, 60 s; 120 s above 32 A), (10 In, 0.1 s), (15 In, 5 ms) and
    // does not trip before (1.13 In, 1 h), (2.55 In, 1 s), (5 In, 0.1 s),
    // (7.5 In, 5 ms). A moulded-case thermal-magnetic unit set to Im = 10 In
    // (tolerance 20 %) does not trip before 2.81 s up to 0.8 Im, then 20 ms.
    const struct {
        const char* what;
        TDevice up, down;
        double ikMax; // A, prospective at the circuit
        double limit; // kA, 0 none
        double time;  // s at the limit
    } cases[] = {
        // The C10 band ends at 150 A and 5 ms, below the C63 bound all along
        // (at 150 A the C63 waits over 1 s): the C63's threshold 5 x 63 A. Its
        // 270 A fault lies below it: the circuit is selective (totally).
        {"C10 under C63", {2, "DZCX63", 63, 630}, {2, "DZCX10", 10, 100}, 270, 0.315, 0.1},
        // Modular under modular: the C16 band (0.82 s at 102 A against the
        // C40's 1 s, 0.135 s at 150 A against 0.27 s) ends at 240 A; the
        // C40's threshold 5 x 40 A.
        {"C16 under C40", {2, "DZCX40", 40, 400}, {2, "DZCX16", 16, 160}, 3000, 0.200, 0.1},
        // Modular under moulded-case: 0.8 x 630 A, where the DZM63 bound
        // falls from 2.81 s to 20 ms.
        {"C10 under a 63 A moulded-case", {1, "DZM63", 63, 630}, {2, "DZCX10", 10, 100}, 3000, 0.504, 0.1},
        // No curve passed: a 120 A fault lies within both bands, which never
        // cross: total selectivity.
        {"C10 under C63, fault within the curves", {2, "DZCX63", 63, 630}, {2, "DZCX10", 10, 100}, 120, 0, 0},
        // Curves that cross: the DZM80 bound falls at 0.8 x 800 = 640 A where
        // the C63 still takes 0.1 s x (640 / 630)^(lg(0.005 / 0.1) / lg 1.5)
        // = 0.089 s.
        {"C63 under an 80 A moulded-case", {1, "DZM80", 80, 800}, {2, "DZCX63", 63, 630}, 3000, 0.640, 0.089},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TProtCurves up = ShippedBand(c.up), down = ShippedBand(c.down);
        ASSERT_TRUE(up.CrbesTCOk);
        ASSERT_TRUE(down.CrbesTCOk);
        TOrvoChart chart;
        chart.FExtrapoler = true;
        TProtGraphData u, d;
        u.TypeProt = c.up.kind;
        d.TypeProt = c.down.kind;
        u.Icu = d.Icu = 25;
        u.IkMaxAm = d.IkMaxAm = c.ikMax;
        TDataCourbe min = up.TCMin, max = down.TCMax;
        min.Crbe = 0;
        max.Crbe = 5;
        chart.Add(u.TypeProt, u, min, TAttributsCrbe{});
        chart.Add(d.TypeProt, d, max, TAttributsCrbe{});
        chart.BuildCourbes();
        const TPointD lim = chart.GetLimSelCC();
        if (c.limit == 0) {
            EXPECT_EQ(lim.X, 0);
            EXPECT_FALSE(chart.FWithLimit);
        } else {
            EXPECT_NEAR(lim.X, c.limit, 0.01 * c.limit);
            EXPECT_NEAR(lim.Y, c.time, 0.02 * c.time);
        }
    }
}

} // namespace
