// The sample's supply gets its short-circuit figures from the global
// calculation, in its record and at its main board, kept by a save and a
// reopening.
#include "calc_fixture.h"

#include "boards/list_distributions.h"
#include "globalcalc/calc_global.h"
#include "sources/source.h"

#include <cmath>

using namespace fer;
using namespace fer::test;

namespace {

using SupplyFigures = CalcFixture;

TEST_F(SupplyFigures, TheSamplesSupplyHasItsCurrentsAtTheMainBoardAfterASaveAndAReopening)
{
    const TSourceData* s = doc->SourceNormale();
    ASSERT_NE(s, nullptr);
    CalculGlobalAffaire(*doc, false, false);
    // 630 kVA, uk 4 %, 500 MVA upstream, 10 m of 2 × 240 mm² copper: 21.2 kA.
    EXPECT_NEAR(s->FData.ICCMaxG, 21.2e3, 0.06e3);
    EXPECT_FALSE(s->FData.ARecalculer);
    const float ik = s->FData.ICCMaxG;
    QString inPlace;
    ASSERT_TRUE(doc->WriteFile(inPlace));
    doc = std::make_unique<TMDIChild>();
    doc->SetFileName(project);
    ASSERT_NE(doc->SourceNormale(), nullptr);
    EXPECT_EQ(float(doc->SourceNormale()->FData.ICCMaxG), ik);
    TRecTab t{};
    doc->Tableaux().GetItems(doc->TableauxItems().NoItem("TGBT"), t);
    EXPECT_EQ(float(t.NSData.ICCMaxTabTriN), ik);
    EXPECT_NEAR(t.TabEx.IpN, 2.1 * ik, 1);
    EXPECT_GT(t.NSData.ICCMaxTabMonoN, 0);
    EXPECT_GT(t.IfMinN, 0);
}

} // namespace
