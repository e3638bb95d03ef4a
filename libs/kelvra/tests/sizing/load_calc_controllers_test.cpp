/*
 * Tests a controller that spreads loads over the phases of a distribution system and sums their
 * current phasors, and one that turns a single load into a current. The distribution tests add
 * loads directly or by auto-connect, then read the totals per phase. The single-load test sets its
 * data and calls Compute before it reads the current. Each test ends with Destroy on its
 * controller.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_load_calc_controllers.h"

namespace qv::elec {
namespace {

using D = IQVDistribSystemLoadCalcController;

D* System(uint16_t type)
{
    D::DistributionSystemData d{};
    d.supplyType = type;
    return D::Create(&d, nullptr);
}

D::LoadCurrent Load(uint16_t type, double i, double phi = 0.0) { return D::LoadCurrent{type, {}, i, phi}; }

TEST(DistribLoadCalc, AutoConnectBalancesSinglePhaseLoads)
{
    D* c = System(4);
    // 9 is none of the expected connections, so the checks prove that the call wrote conn.
    ePhaseConnection conn = 9;
    // Each load goes to the least loaded phase, the lowest number winning a tie; the fourth
    // returns to phase 1, making 20 A there.
    for (ePhaseConnection expected : {1, 2, 3, 1}) {
        EXPECT_NE(c->AddLoadAutoConnect(Load(1, 10.0), conn), 0u);
        EXPECT_EQ(conn, expected);
    }
    D::PhaseCurrentPhasors p{};
    c->GetPhaseCurrents(p);
    EXPECT_DOUBLE_EQ(p.magnitude[0], 20.0);
    EXPECT_DOUBLE_EQ(p.magnitude[2], 10.0);
    EXPECT_EQ(p.magnitude[3], 0.0);
    EXPECT_EQ(c->IsComputed(), QVE_S_OK);
    c->Destroy();
}

TEST(DistribLoadCalc, TwoPhaseAndRefusedLoads)
{
    D* c = System(3);
    ePhaseConnection conn = 9;
    EXPECT_EQ(c->AddLoadAutoConnect(Load(1, 10.0), conn), 0u);
    EXPECT_EQ(conn, 0);
    // Refused while no phase carries current; the same load is accepted once L2 holds 5 A, and
    // then takes the two empty phases.
    EXPECT_EQ(c->AddLoadAutoConnect(Load(2, 10.0), conn), 0u); // all totals 0
    EXPECT_EQ(c->IsComputed(), 0);
    EXPECT_EQ(c->AddLoad(Load(1, 5.0), 2), 1u); // on L2
    EXPECT_EQ(c->AddLoadAutoConnect(Load(2, 10.0), conn), 2u);
    EXPECT_EQ(conn, 6); // L3 and L1
    EXPECT_EQ(c->RemoveLoad(2), QVE_S_OK);
    EXPECT_EQ(c->RemoveLoad(2), 0);
    D::PhaseCurrentPhasors p{};
    c->GetPhaseCurrents(p);
    EXPECT_DOUBLE_EQ(p.magnitude[0], 10.0); // totals are kept after removal
    D::PhaseLoadCurrents pl{};
    pl.supplyType = 1;
    EXPECT_EQ(c->AddPhaseLoadsAutoConnect(pl, conn), 0u);
    EXPECT_EQ(conn, 0);
    pl.supplyType = 3;
    pl.phases.magnitude[0] = pl.phases.magnitude[1] = pl.phases.magnitude[2] = 1.0;
    // The id is 3 although load 2 was removed: ids are not reused.
    EXPECT_EQ(c->AddPhaseLoadsAutoConnect(pl, conn), 3u);
    EXPECT_EQ(conn, 7);
    D::DistributionSystemData d{};
    d.supplyType = 4;
    c->SetDistributionSystemData(d);
    EXPECT_EQ(c->IsComputed(), 0);
    c->Destroy();
}

TEST(DistribLoadCalc, PhasorSum)
{
    D* c = System(4);
    c->AddLoad(Load(1, 10.0, 0.0), 1);
    // Equal currents 90 degrees apart add to sqrt(200) = 14.14 A at 45 degrees.
    c->AddLoad(Load(1, 10.0, 1.5707963267948966), 1);
    c->AddLoad(Load(1, 0.0), 2);
    D::PhaseCurrentPhasors p{};
    c->GetPhaseCurrents(p);
    EXPECT_NEAR(p.magnitude[0], std::sqrt(200.0), 1e-12);
    EXPECT_NEAR(p.angle[0], 0.7853981633974483, 1e-12);
    EXPECT_EQ(p.magnitude[1], 0.0);
    // A phase with zero current reports an angle of pi/2, not the load's own 0.
    EXPECT_EQ(p.angle[1], 1.5707963267948966);
    c->Destroy();
}

TEST(LoadCalc, CurrentOfOneLoad)
{
    IQVLoadCalcController::QVLoadData d{};
    d.supplyType = 4;
    d.voltage = 400.0;
    d.value = 10.0;
    d.unit = 3;
    d.cosPhi = 0.8;
    IQVLoadCalcController* c = IQVLoadCalcController::Create(&d, nullptr);
    EXPECT_EQ(c->Compute(), QVE_S_OK);
    // 10 is scaled by 1000 and divided by the power factor: about 18.04 A.
    const double i = 10000.0 / (400.0 * kSqrt3 * 0.8);
    EXPECT_DOUBLE_EQ(c->GetCurrent(), i);
    d.count = 3;
    d.factor = 0.5;
    c->SetLoadData(d);
    EXPECT_EQ(c->Compute(), QVE_S_OK);
    EXPECT_DOUBLE_EQ(c->GetCurrent(), 3 * i * 0.5);
    d.unit = 8;
    c->SetLoadData(d);
    // An unknown unit fails and clears the earlier current.
    EXPECT_EQ(c->Compute(), 0);
    EXPECT_EQ(c->GetCurrent(), 0.0);
    d.unit = 0;
    d.value = 0.0;
    c->SetLoadData(d);
    EXPECT_EQ(c->Compute(), QVE_S_OK);
    double phasor[2];
    c->GetCurrentPhasor(phasor);
    EXPECT_EQ(phasor[0], 0.0);
    // The angle comes from cosPhi even when the current is zero.
    EXPECT_DOUBLE_EQ(phasor[1], std::acos(0.8));
    d.value = 6.0;
    d.unit = 7; // 6 kvar on 230 V single-phase at 0.8: 6000 / (230 * 0.6)
    d.supplyType = 1;
    d.voltage = 230.0;
    // Zero count and factor act as 1 here, since the full 43.48 A is expected.
    d.count = 0;
    d.factor = 0.0;
    c->SetLoadData(d);
    EXPECT_EQ(c->Compute(), QVE_S_OK);
    EXPECT_NEAR(c->GetCurrent(), 6000.0 / (230.0 * 0.6), 1e-9);
    c->Destroy();
}

} // namespace
} // namespace qv::elec
