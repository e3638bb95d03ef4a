// The rules of the Joule-loss form: the parameters brought to their ranges,
// the result texts, and what the panels show for a circuit and its study.
#include "curves/pertes_joule_widget.h"

#include "platform/rtl/format_settings.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(PertesJouleModel, ParametersTypedAreBroughtToTheirRanges)
{
    // Counts are held between 0 and 5, so 7 comes down to 5, while an empty text and -2 both end
    // at 0.
    EXPECT_EQ(TPertesJouleModel::Sections("7"), 5);
    EXPECT_EQ(TPertesJouleModel::Sections(""), 0);
    EXPECT_EQ(TPertesJouleModel::Sections("-2"), 0);
    EXPECT_DOUBLE_EQ(TPertesJouleModel::FacteurCharge("150"), 100);
    // The decimal comma is understood here although this test sets no French format of its own.
    EXPECT_DOUBLE_EQ(TPertesJouleModel::FacteurCharge("62,5"), 62.5);
    // An empty text and 1 both land on the lower bound of 2 years, and 60 on the upper bound of
    // 40.
    EXPECT_EQ(TPertesJouleModel::NbAnnees(""), 2);
    EXPECT_EQ(TPertesJouleModel::NbAnnees("60"), 40);
    EXPECT_EQ(TPertesJouleModel::NbAnnees("1"), 2);
    EXPECT_DOUBLE_EQ(TPertesJouleModel::Tarif("-0,15"), 0);
    EXPECT_DOUBLE_EQ(TPertesJouleModel::TauxAugmentation("120"), 100);
}

TEST(PertesJouleModel, AZeroLeavesItsResultEmpty)
{
    platform::TFormatSettings fr = platform::TFormatSettings::invariant();
    fr.DecimalSeparator = QLatin1Char(',');
    fr.ThousandSeparator = QLatin1Char(' ');
    // The texts expected below, with their decimal comma and spaced thousands, depend on this
    // scope, which lasts until the test ends.
    const platform::FormatSettingsScope french(fr);
    EXPECT_TRUE(TPertesJouleModel::FormatValeurPJ("MWh", 3, 0).isEmpty());
    EXPECT_EQ(TPertesJouleModel::FormatValeurPJ("MWh", 3, 12.3456), "12,346 MWh");
    // Watts are cut to a whole number, not rounded: 57.9 gives 57.
    EXPECT_EQ(TPertesJouleModel::FormatPuissancePJ(57.9), "57 W");
    EXPECT_TRUE(TPertesJouleModel::FormatPuissancePJ(0).isEmpty());
    EXPECT_EQ(TPertesJouleModel::FormatPourcentagePJ(12.5), "12,50%");
    EXPECT_EQ(TPertesJouleModel::FormatValeurPJ("EUR", 2, 1234567.891), "1 234 567,89 EUR");
}

TEST(PertesJouleModel, ACircuitNotCalculatedShowsNoResults)
{
    TRecCir cir{};
    TPertesJoule pj{};
    pj.AnneeMax = 3;
    pj.IsPJActiver = true;
    // The curves need a point for year 0 as well as for AnneeMax, so four points are filled for
    // AnneeMax = 3.
    for (int i = 0; i <= 3; ++i) {
        pj.CumulPJSectionBase.set(i, float(1e6 * i));
        pj.CumulPJSectionBasePrix.set(i, float(100 * i));
    }
    // State 2 hides the results although the study is filled; state 0 shows them.
    cir.DataResult.EtatCir = 2;
    EXPECT_FALSE(TPertesJouleModel::Resultats(cir, pj, "EUR").Visible);
    cir.DataResult.EtatCir = 0;
    cir.DataForc.NBCPH = 1;
    cir.DataForc.SPH = 16;
    const TPertesJouleModel::TResultats r = TPertesJouleModel::Resultats(cir, pj, "EUR");
    EXPECT_TRUE(r.Visible);
    EXPECT_EQ(r.NormalCable, "1x16");
    EXPECT_FALSE(r.NormalLosses.isEmpty());
    // No second section: its results stay empty.
    EXPECT_TRUE(r.OtherLosses.isEmpty());
    EXPECT_TRUE(TPertesJouleModel::UneSeuleCourbe(pj));
    // A forced section with a single curve: the reduction hidden, the columns swapped.
    cir.DataForc.SPHForce = true;
    const TPertesJouleModel::TResultats f = TPertesJouleModel::Resultats(cir, pj, "EUR");
    EXPECT_FALSE(f.ReductionVisible);
    EXPECT_EQ(f.SecondColumn, "Section forcée");
    // The 1x16 cable, shown as the normal one before SPHForce, is now expected in the other
    // column.
    EXPECT_EQ(f.OtherCable, "1x16");
}
