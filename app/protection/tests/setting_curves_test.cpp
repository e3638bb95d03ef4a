// A tripping band in multiples of the settings laid on the settings of one
// device: the thermal part cut at the short-circuit setting with its
// tolerance, the magnetic part from there; worked by hand on a small band.
#include "curve_fixture.h"
#include "protection/setting_curves.h"

#include <gtest/gtest.h>

using namespace fer;
using fer::testing::Curve;

namespace {

// A total-clearing bound (MinMax 1): thermal part in multiples of Ir,
// t = 60 s (3 / x)² from 3 Ir; magnetic part in multiples of Ir up to 13 Ir.
TDataCourbe Band(int minMax = 1, int typ = 0)
{
    return Curve({{1.3, 3600}, {3, 60}, {5, 21.6}, {8, 8.4375}, {10, 5.4}, {12, 3.75}, {12, 0.05}, {12.5, 0.02},
                  {13, 0.02}, {20, 0.015}, {50, 0.012}, {100, 0.01}},
                 "T", 1, minMax, kFncMultiplesReglages, typ);
}

TCurveSetting Setting(double ir, double im, double delay = 0)
{
    TCurveSetting s;
    s.Kind = 1;
    s.Calibre = 63;
    s.Thermal = ir;
    s.Magnetic = im;
    s.TolMax = 20;
    s.TolMin = 20;
    s.Delay = delay;
    return s;
}

void ExpectPoint(const TDataCourbe& c, int k, double i, double t)
{
    EXPECT_NEAR(c.PtData.at(k).x, i, i * 1e-9) << "point " << k;
    EXPECT_NEAR(c.PtData.at(k).y, t, t * 1e-9) << "point " << k;
}

} // namespace

// Set at 5 In on 63 A: the threshold 315 A × 1.2 = 378 A falls between the
// thermal points of 5 Ir (315 A, 21.6 s) and 8 Ir (504 A, 8.44 s), whose
// slope is -2: 21.6 s × (315 / 378)² = 15 s there. The magnetic part starts
// at 378 A with its own times (50 ms, then 20 ms) and goes on from 13 Ir.
TEST(SettingCurves, TheThermalPartIsCutAtTheSettingWithItsTolerance)
{
    TDataCourbe c = Band();
    ASSERT_TRUE(CourbePourReglage(c, Setting(63, 315)));
    EXPECT_EQ(c.fnc, 0) << "a plain curve in amperes";
    ExpectPoint(c, 1, 1.3 * 63, 3600);
    ExpectPoint(c, 3, 315, 21.6);
    for (int k : {4, 5, 6})
        ExpectPoint(c, k, 378, 15);
    ExpectPoint(c, 7, 378, 0.05);
    ExpectPoint(c, 8, 378, 0.02);
    ExpectPoint(c, 9, 13 * 63, 0.02);
    ExpectPoint(c, 12, 100 * 63, 0.01);
    // The non-tripping bound takes the lower tolerance: 252 A, on the 3-5 Ir segment.
    TDataCourbe lower = Band(0);
    ASSERT_TRUE(CourbePourReglage(lower, Setting(63, 315)));
    ExpectPoint(lower, 3, 252, 60 * (189.0 / 252) * (189.0 / 252));
    ExpectPoint(lower, 7, 252, 0.05);
}

// The largest setting, 10 In: 756 A is the 12 Ir point itself: the thermal
// part is whole up to it, the magnetic part starts at its end. An Ir of half
// the rating moves the whole band: thermal and magnetic multiples are of Ir.
TEST(SettingCurves, TheLargestSettingAndAnIrOfHalfTheRating)
{
    TDataCourbe c = Band();
    ASSERT_TRUE(CourbePourReglage(c, Setting(63, 630)));
    ExpectPoint(c, 5, 10 * 63, 5.4);
    ExpectPoint(c, 6, 12 * 63, 3.75);
    ExpectPoint(c, 7, 12 * 63, 0.05);
    TDataCourbe half = Band();
    ASSERT_TRUE(CourbePourReglage(half, Setting(31.5, 157.5)));
    ExpectPoint(half, 1, 1.3 * 31.5, 3600);
    ExpectPoint(half, 4, 189, 15);
    ExpectPoint(half, 9, 13 * 31.5, 0.02);
}

// The short-time delay moves the magnetic part (delay class 0) by the delay
// above the least the device allows; a curve of another delay class keeps it.
TEST(SettingCurves, TheShortTimeDelayMovesTheMagneticPart)
{
    TDataCourbe c = Band();
    TCurveSetting s = Setting(63, 315, 0.2);
    s.MinDelay = 0.05;
    ASSERT_TRUE(CourbePourReglage(c, s));
    ExpectPoint(c, 9, 13 * 63, 0.17);
    ExpectPoint(c, 12, 100 * 63, 0.16);
    TDataCourbe other = Band(1, 300);
    ASSERT_TRUE(CourbePourReglage(other, s));
    ExpectPoint(other, 9, 13 * 63, 0.02);
}

// Only a curve in multiples of the settings is laid, and only on a setting.
TEST(SettingCurves, APlainCurveOrNoSettingLeavesTheCurveAsItIs)
{
    TDataCourbe plain = Band();
    plain.fnc = 0;
    const TDataCourbe before = plain;
    EXPECT_FALSE(CourbePourReglage(plain, Setting(63, 315)));
    EXPECT_EQ(plain.PtData.at(4).x, before.PtData.at(4).x);
    TDataCourbe c = Band();
    EXPECT_FALSE(CourbePourReglage(c, TCurveSetting{}));
    EXPECT_EQ(c.fnc, kFncMultiplesReglages);
    EXPECT_EQ(c.PtData.at(4).x, 8);
}

// Each bound takes its own tolerance of the short-circuit setting (5 In on
// 63 A, 315 A): the total-clearing bound 315 × (1 + max), the non-tripping
// bound 315 × (1 − min), cut on the thermal segment where it falls (slope −2).
TEST(SettingCurves, EachBoundTakesItsOwnTolerance)
{
    const struct {
        int tolMax, tolMin, minMax, point;
        double i, t;
    } cases[] = {
        {20, 20, 1, 4, 378, 15},                       // 1.2 × 315, 21.6 s × (315 / 378)²
        {20, 20, 0, 3, 252, 33.75},                    // 0.8 × 315, 60 s × (189 / 252)²
        {20, 10, 1, 4, 378, 15},                       // the total bound keeps 20 %
        {20, 10, 0, 3, 283.5, 60.0 * 4 / 9},           // 0.9 × 315, 60 s × (189 / 283.5)²
        {10, 20, 1, 4, 346.5, 21.6 / 1.21},            // 1.1 × 315, 21.6 s × (315 / 346.5)²
        {10, 20, 0, 3, 252, 33.75},                    // the non-tripping bound keeps 20 %
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "max " << c.tolMax << " % min " << c.tolMin << " % bound " << c.minMax);
        TDataCourbe band = Band(c.minMax);
        TCurveSetting s = Setting(63, 315);
        s.TolMax = c.tolMax;
        s.TolMin = c.tolMin;
        ASSERT_TRUE(CourbePourReglage(band, s));
        ExpectPoint(band, c.point, c.i, c.t);
        EXPECT_NEAR(band.PtData.at(7).x, c.i, 1e-9) << "the magnetic part starts at the threshold";
    }
}
