// The distribution tree's pop-up menu: how its items show, and what they do
// on the shipped sample (TGBT feeding TD1).
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "editing/current_distrib_ops.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tree_node_menu.h"
#include "projectwindow/tree_sort_menu.h"
#include "sample_project_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

TEST(TreeMenuLook, FollowsTheNodeTheProjectAndTheSupplyShown)
{
    struct Case {
        TTreeMenuContext context;
        TTreeMenuLook look;
    };
    // context: distributionNode, modifiable, locked, schemaOrder, selectorEnabled, backupShown
    // look: editVisible, editEnabled, infoVisible, directionsEnabled, backupVisible, normalChecked, backupChecked
    const Case cases[] = {
        {{true, true, false, true, false, false}, {true, true, true, false, false, true, false}},
        {{true, true, true, false, true, false}, {true, false, true, true, true, true, false}},   // locked
        {{true, false, false, false, true, true}, {false, false, true, true, true, false, true}}, // read-only
        {{false, true, false, false, false, false}, {false, false, false, true, false, true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TreeMenuLook(c.context), c.look) << &c - cases;
}

struct TreeNodeMenu : ProjectFolderTest {};

TEST_F(TreeNodeMenu, FoldingUnfoldingAndDeletingActOnTheNodeUnderTheMouse)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.RebuildTreeView(TTriNodes::tnSchema, TTriSens::tsAscending, true);
    QTreeWidget* tree = w.DistributionTree();
    const QList<QTreeWidgetItem*> td1 = tree->findItems("TD1", Qt::MatchFixedString | Qt::MatchRecursive);
    ASSERT_EQ(td1.size(), 1);
    QTreeWidgetItem* top = tree->topLevelItem(0);
    ASSERT_TRUE(top->isExpanded());
    TTreeNodeMenu* menu = w.TreeNodeMenu();
    // On TD1 in diagram order: its items, no direction.
    const TTreeMenuLook look = w.PrepareTreeMenu(td1.first());
    EXPECT_TRUE(look.editVisible && look.editEnabled && look.infoVisible);
    EXPECT_FALSE(w.TreeSortMenu()->SensAction(TTriSens::tsDescending)->isEnabled());
    EXPECT_TRUE(menu->Delete()->isVisible());
    // Fold: the first node selected, the preference off.
    menu->CollapseAll()->trigger();
    EXPECT_FALSE(top->isExpanded());
    EXPECT_EQ(tree->currentItem(), top);
    EXPECT_FALSE(w.Document().FOptGen.OptAffiche.TVExpanded);
    menu->ExpandAll()->trigger();
    EXPECT_TRUE(top->isExpanded());
    EXPECT_TRUE(w.Document().FOptGen.OptAffiche.TVExpanded);
    // F6 opens the node's name for editing.
    tree->setCurrentItem(td1.first());
    EXPECT_EQ(tree->findChild<QLineEdit*>(), nullptr);
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(tree, &f6);
    QLineEdit* editor = tree->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "TD1");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(editor, &escape);
    // Away from any node: no distribution item.
    const TTreeMenuLook away = w.PrepareTreeMenu(nullptr);
    EXPECT_FALSE(away.editVisible || away.infoVisible);
    EXPECT_FALSE(menu->Info()->isVisible());
    // Deleting acts on the node the menu was opened on, after the question.
    answer = mrYes;
    w.PrepareTreeMenu(tree->findItems("TD1", Qt::MatchFixedString | Qt::MatchRecursive).first());
    menu->Delete()->trigger();
    // The tree follows once the deferred refresh of the tabs has run (the
    // main window's active project then rebuilds it).
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Document().FDiffereMajCurdistPost);
    w.RebuildTreeView();
    EXPECT_EQ(w.Document().Tableaux().NoItem("TD1"), 0);
    EXPECT_TRUE(tree->findItems("TD1", Qt::MatchFixedString | Qt::MatchRecursive).isEmpty());
    EXPECT_GT(w.Document().Tableaux().NoItem("TGBT"), 0);
    w.Document().SetAffModified(false);
}

TEST_F(TreeNodeMenu, NewDistributionItemsMakeTheirKindInTheNodesDistributionWithTheBuiltInStyle)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.RebuildTreeView(TTriNodes::tnSchema, TTriSens::tsAscending, true);
    QTreeWidget* tree = w.DistributionTree();
    TMDIChild& doc = w.Document();
    ASSERT_NE(DocSelActive(doc), nullptr) << "a work view is shown";
    TTreeNodeMenu* menu = w.TreeNodeMenu();
    EXPECT_EQ(NewDistributionStyle(TNewDistributionKind::Board), 6);
    EXPECT_EQ(NewDistributionStyle(TNewDistributionKind::Transformer), 9);
    EXPECT_EQ(NewDistributionStyle(TNewDistributionKind::Trunking), 7);
    const auto td1 = [&] { return tree->findItems("TD1", Qt::MatchFixedString | Qt::MatchRecursive).first(); };
    const auto circuitsOfTd1 = [&] {
        int notCalculated = 0;
        return doc.Circuits().GetNbCirs(QStringLiteral("TD1"), notCalculated);
    };
    const int boards = doc.Tableaux().Count(), trunkings = doc.KanaPrefs().Count(), inTd1 = circuitsOfTd1();
    w.PrepareTreeMenu(td1());
    EXPECT_TRUE(menu->NewDistribution()->menuAction()->isVisible());
    menu->NewItem(TNewDistributionKind::Board)->trigger();
    EXPECT_EQ(doc.Tableaux().Count(), boards + 1);
    EXPECT_EQ(circuitsOfTd1(), inTd1 + 1) << "fed from the node's distribution";
    w.RebuildTreeView(TTriNodes::tnSchema, TTriSens::tsAscending, true);
    w.PrepareTreeMenu(td1());
    menu->NewItem(TNewDistributionKind::Trunking)->trigger();
    EXPECT_EQ(doc.KanaPrefs().Count(), trunkings + 1);
    EXPECT_EQ(circuitsOfTd1(), inTd1 + 2);
    // Away from a distribution node the sub-menu is hidden.
    w.PrepareTreeMenu(nullptr);
    EXPECT_FALSE(menu->NewDistribution()->menuAction()->isVisible());
    doc.SetAffModified(false);
}

} // namespace
