/*
 * Checks the reactive power needed to raise a power factor, then feeds such a result back into the
 * current calculation. Power factors outside the usable range must give 0 instead of a meaningless
 * figure.
 */
#include "calculation/power_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fer {
namespace {

TEST(Compensation, ReactivePowerToReachATargetPowerFactor)
{
    const struct {
        TContenu contenu;
        double u, i, cos1, cos2, kvar;
        const char* what;
    } rows[] = {
        // √3 (0.6 − 0.312 × 0.8/0.95) × 400 × 100/1000 = 23.4 kvar
        {TContenu::tc3PNT, 400, 100, 0.8, 0.95, 23.36, "three-phase 0.8 to 0.95"},
        {TContenu::tcPN, 230, 100, 0.8, 0.95, 23.36 / std::sqrt(3.0) * 230 / 400, "single-phase has no √3"},
        {TContenu::tc3PNT, 400, 100, 0.8, 0.8, 0, "already at the target"},
        {TContenu::tc3PNT, 400, 100, 0.8, 1.0, std::sqrt(3.0) * 0.6 * 40, "to unity"},
        {TContenu::tc3PNT, 400, 100, 0.8, 0, 0, "a target of 0 is not computed"},
        {TContenu::tc3PNT, 400, 100, 1.2, 0.95, 0, "a factor above 1 is not computed"},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(CalculCompensation(r.contenu, r.u, r.i, r.cos1, r.cos2), r.kvar, 0.01) << r.what;
}

TEST(Compensation, CompensatedCurrentComesBackToTheActiveCurrent)
{
    // 400 V and 100 A at 0.8 carry 41.6 kvar. Compensating all of it leaves the active part, 100 ×
    // 0.8 = 80 A, while 0 kvar must return the current unchanged.
    const double qc = CalculCompensation(TContenu::tc3PNT, 400, 100, 0.8, 1.0);
    EXPECT_NEAR(CalculCourantCosPhi(400, TContenu::tc3PNT, 0.8, qc, 100), 80, 1e-6);
    EXPECT_DOUBLE_EQ(CalculCourantCosPhi(400, TContenu::tc3PNT, 0.8, 0, 100), 100);
}

} // namespace
} // namespace fer
