// The worked motor circuit: 30 kW, cos φ 0.85, η 0.92 at 400 V, 3P+PE on a
// multi-core copper XLPE cable laid by method E at 30 °C, alone, protected by
// a breaker set at Ir 63 A. Figures to three significant figures, against
// IEC 60364-5-52 Table B.52.12 column 3 (54, 75, 100 A at 6, 10, 16 mm²).
#include "link_fixture.h"

#include "calcrules/required_current.h"
#include "records/rec_cir.h"
#include "sizing/current_criterion.h"

#include <cmath>

namespace fer::sizingtest {
namespace {

#define EXPECT_3SF(value, expected) EXPECT_NEAR((value), (expected), std::fabs(expected) * 0.005)

class WorkedMotor : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        rec.DataSais.Pose.setText("E");
        rec.DataSais.CabContenu = TContenu::tc3PT;
        rec.DataSais.Longueur = 80;
        rec.DataResult.IBC = float(30000 / 400.0 / 0.85 / std::sqrt(3.0) / 0.92);
        rec.DataSais.ProtBase = 1;
        rec.PosThermique = 1;
        rec.DataForc.INSUR = 63;
        rec.DataForc.INCC = 630;
        rec.DataHors.KSurC = 1;
        InitEtatCalculCir(*window, rec);
        can().CabPol = MULTIPOL;
    }
};

TEST_F(WorkedMotor, DesignAndRequiredCurrents)
{
    EXPECT_3SF(rec.DataResult.IBC, 55.4);
    EXPECT_3SF(CalculIzRequis(*window, rec, false), 63.0);
    EXPECT_3SF(1.45 * CalculIzRequis(*window, rec, false), 91.4);
}

TEST_F(WorkedMotor, SectionByCurrentCarryingCapacity)
{
    const double i2 = 1.45 * CalculIzRequis(*window, rec, false);
    TCirResultForc forc = rec.DataForc;
    TErreursSignalees deja;
    ASSERT_TRUE(CalculSectionCritereI(*window, rec, true, 0, i2, forc, deja, 0, false, 0));
    EXPECT_EQ(can().IErrDon, 0);
    // The small-section law of the column: A 17.8, m 0.619.
    ChercheCoefPose(*window, 1, 1.5);
    EXPECT_3SF(can().INAdm1, 17.8);
    EXPECT_3SF(can().CoefExp, 0.619);
    EXPECT_3SF(can().SIzTheo, 7.70);
    EXPECT_EQ(can().SI, 10);
    EXPECT_EQ(can().NBCI, 1);
    EXPECT_3SF(CalculIzSection(*window, rec, 1, 10), 74.1);
    // Against the published capacities: the law never overstates them.
    EXPECT_LE(CalculIzSection(*window, rec, 1, 6), 54.0);
    EXPECT_LE(CalculIzSection(*window, rec, 1, 10), 75.0);
    EXPECT_LE(CalculIzSection(*window, rec, 1, 16), 100.0);
}

} // namespace
} // namespace fer::sizingtest
