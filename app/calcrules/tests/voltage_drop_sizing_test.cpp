/*
 * Checks the search for the conductor section that keeps a circuit's voltage drop within its
 * limit. Most tests measure drops with the calculation's own function, set DUmax just above or
 * below one of them, and run CalculSectionDU. The outcome is read from the calculation state
 * (error code, section, number in parallel) and from the circuit, into which the choice is copied.
 * The list of reported errors is passed from call to call and decides whether a message is shown
 * again.
 */
#include "sizing_fixture.h"

#include "calcrules/voltage_drop.h"
#include "calcrules/voltage_drop_sizing.h"

namespace fer::calctest {
namespace {

// Catalogue positions count from 1 to GetCount(). The tests use fixed positions up to 8, hence the
// check on the catalogue's size. Up to four conductors in parallel are allowed unless a test
// lowers the limit.
class VoltageDropSizing : public SizingFixture {
protected:
    void SetUp() override
    {
        SizingFixture::SetUp();
        ASSERT_GT(cables().GetCount(), 10);
        can().MaxCondParalManu = 4;
    }
    // The drop of the circuit for n conductors of section s (the search's own measure).
    double Drop(int n, double s)
    {
        // The trial runs on a copy, so rec keeps what the last sizing wrote into it.
        TRecCir copy = rec;
        return ChuteTensionCir(*window, n, copy, s);
    }
    // A limit halfway between the drops of two catalogue positions with one conductor.
    float LimitBetween(int larger)
    {
        // The drop falls as the section grows, so this limit rejects position larger - 1 and
        // accepts larger: LimitBetween(6) rules out 5 and admits 6. The argument must be at least
        // 2.
        return float((Drop(1, cables().GetSectionIdx(larger - 1)) + Drop(1, cables().GetSectionIdx(larger))) / 2);
    }
    TErreursSignalees deja;
};

TEST_F(VoltageDropSizing, FirstCandidateFromTheCurrentCondition)
{
    const struct {
        int numCabIN, nbci, numCab, nbcphx;
    } rows[] = {{0, 3, 1, 1}, {3, 3, 1, 1}, {4, 2, 1, 2}, {7, 2, 4, 2}};
    // The search starts three positions below the one found for the current: 7 gives 4, and 4
    // gives 1. At 3 or less it starts at position 1 with a single conductor, even though NBCI is
    // 3.
    for (const auto& r : rows) {
        can().NumCabIN = r.numCabIN;
        can().NBCI = int16_t(r.nbci);
        InitNbCondParallele(*window, rec);
        EXPECT_EQ(can().NumCab, r.numCab) << r.numCabIN;
        EXPECT_EQ(can().NBCPHX, r.nbcphx) << r.numCabIN;
        EXPECT_EQ(can().SPHX, float(cables().GetSectionIdx(r.numCab)));
        EXPECT_EQ(rec.DataForc.SPH, can().SPHX) << "the candidate is copied into the circuit";
    }
}

TEST_F(VoltageDropSizing, SmallestSectionWithinTheLimit)
{
    rec.DataSais.DUmax = LimitBetween(6);
    CalculSectionDU(*window, rec, deja);
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_EQ(can().NumCabDU, 6);
    EXPECT_EQ(can().SDU, float(cables().GetSectionIdx(6)));
    EXPECT_EQ(can().NBCDU, 1);
    EXPECT_EQ(rec.DataForc.SPH, can().SDU);
    EXPECT_LE(rec.DataResult.DUTotal, rec.DataSais.DUmax);
    EXPECT_GT(Drop(1, cables().GetSectionIdx(5)), rec.DataSais.DUmax) << "the section before does not hold";
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(VoltageDropSizing, ConductorsInParallelFromTheSwitchingSection)
{
    const double largest = cables().GetSectionIdx(cables().GetCount());
    // At 80 % of the largest section's drop no single conductor can hold, so the search has to go
    // on to two.
    rec.DataSais.DUmax = float(Drop(1, largest) * 0.8);
    CalculSectionDU(*window, rec, deja);
    ASSERT_EQ(can().IErrDon, 0);
    EXPECT_EQ(can().NBCDU, 2);
    // With conductors in parallel the search does not go back to the smallest sections but starts
    // from the catalogue's switching section; 0.01 absorbs rounding.
    EXPECT_GE(can().SDU, cables().Constante(TFerCables::cteSBasculeNPhEnParal) - 0.01);
    EXPECT_LE(Drop(2, can().SDU), rec.DataSais.DUmax);
    EXPECT_EQ(rec.DataForc.NBCPH, 2);
}

TEST_F(VoltageDropSizing, NoCandidateLeftIsReportedOncePerCalculation)
{
    can().MaxCondParalManu = 1;
    rec.DataSais.DUmax = 0.01f;
    CalculSectionDU(*window, rec, deja);
    EXPECT_EQ(can().IErrDon, 12);
    EXPECT_EQ(can().NBCDU, 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Hors calcul (condition de chute de tension) (C12)"));
    // The same list is passed again: the error code is set as before, but the message is not
    // repeated.
    CalculSectionDU(*window, rec, deja);
    EXPECT_EQ(can().IErrDon, 12);
    EXPECT_EQ(shown.size(), 1) << "already reported in this calculation";
    // An empty list stands for a new calculation, so the same error is shown a second time.
    TErreursSignalees next;
    CalculSectionDU(*window, rec, next);
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(VoltageDropSizing, ForcedSection)
{
    rec.DataForc.SPHForce = true;
    rec.DataForc.NBCPH = 1;
    rec.DataForc.SPH = 1.5f;
    // Half the forced section's own drop: it cannot hold, and the error is 49 for the forced
    // section, not 12 for an exhausted search.
    rec.DataSais.DUmax = float(Drop(1, 1.5) / 2);
    CalculSectionDU(*window, rec, deja);
    EXPECT_EQ(can().IErrDon, 49);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("La section forcée est trop faible (C49)"));
    EXPECT_FALSE(shown[0].contains("C12"));
    EXPECT_EQ(rec.DataForc.SPH, 1.5f) << "a forced section stays";

    // Twice its drop: the forced section now holds and is itself the result, and the earlier error
    // code is cleared.
    rec.DataSais.DUmax = float(Drop(1, 1.5) * 2);
    CalculSectionDU(*window, rec, deja);
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_EQ(can().SDU, 1.5f);
    EXPECT_EQ(can().NBCDU, 1);
}

TEST_F(VoltageDropSizing, TableOfTheSmallestSectionPerParallelCount)
{
    can().AffListeSections = true;
    can().MaxCondParalManu = 3;
    rec.DataSais.DUmax = LimitBetween(8);
    CalculSectionDU(*window, rec, deja);
    ASSERT_EQ(can().IErrDon, 0);
    const float chosenDrop = rec.CtrlX2.DUCir, chosenTotal = rec.DataResult.DUTotal;
    const auto& t = can().DtaCons2.vChoixSec;
    EXPECT_EQ(t(lcsChuteTension, 1).nCb, 8);
    EXPECT_EQ(t(lcsChuteTension, 1).Sec, cables().GetSectionIdx(8));
    for (int n = 2; n <= 3; ++n) {
        ASSERT_GT(t(lcsChuteTension, n).nCb, 0) << n;
        EXPECT_LE(t(lcsChuteTension, n).nCb, t(lcsChuteTension, n - 1).nCb) << "more conductors, no larger section";
        EXPECT_LE(Drop(n, t(lcsChuteTension, n).Sec), rec.DataSais.DUmax);
    }
    EXPECT_EQ(rec.CtrlX2.DUCir, chosenDrop) << "the table's trials leave the chosen drop";
    EXPECT_EQ(rec.DataResult.DUTotal, chosenTotal);

    // Too strict for one conductor of any section. Since t refers to the live table, row 1 must
    // drop from position 8 to 0 and not keep the previous calculation's choice.
    rec.DataSais.DUmax = float(Drop(2, cables().GetSectionIdx(cables().GetCount())) * 0.9);
    CalculSectionDU(*window, rec, deja);
    EXPECT_EQ(t(lcsChuteTension, 1).nCb, 0) << "no section fits one conductor";
    EXPECT_EQ(t(lcsChuteTension, 1).Sec, 0);
    EXPECT_GT(t(lcsChuteTension, 3).nCb, 0);
}

// The section list reaches the catalogue's largest section: copper,
// 400/230 V three-phase, 200 m, 200 A, cos φ 0.8, drop limit 2 %: 240 mm²
// gives about 2.2 %, 300 mm² (the catalogue's last) about 1.9 %.
TEST_F(VoltageDropSizing, TheListOffersTheCataloguesLargestSection)
{
    ASSERT_EQ(cables().GetSectionIdx(cables().GetCount()), 300);
    board.TabData.UsTab = 400;
    board.TabData.U0Tab = 230;
    fer().Amont = TTRec::from(board);
    rec.DataSais.Longueur = 200;
    rec.DataResult.IBC = 200;
    rec.DataSais.CosPhi = 0.8f;
    rec.DataSais.DUmax = 2;
    InitEtatCalculCir(*window, rec);
    can().AffListeSections = true;
    // With a single conductor allowed, the search cannot avoid the largest section by putting
    // smaller ones in parallel.
    can().MaxCondParalManu = 1;
    EXPECT_GT(Drop(1, 240), 2.1);
    EXPECT_LT(Drop(1, 300), 1.95);
    CalculSectionDU(*window, rec, deja);
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_EQ(can().SDU, 300);
    const auto& t = can().DtaCons2.vChoixSec;
    EXPECT_EQ(t(lcsChuteTension, 1).Sec, 300);
    // The choice is the very last position, so both the search and the table have to include
    // GetCount() itself.
    EXPECT_EQ(t(lcsChuteTension, 1).nCb, cables().GetCount());
}

} // namespace
} // namespace fer::calctest
