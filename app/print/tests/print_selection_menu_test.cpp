// The page setup's distribution tree built again in another order: the
// checked distributions stay checked under their supply (a vanished one
// passed over), the supplies checked except in the diagram's order; the
// menu's directions are off in the diagram's order and an order it does not
// list shows the diagram's.
#include "print/documents/distribution_print_lists.h"
#include "print/documents/print_selection_menu.h"
#include "platform/testing/test_application.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QVector<TDistPrintNode> byDiagram()
{
    return {{QStringLiteral("SOURCE"), 0, false}, {QStringLiteral("TGBT"), 1, false},
            {QStringLiteral("TD1"), 2, false},    {QStringLiteral("TD2"), 2, false},
            {QStringLiteral("TD3"), 2, false},    {QStringLiteral("SECOURS"), 0, false},
            {QStringLiteral("TGS"), 1, false},    {QStringLiteral("TD2"), 2, false}};
}

// The same project listed flat by reference, descending; TD1 is gone.
QVector<TDistPrintNode> byName()
{
    return {{QStringLiteral("SOURCE"), 0, false},  {QStringLiteral("TGBT"), 1, false},
            {QStringLiteral("TD3"), 1, false},     {QStringLiteral("TD2"), 1, false},
            {QStringLiteral("SECOURS"), 0, false}, {QStringLiteral("TGS"), 1, false},
            {QStringLiteral("TD2"), 1, false}};
}

QStringList checked(const QVector<TDistPrintNode>& nodes)
{
    QStringList out;
    for (const TDistPrintNode& n : nodes)
        if (n.checked)
            out << QStringLiteral("%1/%2").arg(n.text).arg(n.depth);
    return out;
}

} // namespace

TEST(PrintSelectionTree, ChecksFollowTheDistributionsUnderTheirSupply)
{
    QVector<TDistPrintNode> before = byDiagram();
    before[2].checked = true; // TD1, gone after
    before[4].checked = true; // TD3
    before[7].checked = true; // TD2 under the backup supply only
    QVector<TDistPrintNode> after = byName();
    KeepDistributionChecks(before, after, QStringLiteral("SECOURS"), true);
    EXPECT_EQ(checked(after), (QStringList{"SOURCE/0", "TD3/1", "SECOURS/0", "TD2/1"}));
    EXPECT_TRUE(after[6].checked) << "the backup side's TD2";
    EXPECT_FALSE(after[3].checked) << "the normal side's TD2 was not checked";

    // Back to the diagram: the supplies are not checked, the checks come back.
    QVector<TDistPrintNode> again = byDiagram();
    KeepDistributionChecks(after, again, QStringLiteral("SECOURS"), false);
    EXPECT_EQ(checked(again), (QStringList{"TD3/2", "TD2/2"}));
    EXPECT_TRUE(again[7].checked);
}

TEST(PrintSelectionTree, TheMenuOffersTheDirectionsOutsideTheDiagramOrderOnly)
{
    platform::test_support::app();
    QTreeWidget tree;
    TPrintSelectionMenu menu(tree);
    std::vector<std::pair<TTriNodes, TTriSens>> chosen;
    menu.Chosen = [&chosen](TTriNodes m, TTriSens s) { chosen.emplace_back(m, s); };
    // Opened with the index order: the diagram's is shown.
    menu.Check(TTriNodes::tnIndice, TTriSens::tsDescending);
    EXPECT_EQ(menu.Mode(), TTriNodes::tnSchema);
    EXPECT_TRUE(menu.OrderAction(TTriNodes::tnSchema)->isChecked());
    EXPECT_FALSE(menu.MenuItem20->isEnabled());
    EXPECT_FALSE(menu.MenuItem21->isEnabled());
    // A direction in the diagram's order does nothing.
    menu.ChooseSens(TTriSens::tsDescending);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(menu.MenuItem20->isChecked());

    menu.ChooseOrder(TTriNodes::tnPuissance);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.back().first, TTriNodes::tnPuissance);
    EXPECT_TRUE(menu.MenuItem21->isEnabled());
    menu.ChooseSens(TTriSens::tsDescending);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen.back(), std::make_pair(TTriNodes::tnPuissance, TTriSens::tsDescending));
    EXPECT_TRUE(menu.MenuItem21->isChecked());
    // Back to the diagram: ascending again.
    menu.ChooseOrder(TTriNodes::tnSchema);
    EXPECT_EQ(chosen.back(), std::make_pair(TTriNodes::tnSchema, TTriSens::tsAscending));
}

TEST(PrintSelectionTree, CollapseLeavesTheSuppliesOpen)
{
    platform::test_support::app();
    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(&tree, {QStringLiteral("SOURCE")});
    auto* tgbt = new QTreeWidgetItem(root, {QStringLiteral("TGBT")});
    new QTreeWidgetItem(tgbt, {QStringLiteral("TD1")});
    TPrintSelectionMenu menu(tree);
    menu.ToutDevelopperPrt->trigger();
    EXPECT_TRUE(tgbt->isExpanded());
    menu.ToutReduirePrt->trigger();
    EXPECT_TRUE(root->isExpanded());
    EXPECT_FALSE(tgbt->isExpanded());
}
