// The time-current chart without canvas: its grid, the window points of a
// curve and the times and points read on them.
#include "curves/orvo_chart.h"
#include "helpers/number_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <utility>

using namespace fer;

namespace {

// A curve record of (time s, current A) points, in the role given.
TDataCourbe Curve(std::initializer_list<std::pair<double, double>> points, int role = 5, int fnc = 0)
{
    TDataCourbe c{};
    c.Num = 1;
    c.Nom.setText("T");
    c.fnc = fnc;
    c.Crbe = std::uint8_t(role);
    int k = 1;
    for (const auto& [t, i] : points)
        c.PtData.set(k++, TPointCourbe{t, i});
    return c;
}

// A chart of those curves, built.
struct Built : TOrvoChart {
    Built(std::initializer_list<TDataCourbe> curves)
    {
        FExtrapoler = true;
        for (const TDataCourbe& c : curves)
            Add(7, TProtGraphData{}, c, TAttributsCrbe{});
        BuildCourbes();
    }
};

// The chart's resolution: 1/57000 of a decade in time, about 1/140000 in current.
bool Near(double value, double expected, double relative = 2e-4)
{
    return std::fabs(value - expected) <= relative * std::fabs(expected);
}

} // namespace

TEST(ChartGrid, TheFixedVirtualGridSpansOneAmpereTo500kAAndOneMillisecondTo10000s)
{
    const TChartGrid g;
    EXPECT_FALSE(g.FFataleError);
    EXPECT_EQ(g.GetXToWinX(0.001), 0);
    EXPECT_NEAR(g.GetXToWinX(500), 800000, 2);
    EXPECT_EQ(g.GetYToWinY(0.001), 400000);
    EXPECT_NEAR(g.GetYToWinY(10000), 0, 2);
    // Values not above 0 have no window coordinate.
    EXPECT_EQ(g.GetXToWinX(0), 0);
    EXPECT_EQ(g.GetYToWinY(-1), 0);
    for (double ka : {0.0063, 0.4, 20.1}) {
        EXPECT_TRUE(Near(g.GetWinXToX(g.GetXToWinX(ka)), ka, 2e-5)) << ka;
    }
    for (double s : {0.01, 1.77, 3600.0}) {
        EXPECT_TRUE(Near(g.GetWinYToY(g.GetYToWinY(s)), s, 5e-5)) << s;
    }
}

// Every grid starts on the same fixed scale, whatever an earlier grid was changed to.
TEST(ChartGrid, ANewGridStartsOnTheFixedScaleAfterAnotherWasChanged)
{
    TChartGrid changed;
    const TChartGrid first = changed;
    changed.FEchX = 1;
    changed.FCoefY = 7;
    changed.Right = 10;
    changed.FFataleError = true;
    const TChartGrid next;
    EXPECT_EQ(next.FEchX, first.FEchX);
    EXPECT_EQ(next.FEchY, first.FEchY);
    EXPECT_EQ(next.FCoefX, first.FCoefX);
    EXPECT_EQ(next.FCoefY, first.FCoefY);
    EXPECT_EQ(next.FPosXMax, first.FPosXMax);
    EXPECT_EQ(next.Right, first.Right);
    EXPECT_FALSE(next.FFataleError);
    EXPECT_NEAR(next.GetXToWinX(500), 800000, 2);
}

// The fixed scale answers from a memo: each answer is the one a grid off the
// scale computes (shifted by one window unit, so that it keeps no memo),
// whatever was asked before, for values that share a place of the memo and
// for a grid changed since.
TEST(ChartGrid, ConversionsOnTheFixedScaleAreThoseComputedOffIt)
{
    const TChartGrid fixed;
    TChartGrid shifted;
    shifted.Left += 1;
    shifted.Bottom += 1;
    ASSERT_TRUE(fixed.OnFixedScaleX());
    ASSERT_TRUE(fixed.OnFixedScaleY());
    ASSERT_FALSE(shifted.OnFixedScaleX());
    ASSERT_FALSE(shifted.OnFixedScaleY());
    for (int pass = 0; pass < 3; ++pass) {
        for (int n = 0; n < 3000; ++n) {
            const int k = pass == 1 ? 2999 - n : n;
            const double ka = 0.001 * std::pow(1.0041, k), s = 0.001 * std::pow(1.0055, k);
            ASSERT_EQ(fixed.GetXToWinX(ka), shifted.GetXToWinX(ka) - 1) << ka;
            ASSERT_EQ(fixed.GetYToWinY(s), shifted.GetYToWinY(s) - 1) << s;
            const std::int32_t y = 133 * k - 7;
            ASSERT_EQ(fixed.GetWinYToSeconds5(y), shifted.GetWinYToSeconds5(y + 1)) << y;
            ASSERT_EQ(fixed.GetWinYToSeconds5(y), RoundDecimals5(fixed.GetWinYToY(y))) << y;
            ASSERT_EQ(fixed.GetWinXToX(y), shifted.GetWinXToX(y + 1)) << y;
        }
    }
    // A grid changed after the fixed scale answered: its own scale.
    TChartGrid changed;
    const std::int32_t before = changed.GetXToWinX(2.5), beforeY = changed.GetYToWinY(0.4);
    changed.FEchX *= 2;
    changed.FEchY *= 2;
    EXPECT_FALSE(changed.OnFixedScaleX());
    EXPECT_NEAR(changed.GetXToWinX(2.5), 2 * before - changed.Left, 1) << "0 at the left edge, twice as far";
    EXPECT_NEAR(changed.GetYToWinY(0.4), 2 * beforeY - changed.Bottom, 1);
    EXPECT_EQ(fixed.GetXToWinX(2.5), before);
    EXPECT_EQ(fixed.GetYToWinY(0.4), beforeY);
    EXPECT_EQ(fixed.GetXToWinX(0), 0);
    EXPECT_EQ(fixed.GetYToWinY(-1), 0);
}

TEST(OrvoChart, TimesAreReadLogLogBetweenThePointsAndHeldBeyondTheEnds)
{
    const Built chart({Curve({{10, 200}, {1, 400}, {0.1, 800}})});
    struct Case {
        double currentKA, seconds;
    } cases[] = {
        {0.4, 1.0},
        {std::sqrt(0.2 * 0.4), std::sqrt(10.0)}, // half a segment on log axes
        {0.1, 10},                               // left of the curve: its first time
        {5.0, 0.1},                              // right of it: its last time, not 0
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(chart.GetATFonc(c.currentKA), c.seconds)) << c.currentKA << " " << chart.GetATFonc(c.currentKA);
    EXPECT_EQ(chart.GetATFonc(0), 0);
    EXPECT_EQ(chart.GetATFonc(-1), 0);
}

// The window points of a curve on the fixed scale come from a memo once the
// same points were mapped: for curves that share a place of the memo, and
// for two curves that differ only in their instantaneous part, each chart
// gets the points of its own curve.
TEST(OrvoChart, TheWindowPointsOfACurveMappedBeforeAreItsOwn)
{
    const TChartGrid g;
    const auto expected = [&](const TDataCourbe& c, bool instantOn, int k) {
        const TPointCourbe p = c.PtData.at(k);
        TWinPoint w{p.x != 0 ? g.GetXToWinX(p.x / 1000) : 0, p.y != 0 ? g.GetYToWinY(p.y) : 0};
        if (!instantOn && k >= 12)
            w.Y = g.GetYToWinY(0.001);
        if (w.X > 0 && w.Y <= 0)
            w.Y = 1;
        return w;
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int n = 0; n < 600; ++n) {
            const int i = pass == 1 ? 599 - n : n;
            const double a = 10 + i * 0.37;
            TDataCourbe c = Curve({{1000, a}, {100, 2 * a}, {10, 5 * a}, {0.05, 20 * a}, {0.01, 300 * a}});
            c.NoInstant = std::uint8_t(i % 2);
            const Built chart({c});
            const TCourbes& built = chart.Items(0);
            for (int k = 1; k <= 12; ++k) {
                const TWinPoint w = built.Win(k), e = expected(c, c.NoInstant == 0, k);
                ASSERT_EQ(w.X, e.X) << pass << " " << i << " " << k;
                ASSERT_EQ(w.Y, e.Y) << pass << " " << i << " " << k;
            }
        }
    }
    TDataCourbe c = Curve({{1000, 40}, {100, 80}, {10, 200}});
    const Built on({c});
    c.NoInstant = 1;
    const Built off({c});
    EXPECT_EQ(on.Items(0).Win(12).Y, 0);
    EXPECT_EQ(off.Items(0).Win(12).Y, g.GetYToWinY(0.001)) << "the instantaneous part cut at 1 ms";
}

TEST(OrvoChart, APointFasterThanAMillisecondEndsTheCurve)
{
    const Built chart({Curve({{10, 200}, {1, 400}, {0.0005, 800}, {0.0005, 2000}})});
    const TCourbes& c = chart.Items(0);
    EXPECT_EQ(c.GetFirstPoint(), 1);
    EXPECT_EQ(c.GetLastPointWin(), 2);
    EXPECT_TRUE(Near(chart.GetATFonc(1.0), 1.0));
}

TEST(OrvoChart, ADeviceAndItsRelayOperateOnTheFasterCurveAndTheThirdCurveIsIgnored)
{
    const TDataCourbe device = Curve({{100, 100}, {0.01, 1000}}, 5);
    const TDataCourbe relay = Curve({{20, 100}, {2, 1000}}, 6);
    const TDataCourbe third = Curve({{0.001, 100}, {0.001, 1000}}, 9);
    const Built chart({device, relay, third});
    EXPECT_TRUE(Near(chart.GetATFonc(0.1), 20)) << chart.GetATFonc(0.1);
    EXPECT_TRUE(Near(chart.GetATFonc(1.0), 0.01));
    // The larger of the device's and its relay's times on their roles.
    EXPECT_TRUE(Near(chart.GetTfonc(5, 0.1), 100));
    EXPECT_TRUE(Near(chart.GetTfonc(5, 1.0), 2));
    EXPECT_EQ(chart.GetNumCrbe(6), 1);
    EXPECT_EQ(chart.GetNumCrbe(0), -1);
    EXPECT_EQ(chart.GetTfonc(4, 1.0), 0) << "neither role 4 nor its relay";
    EXPECT_EQ(TOrvoChart{}.GetATFonc(1.0), 0);
    EXPECT_EQ(TOrvoChart{}.GetTfonc(5, 1.0), 0);
}

TEST(OrvoChart, PointQueriesReadTheWindowPointsOfTheCurveOfARole)
{
    const Built chart(
        {Curve({{1000, 100}, {100, 150}, {10, 200}, {1, 300}, {0.02, 500}, {0.01, 5000}}, 5)});
    // Curve function 0: the thermal end is the last point, the short-time and
    // instantaneous points are point 5.
    EXPECT_TRUE(Near(chart.GetIFoncThermMax(5), 5.0));
    EXPECT_TRUE(Near(chart.GetIFoncCRMax(5), 0.5));
    const TPointD cr = chart.GetTCCR(5);
    EXPECT_TRUE(Near(cr.X, 0.5));
    EXPECT_TRUE(Near(cr.Y, 0.02));
    const TPointD inst = chart.GetTCInst(5);
    EXPECT_TRUE(Near(inst.X, 0.5));
    EXPECT_TRUE(Near(chart.GetIFoncAtPoint(5, 3), 0.2));
    EXPECT_EQ(chart.GetIFoncAtPoint(5, 0), 0);
    EXPECT_EQ(chart.GetFirstPoint(5), 1);
    EXPECT_EQ(chart.GetFirstPoint(0), -1);
    EXPECT_EQ(chart.GetIFoncThermMax(0), 0);
    EXPECT_EQ(chart.GetTCCR(0).X, 0);
}

TEST(OrvoChart, AnIndexOutsideTheListIsAnError)
{
    Built chart({Curve({{1, 100}})});
    EXPECT_NO_THROW(chart.Items(0));
    EXPECT_THROW(chart.Items(1), std::out_of_range);
    EXPECT_THROW(chart.Items(-1), std::out_of_range);
    chart.Clear();
    EXPECT_EQ(chart.Count(), 0);
    EXPECT_THROW(chart.Items(0), std::out_of_range);
}

TEST(OrvoChart, ACurveLaidAfterAClearIsItsOwnAndNotTheOneClearedBefore)
{
    // A chart laid again keeps the room of the curves it cleared: what it
    // lays next answers as on a new chart.
    TProtGraphData breaker{};
    breaker.TypeProt = 2;
    breaker.Calibre = 40;
    breaker.IrthMin = 40;
    breaker.Icu = 10;
    TAttributsCrbe generic;
    generic.IsGeneric = true;
    const TDataCourbe fuse = Curve({{100, 60}, {10, 120}, {1, 300}, {0.01, 2000}}, 5);
    const TDataCourbe relay = Curve({{50, 100}, {5, 500}}, 6);
    TOrvoChart again;
    again.FExtrapoler = true;
    again.Add(2, breaker, Curve({{100, 1.13}, {10, 2}, {0.01, 10}}, 5, 6), generic);
    again.Add(2, breaker, Curve({{20, 50}, {0.5, 400}}, 0), TAttributsCrbe{});
    again.Add(2, breaker, relay, TAttributsCrbe{});
    again.BuildCourbes();
    again.Clear();
    again.Add(7, TProtGraphData{}, fuse, TAttributsCrbe{});
    again.BuildCourbes();
    const Built fresh({fuse});
    ASSERT_EQ(again.Count(), 1);
    EXPECT_FALSE(again.Items(0).IsGeneric());
    EXPECT_EQ(again.Items(0).DataProt().Calibre, 0);
    EXPECT_EQ(again.GetNumCrbe(0), -1);
    EXPECT_EQ(again.GetNumCrbe(6), -1);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(again.Items(0).Win(k).X, fresh.Items(0).Win(k).X) << k;
        EXPECT_EQ(again.Items(0).Win(k).Y, fresh.Items(0).Win(k).Y) << k;
    }
    for (const double ka : {0.08, 0.2, 1.0, 3.0})
        EXPECT_EQ(again.GetATFonc(ka), fresh.GetATFonc(ka)) << ka;
}

TEST(OrvoChart, CurvesInMultiplesOfTheSettingsAreNotReadAsCurrents)
{
    // Breaker curve functions 1, 6 and 7 carry multiples of the settings; a
    // generic curve (computed from the settings, in amperes) is mapped as is.
    for (int fnc : {1, 6, 7}) {
        const Built chart({Curve({{100, 1.13}, {0.01, 10}}, 5, fnc)});
        EXPECT_EQ(chart.Items(0).GetLastPointWin(), -1) << fnc;
    }
    TOrvoChart generic;
    TAttributsCrbe a;
    a.IsGeneric = true;
    generic.Add(2, TProtGraphData{}, Curve({{100, 113}, {0.01, 1000}}, 5, 6), a);
    generic.BuildCourbes();
    EXPECT_EQ(generic.Items(0).GetLastPointWin(), 2);
    EXPECT_TRUE(Near(generic.GetATFonc(1.0), 0.01));
}

TEST(OrvoChart, PeakAndEnergyCurvesCarryKiloamperes)
{
    const Built chart({Curve({{1, 0.5}, {0.1, 5}}, 5, 5)});
    EXPECT_TRUE(Near(chart.GetATFonc(0.5), 1));
}
