#include "calcrules/tests/calc_fixture.h"

#include "sizing/selectivity_data.h"

namespace fer::calctest {
namespace {

class SelectivityData : public CalcFixture {};

TEST_F(SelectivityData, DownstreamCurrentsOfAThreePhaseCircuit)
{
    TRecCir rec = Circuit("C1", "TD1", 5);
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataSais.Longueur = 100;
    rec.DataSais.Dist1erRecep = 100;
    rec.CtrlX1.ICC3 = 2100;
    rec.CtrlX1.ICC1max = 1300;
    CalculSelectiviteCir(*window, rec);
    const TSelecGraf g = rec.SelecGraf;
    EXPECT_NEAR(g.Ik3_Aval.IkMax, 2.10, 1e-4);
    EXPECT_NEAR(g.Ik2_Aval.IkMax, 1.82, 0.005) << "0.866 × 2.10";
    EXPECT_NEAR(g.Ik1_Aval.IkMax, 1.30, 1e-4);
    EXPECT_FLOAT_EQ(g.Ik3_PremRec.IkMax, 0) << "first receiver at the end: nothing there";
    EXPECT_EQ(g.Ik3_Aval.Probabilite, 1);
    EXPECT_EQ(g.Ik3_Amont.Probabilite, 2);
}

TEST(SelectivityLikelihood, ByReceiverKind)
{
    const struct {
        int kind, code;
        uint8_t p;
    } rows[] = {{7, 1, 2}, {7, 3, 2}, {7, 2, 1}, {6, 0, 2}, {9, 0, 2}, {10, 0, 2}, {11, 0, 2}, {5, 0, 1}, {1, 1, 1}};
    for (const auto& r : rows)
        EXPECT_EQ(ProbabiliteRecepteur(r.kind, r.code), r.p) << r.kind << " " << r.code;
}

TEST(SelectivityItems, ResetAndEmptyItems)
{
    TRecCir rec{};
    TSelecGraf g{};
    g.Ik3_Aval.IkMax = 2;
    g.Ik3_Aval.Probabilite = 1;
    g.Ik2_Aval.Probabilite = 1;
    rec.SelecGraf = g;
    InitSelecGrafCir(rec);
    EXPECT_EQ(rec.SelecGraf.Ik3_Aval.Probabilite, 1) << "an item with a current stays";
    EXPECT_EQ(rec.SelecGraf.Ik2_Aval.Probabilite, 3);
    RazSelecGrafCir(rec);
    EXPECT_FLOAT_EQ(rec.SelecGraf.Ik3_Aval.IkMax, 0);
    EXPECT_EQ(rec.SelecGraf.Ik3_Aval.Probabilite, 3);
}

} // namespace
} // namespace fer::calctest
