// The check tree of the distributions opens on its partly chosen branches.
#include "platform/testing/test_application.h"
#include "print/documents/check_tree_expand.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QTreeWidgetItem* node(QTreeWidgetItem* parent, const char* text, int check)
{
    auto* item = new QTreeWidgetItem(parent, {QString::fromLatin1(text)});
    if (check >= 0) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

TEST(FitExpand, OnlyBranchesOfMixedChoicesAndNodesWithoutBoxesOpen)
{
    platform::test_support::app();
    QTreeWidget tree;
    auto* supply = new QTreeWidgetItem(&tree, {QStringLiteral("SOURCE")});
    supply->setFlags(supply->flags() | Qt::ItemIsUserCheckable);
    supply->setCheckState(0, Qt::Checked);
    // TGBT checked with one board left out below TD1.
    QTreeWidgetItem* tgbt = node(supply, "TGBT", 1);
    QTreeWidgetItem* td1 = node(tgbt, "TD1", 1);
    node(td1, "TD11", 1);
    node(td1, "TD12", 0);
    // TD2 and its board all checked.
    QTreeWidgetItem* td2 = node(tgbt, "TD2", 1);
    node(td2, "TD21", 1);
    // A grouping without a check box.
    QTreeWidgetItem* group = node(supply, "Canalisations", -1);
    node(group, "KAN1", 1);
    EXPECT_TRUE(FitExpand(supply));
    EXPECT_TRUE(supply->isExpanded());
    EXPECT_TRUE(tgbt->isExpanded()) << "a mixed branch below";
    EXPECT_TRUE(td1->isExpanded());
    EXPECT_FALSE(td2->isExpanded());
    EXPECT_TRUE(group->isExpanded());

    // Everything in one state: nothing opens but the nodes without a box.
    QTreeWidget plain;
    auto* all = new QTreeWidgetItem(&plain, {QStringLiteral("SOURCE")});
    all->setFlags(all->flags() | Qt::ItemIsUserCheckable);
    all->setCheckState(0, Qt::Unchecked);
    QTreeWidgetItem* board = node(all, "TGBT", 0);
    node(board, "TD1", 0);
    EXPECT_FALSE(FitExpand(all));
    EXPECT_FALSE(all->isExpanded());
    EXPECT_FALSE(board->isExpanded());
    EXPECT_FALSE(FitExpand(nullptr));
}

} // namespace
