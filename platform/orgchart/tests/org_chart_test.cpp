// The organisation chart: its tree, layout, selection and buttons.
#include "platform/orgchart/org_chart.h"
#include "platform/testing/test_application.h"

#include <QMouseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace platform;

namespace {

void Click(QWidget* target, const QPoint& at)
{
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(target, &release);
}

// The application exists before the chart.
struct AppFirst {
    AppFirst() { test_support::app(); }
};

struct OrgChart : ::testing::Test {
    AppFirst first;
    TOrgChart chart;
    // S at the root, A and B under it, A1 and A2 under A.
    TOcNode *s = nullptr, *a = nullptr, *b = nullptr, *a1 = nullptr, *a2 = nullptr;
    void Tree()
    {
        s = chart.Add(nullptr);
        s->Text = "S";
        a = chart.Add(s);
        a->Text = "A";
        b = chart.Add(s);
        b->Text = "B";
        a1 = chart.Add(a);
        a2 = chart.Add(a);
        chart.FullExpand();
    }
};

TEST_F(OrgChart, ChildrenSitOneLevelDownAndTheirParentIsCentredOverThem)
{
    Tree();
    const QRectF rs = chart.NodeRect(s), ra = chart.NodeRect(a), rb = chart.NodeRect(b);
    const QRectF r1 = chart.NodeRect(a1), r2 = chart.NodeRect(a2);
    EXPECT_GT(ra.top(), rs.top());
    EXPECT_EQ(ra.top(), rb.top());
    EXPECT_GT(r1.top(), ra.top());
    EXPECT_LT(r1.right(), r2.left()) << "no overlap";
    EXPECT_LT(r2.right(), rb.left());
    EXPECT_DOUBLE_EQ(ra.center().x(), (r1.center().x() + r2.center().x()) / 2);
    EXPECT_DOUBLE_EQ(rs.center().x(), (ra.center().x() + rb.center().x()) / 2);
    EXPECT_EQ(rs.size(), QSizeF(chart.NodeWidth(), chart.NodeHeight()));
    // Rotated: levels go right.
    chart.SetRotated(true);
    EXPECT_GT(chart.NodeRect(a).left(), chart.NodeRect(s).left());
    EXPECT_EQ(chart.NodeRect(a).left(), chart.NodeRect(b).left());
    EXPECT_LT(chart.NodeRect(a).bottom(), chart.NodeRect(b).top());
}

TEST_F(OrgChart, ACollapsedNodeHidesItsSubtreeAndSelectingInsideOpensIt)
{
    Tree();
    a->Collapse(false);
    EXPECT_TRUE(chart.NodeRect(a1).isEmpty());
    EXPECT_FALSE(chart.NodeRect(a).isEmpty());
    TOcNode* changed = nullptr;
    chart.OnChange = [&](TOcNode* n) { changed = n; };
    chart.SetSelected(a2);
    EXPECT_EQ(changed, a2);
    EXPECT_TRUE(a->Expanded());
    EXPECT_FALSE(chart.NodeRect(a2).isEmpty());
    EXPECT_EQ(a2->Level(), 2);
    EXPECT_EQ(a2->Index(), 1);
    EXPECT_EQ(chart.TotalCount(), 5);
}

TEST_F(OrgChart, DeletingTheSelectedNodeSelectsItsNeighbourAndFreesItsSubtree)
{
    Tree();
    int freed = 0;
    chart.OnDeletion = [&](TOcNode&) { ++freed; };
    chart.SetSelected(a);
    chart.Delete(a);
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(chart.Selected(), b);
    EXPECT_EQ(s->Count(), 1);
    chart.Delete(b);
    EXPECT_EQ(chart.Selected(), s) << "no sibling left: the parent";
    chart.Clear();
    EXPECT_EQ(chart.Selected(), nullptr);
    EXPECT_EQ(chart.Count(), 0);
}

TEST_F(OrgChart, AClickSelectsABoxAndTheButtonTogglesItsChildren)
{
    Tree();
    chart.resize(900, 500);
    chart.show();
    const QPoint onB = chart.mapFromScene(chart.NodeRect(b).center());
    Click(chart.viewport(), onB);
    EXPECT_EQ(chart.Selected(), b);
    const QRectF ra = chart.NodeRect(a);
    const QPoint button = chart.mapFromScene(QPointF(ra.center().x(), ra.bottom() + 6));
    Click(chart.viewport(), button);
    EXPECT_FALSE(a->Expanded());
    EXPECT_EQ(chart.Selected(), b);
    // Collapsed, A sits where its children were: its button moved with it.
    const QRectF folded = chart.NodeRect(a);
    Click(chart.viewport(), chart.mapFromScene(QPointF(folded.center().x(), folded.bottom() + 6)));
    EXPECT_TRUE(a->Expanded());
    // A node announced with children shows its button before it has any.
    b->HasChildren = true;
    b->Collapse(false);
    EXPECT_FALSE(b->Expanded());
}

} // namespace
