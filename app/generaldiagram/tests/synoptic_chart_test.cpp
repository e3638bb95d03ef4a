// The synoptic chart of a supply drawn from the sample project.
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "generaldiagram/synoptic_chart.h"
#include "platform/orgchart/org_chart.h"
#include "records/rec_cir.h"
#include "sample_project_fixture.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;
using platform::TOcNode;

namespace {

struct Synoptic : SampleProjectTest {
    QString Supply() const { return doc->SourceNormale()->FData.Repere.text(); }
    QStringList Texts(TOcNode& root)
    {
        QStringList out;
        root.ForEach([&](TOcNode& n) { out << QStringLiteral("%1%2").arg(QString(n.Level(), QLatin1Char(' ')), n.Text); });
        return out;
    }
};

TEST_F(Synoptic, TheSupplyHoldsItsMainBoardAndEachBoardWhatItsCircuitsFeed)
{
    QWidget host;
    TSynoptiqueFrm chart(*doc, &host);
    const QString supply = Supply();
    chart.InitOrgChart(&supply);
    ASSERT_EQ(chart.dxOrgChart1->Count(), 1);
    TOcNode* root = chart.dxOrgChart1->Root(0);
    EXPECT_EQ(Texts(*root), (QStringList{supply, " TGBT", "  TD1"}));
    EXPECT_TRUE(chart.FNormale);
    const TNodeRec* rs = TSynoptiqueFrm::NodeRec(*root);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->TypeDist, kNodeSupply);
    EXPECT_EQ(rs->IndexDist, 0);
    EXPECT_EQ(root->Shape, platform::TOcShape::RoundRect);
    TOcNode* tgbt = root->Items(0);
    const TNodeRec* rt = TSynoptiqueFrm::NodeRec(*tgbt);
    EXPECT_EQ(rt->TypeDist, kNodeBoard);
    EXPECT_EQ(rt->IndexDist, doc->TableauxItems().NoItem("TGBT"));
    EXPECT_EQ(rt->NbCirTotal, 5);
    EXPECT_EQ(tgbt->ImageIndex, 7);
    // TD1's circuits feed receivers only: nothing under it, no button.
    EXPECT_EQ(tgbt->Items(0)->Count(), 0);
    // Only the nodes below the root are searched.
    EXPECT_TRUE(chart.SelectNode("td1"));
    EXPECT_EQ(chart.dxOrgChart1->Selected(), tgbt->Items(0));
    EXPECT_FALSE(chart.SelectNode(supply));
    // Rebuilt, the selection comes back on the same distribution.
    chart.InitOrgChart();
    ASSERT_NE(chart.dxOrgChart1->Selected(), nullptr);
    EXPECT_EQ(chart.dxOrgChart1->Selected()->Text, "TD1");
}

TEST_F(Synoptic, ABoardFeedingItsOwnSupplyEndsTheBranchOnceMet)
{
    // TGBT fed again by a circuit of TD1: the walk meets TGBT a second time
    // and stops there instead of drawing the loop for ever.
    TListCircuits& circuits = doc->Circuits();
    int c6 = 0;
    for (int i = 1; i <= circuits.Count(); ++i)
        if (circuits.GetIdx(i)->Repere.text() == QLatin1String("C6"))
            c6 = i;
    ASSERT_GT(c6, 0);
    TIdx* item = circuits.GetIdx(c6);
    item->Recept = kNodeBoard;
    item->Cir.RepAval.setText("TGBT");
    QWidget host;
    TSynoptiqueFrm chart(*doc, &host);
    const QString supply = Supply();
    chart.InitOrgChart(&supply);
    ASSERT_EQ(chart.dxOrgChart1->Count(), 1);
    EXPECT_EQ(Texts(*chart.dxOrgChart1->Root(0)), (QStringList{supply, " TGBT", "  TD1", "   TGBT"}));
}

TEST(SynopticFigures, TheUnbalanceIsTheLargestGapOverTheLargestCurrent)
{
    struct Case {
        float i1, i2, i3, percent;
    } cases[] = {{100, 100, 100, 0}, {100, 80, 90, 20}, {0, 0, 0, 0}, {10, 0, 0, 100}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PhaseUnbalance(c.i1, c.i2, c.i3), c.percent) << c.i1 << " " << c.i2 << " " << c.i3;
}

} // namespace
