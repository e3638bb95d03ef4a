/*
 * Checks the least two-phase short-circuit current that CalculIk2MinBTBT gives for a low-voltage
 * circuit, on the normal and on the backup supply. The supply loop is put into window->FAmont, the
 * circuit into rec, and the currents come back through the last two arguments. At length 0 the
 * result can be compared with a closed formula; the other cases check the effect of length,
 * contents, rounding and a UPS.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/lvlv_two_phase_minimum.h"
#include "calculation/c_amont.h"

#include <cmath>

namespace fer::calctest {
namespace {

// A 16 mm² three-phase circuit from TD1 (420 V no-load) whose supply loop is
// 0.02 + j0.03 Ω phase to phase on both sides.
class TwoPhaseMinimum : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        rec = MultiCoreCircuit("C1", "TD1", 16);
        FeedFromTD1(rec, board);
        // Must exist before its two sources are filled on the next lines.
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSrceN.R1PhPh = window->FAmont->FSrceS.R1PhPh = 0.02f;
        window->FAmont->FSrceN.XPhPh = window->FAmont->FSrceS.XPhPh = 0.03f;
        // Results are rounded down in steps of this many amperes, hence the margin of 1.0 in the
        // comparison at the origin.
        can().TolCCDisj = 1;
    }
    // 2/√3 × c min × U / |Z|: the current on the supply side of a two-phase fault.
    double AtTheOrigin() const
    {
        // |Z| = √(0.02² + 0.03²) = 0.0361 Ω, so the current is about 13 450 A times c min.
        return 2 / std::sqrt(3.0) * window->FRecCan.COEF_C_MIN * 420 / std::hypot(0.02, 0.03);
    }
    TRecCir rec{};
    TRecTab board{};
};

TEST_F(TwoPhaseMinimum, AtTheOriginAndAlongTheCircuit)
{
    rec.DataSais.Longueur = 0;
    double backup = 0, normal = 0;
    CalculIk2MinBTBT(*window, rec, 1, backup, normal);
    EXPECT_NEAR(normal, AtTheOrigin(), 1.0);
    EXPECT_EQ(backup, 0) << "mode 1: the backup side is not computed";
    rec.DataSais.Longueur = 100;
    double far = 0;
    backup = 0;
    // Mode 2 computes both sides. With equal supplies they must agree exactly.
    CalculIk2MinBTBT(*window, rec, 2, backup, far);
    EXPECT_GT(far, 100);
    EXPECT_LT(far, normal / 2) << "100 m of 16 mm² weigh more than the supply";
    EXPECT_DOUBLE_EQ(backup, far) << "the same supply on both sides";
}

TEST_F(TwoPhaseMinimum, ContentsAndSmallInputs)
{
    const struct {
        TContenu contenu;
        bool computed;
    } rows[] = {{TContenu::tc3PNT, true}, {TContenu::tc3P, true}, {TContenu::tc3PPEN, true},
                {TContenu::tcPNT, false}, {TContenu::tc2PT, false}, {TContenu::tc1P, false}};
    for (const auto& r : rows) {
        rec.DataSais.CabContenu = r.contenu;
        // Both start away from 0: 7 must be brought to 0 for contents that aren't computed, and
        // 0.05 is too small to count as a current.
        double backup = 0.05, normal = 7;
        CalculIk2MinBTBT(*window, rec, 1, backup, normal);
        EXPECT_EQ(normal > 0, r.computed) << int(r.contenu);
        EXPECT_EQ(backup, 0) << "an input below 0.1 A counts as 0";
    }
}

TEST_F(TwoPhaseMinimum, RoundedDownToTheToleranceStepAndLimitedByTheUps)
{
    can().TolCCDisj = 5;
    double backup = 0, normal = 0;
    CalculIk2MinBTBT(*window, rec, 1, backup, normal);
    // A result is a whole number of 5 A steps plus 0.001, which is taken off before the division.
    const double steps = (normal - 0.001) / 5;
    EXPECT_NEAR(steps, std::round(steps), 1e-6) << normal;
    window->FAmont->FAsiTrouveN = true;
    TDataAsi& asi = window->FAmont->FDonAsiN.Data;
    asi.nI2Min = 150;
    asi.ASI_NbreMin = 2;
    asi.ASI_NbreMax = 3;
    rec.DataSais.Longueur = 0;
    CalculIk2MinBTBT(*window, rec, 1, backup, normal);
    // The smaller number of units counts: 2 × 150 = 300 A, not 3 × 150. The margin is one rounding
    // step.
    EXPECT_NEAR(normal, 300, 5.01) << "two units of 150 A";
}

} // namespace
} // namespace fer::calctest
