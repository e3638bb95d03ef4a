// Melting times of fuses, the residual-current delay acting for a circuit and
// the current at which a protection clears in a given time.
#include "protection/fuse_times.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// A gG 63 A fuse whose law passes through I2 = 100.8 A in 1 h, 320 A in 5 s,
// 550 A in 0.4 s and 20 In in 0.01 s.
TTypgG GG63()
{
    TTypgG f{};
    f.RefInterne.setText("DZG63");
    f.Calibre = 63;
    f.I2 = 100.8;
    const double pts[4][2] = {{100.8, 3600}, {320, 5}, {550, 0.4}, {1260, 0.01}};
    for (int k = 1; k <= 3; ++k) {
        const double x1 = pts[k - 1][0], t1 = pts[k - 1][1], x2 = pts[k][0], t2 = pts[k][1];
        const float e = float(std::log(t2 / t1) / std::log(x2 / x1));
        f.Exp.set(k, e);
        f.Fact.set(k, float(t1 / std::pow(x1, double(e))));
        f.Id_In.set(k, float(x2 / 63));
    }
    return f;
}

} // namespace

TEST(FuseTimes, GGFuseByItsLaw)
{
    const TTypgG f = GG63();
    EXPECT_NEAR(TempsFusiongG(&f, 1, 1, 400, nullptr), 1.77, 0.005);
    EXPECT_EQ(TempsFusiongG(&f, 1, 1, 90, nullptr), 10000); // below I2
    EXPECT_EQ(TempsFusiongG(&f, 1, 2, 400, nullptr), 0);    // no such record
    EXPECT_EQ(TempsFusiongG(nullptr, 0, 1, 400, nullptr), 0);
    EXPECT_FALSE(IsCourbeFusibleGG(f));
}

TEST(FuseTimes, GGFuseReadOnItsCurveWhenItNamesOne)
{
    TTypgG f = GG63();
    f.Crbe.setText(" crbe ");
    ASSERT_TRUE(IsCourbeFusibleGG(f));
    double askedRating = 0;
    EXPECT_EQ(TempsFusiongG(&f, 1, 1, 400,
                            [&](double rating, double) {
                                askedRating = rating;
                                return 2.5;
                            }),
              2.5);
    EXPECT_EQ(askedRating, 63);
    // A curve without a time falls back on the law.
    EXPECT_NEAR(TempsFusiongG(&f, 1, 1, 400, [](double, double) { return 0.0; }), 1.77, 0.005);
    TTypgG noLaw{};
    EXPECT_TRUE(IsCourbeFusibleGG(noLaw));
}

TEST(FuseTimes, AMFuseLaws)
{
    EXPECT_NEAR(TempsFusionaM(true, false, 100, 1100, false, nullptr), 1.0, 1e-9);
    EXPECT_NEAR(TempsFusionaM(true, false, 100, 1090, true, nullptr), 1.0, 1e-9);
    EXPECT_NEAR(TempsFusionaM(true, false, 100, 2152, true, nullptr), std::pow(2.0, -4.84), 1e-9);
    EXPECT_EQ(TempsFusionaM(false, false, 100, 1100, false, nullptr), 0);
    EXPECT_EQ(TempsFusionaM(true, true, 100, 1100, false, [](double, double) { return 0.3; }), 0.3);
}

TEST(FuseTimes, ResidualCurrentDelayActingForACircuit)
{
    const TUpstreamRcd tt{3, 2, 150}, it{3, 1, 500}, none{1, 2, 900};
    EXPECT_EQ(GetTempoDiffAmont(3, 500, tt, nullptr), 500);
    EXPECT_EQ(GetTempoDiffAmont(6, 500, tt, nullptr), 0);
    EXPECT_EQ(GetTempoDiffAmont(1, 0, tt, nullptr), 150);
    EXPECT_EQ(GetTempoDiffAmont(1, 0, it, nullptr), 0);
    EXPECT_EQ(GetTempoDiffAmont(1, 0, none, nullptr), 0);
    const TUpstreamRcd backup{2, 3, 300};
    EXPECT_EQ(GetTempoDiffAmont(1, 0, tt, &backup), 300);
    EXPECT_EQ(GetTempoDiffAmont(1, 0, it, &it), 0);
    EXPECT_EQ(GetTempoDiffAmont(0, 500, tt, &backup), 0);
}

TEST(FuseTimes, CurrentForOneSecondBehindAGG63)
{
    const TTypgG f = GG63();
    const auto timeAt = [&](double ka) { return TempsFusiongG(&f, 1, 1, ka * 1000, nullptr); };
    const double c = CourantPourTempsIcw(1, 10, 0.063, timeAt);
    EXPECT_NEAR(c, 0.320 * std::pow(5.0, 1 / 4.6634), 0.002); // 452 A
    EXPECT_LT(c, 12 * 63 / 1000.0);                            // under a 63 A switch's Icw
    // A device slower than asked at the prospective current: that current.
    EXPECT_EQ(CourantPourTempsIcw(0.001, 0.4, 0.063, timeAt), 0.4);
    // Asked longer than the time at the threshold: the threshold.
    EXPECT_EQ(CourantPourTempsIcw(20000, 10, 0.2, timeAt), 0.2);
    // A time of 0 or less reads as 1 s.
    EXPECT_NEAR(CourantPourTempsIcw(0, 10, 0.063, timeAt), c, 1e-12);
}
