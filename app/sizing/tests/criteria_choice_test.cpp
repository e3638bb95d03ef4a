// The choice of the governing criterion among the link sizing's criteria.
#include "link_fixture.h"

#include "records/rec_cir.h"
#include "sizing/criteria_choice.h"

namespace fer::sizingtest {
namespace {

// choix and deja are members, so runs within one test share them, while critere starts again at 0
// in each Run.
class CriteriaChoice : public LinkFixture {
protected:
    struct Found {
        int n;
        double s;
    };
    // The four criteria's results: current, voltage drop, persons, short circuit.
    void Set(Found i, Found du, Found uc, Found cc)
    {
        // A section of 0 means the criterion gave nothing; its position is then set to 0 without a
        // lookup, so no position from an earlier row is left behind.
        const auto put = [&](Found f, float& s, int16_t& n, int32_t& pos) {
            s = float(f.s);
            n = int16_t(f.n);
            pos = f.s > 0 ? cables().GetNumSection(f.s) : 0;
        };
        put(i, can().SI, can().NBCI, can().NumCabIN);
        put(du, can().SDU, can().NBCDU, can().NumCabDU);
        put(uc, can().SUC, can().NBCUC, can().NumCabUC);
        put(cc, can().SCC, can().NBCCC, can().NumCabCC);
    }
    uint8_t Run(bool ucAvertit = false, int typeCC = 0)
    {
        uint8_t critere = 0;
        ArbitrageCriteres(*window, choix, critere, rec, deja, ucAvertit, typeCC);
        return critere;
    }
    bool choix = false;
    TErreursSignalees deja;
};

TEST_F(CriteriaChoice, LargestCountTimesSectionGoverns)
{
    struct Case {
        Found i, du, uc, cc;
        uint8_t critere;
        const char* texte;
        int n;
        double s;
    };
    // The number in texte is not the code in critere: code 1 reads #2, 2 reads #4, 3 reads #3 and
    // 4 reads #1. In the last row 1 × 16 comes from both the drop and the short circuit, so
    // critere is 4 and the text names both, the governing one first.
    const Case cases[] = {
        {{2, 95}, {1, 185}, {0, 0}, {0, 0}, 1, "#2!!", 2, 95},     // 190 - 0.5 > 185; the others need fewer
        {{2, 120}, {1, 240}, {0, 0}, {0, 0}, 1, "#2!!", 2, 120},   // equal products: the larger count
        {{1, 10}, {1, 10}, {0, 0}, {1, 16}, 4, "#1!", 1, 16},      // one position above the others
        {{1, 10}, {1, 25}, {0, 0}, {0, 0}, 2, "#4!!", 1, 25},      // two positions above
        {{1, 16}, {1, 16}, {1, 16}, {1, 16}, 3, "#3-#2", 1, 16},   // persons first, tied with the current
        {{1, 10}, {1, 16}, {0, 0}, {1, 16}, 4, "#1-#4", 1, 16},    // short circuit tied with the drop
    };
    for (const Case& c : cases) {
        Set(c.i, c.du, c.uc, c.cc);
        // rec is reused from row to row, so the text is emptied to make sure that the one compared
        // was written by this run.
        rec.DataResult.Critere.setText("");
        EXPECT_EQ(Run(), c.critere) << c.texte;
        EXPECT_EQ(rec.DataResult.Critere.text(), c.texte);
        EXPECT_EQ(can().NBCPHX, c.n) << c.texte;
        EXPECT_EQ(can().SPHX, float(c.s)) << c.texte;
    }
}

TEST_F(CriteriaChoice, ShortCircuitIgnoredWithoutAnOverloadProtectionOfItsOwn)
{
    rec.CirOptions.NonAssSurchCCC = true;
    // By size alone the short circuit would win with 1 × 25 against 1 × 16, so a result of 1 shows
    // that it was left out.
    Set({1, 16}, {1, 10}, {0, 0}, {1, 25});
    EXPECT_EQ(Run(false, 1), 1) << "kind 1 without an I²t limit";
    can().SPHI2tMaxX = 0.5f;
    EXPECT_EQ(Run(false, 1), 4) << "kind 1 with one counts as 2";
    // The limit goes back to 0 so that kind 2 is seen to count without it.
    can().SPHI2tMaxX = 0;
    EXPECT_EQ(Run(false, 2), 4);
}

TEST_F(CriteriaChoice, MinimumSectionAndForcedValues)
{
    Set({1, 10}, {1, 6}, {0, 0}, {0, 0});
    // The minimum of 16 is above the largest result, 10, so it sets the section and the text
    // becomes #5.
    rec.DataHors.SectionMin = 16;
    Run();
    EXPECT_EQ(rec.DataResult.Critere.text(), "#5");
    EXPECT_EQ(can().SPHX, 16);
    // The minimum is withdrawn first, so the forced 25 is the one value that can explain #6.
    rec.DataHors.SectionMin = 0;
    rec.DataForc.SPHForce = rec.DataForc.NBCPHForce = true;
    rec.DataForc.SPH = 25;
    EXPECT_EQ(Run(), 6);
    EXPECT_EQ(rec.DataResult.Critere.text(), "#6");
    EXPECT_EQ(can().NumCab, cables().GetNumSection(25));
}

TEST_F(CriteriaChoice, CurveBAdviceOncePerCircuit)
{
    // Persons governs here with 16 against 10 and 6. Both runs use the same deja, which is why the
    // second adds no message.
    Set({1, 10}, {1, 6}, {1, 16}, {0, 0});
    Run(true);
    Run(true);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("(C52)"));
}

TEST_F(CriteriaChoice, CommonCountAndMergedSolutions)
{
    TChoixSecTable& t = can().DtaCons2.vChoixSec;
    can().MaxCondParalManu = 4;
    // Current has no solution for one conductor; the drop asks more than the current at 3.
    const double rows[4][5] = {{0, 0, 150, 95, 70}, {0, 240, 120, 120, 95}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (int l = 1; l <= 4; ++l)
        for (int n = 1; n <= 4; ++n)
            t(l, n) = TypFntrSec{rows[l - 1][n], n > 0 && rows[l - 1][n] > 0 ? cables().GetNumSection(rows[l - 1][n]) : 0, 1};
    // The current governs with 2 × 150 = 300 against 1 × 240, which makes 2 the common count. At 3
    // conductors the rows hold 95 and 120, so the current's row ends with 120; at 4 they hold 70
    // and 95, so it ends with 95.
    Set({2, 150}, {1, 240}, {0, 0}, {0, 0});
    choix = true;
    Run();
    EXPECT_TRUE(choix);
    EXPECT_EQ(can().NBCPHX, 2);
    EXPECT_EQ(t(lcsChuteTension, 1).Sec, 0) << "counts below the common one are cleared";
    EXPECT_EQ(t(lcsCourant, 3).Sec, 120) << "the governing row takes the larger section of each count";
    EXPECT_EQ(t(lcsCourant, 4).Sec, 95);
}

} // namespace
} // namespace fer::sizingtest
