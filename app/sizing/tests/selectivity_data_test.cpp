/*
 * Checks the short-circuit currents stored in a circuit's SelecGraf and how they are read back.
 * CalculSelectiviteCir combines the circuit's own results with the records in fer().Amont and
 * fer().Aval, which hold amperes, and stores each item in kA with a likelihood code. The remaining
 * tests cover the likelihood by receiver kind, the two ways of resetting items, and the bound
 * CourantGroupeSelec draws from one group of four items.
 */
#include "calcrules/tests/calc_fixture.h"

#include "sizing/selectivity_data.h"

#include <cstring>

namespace fer::calctest {
namespace {

class SelectivityData : public CalcFixture {};

TEST_F(SelectivityData, DownstreamCurrentsOfAThreePhaseCircuit)
{
    TRecCir rec = Circuit("C1", "TD1", 5);
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataSais.Longueur = 100;
    // Equal to the cable length, so the first receiver sits at the far end and its separate item
    // stays at 0.
    rec.DataSais.Dist1erRecep = 100;
    rec.CtrlX1.ICC3 = 2100;
    rec.CtrlX1.ICC1max = 1300;
    CalculSelectiviteCir(*window, rec);
    const TSelecGraf g = rec.SelecGraf;
    EXPECT_NEAR(g.Ik3_Aval.IkMax, 2.10, 1e-4);
    // The two-phase current is √3/2 of the three-phase one: 0.866 × 2.10 = 1.819, within the
    // tolerance of 1.82.
    EXPECT_NEAR(g.Ik2_Aval.IkMax, 1.82, 0.005) << "0.866 × 2.10";
    EXPECT_NEAR(g.Ik1_Aval.IkMax, 1.30, 1e-4);
    EXPECT_FLOAT_EQ(g.Ik3_PremRec.IkMax, 0) << "first receiver at the end: nothing there";
    EXPECT_EQ(g.Ik3_Aval.Probabilite, 1);
    EXPECT_EQ(g.Ik3_Amont.Probabilite, 2);
}

TEST_F(SelectivityData, EveryItemInKiloamperesWhateverTheDistributionHoldsInAmperes)
{
    // Upstream board TD1: 9.2 kA three-phase, 6.1 kA single-phase, held in A.
    TRecTab td1 = Board("TD1", "");
    td1.DebR.tRec = 26;
    // The two sides differ so that the choice shows: 9200 A beats 8000 A and is stored as 9.2,
    // from which the two-phase item becomes 0.866 × 9.2 = 7.97.
    td1.NSData.ICCMaxTabTriN = 9200;
    td1.NSData.ICCMaxTabTriS = 8000;
    td1.NSData.ICCMaxTabMonoN = 6100;
    fer().Amont = TTRec::from(td1);
    TRecCir rec = Circuit("C1", "TD1", 5);
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataSais.Longueur = 100;
    rec.DataSais.Dist1erRecep = 100;
    rec.CtrlX1.ICC3 = 2100;
    CalculSelectiviteCir(*window, rec);
    TSelecGraf g = rec.SelecGraf;
    EXPECT_NEAR(g.Ik3_Amont.IkMax, 9.2, 1e-4) << "the larger of both sides";
    EXPECT_NEAR(g.Ik2_Amont.IkMax, 0.866 * 9.2, 0.005);
    EXPECT_NEAR(g.Ik1_Amont.IkMax, 6.1, 1e-4);
    EXPECT_NEAR(g.Ik3_Aval.IkMax, 2.1, 1e-4) << "both ends on one axis";

    // A busbar trunking feeder: the trunking's end currents, in A, as the downstream items.
    TRecKan k{};
    k.DebR.tRec = 27;
    k.KanData.ContenuKan = TContenu::tc3PNT;
    fer().Aval = TTRec::from(k);
    TRecCir feeder = Circuit("K1", "TD1", 7);
    feeder.DataSais.CabContenu = TContenu::tc3PNT;
    feeder.DataSais.Longueur = 20;
    CalculSelectiviteCir(*window, feeder);
    g = feeder.SelecGraf;
    // Read back after the call, because the test never sets the trunking's end current and `k` is
    // only the local record it started from.
    const TRecKan out = fer().Aval.Kan;
    EXPECT_NEAR(g.Ik3_Aval.IkMax, out.ResultKan.ICCMExtrTriKan / 1000.0f, 1e-5);
    // Catches a missing division by 1000, which the comparison with the trunking's own figure
    // would not explain by itself.
    EXPECT_LT(g.Ik3_Aval.IkMax, 500) << "kA";
    EXPECT_FLOAT_EQ(g.Ik3_PremRec.IkMax, g.Ik3_Aval.IkMax);
}

TEST(SelectivityLikelihood, ByReceiverKind)
{
    // For kind 7 the code decides: 1 and 3 give 2, while 2 gives 1. The other kinds are listed
    // with one code each.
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
    // Has a likelihood but no current, so it counts as empty and InitSelecGrafCir turns its 1 into
    // 3. RazSelecGrafCir later does the same to the item that does hold a current.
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

namespace fer::calctest {
namespace {

TEST(SelectivityGraphBound, LargestUpstreamOrFirstReceiverCurrentSmallestPositiveDownstream)
{
    const struct {
        int group;
        float a, b, c, d;
        float bound;
    } rows[] = {
        {3, 8000, 0, 5000, 3000, 3000}, {3, 0, 0, 0, 0, 0},        {2, 1000, 4000, 2500, 0, 4000},
        {1, 7.5f, 6.5f, 9.0f, 2.0f, 9.0f}, {4, 1, 2, 3, 4, 0}, {0, 1, 2, 3, 4, 0},
    };
    for (const auto& r : rows) {
        TRecCir rec{};
        TSelecGraf g{};
        // Copied as bytes because steps of six do not keep a float aligned: for group 2, the
        // second value lands at (4 + 1) × 6 = 30.
        const float v[4] = {r.a, r.b, r.c, r.d};
        // Groups 0 and 4 do not exist, so their values go into group 3; the expected 0 then comes
        // from the group number and not from an empty record.
        const int target = r.group >= 1 && r.group <= 3 ? r.group : 3;
        // Items of six bytes, the current first, four to a group.
        for (int k = 0; k < 4; ++k)
            std::memcpy(reinterpret_cast<unsigned char*>(&g) + size_t(((target - 1) * 4 + k) * 6), &v[k], 4);
        rec.SelecGraf = g;
        EXPECT_FLOAT_EQ(CourantGroupeSelec(rec, r.group), r.bound) << r.group;
    }
}

} // namespace
} // namespace fer::calctest
