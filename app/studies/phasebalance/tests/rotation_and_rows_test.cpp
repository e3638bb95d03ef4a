// The rotation of a board's three-phase downstream distributions onto its
// phases, and the balancing rows of a board's circuits, by tables of cases.
#include "document/undo/tests/undo_fixture.h"
#include "studies/phasebalance/balancing_rows.h"
#include "studies/phasebalance/rotations.h"

#include <cmath>

namespace fer::undotest {
namespace {

TRepPhCirTri Item(float i1, float i2, float i3)
{
    TRepPhCirTri item;
    const float i[3] = {i1, i2, i3};
    for (int p = 0; p < 3; ++p)
        item.RepPhase[p] = TPhases{QChar(u'1' + p), i[p], 1};
    return item;
}

TCumulLig Totals(float i1, float i2, float i3)
{
    TCumulLig t{};
    const float i[3] = {i1, i2, i3};
    for (int p = 0; p < 3; ++p)
        t[p] = TCumul{i[p], i[p], 0};
    return t;
}

// The item's phase numbers in the order of the board's phases.
QString Phases(const TRepPhCirTri& item)
{
    return QString(item.RepPhase[0].NuPh) + item.RepPhase[1].NuPh + item.RepPhase[2].NuPh;
}

TEST(PhaseRotation, TheSpreadSortsTheEntriesByDecreasingCurrent)
{
    const struct {
        float i[3];
        float spread;
        const char* order; // the item's own phases, the most loaded first
    } cases[] = {
        {{30, 20, 10}, 20, "123"},
        {{10, 30, 20}, 20, "231"},
        {{10, 10, 30}, 20, "321"},
        // Equal currents keep their order.
        {{5, 5, 5}, 0, "123"},
        {{7, 9, 7}, 2, "213"},
    };
    for (const auto& c : cases) {
        TRepPhCirTri item = Item(c.i[0], c.i[1], c.i[2]);
        EXPECT_FLOAT_EQ(EcartPhases(item), c.spread) << c.order;
        EXPECT_EQ(Phases(item), QLatin1String(c.order));
        EXPECT_GE(item.RepPhase[0].IbPh, item.RepPhase[1].IbPh) << c.order;
        EXPECT_GE(item.RepPhase[1].IbPh, item.RepPhase[2].IbPh) << c.order;
    }
}

TEST(PhaseRotation, TheLargestCurrentGoesOnTheLeastLoadedPhase)
{
    const struct {
        float board[3];  // the board's phase totals so far
        float onPhase[3]; // the item's currents on the board's phases 1, 2, 3
        const char* phases;
    } cases[] = {
        // 30, 20, 10 A against 5, 50, 25 A: phase 1 (least loaded) 30 A,
        // phase 3 20 A, phase 2 (most loaded) 10 A.
        {{5, 50, 25}, {30, 10, 20}, "132"},
        {{50, 5, 25}, {10, 30, 20}, "312"},
        {{25, 5, 50}, {20, 30, 10}, "213"},
        // Equal totals: the lower phase number counts as the more loaded.
        {{10, 10, 10}, {10, 20, 30}, "321"},
        {{0, 0, 40}, {30, 20, 10}, "123"},
    };
    for (const auto& c : cases) {
        TRepPhCirTri item = Item(30, 20, 10);
        AffectePhases(item, Totals(c.board[0], c.board[1], c.board[2]));
        for (int p = 0; p < 3; ++p)
            EXPECT_FLOAT_EQ(item.RepPhase[p].IbPh, c.onPhase[p]) << c.phases << " phase " << p + 1;
        EXPECT_EQ(Phases(item), QLatin1String(c.phases));
    }
}

class BalancingRows : public ProjectFixture {};

TEST_F(BalancingRows, ACircuitsRowTakesItsFactorsAndThePhasesOfItsContents)
{
    const float half3 = std::sqrt(3.0f) / 2;
    const struct {
        const char* what;
        TContenu contenu;
        TContenu board;
        float ksimult, kutil, kfoisonTab;
        bool interactif;
        float ib, ibAff;
        const char* phases; // the default phase text given
        const char* rowPhases; // the row's: the board's own on a two-phase board
    } cases[] = {
        // 10 A × kSimult 0.8 × kUtil 1 × the board's diversity 0.9 = 7.2 A.
        {"lighting", TContenu::tcPN, TContenu::tc3PN, 0.8f, 1, 0.9f, false, 7.2f, 10, "1", "1"},
        {"lighting, kUtil 0.5", TContenu::tcPNT, TContenu::tc3PN, 0.8f, 0.5f, 0.9f, true, 3.6f, 10, "1", "1"},
        // Two-phase on a three-phase board: 10 A × √3/2 = 8.66 A shown.
        {"two-phase", TContenu::tc2P, TContenu::tc3PN, 1, 1, 1, false, 10 * half3, 10 * half3, "12", "12"},
        {"two-phase, interactive", TContenu::tc2PT, TContenu::tc3P, 1, 1, 1, true, 10 * half3, 10 * half3, "12", "12"},
        // On a two-phase board no factor.
        {"two-phase on two-phase", TContenu::tc2P, TContenu::tc2P, 1, 1, 1, false, 10, 10, "12", "23"},
        // Three-phase circuits carry no current of their own in the balancing.
        {"three-phase", TContenu::tc3PN, TContenu::tc3PN, 1, 1, 1, false, 0, 10, "123", "123"},
        // A single conductor's empty text is read as its one phase.
        {"single conductor", TContenu::tc1P, TContenu::tc3PN, 1, 1, 1, false, 10, 10, "1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRecCir cir{};
        cir.DataSais.RepCir.setText(QStringLiteral("C1"));
        cir.DataSais.TabAmont.setText(QStringLiteral("B1"));
        cir.DataSais.TypRecepteur = 2;
        cir.DataSais.CabContenu = c.contenu;
        cir.DataSais.CosPhi = 1;
        cir.DataSais.kUtil = c.kutil;
        cir.DataSais.KSimult = c.ksimult;
        cir.DataSais.NbRecept = 1;
        cir.DataSais.ModeCir = 1;
        cir.DataResult.IBC = 10;
        TBoardRowContext tab;
        tab.NomTab = QStringLiteral("B1");
        tab.ContenuTab = c.board;
        tab.KFoisonTab = c.kfoisonTab;
        tab.RepartiPhase = QStringLiteral("23");
        TRepPhCir row;
        RemplitRepPhCir(*window, row, cir, 1, 1, c.interactif, tab);
        EXPECT_NEAR(row.Ib, c.ib, 1e-4);
        EXPECT_NEAR(row.IbAff, c.ibAff, 1e-4);
        EXPECT_EQ(cir.DataHors.RepPh.text(), QLatin1String(c.phases));
        EXPECT_EQ(row.RepPhase, QLatin1String(c.rowPhases));
    }
}

TEST(BalancingRowsDefaults, EachContentsHasItsDefaultPhases)
{
    const struct {
        TContenu contenu;
        const char* phases;
    } cases[] = {
        {TContenu::tcPN, "1"},    {TContenu::tcPNT, "1"},   {TContenu::tc2P, "12"},  {TContenu::tc2PT, "12"},
        {TContenu::tc3PN, "123"}, {TContenu::tc3PPEN, "123"}, {TContenu::tc1P, "123"}, {TContenu::tc1PT, "123"},
    };
    for (const auto& c : cases) {
        TRecCir cir{};
        cir.DataSais.CabContenu = c.contenu;
        cir.DataHors.RepPhFor = true;
        InitPhasesCir(cir);
        EXPECT_EQ(cir.DataHors.RepPh.text(), QLatin1String(c.phases)) << int(c.contenu);
        EXPECT_FALSE(cir.DataHors.RepPhFor) << int(c.contenu);
    }
}

} // namespace
} // namespace fer::undotest
