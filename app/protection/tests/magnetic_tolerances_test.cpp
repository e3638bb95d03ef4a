// Magnetic tolerances, setting ranges and current conversions.
#include "protection/device_curves.h"
#include "protection/magnetic_tolerances.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;

// A setting above 1 is a percentage (25 gives 1.25) and 1 means no tolerance. At 0 or −1 the
// coefficient comes from the standard's field for that kind, with 1.2 for kinds 1 and 17 when the
// field is 0; kinds 3 and 7 stay at 1.0.
TEST(MagneticTolerance, CoefficientsByKindAndSetting)
{
    TDefVarSi norme{};
    struct Case {
        float kimagDis, kimagPdj;
        double t;
        int kind;
        double coef;
    } cases[] = {
        {0, 0, 1, 1, 1.0},     {0, 0, 25, 1, 1.25}, {0, 0, 0, 1, 1.2},    {0, 0, 0, 17, 1.2},
        {1.3f, 0, -1, 6, 1.3}, {0, 0, 0, 3, 1.0},   {0, 1.1f, 0, 2, 1.1}, {1.3f, 1.1f, 0, 7, 1.0},
    };
    for (const Case& c : cases) {
        norme.KIMAGDIS = c.kimagDis;
        norme.KIMAGPDJ = c.kimagPdj;
        EXPECT_NEAR(GetCoefTolMag(norme, c.t, c.kind), c.coef, 1e-6) << c.t << " " << c.kind;
    }
    // The last case left 1.3 here; the 20 % expected below is the default 1.2 that a zero field
    // gives.
    norme.KIMAGDIS = 0;
    EXPECT_EQ(GetKImagPercent(norme, 1), 20);
    EXPECT_EQ(GetTolMagPercent(norme, 1, 1), 0);
    EXPECT_EQ(GetTolMagPercent(norme, 15, 1), 15);
    EXPECT_EQ(GetTolMagPercent(norme, 0, 1), 20);
    EXPECT_NEAR(GetCoefTolMagEx(norme, 0, 6), 1.2, 1e-9); // kind 6 read as 1
}

TEST(SettingRanges, ComparisonsOnVariants)
{
    // The bounds have a small margin: 0.05 below 100 passes, 0.2 below does not, and 0.1 above 200
    // passes.
    EXPECT_TRUE(DansPlageVariantTol(100, 200, 99.95));
    EXPECT_FALSE(DansPlageVariantTol(100, 200, 99.8));
    EXPECT_TRUE(DansPlageVariantTol(100, 200, 200.1));
    // The result is the middle of the three values, not the largest: the third is held between the
    // first two, whichever of them is greater.
    EXPECT_EQ(MaxVariant3(200, 100, 250).toDouble(), 200);
    EXPECT_EQ(MaxVariant3(100, 200, 50).toDouble(), 100);
    EXPECT_EQ(MaxVariant3(100, 200, 150).toDouble(), 150);
    QStringList shown;
    const TRangeMessage show = [&](const QString& t) { shown << t; };
    QVariant out;
    // A refused value still fills the output, with the nearest bound: 90 gives 100.
    EXPECT_FALSE(CompareVariantTol(90.0, 100.0, 200.0, out, true, show));
    EXPECT_EQ(out.toDouble(), 100);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0],
              QString::fromUtf8("La protection choisie ne permet pas ce choix\n\rLa valeur doit être comprise "
                                "entre   100.00 et   200.00."));
    // Different bounds accept a value between them; equal bounds accept one value, and the message
    // then names it instead of a range.
    EXPECT_TRUE(EgalVariantTol(150, 100, 200, show));
    EXPECT_FALSE(EgalVariantTol(5, 10, 10, show));
    EXPECT_EQ(shown.last(), "La protection choisie ne permet pas ce choix\n\rLa valeur permise est 10.");
    EXPECT_EQ(RangeMessageText(QString("x"), 1, 2), QString::fromUtf8("Erreur interne de type de paramètre."));
}

TEST(SettingRanges, ShortCircuitSettingOfABreaker)
{
    QStringList shown;
    const TRangeMessage show = [&](const QString& t) { shown << t; };
    double lo = 80, hi = 160;
    // Below the range with the check: −1 after the message.
    EXPECT_EQ(AjusteReglageLR(2, lo, hi, true, false, {}, 16, 0, 16, 50, show), -1);
    EXPECT_EQ(shown.size(), 1);
    // Inside the range nothing is shown. Without the check a setting beyond it is brought back to
    // the bound silently, 500 to 160, so the message count stays at one.
    EXPECT_EQ(AjusteReglageLR(2, lo, hi, true, false, {}, 16, 0, 16, 100, show), 100);
    EXPECT_EQ(AjusteReglageLR(2, lo, hi, false, false, {}, 16, 0, 16, 500, show), 160);
    EXPECT_EQ(shown.size(), 1);
    // Multiples of the overload setting: the range follows Ir.
    lo = 1000;
    hi = 2500;
    // The bounds are scaled by 200/250 and the lower one is written back: 1000 becomes 800, 2500
    // becomes 2000, and 5000 is held at 2000. That is why the bounds are set again before the next
    // call.
    EXPECT_EQ(AjusteReglageLR(1, lo, hi, false, false, {}, 250, 2, 200, 5000, show), 2000);
    EXPECT_EQ(lo, 800);
    // Steps replace the bounds when the table answers.
    lo = 1000;
    hi = 2500;
    // Answers only for bounds above 2000: the upper one becomes 2550, while the 1050 written for
    // the lower one is ignored because the function returns false.
    const TShortTimeSteps steps = [](double bound, double, double& v) {
        v = bound + 50;
        return bound > 2000;
    };
    EXPECT_EQ(AjusteReglageLR(1, lo, hi, false, true, steps, 250, 1, 250, 9000, show), 2550);
    EXPECT_EQ(lo, 1000);
    // No range: the setting asked for.
    lo = 0;
    EXPECT_EQ(AjusteReglageLR(2, lo, hi, true, false, {}, 16, 0, 16, 7, show), 7);
}

TEST(CurrentConversions, PeakToRmsAndPhaseToNeutral)
{
    // Without the ratio, the divisor grows with the peak: 1.5 at 7000, 1.7 at 9000, 2.2 at 120000.
    EXPECT_DOUBLE_EQ(IpEquivalentEff(false, 0, 0, 9000), 9000 / 1.7);
    EXPECT_DOUBLE_EQ(IpEquivalentEff(false, 0, 0, 7000), 7000 / 1.5);
    EXPECT_DOUBLE_EQ(IpEquivalentEff(false, 0, 0, 120000), 120000 / 2.2);
    // With the ratio, the peak is scaled by the second current over the first, 20000 × 8000 /
    // 10000; a first current of 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(IpEquivalentEff(true, 10000, 8000, 20000), 16000);
    EXPECT_EQ(IpEquivalentEff(true, 0, 8000, 20000), 0);
    double value = 0, converted = 0;
    // 1000 / √3 is kept as the whole number 577, and value is worked back from it, 577 × √3, hence
    // 999 and not 1000.
    ConvertCourantPhNe(true, 2, 1, false, value, converted, 1000);
    EXPECT_EQ(converted, 577);
    EXPECT_EQ(value, 999);
    ConvertCourantPhNe(false, 1, 1, true, value, converted, 1000);
    EXPECT_EQ(converted, 1000);
    EXPECT_EQ(value, 1000);
    ConvertCourantPhNe(true, 3, 7, false, value, converted, 1000);
    EXPECT_EQ(value, 577);
    EXPECT_EQ(ConvertCourantPhNeAmont(false, 1, 1000), 577);
    EXPECT_EQ(ConvertCourantPhNeAmont(true, 1, 1000), 1000);
}

TEST(FuseEnergy, LetThroughEnergyAndResidualCurrentDefaults)
{
    EXPECT_EQ(I2tFusiblegG(63, false, 1), 27000);
    EXPECT_EQ(I2tFusiblegG(12, false, 1), 1150);
    // 126 is read at half its rating, 63, and that energy is then multiplied by both factors. A
    // rating without an entry, such as 64, gives 0 and not its neighbour's energy.
    EXPECT_EQ(I2tFusiblegG(126, true, 0.5), 27000 * 0.5 * 2.52);
    EXPECT_EQ(I2tFusiblegG(64, false, 1), 0);
    EXPECT_EQ(I2tFusibleaM(10, false, 1, 400), 1800);
    EXPECT_EQ(I2tFusibleaM(10, false, 1, 690), 3500);
    bool separate = true;
    double delay = 50, sens = 300;
    // Code 3 sets its own sensitivity, 30 in place of 300, and leaves the separate flag alone;
    // code 7 clears all three values. The second call works on what the first one left.
    ResetReglagesDDR(separate, delay, sens, 3);
    EXPECT_EQ(sens, 30);
    EXPECT_TRUE(separate);
    ResetReglagesDDR(separate, delay, sens, 7);
    EXPECT_FALSE(separate);
    EXPECT_EQ(delay, 0);
    EXPECT_EQ(sens, 0);
    EXPECT_EQ(MaxCalibre2(8, 100, 63), 63);
    EXPECT_EQ(MaxCalibre2(7, 100, 63), 100);
}

namespace {

// A let-through peak curve: (prospective kA, peak kA).
TDataCourbe PeakCurve(std::initializer_list<std::pair<double, double>> xy)
{
    // Zero-initialised, so the points after the last given pair keep x = 0 and do not count as
    // part of the curve.
    TDataCourbe c{};
    c.fnc = 5;
    int i = 1;
    // Points are numbered from 1, and TPointCourbe takes y before x, so each pair is swapped when
    // stored.
    for (const auto& [x, y] : xy)
        c.PtData.set(i++, TPointCourbe{y, x});
    return c;
}

} // namespace

TEST(CurrentConversions, CurrentLimitedByTheUpstreamDevice)
{
    // The curve and both arguments are in kA, the result in A: at 10 kA the curve reads 5, hence
    // 5000.
    const TDataCourbe peak = PeakCurve({{1, 1.5}, {10, 5}, {50, 12}});
    struct Case {
        double maxKA, prospectiveKA, limited;
    } cases[] = {
        {40, 10, 5000}, // on the curve
        {4, 10, 4000},  // at most the bound
        {40, 0.5, 40000}, // the curve starts above the prospective current: no limitation
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CourantLimiteProt(peak, c.maxKA, c.prospectiveKA), c.limited, 1e-3) << c.prospectiveKA;
    // No curve, or a first value without a point: the bound, never the reading's −1.
    EXPECT_EQ(CourantLimiteProt(TDataCourbe{}, 40, 10), 40000);
    TDataCourbe broken{};
    broken.PtData.set(1, TPointCourbe{1.5, 0});
    EXPECT_EQ(CourantLimiteProt(broken, 40, 10), 40000);

    // Here the bound is in A while the prospective current stays in kA. The 5000 A peak is divided
    // by √2, or by the peak-dependent divisor when the flag is false: 1.5 here, 1.7 for 10000 A.
    EXPECT_NEAR(GetIkMinEquivalent(peak, 1, true, 10, 40000, false), 5000 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(GetIkMinEquivalent(peak, 7, false, 10, 40000, false), 5000 / 1.5, 1e-6);
    // Devices that do not limit: the prospective peak.
    for (int kind : {0, 12, 13, 14, 15})
        EXPECT_NEAR(GetIkMinEquivalent(peak, kind, true, 10, 40000, false), 10000 / std::sqrt(2.0), 1e-6) << kind;
    EXPECT_NEAR(GetIkMinEquivalent(peak, 0, false, 10, 40000, false), 10000 / 1.7, 1e-6);
    // Without a curve a limiting kind falls back to the prospective 10 kA, not to the 40000 A
    // bound.
    EXPECT_NEAR(GetIkMinEquivalent(TDataCourbe{}, 1, true, 10, 40000, false), 10000 / std::sqrt(2.0), 1e-6);
}

// The tolerance is a share of one of the two fault currents, returned in kA: 15 % of 8000 A is
// 1.2, 25 % of 20000 A is 5. For 8003.3 A the 1200.495 A becomes 1200 before conversion, which the
// 1e-9 margin would otherwise reject.
TEST(MagneticTolerance, FaultCurrentToleranceInIT)
{
    struct Case {
        int code, schema, contents;
        double i1, i2;
        bool resMonoBi;
        double kA;
    } cases[] = {
        {13, 4, 2, 3000, 8000, false, 1.2},    // 15 % of the second current up to 10 kA
        {13, 1, 6, 3000, 8000, false, 0.45},   // PN: the first current
        {13, 4, 5, 3000, 8000, false, 0.45},   // PNT
        {13, 4, 2, 3000, 20000, false, 5},     // 25 % above 10 kA
        {9, 4, 2, 3000, 8000, false, 2},       // 25 % under these standards
        {121, 1, 2, 3000, 10000, false, 2.5},
        {13, 4, 2, 3000, 8003.3, false, 1.2},  // rounded to the ampere
        {13, 3, 2, 3000, 8000, false, 0},      // TN
        {13, 2, 2, 3000, 8000, false, 0},      // TT
        {13, 4, 2, 3000, 8000, true, 0},       // single- and two-phase results
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetTolMagDisj(c.code, c.schema, c.contents, 1, c.i1, c.i2, c.resMonoBi), c.kA, 1e-9)
            << c.code << " " << c.schema << " " << c.contents << " " << c.i2;
}
