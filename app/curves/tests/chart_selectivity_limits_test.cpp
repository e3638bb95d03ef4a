// The selectivity limits between an upstream and a downstream curve of a
// chart without canvas, and the composite curve of a device and its relay.
#include "curves/orvo_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace fer;

namespace {

// A curve record of (time s, current A) points in the role given.
TDataCourbe Curve(std::initializer_list<std::pair<double, double>> points, int role, int num = 1)
{
    TDataCourbe c{};
    c.Num = num;
    c.Nom.setText("T");
    c.Crbe = std::uint8_t(role);
    int k = 1;
    for (const auto& [t, i] : points)
        c.PtData.set(k++, TPointCourbe{t, i});
    return c;
}

TProtGraphData Device(int kind, double ikMaxAmA = 0)
{
    TProtGraphData d;
    d.TypeProt = kind;
    d.IkMaxAm = ikMaxAmA;
    return d;
}

struct Chart : TOrvoChart {
    void Put(const TDataCourbe& c, const TProtGraphData& d) { Add(d.TypeProt, d, c, TAttributsCrbe{}); }
};

// The upstream minimum curve of a 100 A device.
TDataCourbe Upstream(int num = 1)
{
    return Curve({{1000, 100}, {100, 200}, {10, 1000}, {0.02, 4000}, {0.004, 50000}}, 0, num);
}

TEST(ChartSelectivityLimits, CurvesThatNeverCrossAreSelective)
{
    Chart c;
    c.Put(Upstream(), Device(1, 20000));
    c.Put(Curve({{1000, 40}, {100, 80}, {10, 400}, {0.003, 2000}, {0.003, 50000}}, 5), Device(2, 20000));
    c.BuildCourbes();
    EXPECT_EQ(c.GetLimSelTh().X, 0) << "no crossing in the overload part";
    EXPECT_EQ(c.GetLimSelCC().X, 0);
    EXPECT_FALSE(c.FWithLimit);
}

TEST(ChartSelectivityLimits, TheShortCircuitLimitIsWhereTheUpstreamBecomesFaster)
{
    Chart c;
    c.Put(Upstream(), Device(1, 40000));
    c.Put(Curve({{1000, 40}, {100, 80}, {10, 400}, {0.01, 2000}, {0.01, 50000}}, 5), Device(2, 40000));
    c.BuildCourbes();
    const TPointD lim = c.GetLimSelCC();
    // The upstream time falls to 10 ms between 4 kA (20 ms) and 50 kA (4 ms), log-log: at 11.9 kA.
    const double expected = std::pow(10.0, std::log10(4000.0) + std::log10(2.0) / std::log10(5.0) *
                                                                  std::log10(50000.0 / 4000.0)) /
                            1000;
    EXPECT_NEAR(lim.X, expected, 0.02 * expected);
    EXPECT_NEAR(lim.Y, 0.01, 0.0005);
}

// A crossing searched again for the same curves is the one the search finds
// with nothing kept, counters included, for pairs that share a place of what
// is kept and for the overload and short-circuit searches of one pair.
TEST(ChartSelectivityLimits, ACrossingSearchedAgainIsTheOneFoundAfresh)
{
    struct Answer {
        double th = 0, cc = 0, ccY = 0;
        int badAv = 0, badAm = 0;
        TWinPoint first{};
        bool operator==(const Answer& o) const
        {
            return th == o.th && cc == o.cc && ccY == o.ccY && badAv == o.badAv && badAm == o.badAm &&
                   first.X == o.first.X && first.Y == o.first.Y;
        }
    };
    const auto ask = [](int i) {
        const double a = 30 + 0.45 * i, t = 0.002 + 0.00004 * i;
        Chart c;
        c.Put(Upstream(), Device(1, 40000));
        c.Put(Curve({{1000, a}, {100, 2 * a}, {10, 10 * a}, {t, 50 * a}, {t, 50000}}, 5), Device(2, 40000));
        c.BuildCourbes();
        Answer r;
        r.th = c.GetLimSelTh().X;
        const TPointD cc = c.GetLimSelCC();
        r.cc = cc.X;
        r.ccY = cc.Y;
        r.badAv = c.FBadSegmentAv;
        r.badAm = c.FBadSegmentAm;
        r.first = c.FPtFirstSegment;
        return r;
    };
    constexpr int n = 400;
    std::vector<Answer> afresh;
    for (int i = 0; i < n; ++i) {
        TOrvoChart::ForgetCrossings();
        afresh.push_back(ask(i));
    }
    int crossings = 0;
    for (const Answer& a : afresh)
        crossings += a.cc > 0;
    ASSERT_GT(crossings, n / 4) << "the pairs cross";
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < n; ++k) {
            const int i = pass == 0 ? n - 1 - k : k;
            EXPECT_TRUE(ask(i) == afresh[size_t(i)]) << pass << " " << i;
        }
}

// The downstream overload part crosses the upstream one on a single
// segment: from (100 s, 80 A) to (10 s, 1500 A) against the upstream (100 s,
// 200 A) to (10 s, 1000 A). Log-log, they meet at 610 A (20 s): the pair is
// selective up to there and not beyond, whatever the downstream curve does
// right of the crossing.
TEST(ChartSelectivityLimits, APairCrossingOnOneSegmentIsSelectiveUpToThatCrossing)
{
    Chart c;
    c.Put(Upstream(), Device(1, 20000));
    c.Put(Curve({{1000, 40}, {100, 80}, {10, 1500}, {1, 1800}, {0.01, 2000}, {0.01, 50000}}, 5), Device(2, 20000));
    c.BuildCourbes();
    const TPointD lim = c.GetLimSelTh();
    EXPECT_NEAR(lim.X, 0.6105, 0.03 * 0.6105) << "kA";
    EXPECT_EQ(c.FBadSegmentAv, 0) << "the wrong-sided segments right of the crossing do not count";
}

// Downstream curves that start left of the upstream one (50 A, 5000 s) and
// lie on its wrong side (slower) over one or more segments before they cross
// it: one such segment leaves the crossing as the limit, two of them on
// either pass make the pair not selective (−2).
TEST(ChartSelectivityLimits, WrongSidedSegmentsBeforeTheCrossingCountFromTheSecond)
{
    const struct {
        const char* what;
        std::vector<std::pair<double, double>> down;
        double limit; // kA; −2 not selective
        int badAv, badAm;
    } cases[] = {
        // 150-300 A wrong-sided, then from (500 s, 300 A) to (10 ms, 400 A) it
        // meets the upstream's (100 s, 200 A)-(10 s, 1000 A) segment, log-log,
        // at 318.7 A (51.3 s).
        {"one wrong-sided segment",
         {{5000, 50}, {2000, 150}, {500, 300}, {0.01, 400}, {0.01, 50000}},
         0.3187, 1, 1},
        // 120-150 A and 150-180 A wrong-sided within the upstream's single
        // 100-200 A segment: two on the downstream pass, one on the upstream one.
        {"two short wrong-sided downstream segments",
         {{5000, 50}, {3000, 120}, {2000, 150}, {1500, 180}, {1, 400}, {0.01, 2000}, {0.01, 50000}},
         -2, 2, 1},
        {"two long wrong-sided segments",
         {{5000, 50}, {2000, 150}, {500, 300}, {50, 2000}, {0.01, 5000}, {0.01, 50000}},
         -2, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chart chart;
        chart.Put(Upstream(), Device(1, 20000));
        TDataCourbe down = Curve({}, 5);
        int k = 1;
        for (const auto& [t, i] : c.down)
            down.PtData.set(k++, TPointCourbe{t, i});
        chart.Put(down, Device(2, 20000));
        chart.BuildCourbes();
        const double th = chart.GetLimSelTh().X;
        EXPECT_EQ(chart.FBadSegmentAv, c.badAv);
        EXPECT_EQ(chart.FBadSegmentAm, c.badAm);
        const double cc = chart.GetLimSelCC().X;
        for (const double x : {th, cc}) {
            if (c.limit < 0)
                EXPECT_EQ(x, c.limit);
            else
                EXPECT_NEAR(x, c.limit, 0.02 * c.limit);
        }
    }
}

TEST(ChartSelectivityLimits, UnreadableOrWrongSidedCurves)
{
    {
        Chart c; // a curve computed from the settings (no curve number) upstream
        c.Put(Upstream(0), Device(1));
        c.Put(Curve({{1000, 40}, {100, 80}}, 5), Device(2));
        c.BuildCourbes();
        EXPECT_EQ(c.GetLimSelTh().X, -1);
        EXPECT_EQ(c.GetLimSelTh().Y, -1);
    }
    {
        Chart c; // a switch downstream: no overload curve to compare
        c.Put(Upstream(), Device(1));
        c.Put(Curve({{1000, 40}, {100, 80}}, 5), Device(11));
        c.BuildCourbes();
        EXPECT_EQ(c.GetLimSelTh().X, -1);
        EXPECT_EQ(c.GetLimSelTh().Y, 0);
        EXPECT_EQ(c.GetLimSelCC().X, -1);
    }
    {
        Chart c; // no downstream curve
        c.Put(Upstream(), Device(1));
        c.BuildCourbes();
        EXPECT_EQ(c.GetLimSelCC().X, -1);
        EXPECT_EQ(c.GetLimSelCC().Y, -1);
    }
    {
        Chart c; // the downstream curve starts right of and above the upstream one
        c.Put(Upstream(), Device(1));
        c.Put(Curve({{2000, 150}, {200, 300}, {20, 2000}, {0.05, 8000}}, 5), Device(2));
        c.BuildCourbes();
        EXPECT_EQ(c.GetLimSelTh().X, -2);
        EXPECT_EQ(c.GetLimSelCC().X, -2);
    }
}

// Curves that keep apart up to the end of the downstream one (2 kA) under a
// prospective 20 kA: a curve's end is no crossing. The limit is where the
// upstream curve falls to the instantaneous 0.1 s, on its segment from
// (1 kA, 10 s) to (4 kA, 20 ms), log-log: 1 kA x 4^(lg 100 / lg 500) = 2.79 kA.
TEST(ChartSelectivityLimits, AProspectiveCurrentBeyondTheCurvesEndIsBoundByTheUpstreamInstantaneousThreshold)
{
    Chart c;
    c.Put(Curve({{1000, 100}, {100, 200}, {10, 1000}, {0.02, 4000}}, 0), Device(1, 20000));
    c.Put(Curve({{1000, 40}, {100, 80}, {10, 400}, {0.003, 2000}}, 5), Device(2, 20000));
    c.BuildCourbes();
    const TPointD lim = c.GetLimSelCC();
    EXPECT_TRUE(c.FWithLimit);
    const double expected = std::pow(4.0, 2 / std::log10(500.0));
    EXPECT_NEAR(lim.X, expected, 0.01 * expected) << "not the end of the downstream curve (2 kA)";
    EXPECT_NEAR(lim.Y, 0.1, 0.002);
}

// An upstream curve that never comes down to 0.1 s (a long delay up to its
// last point, 8 kA at 0.3 s): the selectivity is known up to that point only.
TEST(ChartSelectivityLimits, AnUpstreamCurveThatNeverTurnsInstantaneousBoundsTheLimitAtItsEnd)
{
    Chart c;
    c.Put(Curve({{1000, 100}, {100, 200}, {10, 1000}, {0.3, 4000}, {0.3, 8000}}, 0), Device(1, 20000));
    c.Put(Curve({{1000, 40}, {100, 80}, {10, 400}, {0.003, 2000}}, 5), Device(2, 20000));
    c.BuildCourbes();
    const TPointD lim = c.GetLimSelCC();
    EXPECT_TRUE(c.FWithLimit);
    EXPECT_NEAR(lim.X, 8.0, 0.08);
}

TEST(ChartSelectivityLimits, ARelayAndADeviceThatDoNotCrossLeaveTheFirstPointEmpty)
{
    Chart c;
    c.Put(Curve({{1000, 40}, {100, 80}}, 6), Device(6));
    c.Put(Curve({{0.02, 5000}, {0.01, 20000}}, 5), Device(6));
    c.BuildCourbes();
    const TWinPoint second = c.Items(1).Win(2);
    c.FusionCrbeComposites(6, 5);
    EXPECT_EQ(c.Items(1).Win(1).X, 0);
    EXPECT_EQ(c.Items(1).Win(1).Y, 0);
    EXPECT_EQ(c.Items(1).Win(2).X, second.X) << "the rest comes from the device curve";
    EXPECT_EQ(c.FAmont, -1) << "the roles of the selectivity test come back";
}

} // namespace
