// The Joule losses of a circuit's conductors and their cost: 100 m of 16 mm²
// copper, three phases, 50 A, loss factor 50 %, no growth, at 0.20 per kWh,
// against the next sizes up.
#include "calcrules/joule_loss_cost.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fer {
namespace {

// Tolerance of half a percent of the expected value: 4.86e6 accepts a difference of 24 300.
#define EXPECT_3SF(value, expected) EXPECT_NEAR((value), (expected), std::fabs(expected) * 0.005)

TEST(JouleLosses, ResistanceOfTheConductors)
{
    // Resistance is resistivity × length / (conductors × section): 0.0236928 × 100 / 16 = 0.14808.
    // A zero length, number or section and the material code 5 give 0, so no division by zero
    // comes out.
    const struct {
        float l;
        int n;
        uint8_t ame;
        float s;
        double ohms;
    } rows[] = {
        {100, 1, 1, 10, 0.236928}, {100, 1, 1, 16, 0.14808}, {100, 1, 3, 25, 0.0947712}, {100, 2, 2, 50, 0.0376448},
        {0, 1, 1, 16, 0},          {100, 0, 1, 16, 0},        {100, 1, 1, 0, 0},           {100, 1, 5, 16, 0},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(ResistanceConducteurPJ(r.l, r.n, r.ame, r.s), r.ohms, 1e-6) << r.l << " " << r.n << " " << r.s;
}

TEST(JouleLosses, YearlyLossesAndTheirCost)
{
    const float r16 = ResistanceConducteurPJ(100, 1, 1, 16), r25 = ResistanceConducteurPJ(100, 1, 1, 25);
    TDataCourbeEfficaciteEnergetique base{}, autre{}, cout{};
    CalculPertesJouleAnnees(TContenu::tc3P, 1, false, base, false, 1, 0, 0, r16, 50, 50);
    CalculPertesJouleAnnees(TContenu::tc3P, 1, false, autre, false, 1, 0, 0, r25, 50, 50);
    EXPECT_3SF(base.at(1), 4.86e6); // 3 × 0.148 × 0.5 × 50² × 8760 Wh
    EXPECT_3SF(autre.at(1), 3.11e6);
    CalculPertesJoule(base, false, cout, 0, 0.20f);
    // 4 864 kWh × 0.20 = 972.9, rounded to a whole amount.
    EXPECT_EQ(cout.at(1), 973);
    // Losses follow the resistance, and 16 / 25 = 0.64 leaves a decrease of 36 %.
    EXPECT_EQ(std::nearbyint((base.at(1) - autre.at(1)) / base.at(1) * 100), 36) << "decrease of the losses, %";
    EXPECT_3SF(base.at(1) / 8760, 555);
    EXPECT_3SF(autre.at(1) / 8760, 355);
}

TEST(JouleLosses, WithoutGrowthTheCumulatedLossesGrowLinearly)
{
    TDataCourbeEfficaciteEnergetique parAn{}, cumul{};
    // The fifth argument chooses between each year's own losses (true) and the running total
    // (false).
    CalculPertesJouleAnnees(TContenu::tc3PNT, 1, true, parAn, true, 10, 0, 0.1f, 0.1f, 50, 20);
    CalculPertesJouleAnnees(TContenu::tc3PNT, 1, true, cumul, false, 10, 0, 0.1f, 0.1f, 50, 20);
    for (int j = 1; j <= 10; ++j) {
        EXPECT_EQ(parAn.at(j), parAn.at(1)) << j;
        EXPECT_FLOAT_EQ(cumul.at(j), j * parAn.at(1)) << j;
    }
    EXPECT_EQ(cumul.at(11), 0) << "nothing past the horizon";
    // A loaded neutral of third harmonics carries 1.45 × I.
    TDataCourbeEfficaciteEnergetique h3{};
    CalculPertesJouleAnnees(TContenu::tc3PNT, 3, true, h3, true, 1, 0, 0.1f, 0.1f, 50, 20);
    // The two results differ in the neutral's term alone: its factor goes from 0.99 to 1.45,
    // squared, on 0.1 Ω, loss factor 0.5 and 20² A².
    EXPECT_NEAR(h3.at(1) - parAn.at(1), (1.45 * 1.45 - 0.99 * 0.99) * 0.1 * 0.5 * 400 * 8760, 2);
}

} // namespace
} // namespace fer
