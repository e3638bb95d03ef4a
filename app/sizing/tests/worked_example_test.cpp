// The worked motor circuit: 30 kW, cos φ 0.85, η 0.92 at 400 V, 3P+PE on a
// multi-core copper XLPE cable laid by method E at 30 °C, alone, protected by
// a breaker set at Ir 63 A. Figures to three significant figures, against
// IEC 60364-5-52 Table B.52.12 column 3 (54, 75, 100 A at 6, 10, 16 mm²).
#include "link_fixture.h"

#include "sizing_fakes.h"

#include "calcrules/required_current.h"
#include "calcrules/voltage_drop.h"
#include "records/rec_cir.h"
#include "sizing/current_criterion.h"
#include "sizing/link_sizing.h"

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
        rec.DataSais.CosPhi = 0.85f;
        rec.DataSais.DUmax = 8;
        rec.DataSais.ProtUC = 2; // a 300 mA RCD: no protection-of-persons sizing
        rec.IsCalcDU = rec.IsCalcCC = rec.IsCalcCI = true;
        board.NSData.DUamontTabN = 0.25f;
        SetAmont(board);
        InitEtatCalculCir(*window, rec);
        can().CabPol = MULTIPOL;
        can().ProtFictiveCir = 1;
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

// The whole link: current 10 mm², voltage drop 10 mm² (4.19 %), the short
// circuit at the origin 16 mm² (10 mm² withstands 4.57 ms of the 10 ms the
// breaker takes, 16 mm² 11.7 ms): 4G16 governed by the short circuit, one
// position above the others.
TEST_F(WorkedMotor, LinkGovernedByTheShortCircuit)
{
    FakeRules rules;
    EXPECT_3SF(std::pow(143 * 10 / 21161.0, 2), 0.00457);
    EXPECT_3SF(std::pow(143 * 16 / 21161.0, 2), 0.0117);
    // The drop's own rules give 4.22 % (the worked figure 4.19 %): within 0.05 %.
    EXPECT_NEAR(ChuteTensionCir(*window, 1, rec, 10) + 0.25, 4.19, 0.05);
    rec.CirConformite.I2Prot = float(1.45 * 63);
    bool choix = false;
    TErreursSignalees deja;
    uint8_t critere = 0;
    ASSERT_TRUE(CalculSectionsLiaison(*window, rec, choix, deja, critere, 0, 0));
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_EQ(can().SI, 10);
    EXPECT_EQ(can().SDU, 6) << "the drop alone holds its 8 % at 6 mm² (6.8 %)";
    EXPECT_EQ(can().SCC, 16);
    EXPECT_EQ(can().NBCUC, 0) << "no protection-of-persons sizing behind an RCD";
    EXPECT_EQ(critere, 4);
    EXPECT_EQ(rec.DataResult.Critere.text(), "#1!");
    EXPECT_EQ(can().NBCPHX, 1);
    EXPECT_EQ(can().SPHX, 16);
    EXPECT_EQ(rec.DataForc.SPH, 16);
    EXPECT_EQ(rec.DataForc.SPE, 16);
    EXPECT_EQ(rec.DataForc.NBCPE, 1);
    EXPECT_FALSE(choix);
    EXPECT_NEAR(ChuteTensionCir(*window, 1, rec, 16) + 0.25, 2.75, 0.05);
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
}

} // namespace
} // namespace fer::sizingtest
