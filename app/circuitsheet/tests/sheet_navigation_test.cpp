// The circuit sheet's navigation tree over a few pages and a docked form's
// page control: which page a node shows, the rebuild that switches nothing,
// and the caption of the node chosen.
#include "circuitsheet/sheet_navigation.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

namespace fer::test {
namespace {

// Wires a navigation tree to three stacked pages, the third holding a tab widget whose tabs become
// child nodes. Choosing a node calls OnShowPage, which records the page in shown and switches the
// stack, so the tests can tell a real switch from a mere change of selection.
struct SheetNavigation : ::testing::Test {
    void SetUp() override
    {
        for (const char* name : {"TSCircuit", "TSConformite", "TSTabAmont"}) {
            auto* page = new QWidget(&pages);
            page->setObjectName(QLatin1String(name));
            pages.addWidget(page);
        }
        for (const QString& caption : {QStringLiteral("Circuit"), QStringLiteral("Conformité"),
                                       QStringLiteral("Tableau amont")})
            nav.AddPage(caption);
        docked = new QTabWidget(pages.widget(2));
        // The ampersand marks a mnemonic for the tab bar; the node's text is expected without it.
        for (const QString& caption : {QStringLiteral("Tableau"), QStringLiteral("&Ik/ΔU"), QStringLiteral("Bornier")})
            docked->addTab(new QWidget, caption);
        // Set once the pages are added, so shown holds only the switches made by the tests
        // themselves.
        nav.OnShowPage = [this](int page) {
            shown.append(page);
            pages.setCurrentIndex(page);
        };
    }
    // The widgets below need the application first.
    QApplication& application = platform::test_support::app();
    QTreeWidget tree;
    QStackedWidget pages;
    // Built from references to tree and pages, so it must be declared after them; it is then also
    // destroyed before them.
    TSheetNavigation nav{tree, pages};
    QTabWidget* docked = nullptr;
    QList<int> shown;
};

TEST_F(SheetNavigation, ANodeShowsItsPageOnceAndNamesIt)
{
    nav.SelectPage(1);
    EXPECT_EQ(shown, QList<int>{1});
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(nav.Caption(), QStringLiteral("Conformité"));
    EXPECT_EQ(nav.ActivePageWidget(), pages.widget(1));
    // Chosen again: the page is already shown.
    nav.ItemsPanelClick();
    EXPECT_EQ(shown, QList<int>{1});
}

TEST_F(SheetNavigation, TheDockedFormsPagesAreChildNodesThatShowBothPages)
{
    // Hidden before the nodes are built: of three tabs, two become children, and child 1 is tab 1.
    docked->setTabVisible(2, false);
    nav.InitItemsPanel(2, docked);
    QTreeWidgetItem* amont = nav.Node(2);
    ASSERT_EQ(amont->childCount(), 2) << "a hidden page of the form has no node";
    EXPECT_EQ(amont->child(1)->text(0), QStringLiteral("Ik/ΔU"));
    EXPECT_TRUE(shown.isEmpty()) << "the rebuild switches no page";

    // One selection drives both levels: the stack goes to page 2 and the docked form to its tab 1.
    tree.setCurrentItem(amont->child(1));
    EXPECT_EQ(shown, QList<int>{2});
    EXPECT_EQ(docked->currentIndex(), 1);
    EXPECT_TRUE(amont->isExpanded());
    EXPECT_EQ(nav.Caption(), QStringLiteral("Tableau amont : Ik/ΔU"));
    EXPECT_EQ(nav.ActivePageWidget(), docked->widget(1));

    // The same pages again: the nodes stay, the one chosen with them.
    nav.InitItemsPanel(2, docked);
    EXPECT_EQ(tree.currentItem(), amont->child(1));
    // The docked form's pages gone: no children, the page's node chosen.
    nav.InitItemsPanel(2, nullptr);
    EXPECT_EQ(amont->childCount(), 0);
    EXPECT_EQ(tree.currentItem(), amont);
    // Neither rebuild called OnShowPage again, even when the current node moved from the child to
    // its parent.
    EXPECT_EQ(shown, QList<int>{2});
}

TEST_F(SheetNavigation, ANodeOfThePageAlreadyShownOnlyExpandsIt)
{
    nav.InitItemsPanel(2, docked);
    nav.SelectPage(2);
    ASSERT_EQ(shown, QList<int>{2});
    // Puts the form on the tab that child 0 stands for, so choosing that node has no tab to
    // change; the node is then collapsed to make its expansion visible.
    docked->setCurrentIndex(0);
    nav.Node(2)->setExpanded(false);
    int changes = 0;
    QObject::connect(docked, &QTabWidget::currentChanged, [&changes] { ++changes; });
    tree.setCurrentItem(nav.Node(2)->child(0));
    EXPECT_EQ(shown, QList<int>{2});
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(nav.Node(2)->isExpanded());
}

TEST_F(SheetNavigation, ANodeChosenWhileTheTreeIsRebuiltSwitchesNoPage)
{
    // While this flag is set a selection is ignored. Without it, choosing node 1 with page 0 shown
    // would switch the stack to page 1.
    nav.InitializeItemsPanel = true;
    tree.setCurrentItem(nav.Node(1));
    nav.InitializeItemsPanel = false;
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(pages.currentIndex(), 0);
}

TEST(NavigationCaption, ADockedPageFollowsTheSheetsPage)
{
    // An empty docked caption leaves the page's name alone, with no separator after it.
    EXPECT_EQ(NavigationCaption(QStringLiteral("Circuit"), QString()), QStringLiteral("Circuit"));
    EXPECT_EQ(NavigationCaption(QStringLiteral("Tableau aval"), QStringLiteral("Bornier")),
              QStringLiteral("Tableau aval : Bornier"));
}

} // namespace
} // namespace fer::test
