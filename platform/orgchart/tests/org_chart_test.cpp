// The organisation chart: its tree, layout, selection and buttons.
#include "platform/orgchart/org_chart.h"
#include "platform/testing/test_application.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Both events are sent synchronously to the same point, so the chart's reaction can be checked on
// the next line. On release the left button is the cause but no longer among the held ones, as Qt
// reports it.
void Click(QWidget* target, const QPoint& at)
{
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(target, &release);
}

// A move names no button as its cause and carries the left one as held; that is what tells a drag
// from hovering. The halfway point gives the chart a move before the one at the target.
void Drag(QWidget* target, const QPoint& from, const QPoint& to)
{
    const auto send = [target](QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, {});
        QCoreApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A line edit inserts the event's text, not its key code, so a lower-case letter given here has to
// be raised by the editor itself.
void Type(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

// The application exists before the chart.
struct AppFirst {
    AppFirst() { test_support::app(); }
};

struct OrgChart : ::testing::Test {
    // Must stay above `chart`: members are built in the order of declaration, and a widget cannot
    // be built without the application.
    AppFirst first;
    TOrgChart chart;
    // S at the root, A and B under it, A1 and A2 under A.
    TOcNode *s = nullptr, *a = nullptr, *b = nullptr, *a1 = nullptr, *a2 = nullptr;
    // New nodes start collapsed, so without the final FullExpand the lower boxes would have no
    // rectangle. The chart owns the nodes: these pointers dangle once their node is deleted.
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
    // Scene y grows downwards, so a greater top means a lower level.
    EXPECT_GT(ra.top(), rs.top());
    EXPECT_EQ(ra.top(), rb.top());
    EXPECT_GT(r1.top(), ra.top());
    EXPECT_LT(r1.right(), r2.left()) << "no overlap";
    EXPECT_LT(r2.right(), rb.left());
    // A parent sits midway between its children, not over the mean of all leaves: with A1, A2 and
    // B centred at 100, 300 and 500, A is at 200 and S at 350, not 300.
    EXPECT_DOUBLE_EQ(ra.center().x(), (r1.center().x() + r2.center().x()) / 2);
    EXPECT_DOUBLE_EQ(rs.center().x(), (ra.center().x() + rb.center().x()) / 2);
    EXPECT_EQ(rs.size(), QSizeF(chart.NodeWidth(), chart.NodeHeight()));
    // Rotated: levels go right.
    chart.SetRotated(true);
    // When rotated, left takes the part of top: siblings share it and are stacked by their
    // vertical extent.
    EXPECT_GT(chart.NodeRect(a).left(), chart.NodeRect(s).left());
    EXPECT_EQ(chart.NodeRect(a).left(), chart.NodeRect(b).left());
    EXPECT_LT(chart.NodeRect(a).bottom(), chart.NodeRect(b).top());
}

TEST_F(OrgChart, ACollapsedNodeHidesItsSubtreeAndSelectingInsideOpensIt)
{
    Tree();
    // Closes A alone. An empty rectangle is how a hidden node shows itself here.
    a->Collapse(false);
    EXPECT_TRUE(chart.NodeRect(a1).isEmpty());
    EXPECT_FALSE(chart.NodeRect(a).isEmpty());
    TOcNode* changed = nullptr;
    chart.OnChange = [&](TOcNode* n) { changed = n; };
    chart.SetSelected(a2);
    EXPECT_EQ(changed, a2);
    EXPECT_TRUE(a->Expanded());
    EXPECT_FALSE(chart.NodeRect(a2).isEmpty());
    // Levels count from 0 at S, and indexes from 0 among siblings. The total below includes hidden
    // nodes.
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
    // A, A1 and A2 are each announced, so `a`, `a1` and `a2` must not be followed from here on.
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
    // Mapping from scene to view depends on the viewport's size and scrolling, so the chart is
    // sized and shown before a point is worked out.
    chart.resize(900, 500);
    chart.show();
    const QPoint onB = chart.mapFromScene(chart.NodeRect(b).center());
    Click(chart.viewport(), onB);
    EXPECT_EQ(chart.Selected(), b);
    const QRectF ra = chart.NodeRect(a);
    // The button hangs just under the box, so a point 6 below the bottom edge hits it and misses
    // the box. The selection therefore has to stay on B.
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

TEST_F(OrgChart, ADraggedBoxIsOfferedToTheOwnerWhoMovesItOrNot)
{
    Tree();
    chart.resize(900, 500);
    chart.show();
    std::vector<std::pair<TOcNode*, TOcNode*>> asked, dropped;
    chart.OnDragOver = [&](TOcNode* d, TOcNode* t) {
        asked.emplace_back(d, t);
        return t != a2;
    };
    chart.OnEndDrag = [&](TOcNode* d, TOcNode* t) {
        dropped.emplace_back(d, t);
        chart.Move(d, t);
    };
    // Worked out at each call, because a drop that moves a node lays the boxes out anew and older
    // points go stale.
    const auto at = [&](TOcNode* n) { return chart.mapFromScene(chart.NodeRect(n).center()); };
    Drag(chart.viewport(), at(b), at(a1));
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0], std::make_pair(b, a1));
    EXPECT_FALSE(asked.empty());
    // The move comes from the OnEndDrag callback above; S is left with A alone.
    EXPECT_EQ(b->Parent(), a1);
    EXPECT_EQ(s->Count(), 1);
    // Over empty space the target is the dragged box's parent.
    dropped.clear();
    // Two pixels in from the scene's corner is a spot without a box. B hangs under A1 since the
    // first drop, so A1 is the expected target.
    Drag(chart.viewport(), at(b), chart.mapFromScene(chart.sceneRect().bottomRight()) + QPoint(-2, -2));
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].second, a1);
    // Never under itself.
    chart.Move(a, a1);
    // A1 is below A, so the move would close a loop in the tree; the call has to leave A where it
    // was.
    EXPECT_EQ(a->Parent(), s);
    // A plain click selects without dragging.
    dropped.clear();
    Click(chart.viewport(), at(a2));
    EXPECT_TRUE(dropped.empty());
    EXPECT_EQ(chart.Selected(), a2);
}

TEST_F(OrgChart, TheInPlaceEditorTypesUpperCaseAndReportsAChangedText)
{
    Tree();
    chart.resize(900, 500);
    chart.show();
    QStringList edited;
    bool allowed = false;
    chart.OnEditing = [&](TOcNode*) { return allowed; };
    chart.OnEdited = [&](TOcNode* n, const QString& old) { edited << old + "->" + n->Text; };
    chart.ShowEditor(a);
    // A refused editor may not have been created yet or may merely be hidden; either counts as
    // closed.
    EXPECT_TRUE(!chart.Editor() || chart.Editor()->isHidden());
    // The callback captured `allowed` by reference, so this changes its next answer.
    allowed = true;
    chart.ShowEditor(a);
    ASSERT_TRUE(chart.Editor());
    EXPECT_TRUE(chart.Editor()->isVisible());
    Type(chart.Editor(), Qt::Key_T, "t");
    Type(chart.Editor(), Qt::Key_2, "2");
    // "T2" and not "AT2": the first letter typed has to replace the text the box had.
    EXPECT_EQ(chart.Editor()->text(), "T2");
    Type(chart.Editor(), Qt::Key_Return, "\r");
    // Exactly one entry, so ending the edit with Enter must not be reported a second time when the
    // editor closes.
    EXPECT_EQ(edited, QStringList{"A->T2"});
    EXPECT_EQ(a->Text, "T2");
    // Escape drops the edit.
    chart.ShowEditor(b);
    Type(chart.Editor(), Qt::Key_X, "x");
    Type(chart.Editor(), Qt::Key_Escape, {});
    EXPECT_EQ(b->Text, "B");
    EXPECT_EQ(edited.size(), 1);
    // A node deleted while edited closes the editor.
    chart.ShowEditor(a1);
    // The editor works on a node that is about to be freed, so it has to let go of it and hide.
    chart.Delete(a1);
    EXPECT_TRUE(chart.Editor()->isHidden());
}

} // namespace

TEST_F(OrgChart, ThePointerMovingOverTheChartTellsTheBoxUnderIt)
{
    Tree();
    chart.resize(900, 500);
    chart.show();
    std::vector<TOcNode*> seen;
    chart.OnMouseMove = [&](TOcNode* node, const QPoint&) { seen.push_back(node); };
    // Without tracking, Qt delivers moves only while a button is held. The events below are sent
    // directly and would arrive anyway, hence the separate check.
    EXPECT_TRUE(chart.viewport()->hasMouseTracking());
    const auto move = [&](const QPoint& at) {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), chart.viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::NoButton, {});
        QCoreApplication::sendEvent(chart.viewport(), &e);
    };
    move(chart.mapFromScene(chart.NodeRect(b).center()));
    // Leaving the boxes is reported too, with null, so the owner can tell that nothing is under
    // the pointer.
    move(QPoint(2, 2));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], b);
    EXPECT_EQ(seen[1], nullptr);
}
