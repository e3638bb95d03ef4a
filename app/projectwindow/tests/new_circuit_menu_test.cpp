// The new-circuit menus of the views: entries per visible style, groups by
// receiver kind, and the typical-block sub-menu moved from menu to menu.
#include "circuits/style_list.h"
#include "projectwindow/new_circuit_menu.h"
#include "platform/testing/test_application.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Each test runs on its own instance, so it starts with no styles and with a block menu that is
// empty until the test adds an action. That menu is a plain member, not a heap object, so a menu
// it has been put into must never delete it.
struct NewCircuitMenu : ::testing::Test {
    // The application comes before any widget of the fixture (members are made in order).
    bool applicationReady = (platform::test_support::app(), true);
    TStylesLst styles;
    QMenu blocks{QStringLiteral("Blocs de circuits")};
    // Identifier and name get different texts, so a test can tell which one feeds the caption and
    // which the tooltip.
    void AddStyle(const QString& ident, uint8_t base, bool standard, bool visible = true)
    {
        TUnStyle& s = styles.Add();
        s.FStyleIdent = ident;
        s.FStyleName = ident + QStringLiteral(" (nom)");
        s.FBaseStd = base;
        s.FStyleStd = standard;
        s.FVisible = visible;
    }
    // These take indices 0, 1 and 2. The last is hidden yet keeps its index, so the first style a
    // test adds afterwards has index 3.
    void StandardStyles()
    {
        AddStyle("Moteur", 1, true);
        AddStyle("PC", 2, true);
        AddStyle("Associe", 11, true, false);
    }
    static QStringList Captions(const QMenu& m)
    {
        QStringList out;
        for (const QAction* a : m.actions())
            out << a->text();
        return out;
    }
};

} // namespace

TEST_F(NewCircuitMenu, GroupedWithoutUserStylesListsTheStandardStylesThenTheBlocks)
{
    StandardStyles();
    blocks.addAction("Bloc 1");
    QMenu menu;
    std::vector<int> clicked;
    ComposeNewCircuitMenu(menu, styles, true, &blocks, [&](int tag) { clicked.push_back(tag); });
    EXPECT_EQ(Captions(menu), (QStringList{"Moteur", "PC", "Blocs de circuits"}));
    EXPECT_EQ(menu.actions().at(1)->toolTip(), "PC (nom)");
    // The handler gets the style's index as its tag; PC is at index 1.
    menu.actions().at(1)->trigger();
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(NewCircuitMenu, WithoutGroupingOrWithoutBlockEntriesNoBlockMenuIsOffered)
{
    StandardStyles();
    AddStyle("MonMoteur", 1, false);
    QMenu menu;
    ComposeNewCircuitMenu(menu, styles, true, &blocks, {}); // no block yet
    EXPECT_FALSE(Captions(menu).contains("Blocs de circuits"));
    blocks.addAction("Bloc 1");
    // The same menu is filled a second time, so the exact list below holds only if the earlier
    // entries are cleared. Ungrouped, the user style sits at the top level.
    ComposeNewCircuitMenu(menu, styles, false, &blocks, {});
    EXPECT_EQ(Captions(menu), (QStringList{"Moteur", "PC", "MonMoteur"}));
    EXPECT_EQ(menu.actions().at(2)->data().toInt(), 3); // index in the style list
}

TEST_F(NewCircuitMenu, UserStylesGoUnderTheirKindAfterTheBlocksAndUnknownKindsAreLeftOut)
{
    StandardStyles();
    blocks.addAction("Bloc 1");
    AddStyle("Pompe", 1, false);
    AddStyle("Lampes", 3, false);
    // Kind 14 has no group, so this style must appear nowhere.
    AddStyle("Etrange", 14, false);
    AddStyle("Pompe 2", 1, false);
    AddStyle("Cachee", 3, false, false);
    QMenu menu;
    ComposeNewCircuitMenu(menu, styles, true, &blocks, {});
    // The first Moteur is the standard style, the second the group for kind 1, at position 3.
    // Pompe 2 joins that group although other kinds were added in between.
    EXPECT_EQ(Captions(menu), (QStringList{"Moteur", "PC", "Blocs de circuits", "Moteur", "Eclairage"}));
    QMenu* motors = menu.actions().at(3)->menu();
    ASSERT_NE(motors, nullptr);
    EXPECT_EQ(Captions(*motors), (QStringList{"Pompe", "Pompe 2"}));
    EXPECT_EQ(Captions(*menu.actions().at(4)->menu()), QStringList{"Lampes"});
}

TEST_F(NewCircuitMenu, TheBlockMenuMovesToTheNextMenuAndIsNeverFreed)
{
    StandardStyles();
    blocks.addAction("Bloc 1");
    AddStyle("Pompe", 1, false);
    QMenu first, second;
    ComposeNewCircuitMenu(first, styles, true, &blocks, {});
    // Taken before the second fill, because moving the blocks out of the first menu shifts this
    // group from position 3 to 2. The QPointer turns null once the group is destroyed.
    QPointer<QMenu> group = first.actions().at(3)->menu();
    ComposeNewCircuitMenu(second, styles, true, &blocks, {});
    EXPECT_FALSE(Captions(first).contains("Blocs de circuits"));
    EXPECT_TRUE(Captions(second).contains("Blocs de circuits"));
    // Filling the first menu again frees its old entries, not the blocks.
    ComposeNewCircuitMenu(first, styles, false, &blocks, {});
    EXPECT_TRUE(group.isNull());
    EXPECT_EQ(blocks.actions().size(), 1);
    EXPECT_EQ(Captions(first), (QStringList{"Moteur", "PC", "Pompe"}));
    EXPECT_EQ(NewCircuitGroupCaption(7), QString::fromUtf8("Canalisation préfabriquée"));
    EXPECT_TRUE(NewCircuitGroupCaption(12).isEmpty());
}
