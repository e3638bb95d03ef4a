/*
 * Pins the numeric constants that cable sizing relies on: the adiabatic k factor, the classes of
 * protection codes, the harmonic rates with their effect on the neutral, and the ambient
 * temperature factors with their inverse. The first two groups need no project. The others run on
 * the calculation fixture, because the standard, cable type and reference temperatures are read
 * from the window's calculation record, where some results are also written.
 */
#include "calc_fixture.h"

#include "calcrules/conductor_constants.h"
#include "calcrules/temperature_factors.h"

namespace fer::calctest {
namespace {

TEST(ConductorConstants, KFactorOfTheAdiabaticCheck)
{
    // Metal code 4 goes with copper here, whereas the admissible-current table reads the same code
    // as aluminium.
    const struct {
        const char* label;
        int ame;
        double rho20;
        int ti, tf, k;
    } rows[] = {{"Cu PVC", 1, 17.241, 70, 160, 115},
                {"Cu XLPE", 1, 17.241, 90, 250, 143},
                {"Al PVC", 2, 28.264, 70, 160, 76},
                {"metal 4 counts as copper", 4, 17.241, 70, 160, 115}};
    // The constructor takes the final temperature before the initial one, the reverse of the order
    // in the rows.
    for (const auto& r : rows)
        EXPECT_EQ(TKConduct(true, r.rho20, false, r.tf, r.ti, 30, r.ame).FKCond, r.k) << r.label;
    const TKConduct bare(false, 17.241, false, 160, 70, 30, 1);
    EXPECT_EQ(bare.FTempInitiale, 30) << "a conductor neither active nor touching the PE starts at ambient";
    EXPECT_DOUBLE_EQ(bare.FRho20, 17.241e-6);
    EXPECT_FALSE(bare.FIsCondActif);
    // Both cases have no usable solution, a division by zero or a final temperature of 60 under an
    // initial 70, and yield 0 instead of an invalid number.
    EXPECT_EQ(TKConduct(true, 0, false, 160, 70, 30, 1).FKCond, 0) << "no resistivity: no factor";
    EXPECT_EQ(TKConduct(true, 17.241, false, 60, 70, 30, 1).FKCond, 0) << "final below initial";
}

TEST(ConductorConstants, ProtectionClasses)
{
    // Indexed by protection code, so its 21 entries must match the loop bound of 20. Codes 0, 8, 9
    // and 15 belong to class 0.
    const int expected[21] = {0, 2, 2, 2, 2, 2, 2, 1, 0, 0, 2, 3, 3, 3, 3, 0, 1, 2, 1, 1, 1};
    for (int b = 0; b <= 20; ++b)
        EXPECT_EQ(ClasseProtBase(b), expected[b]) << b;
}

using Harmonics = CalcFixture;

TEST_F(Harmonics, RateValidityAndNeutralFactor)
{
    can().DefVar.CODE_NORME = 122;
    can().DefVar.IsHarmoCEI = true;
    can().CabPol = MULTIPOL;
    EXPECT_FALSE(IsTauxHarmoniqueValide(*window, 5, 50)) << "multi-core";
    can().CabPol = UNIPOL;
    EXPECT_TRUE(IsTauxHarmoniqueValide(*window, 5, 50)) << "single-core";
    EXPECT_FALSE(IsTauxHarmoniqueValide(*window, 1, 10));
    EXPECT_TRUE(IsTauxHarmoniqueValide(*window, 2, 90));
    // The upper end of the range is inclusive under this standard: 45 is valid and 46 is not.
    can().DefVar.CODE_NORME = 13;
    EXPECT_TRUE(IsTauxHarmoniqueValide(*window, 4, 45));
    EXPECT_FALSE(IsTauxHarmoniqueValide(*window, 4, 46));

    float factor = 0;
    bool applies = false;
    int rate = 0;
    // The rate is both input and output. Starting from 0, the call fills in 34, and the neutral
    // factor follows as 1 + 34 / 100.
    can().DefVar.KNeutre = 0;
    CalculCoefHarmonique(*window, 4, 3, factor, applies, rate);
    EXPECT_EQ(rate, 34);
    EXPECT_FLOAT_EQ(can().KHarmo, 1.34f);
    EXPECT_TRUE(applies);
    EXPECT_FLOAT_EQ(factor, 0.86f);
    CalculCoefHarmonique(*window, 5, 3, factor, applies, rate);
    EXPECT_FALSE(applies) << "kind 5 never reduces the cable";
    EXPECT_FLOAT_EQ(factor, 1);
    can().DefVar.CODE_NORME = 122;
    // A rate of 60 comes back as 45, and the neutral factor is 1.35, not the 1.45 that the
    // relation of the first call would give.
    rate = 60;
    CalculCoefHarmonique(*window, 7, 4, factor, applies, rate);
    EXPECT_EQ(rate, 45);
    EXPECT_FLOAT_EQ(can().KHarmo, 1.35f);
}

TEST_F(Harmonics, ReducedConductorOptionsByKind)
{
    window->FOptCalc.OptCalcCab.RedNTab = true;
    window->FOptCalc.OptCalcCab.RedPEDiv = true;
    // Two answers leave this call: the returned value and the flag in the calculation record. Kind
    // 6 raises the flag and returns false, kind 3 does the opposite, so the flag is rewritten on
    // each call.
    EXPECT_FALSE(SetOptionsReduction(*window, 6));
    EXPECT_TRUE(can().IsOptGenNeRed);
    EXPECT_TRUE(SetOptionsReduction(*window, 3));
    EXPECT_FALSE(can().IsOptGenNeRed);
}

using TemperatureFactors = CalcFixture;

TEST_F(TemperatureFactors, FactorsAndTheirInverse)
{
    // The factor is the square root of (Tmax - Ta) / (Tmax - Tref), with a reference of 30 in air
    // and 20 in the ground: PVC at 40 gives √(30 / 40) = 0.866. At 65 the formula would give
    // 0.354, but the result does not drop below 0.5.
    const struct {
        const char* isolant;
        double ta;
        bool buried;
        double k;
    } rows[] = {{"PVC (70°C)", 30, false, 1.0},  {"PVC (70°C)", 40, false, 0.866}, {"PR (90°C)", 40, false, 0.913},
                {"PVC (70°C)", 30, true, 0.894}, {"PVC (70°C)", 65, false, 0.5},   {"PVC (70°C)", 60, false, 0.5}};
    for (const auto& r : rows)
        EXPECT_NEAR(CalculKT(*window, r.isolant, r.ta, r.buried), r.k, 0.0005) << r.isolant << " " << r.ta;
    // The inverse solves the same relation: 70 - 40 × 0.866² is about 40. A factor of 0 or less
    // gives the maximum temperature, and an unknown insulation gives 1 without a message.
    EXPECT_NEAR(CalculTempAmbiante(*window, "PVC (70°C)", false, 0.866), 40, 0.02);
    EXPECT_EQ(CalculTempAmbiante(*window, "PVC (70°C)", false, 0), 70);
    EXPECT_EQ(CalculTempAmbiante(*window, "PVC (70°C)", false, -1), 70);
    EXPECT_EQ(CalculTempAmbiante(*window, "inconnu", false, 0.9), 1);
    EXPECT_EQ(CalculTempAmbianteKana(*window, false, 0, 0.9), 1);
    EXPECT_NEAR(CalculKTKana(*window, 40, false, 70), 0.866, 0.0005);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(TemperatureFactors, FailureGivesOneWithAWarningAndNoDialogLeftOpen)
{
    EXPECT_EQ(CalculKT(*window, "inconnu", 30, false), 1) << "unknown insulation: Tmax 0";
    ASSERT_EQ(shown.size(), 1);
    // With the air reference equal to the maximum of 90, the denominator of the factor is zero.
    can().DefVar.T_AIR = 90;
    EXPECT_EQ(CalculKTKana(*window, 30, false, 90), 1) << "reference at the maximum";
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(TemperatureFactors, NoCatalogueNoSectionStep)
{
    // This fixture loads no cable catalogue, so the step fails and must leave section, count and
    // position untouched.
    double section = 16;
    int n = 1, position = 5;
    EXPECT_FALSE(IncrementeNbParallele(*window, section, n, position, 4));
    EXPECT_EQ(section, 16);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(position, 5);
}

} // namespace
} // namespace fer::calctest
