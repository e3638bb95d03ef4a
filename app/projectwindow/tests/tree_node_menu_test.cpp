// The distribution tree's pop-up menu: how its items show, and what they do
// on the shipped sample (TGBT feeding TD1).
#include "boards/board_list.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tree_node_menu.h"
#include "projectwindow/tree_sort_menu.h"
#include "sample_project_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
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

} // namespace
