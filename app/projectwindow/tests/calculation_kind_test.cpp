// A circuit's calculation kind following its check flags.
#include "calculation/c_amont.h"
#include "document/source_data.h"
#include "projectwindow/calculation_kind.h"
#include "records/rec_cir.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Builds bare circuit records for the tests, which run them against the sample project's document.
struct CalcKind : SampleProjectTest {
    // Bits of word, from the lowest: SI 1, DU 2, CI 4, CC 8, Icu 16, so 31 sets all five and 15
    // all but the breaking-capacity check. CirCalcule is left at its zero value, so a test that
    // depends on the earlier kind sets it after this call.
    TRecCir Flags(int word, uint8_t prot = 1)
    {
        TRecCir r{};
        r.DataSais.ProtBase = prot;
        r.IsCalcSI = word & 1;
        r.IsCalcDU = word & 2;
        r.IsCalcCI = word & 4;
        r.IsCalcCC = word & 8;
        r.IsVerifIcu = word & 16;
        return r;
    }
};

TEST_F(CalcKind, TheKindFollowsTheFlagsByWhatItWas)
{
    using K = TTypeCalcul;
    // The earlier kind matters as well as the word: 16 is Protection when coming from Complet, and
    // adding bit 1 (17) turns Protection into Partiel.
    struct Case {
        K before;
        int word;
        uint8_t prot;
        K after;
    } cases[] = {
        {K::tc_Complet, 31, 1, K::tc_Complet},
        {K::tc_Complet, 15, 1, K::tc_Partiel},       // no breaking-capacity check
        {K::tc_Complet, 15, 15, K::tc_Complet},      // no protection: nothing to check
        {K::tc_Complet, 16, 1, K::tc_Protection},
        {K::tc_Complet, 0, 1, K::tc_HorsEtude},
        {K::tc_Protection, 16, 1, K::tc_Protection},
        {K::tc_Protection, 17, 1, K::tc_Partiel},
        {K::tc_Partiel, 31, 1, K::tc_Complet},
        {K::tc_Partiel, 3, 1, K::tc_Partiel},
        {K::tc_HorsEtude, 0, 1, K::tc_HorsEtude},
        {K::tc_HorsEtude, 2, 1, K::tc_Partiel},
    };
    for (const Case& c : cases) {
        TRecCir r = Flags(c.word, c.prot);
        r.CirCalcule = c.before;
        CoherenceCirCalcule(*doc, r);
        EXPECT_EQ(r.CirCalcule, c.after) << int(c.before) << " word " << c.word << " prot " << int(c.prot);
    }
}

TEST_F(CalcKind, AnotherReferenceStaysUnlessTheCircuitIsBackUnderTheStandard)
{
    // No check flag is set, yet the return to the standard below gives Complet, where the table
    // above takes Complet with word 0 to HorsEtude.
    TRecCir r = Flags(0);
    r.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    r.TypeReseau = TTypeReseau::tr_AutreReferentiel;
    CoherenceCirCalcule(*doc, r);
    EXPECT_EQ(r.CirCalcule, TTypeCalcul::tc_AutreReferentiel);
    r.TypeReseau = TTypeReseau::tr_Norme;
    CoherenceCirCalcule(*doc, r);
    EXPECT_EQ(r.CirCalcule, TTypeCalcul::tc_Complet);
}

TEST_F(CalcKind, ADriveFedCircuitChecksNoBreakingCapacityAndStaysComplete)
{
    ASSERT_NE(doc->Amont(), nullptr);
    doc->Amont()->FData.IsAlimVariatA = true;
    // 19 sets SI, DU and Icu. The full word expected below is 3, that is 1 + 2, so the Icu bit has
    // no part in it here.
    TRecCir r = Flags(1 + 2 + 16);
    r.CirCalcule = TTypeCalcul::tc_Complet;
    CoherenceCirCalcule(*doc, r);
    EXPECT_EQ(r.CirCalcule, TTypeCalcul::tc_Complet);
    EXPECT_EQ(CalcWordsOf(*doc, r).full, 3);
    EXPECT_EQ(CalcWordsOf(*doc, r).protection, 0);
    // Complete sets what a drive-fed circuit checks; out of the study clears all.
    TRecCir s = Flags(0);
    EXPECT_TRUE(SetCirCalculeType(*doc, TTypeCalcul::tc_Complet, s));
    EXPECT_TRUE(s.IsCalcSI && s.IsCalcDU);
    EXPECT_FALSE(s.IsCalcCI || s.IsCalcCC || s.IsVerifIcu);
    // Partiel is refused with false, while Complet and HorsEtude, which each fix the flags, return
    // true.
    EXPECT_FALSE(SetCirCalculeType(*doc, TTypeCalcul::tc_Partiel, s));
    EXPECT_TRUE(SetCirCalculeType(*doc, TTypeCalcul::tc_HorsEtude, s));
    EXPECT_FALSE(s.IsCalcSI || s.IsCalcDU);
    // A failed EXPECT does not leave the test, so this reset is still reached.
    doc->Amont()->FData.IsAlimVariatA = false;
}

TEST_F(CalcKind, UnderABatteryTheBreakingCapacityCountsAsChecked)
{
    TSourceData* normal = doc->SourceNormale();
    ASSERT_NE(normal, nullptr);
    normal->FData.NatSource = 8;
    // 15 lacks the Icu bit 16; with the same protection value 1, the table above gives Partiel for
    // it.
    TRecCir r = Flags(15);
    r.CirCalcule = TTypeCalcul::tc_Partiel;
    CoherenceCirCalcule(*doc, r);
    EXPECT_EQ(r.CirCalcule, TTypeCalcul::tc_Complet);
    // Complete never sets the breaking-capacity check under a battery.
    TRecCir s = Flags(0);
    SetCirCalculeType(*doc, TTypeCalcul::tc_Complet, s);
    EXPECT_FALSE(s.IsVerifIcu);
    EXPECT_TRUE(s.IsCalcCC);
}

} // namespace
