// The neutral of a link: its count in parallel when sized by itself, and its reduced section.
#include "link_fixture.h"

#include "records/rec_cir.h"
#include "sizing/neutral_sizing.h"

namespace fer::sizingtest {
namespace {

// Four phase conductors are enough for the neutral to be sized by its own count; with three
// nothing is done. SecMax at 300 mm² is the ceiling that the chosen sections must respect.
class NeutralSizing : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        can().CabPol = UNIPOL;
        rec.DataForc.NBCPH = 4;
        can().SecMax = 300;
    }
    // Index n is the number of conductors in parallel, and index 0 is a filler that is not read. A
    // section of 0 means that this count has no solution, and it gets number 0 without a lookup in
    // the catalogue.
    void Rows(const double (&ph)[7], const double (&ne)[7])
    {
        for (int n = 1; n <= 6; ++n) {
            can().DtaCons2.vChoixSec(lcsCourant, n) = TypFntrSec{ph[n], ph[n] > 0 ? cables().GetNumSection(ph[n]) : 0, 1};
            can().DtaCons2.vChoixSec(lcsNeutre, n) = TypFntrSec{ne[n], ne[n] > 0 ? cables().GetNumSection(ne[n]) : 0, 1};
        }
    }
};

TEST_F(NeutralSizing, FirstCountWhosePhaseAndNeutralFitTheLargestSection)
{
    // The neutral needs more than the phases (third harmonics): 4 conductors are the first to fit both.
    Rows({0, 0, 300, 240, 185, 150, 120}, {0, 0, 0, 400, 300, 240, 185});
    ChoixNbParalleleNeutre(*window, rec, lcsCourant, false);
    // Two conductors give the phase 300 but the neutral nothing, and three need a 400 neutral,
    // above the 300 limit. Four give 185 and 300, and a section equal to the limit is accepted.
    // Phase and neutral then share the same count.
    EXPECT_EQ(can().NBCNX, 4);
    EXPECT_EQ(can().NBCPHX, 4);
    EXPECT_EQ(can().SNX, 300);
    EXPECT_EQ(can().SPHX, 185);
    EXPECT_EQ(can().IErrDon, 0);
}

TEST_F(NeutralSizing, NothingDoneWithTheChoiceListOrFewConductors)
{
    Rows({0, 0, 300, 240, 185, 150, 120}, {0, 0, 0, 400, 300, 240, 185});
    // Zero is a marker: a count still at 0 shows that the function returned without choosing.
    can().NBCNX = 0;
    ChoixNbParalleleNeutre(*window, rec, lcsCourant, true);
    EXPECT_EQ(can().NBCNX, 0);
    rec.DataForc.NBCPH = 3;
    ChoixNbParalleleNeutre(*window, rec, lcsCourant, false);
    EXPECT_EQ(can().NBCNX, 0);
}

TEST_F(NeutralSizing, NoCountFitsIsTheLimitError)
{
    Rows({0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
    ChoixNbParalleleNeutre(*window, rec, lcsCourant, false);
    EXPECT_EQ(can().IErrDon, 40);
    ASSERT_EQ(shown.size(), 1);
    // The 3 in the message is the MaxCondParalAuto set by LinkFixture.
    EXPECT_TRUE(shown[0].contains("dépasse la limite de 3 fixée dans Pravelo")) << shown[0].toStdString();
}

TEST_F(NeutralSizing, ReductionStepsDownToTheReducedSectionOfThePhase)
{
    const TStandardSections& s = cables().Sections();
    const int pos = s.GetNumSectNorme(95, false, false, {});
    // The first step goes down to pos - 1, and position 1 is the lowest, so the section must not
    // already be there.
    ASSERT_GT(pos, 1);
    can().NumCabN = pos;
    can().SNX = float(s.GetSectIdxNormeReel(pos));
    can().CabPol = MULTIPOL;
    TReductionNeutre r = ReductionSectionNeutre(*window, pos, false, 1, 0.6, 0);
    EXPECT_TRUE(r.encore);
    EXPECT_TRUE(r.reduit);
    EXPECT_EQ(can().NumCabN, pos - 1);
    EXPECT_EQ(can().SNX, float(s.GetSectIdxNormeReel(pos - 1)));
    // The function works on can() and changes it, so each scenario sets the neutral's position and
    // section again before its call.
    can().NumCabN = 1;
    can().SNX = float(s.GetSectIdxNormeReel(1));
    r = ReductionSectionNeutre(*window, pos, false, 1, 0.6, 0);
    EXPECT_FALSE(r.encore) << "the first standard section ends the reduction";
    can().CabPol = UNIPOL;
    can().NumCabN = pos;
    // SNX already equals the reduced section for 95 mm², so single-core cable stops here although
    // smaller standard sections exist.
    can().SNX = float(s.GetSecRedNormeReel(95, false));
    r = ReductionSectionNeutre(*window, pos, false, 1, 0.6, 0);
    EXPECT_FALSE(r.encore) << "single-core: stops at the reduced section";
}

TEST_F(NeutralSizing, HalfCountNeutralWithALargeSectionTakesThePhaseSection)
{
    const TStandardSections& s = cables().Sections();
    const int pos = s.GetNumSectNorme(120, false, false, {});
    // Row 4 is read because the phases have four conductors. The neutral has half that count, two,
    // and its 240 mm² is brought down to the phases' 120 while the count stays at two.
    can().DtaCons2.vChoixSec(lcsNeutreTheo, 4).Sec = 100;
    can().SNX = 240;
    TReductionNeutre r = ReductionSectionNeutre(*window, pos, true, 4, 0.6, 2);
    EXPECT_TRUE(r.reduit);
    EXPECT_EQ(can().SNX, float(s.GetSectIdxNormeReel(pos)));
    EXPECT_EQ(can().NumCabN, pos);
    EXPECT_EQ(can().NBCNX, 2);
}

TEST_F(NeutralSizing, TheCircuitHoldsTheNeutralTheReductionLeaves)
{
    // A breaker checks the neutral only when a step reduced it; another device at every step.
    rec.DataSais.Longueur = 0; // no length: every reduced neutral holds
    can().IsOptGenNeRed = true;
    for (const int base : {1, 8}) {
        can().CabPol = MULTIPOL;
        can().ProtFictiveCir = uint8_t(base);
        rec.DataSais.ProtBase = uint8_t(base);
        rec.CtrlX1.ProtNeutre = 0;
        // The previous pass leaves a reduced neutral in both the record and the calculation state,
        // so both return to 95 mm² before the next device is tried.
        rec.DataForc.NBCPH = rec.DataForc.NBCN = 1;
        rec.DataForc.SPH = rec.DataForc.SN = 95;
        can().NBCPHX = can().NBCNX = 1;
        can().SPHX = can().SNX = 95;
        CalculSectionNeutreReduite(*window, rec, true);
        EXPECT_LT(can().SNX, 95.0f) << base;
        // The record must end with the same neutral as the calculation state, and not with the
        // last section tried. The phase section is not touched.
        EXPECT_EQ(rec.DataForc.SN, can().SNX) << base;
        EXPECT_EQ(rec.DataForc.NBCN, can().NBCNX) << base;
        EXPECT_EQ(rec.DataForc.SPH, 95.0f) << base;
    }
    // A neutral that may not be reduced takes the phase's section.
    rec.CtrlX1.ProtNeutre = 1;
    // Both copies start below the phase, so the 95 expected in each shows that the neutral is
    // raised and then written back to the record.
    can().SNX = 50;
    rec.DataForc.SN = 50;
    CalculSectionNeutreReduite(*window, rec, true);
    EXPECT_EQ(can().SNX, 95.0f);
    EXPECT_EQ(rec.DataForc.SN, 95.0f);
}

} // namespace
} // namespace fer::sizingtest
