// The rows of the results window for a circuit: values, formats, limits and tips.
#include "projectwindow/result_rows.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TRecCir Calcule()
{
    TRecCir rec{};
    rec.DataSais.RepCir.setText("C1");
    rec.DataSais.TypRecepteur = 1;
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataSais.Longueur = 35;
    rec.DataSais.DUmax = 5;
    rec.IsCalcSI = true;
    rec.DataResult.Cable.setText("4G6");
    rec.DataResult.IBC = 25;
    rec.DataResult.IrthMax = 40;
    rec.CirConformite.InSurchToler = 42;
    rec.DataResult.DUTotal = 1.2f;
    return rec;
}

TEST(ResultRows, CurrentsInThreeTiers)
{
    EXPECT_EQ(CurrentText(0.5, QLatin1Char(',')), "0,500 A");
    EXPECT_EQ(CurrentText(5, QLatin1Char('.')), "5.00 A");
    EXPECT_EQ(CurrentText(25, QLatin1Char('.')), "25.0 A");
}

TEST(ResultRows, LimitsColourTheValues)
{
    TResultContext ctx;
    TRecCir rec = Calcule();
    std::vector<TResultRow> rows = CircuitResultRows(rec, ctx);
    ASSERT_EQ(rows.size(), 36u);
    EXPECT_EQ(rows[0].label, "Câble");
    EXPECT_EQ(rows[0].value, "4G6");
    EXPECT_EQ(rows[6].value, "25.0 A");
    EXPECT_EQ(rows[6].style, 0);
    EXPECT_EQ(rows[13].value, "1.20 %");
    rec.DataResult.IBC = 41;
    rec.DataResult.DUTotal = 4.6f;
    rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[6].style, 2) << "Ib above Iz";
    EXPECT_EQ(rows[13].style, 2) << "ΔU above the allowed drop less 0.5";
    rec.DataResult.IBC = 43;
    rec.DataResult.DUTotal = 5.2f;
    rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[6].style, 1) << "Ib above the tolerated overload setting";
    EXPECT_EQ(rows[13].style, 1);
}

TEST(ResultRows, ErroneousCircuitShowsItsErrorInRed)
{
    TRecCir rec = Calcule();
    rec.IErreurCir = 43;
    TResultContext ctx;
    ctx.etat = 16;
    ctx.errorText = "Câble introuvable";
    std::vector<TResultRow> rows = CircuitResultRows(rec, ctx);
    EXPECT_FALSE(rows[35].hidden);
    EXPECT_EQ(rows[35].style, 1);
    EXPECT_EQ(rows[35].tip, "Câble introuvable");
    EXPECT_TRUE(rows[0].value.isEmpty()) << "no cable shown for an erroneous circuit";
    ctx.etat = 0;
    EXPECT_TRUE(CircuitResultRows(rec, ctx)[35].hidden);
}

TEST(ResultRows, SinglePhaseLeavesThreePhaseCurrentsEmpty)
{
    TRecCir rec = Calcule();
    rec.DataSais.CabContenu = TContenu::tcPN;
    rec.CtrlX1.ICC3 = 5000;
    rec.Ik2Max = 4000;
    rec.CtrlX1.ICC1max = 3000;
    const std::vector<TResultRow> rows = CircuitResultRows(rec, TResultContext{});
    EXPECT_TRUE(rows[15].value.isEmpty());
    EXPECT_TRUE(rows[16].value.isEmpty());
    EXPECT_EQ(rows[17].value, "3000 A");
    EXPECT_TRUE(rows[7].hidden) << "no neutral current row";
    EXPECT_TRUE(rows[3].hidden) << "no earth network";
}

TEST(ResultRows, CriteriaTip)
{
    EXPECT_EQ(CriteriaTip("#2#4!!", false),
              QString("Critères de limitation:\r - Courant admissible\r - Chute de tension\r"
                      "Deux sections ou plus d'écart par rapport au critère précédent\r"));
    EXPECT_EQ(CriteriaTip("#4!!", true), QString("Critère de non conformité:\r - Chute de tension\r"
                                                 "Deux sections ou plus d'écart par rapport au critère précédent\r"
                                                 "Critère de calcul très défavorable\r"));
}

} // namespace
