// Circuits of the sheet dropped on the distribution tree of the shipped
// sample: moved under another board in one undo step, copied with Ctrl held,
// refused on their own board and, without Ctrl, from another project.
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "controls/cirs_drag_object.h"
#include "controls/fspread8.h"
#include "platform/testing/state_wait.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tree_circuit_drop.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "sample_project_fixture.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Helpers for reading a document's state around a drop; the steps, boards and views they return
// come from the open document, not from its file.
struct TreeCircuitDrop : ProjectFolderTest {
    // Titles of the steps that can be undone, the newest last.
    QStringList Steps(TMDIChild& doc) { return doc.FProjectUndo->Journal().ListeUndo(); }
    // An unknown circuit gives an empty string, which fails a comparison with a board name instead
    // of stopping the test.
    static QString BoardOf(TMDIChild& doc, const QString& mark)
    {
        TRecCir rec{};
        return doc.LitCir(mark, rec) ? rec.DataSais.TabAmont.text() : QString();
    }
    // The sheet's view serves as the source of the drags. The cast is unchecked, so entry 0 of
    // FWorks must be the circuit sheet or null.
    static QWidget* SheetView(TMDIChild& doc)
    {
        auto* sheet = static_cast<TSRapide*>(doc.FWorks[0]);
        return sheet && sheet->SpreadCircuits ? sheet->SpreadCircuits->View() : nullptr;
    }
};

TEST_F(TreeCircuitDrop, WhereCircuitsMayBeDropped)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    ASSERT_NE(SheetView(doc), nullptr);
    TCirsDragObject drag(SheetView(doc));
    TRecCir c1{};
    ASSERT_TRUE(doc.LitCir(QStringLiteral("C1"), c1));
    const QString own = c1.DataSais.TabAmont.text();
    // Whichever of the two boards does not hold C1, so the test does not depend on where the
    // sample places it.
    const QString other = own.compare("TD1", Qt::CaseInsensitive) == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD1");
    // The same target and flags are accepted further down once the drag carries C1; here only the
    // empty list causes the refusal.
    EXPECT_FALSE(TreeDropAccepted(doc, other, drag, true, false)) << "no records";
    drag.FCircuits.Add(TTRec::from(c1));
    struct Case {
        QString target;
        bool fromThisWindow, copy, accepted;
    };
    // C1's own board accepts a copy but no move, which would change nothing. Another window's
    // circuits may only be copied. A board that does not exist, or no name at all, is refused, and
    // asking for a copy does not rescue "NOPE".
    const Case cases[] = {
        {own, true, false, false},      {own, true, true, true},       {other, true, false, true},
        {other, false, false, false},   {other, false, true, true},    {QStringLiteral("NOPE"), true, true, false},
        {QString(), true, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TreeDropAccepted(doc, c.target, drag, c.fromThisWindow, c.copy), c.accepted)
            << c.target.toStdString() << " " << c.fromThisWindow << " " << c.copy;
    doc.SetAffModified(false);
}

TEST_F(TreeCircuitDrop, ACircuitMovesUnderTheNodeItIsDroppedOnAndCopiesGoWithCtrl)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TMDIChild& doc = w.Document();
    QTreeWidget* tree = w.DistributionTree();
    TRecCir c1{};
    ASSERT_TRUE(doc.LitCir(QStringLiteral("C1"), c1));
    const QString own = c1.DataSais.TabAmont.text();
    const QString other = own.compare("TD1", Qt::CaseInsensitive) == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD1");
    // MatchFixedString ignores letter case and MatchRecursive looks below the top level. Exactly
    // one node must match, or the drop point would be ambiguous.
    const QList<QTreeWidgetItem*> nodes = tree->findItems(other, Qt::MatchFixedString | Qt::MatchRecursive);
    ASSERT_EQ(nodes.size(), 1);
    // The shown window has to process its events before the tree's item rectangles can be relied
    // on. An empty rectangle would mean the node is not displayed, and its centre would not point
    // at it.
    QCoreApplication::processEvents();
    ASSERT_FALSE(tree->visualItemRect(nodes.first()).isEmpty());
    const QPointF at = tree->visualItemRect(nodes.first()).center();
    TCirsDragObject drag(SheetView(doc));
    drag.FCircuits.Add(TTRec::from(c1));
    const QStringList before = Steps(doc);
    const int count = doc.Circuits().Count();
    // Moved: the events as the tree's viewport gets them.
    ASSERT_TRUE(tree->viewport()->acceptDrops());
    // The proposed action is CopyAction, yet without Ctrl the drop must move the circuit: the
    // modifier decides, not the action.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(BoardOf(doc, "C1").toUpper(), other.toUpper());
    // An unchanged count shows that the circuit was moved and not pasted beside its original.
    EXPECT_EQ(doc.Circuits().Count(), count);
    // Exactly one new step, so that a single undo takes back the whole move.
    ASSERT_EQ(Steps(doc).size(), before.size() + 1);
    EXPECT_EQ(Steps(doc).last(), "Déplacer");
    TRecCir moved{};
    ASSERT_TRUE(doc.LitCir(QStringLiteral("C1"), moved));
    EXPECT_EQ(moved.DataResult.EtatCir, 2) << "to recalculate";
    // One undo gives it its board back.
    doc.FProjectUndo->HandleUndoMessage(0);
    EXPECT_EQ(BoardOf(doc, "C1").toUpper(), own.toUpper());
    // Copied with Ctrl: a new circuit under the node, the original stays.
    EXPECT_TRUE(TreeDropCircuits(doc, other, drag.FCircuits, true));
    EXPECT_EQ(doc.Circuits().Count(), count + 1);
    EXPECT_EQ(Steps(doc).last(), "Coller");
    EXPECT_EQ(BoardOf(doc, "C1").toUpper(), own.toUpper());
    // A locked circuit does not move.
    c1.DataSais.Verrou = true;
    TCirArray locked;
    locked.Add(TTRec::from(c1));
    EXPECT_FALSE(TreeDropCircuits(doc, other, locked, false));
    EXPECT_EQ(BoardOf(doc, "C1").toUpper(), own.toUpper());
    // The drops and undos have altered the document; its modified mark is dropped before the
    // window is destroyed.
    doc.SetAffModified(false);
}

TEST_F(TreeCircuitDrop, ACollapsedNodeTheDragRestsOnUnfolds)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TMDIChild& doc = w.Document();
    QTreeWidget* tree = w.DistributionTree();
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QTreeWidgetItem* top = tree->topLevelItem(0);
    ASSERT_GT(top->childCount(), 0);
    // The node must start folded, otherwise the unfolding expected below would already be true.
    top->setExpanded(false);
    QCoreApplication::processEvents();
    // A circuit of a board below it, dragged onto it.
    TRecCir below{};
    ASSERT_TRUE(doc.LitCir(QStringLiteral("C6"), below));
    // A circuit of the top board itself would be refused there as a move onto its own board, and
    // this test needs an accepted drag.
    ASSERT_NE(below.DataSais.TabAmont.text().compare(top->text(0), Qt::CaseInsensitive), 0);
    TCirsDragObject drag(SheetView(doc));
    drag.FCircuits.Add(TTRec::from(below));
    const QPoint at = tree->visualItemRect(top).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    EXPECT_FALSE(top->isExpanded()) << "not at once";
    // The node unfolds only while the drag rests on it, so the event loop has to run until that
    // happens; the single enter event is enough, with no further move.
    EXPECT_TRUE(platform::test_support::EventsUntil([top] { return top->isExpanded(); }));
    // Ends the drag on the tree's side while the drag object still exists.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(tree->viewport(), &leave);
    doc.SetAffModified(false);
}

} // namespace
