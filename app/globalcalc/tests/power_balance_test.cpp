// The closing power balance of a global calculation on the shipped samples:
// every board sums all its circuits, the feeder of a sub-board included, as
// active and reactive parts brought to the board's three phases.
#include "sample_sizing_fixture.h"

#include "boards/board_list.h"
#include "globalcalc/calc_global.h"

#include <cmath>

using namespace fer;
using namespace fer::test;

namespace {

// Ib by hand at cos φ 0.85 on 400 V: P / (U0 cos φ) for one phase, counted
// for a third on a three-phase board; P / (√3 U cos φ) for three phases.
constexpr double kCos = 0.85;
double Mono(double watts) { return watts / (400 / std::sqrt(3.0) * kCos) / 3; }
double Tri(double watts) { return watts / (std::sqrt(3.0) * 400 * kCos); }

struct BalanceCase {
    const char* sample;
    const char* board;
    double sigmaI;
};

TEST_F(SampleSizing, EveryBoardSumsAllItsCircuits)
{
    const BalanceCase cases[] = {
        // C1 2.2 kW and C2 1.8 kW single-phase, C3 7.5 kW, C4 36 kW and the feeder C5 of TD1 30 kW.
        {"Exemple", "TGBT", Mono(2200) + Mono(1800) + Tri(7500) + Tri(36000) + Tri(30000)}, // 131.60 A
        {"Exemple", "TD1", Mono(1100) + Mono(1200)},                                         // 3.91 A
        // C1 5.5 kW three-phase, C2 2 kW and C3 3.6 kW single-phase, the feeder C5 of TD1 40 kW.
        {"Exemple2", "TGBT", Tri(5500) + Mono(2000) + Mono(3600) + Tri(40000)}, // 86.77 A
        {"Exemple2", "TD1", Mono(1500) + Mono(3600)},                           // 8.66 A
    };
    QString opened;
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.board);
        if (opened != QLatin1String(c.sample)) {
            Open(c.sample);
            CalculGlobalAffaire(*doc, false, false);
            opened = QLatin1String(c.sample);
        }
        TRecTab t{};
        ASSERT_GT(doc->Tableaux().NoItem(QLatin1String(c.board)), 0);
        doc->Tableaux().GetItems(doc->Tableaux().NoItem(QLatin1String(c.board)), t);
        EXPECT_NEAR(t.BilanData.SigmaITab, c.sigmaI, c.sigmaI * 1e-3);
        EXPECT_NEAR(t.BilanData.CosPhiTab, kCos, 1e-4) << "every circuit at cos φ 0.85";
        EXPECT_FLOAT_EQ(t.BilanData.IDispoTab, float(std::nearbyint(t.BilanData.IAutoriseTab - t.BilanData.SigmaITab)));
    }
}

} // namespace
