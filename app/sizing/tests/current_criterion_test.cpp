// The current criterion of the link sizing: the count of conductors in
// parallel, the listed section, the forced values and the solutions per count.
#include "link_fixture.h"

#include "records/rec_cir.h"
#include "sizing/current_criterion.h"

namespace fer::sizingtest {
namespace {

class CurrentCriterion : public LinkFixture {
protected:
    // Forced values travel in a separate copy, since the record itself is passed too. Copying them
    // back, also after a failure, lets the tests read from rec.DataForc what the calculation put
    // there.
    bool Run(double i, bool pourPhase = true)
    {
        TCirResultForc forc = rec.DataForc;
        const bool ok = CalculSectionCritereI(*window, rec, pourPhase, 0, i, forc, deja, 0, false, 0);
        rec.DataForc = forc;
        return ok;
    }
    // The theoretical section of n conductors for I2 = i with factor f.
    float Theo(int n, double i, double f = 1)
    {
        return CalculSectionTheoIz(*window, SectionTheoInputCir(*window, rec, n, f, i));
    }
    TErreursSignalees deja;
};

TEST_F(CurrentCriterion, SmallestCountAndTheListedSectionAtOrAboveTheTheoreticalOne)
{
    // 1.45 × 150 = 217.5 A, which one conductor can carry, so the count must stay at 1.
    const double i = 1.45 * 150;
    ASSERT_TRUE(Run(i));
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_EQ(can().NBCI, 1);
    const float theo = Theo(1, i);
    EXPECT_FLOAT_EQ(can().SIzTheo, theo);
    EXPECT_EQ(can().SI, float(cables().GetSection(theo)));
    EXPECT_GE(can().SI, theo);
    EXPECT_EQ(can().NumCabIN, cables().GetNumSection(can().SI));
    const TChoixSecTable& t = can().DtaCons2.vChoixSec;
    EXPECT_EQ(t(lcsCourant, 1).Sec, can().SI);
    EXPECT_EQ(t(lcsCourant, 1).nCb, can().NumCabIN);
    EXPECT_FLOAT_EQ(float(t(lcsCourantTheo, 1).Sec), theo);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_GT(t(lcsCourant, n).Sec, t(lcsCourantTheo, n).Sec) << n;
        // Adding a conductor may keep the listed section or lower it, but must never raise it.
        EXPECT_LE(t(lcsCourant, n).Sec, t(lcsCourant, n - 1).Sec) << n;
    }
    EXPECT_EQ(t(lcsNeutre, 1).Sec, t(lcsCourant, 1).Sec) << "the neutral follows the phases";
}

TEST_F(CurrentCriterion, ParallelConductorsWhenOneExceedsTheLargestSection)
{
    const double iz300 = 1.45 * 700; // above what 300 mm² carries on method C
    // Guards the premise: if one conductor of 300 or less were enough for 1015 A, the count of 2
    // below would prove nothing about parallels.
    ASSERT_GT(Theo(1, iz300), 300);
    ASSERT_TRUE(Run(iz300));
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_EQ(can().NBCI, 2);
    EXPECT_EQ(can().NBCPHX, 2);
    EXPECT_EQ(can().DtaCons2.vChoixSec(lcsCourant, 1).Sec, 0) << "one conductor has no solution";
}

TEST_F(CurrentCriterion, SingleCoreConductorsInParallelAlternateTheSymmetryFactor)
{
    can().CabPol = UNIPOL;
    can().DefVar.CODE_NORME = 1;
    rec.DataSais.CabMode = TModePol::UNI_Trefle;
    // Between what 2 conductors carry and what 3 carry at 0.8.
    const double i = 1.45 * 1500;
    ASSERT_TRUE(Run(i));
    const TChoixSecTable& t = can().DtaCons2.vChoixSec;
    // The expected value has to be the float 0.8f: as doubles, 0.8f and 0.8 differ by about
    // 1.2e-8, more than this comparison allows.
    EXPECT_DOUBLE_EQ(t(lcsCourant, 3).Fs, 0.8f);
    EXPECT_DOUBLE_EQ(t(lcsCourant, 4).Fs, 1.0);
    // Each column must be computed with its own factor, 0.8 for three conductors and 1 for four.
    EXPECT_NEAR(t(lcsCourantTheo, 3).Sec, Theo(3, i, 0.8), 1e-3);
    EXPECT_NEAR(t(lcsCourantTheo, 4).Sec, Theo(4, i, 1), 1e-3);
}

TEST_F(CurrentCriterion, ForcedCountTooSmallForTheLargestSection)
{
    rec.DataForc.NBCPHForce = true;
    rec.DataForc.NBCPH = 2;
    // 2900 A over two forced conductors leaves 1450 A for each. The run still returns true, so the
    // failure shows in IErrDon and not in the return value, and the section falls back to the
    // largest one.
    ASSERT_TRUE(Run(1.45 * 2000));
    EXPECT_EQ(can().IErrDon, 4);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Le nombre de conducteurs de phase forcé est trop faible (C49)"));
    EXPECT_EQ(rec.DataResult.Critere.text(), "#2");
    EXPECT_FLOAT_EQ(rec.DataForc.SPH, can().SecMax);
}

TEST_F(CurrentCriterion, ForcedSectionTooSmall)
{
    rec.DataForc.SPHForce = true;
    rec.DataForc.SPH = 10;
    ASSERT_TRUE(Run(1.45 * 150));
    EXPECT_EQ(can().IErrDon, 49);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("La section forcée est trop faible (C49)"));
    // deja is not reset between the two runs, so the same error stays silent the second time.
    Run(1.45 * 150);
    EXPECT_EQ(shown.size(), 1) << "once per circuit";
}

// The count is bounded by the limit of conductors in parallel, also above the
// table's former twenty columns and for a family without any section.
TEST_F(CurrentCriterion, CurrentTooHighEndsAtTheLimit)
{
    struct Case {
        int limit;
        float secMax;
    };
    // The search stops one past the limit: 25 ends at 26 and 3 at 4. With 255 it ends at 256,
    // which does not fit in the eight bits the limit is cast to, so the count needs a wider type.
    for (const Case c : {Case{25, 300}, Case{25, 0}, Case{3, 300}, Case{255, 0}}) {
        can().MaxCondParalManu = uint8_t(c.limit);
        can().SecMax = c.secMax;
        // The error code, the memory of shown errors and the messages carry over between cases;
        // without these resets the later cases would find no new message.
        can().IErrDon = 0;
        deja.reset();
        shown.clear();
        EXPECT_FALSE(Run(1.45 * 1e6)) << c.limit;
        EXPECT_EQ(can().IErrDon, 4);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains("Intensité d'emploi trop élevée, calcul de la section impossible (C4)"));
        EXPECT_EQ(can().NBCPHX, c.limit + 1);
    }
}

TEST_F(CurrentCriterion, TwentyFiveConductorsFillTheirColumns)
{
    can().MaxCondParalManu = 25;
    // 1.45 × 22 × 600 = 19140 A. Every count up to the limit of 25 has a column to fill, and
    // column 26 must stay empty.
    ASSERT_TRUE(Run(1.45 * 22 * 600));
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_GE(can().NBCI, 22);
    EXPECT_GT(can().DtaCons2.vChoixSec(lcsCourant, 25).Sec, 0);
    EXPECT_EQ(can().DtaCons2.vChoixSec(lcsCourant, 26).Sec, 0);
}

TEST_F(CurrentCriterion, NeutralSizedByItselfBeyondTheLimit)
{
    can().MaxCondParalManu = 2;
    EXPECT_FALSE(Run(1.45 * 3000, false));
    EXPECT_EQ(can().IErrDon, 4);
    // With pourPhase false the phase count stays at 0, whereas the phase run that fails leaves the
    // limit plus one there.
    EXPECT_EQ(can().NBCPHX, 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Intensité d'emploi trop élevée pour le Neutre, calcul de la section impossible (C4)"));
}

} // namespace
} // namespace fer::sizingtest
