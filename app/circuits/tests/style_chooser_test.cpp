// The style chooser: what it lists and in which group, the typical blocks a
// project may take, its best height, and a choice made, refused or regrouped.
#include "circuit_fixture.h"
#include "circuits/style_chooser.h"
#include "circuits/style_list.h"
#include "document/typical_block_list.h"
#include "circuits/style_chooser_project.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QCoreApplication>
#include <QTreeWidget>

using namespace fer;

namespace {

// Builds one list entry with its record from an identifier. The texts derive from it with
// different suffixes, so "Moteur" gives the name "Moteur (nom)" and the base "Moteur (base)", and
// a test can tell which of the two a designation was read from.
TUnStyle Style(const QString& ident, uint8_t kind, bool builtIn, bool visible, const QString& info = {})
{
    TUnStyle s;
    s.FStyleIdent = ident;
    s.FStyleName = ident + QStringLiteral(" (nom)");
    s.FBaseStd = kind;
    s.FStyleStd = builtIn;
    s.FVisible = visible;
    s.FInfo = info;
    // The kind goes into the entry and into its record with the same value, so the expected groups
    // do not depend on which of the two is read.
    s.FRec.BaseStd = kind;
    s.FRec.StyleBase.setText(ident + QStringLiteral(" (base)"));
    return s;
}

// Two built-in styles (one hidden), user styles of kinds 1 and 3 and one of
// no kind, as a style file gives them.
TStylesLst SampleStyles()
{
    // The tests expect the items in this order and count ranks along it: Pompe and Ventil get
    // ranks 1 and 2 in group 1 although two other styles stand between them.
    TStylesLst list;
    list.Add() = Style("Moteur", 1, true, true);
    list.Add() = Style("Assoc", 11, true, false);
    list.Add() = Style("Pompe", 1, false, true, "Pompe de relevage");
    list.Add() = Style("Spots", 3, false, true);
    list.Add() = Style("Vrac", 0, false, true);
    list.Add() = Style("Ventil", 1, false, true);
    return list;
}

// Appends a block whose number is the count before the call plus one, so numbers start at 1 and
// follow the order of the calls. The texts derive from the mark, as in Style().
void AddBlock(TListSchmType& blocks, const QString& mark, uint8_t kind, bool dc)
{
    // Value initialisation zeroes the fields that are not set below.
    TItemSType head{};
    head.Name.setText(mark);
    head.Nbre = 2;
    head.Designat.setText(mark + QStringLiteral(" désignation"));
    head.Info.setText(mark + QStringLiteral(" info"));
    blocks.Add(blocks.Count() + 1, 0, head, dc, kind);
}

// Flattens each item to "caption:group:rank", for example "Ventil:1:2", so that one comparison
// checks filtering, order, group and rank together.
QStringList Captions(const TStyleChooserList& list)
{
    QStringList out;
    for (const TStyleChooserItem& item : list.items)
        out << QStringLiteral("%1:%2:%3").arg(item.caption).arg(item.group).arg(item.rank);
    return out;
}

} // namespace

TEST(StyleChooserItems, StylesGoToTheirKindBuiltInOnesToStandardAndAStyleOfNoKindToNoGroup)
{
    const TStylesLst styles = SampleStyles();
    // The name to find is in lower case while the style is "Spots": the match must ignore case.
    // The null pointer stands for a list without blocks.
    const TStyleChooserList list = ListStyleChooserItems(styles, false, {}, nullptr, QStringLiteral("spots"));
    // Assoc is hidden and does not appear. Moteur is of kind 1 but built in, so it goes to group 0
    // and leaves rank 1 of group 1 to Pompe.
    EXPECT_EQ(Captions(list),
              QStringList({"Moteur:0:1", "Pompe:1:1", "Spots:3:1", "Vrac:-1:0", "Ventil:1:2"}));
    EXPECT_EQ(list.items[0].designation, "Moteur (base)") << "a built-in style shows its record's base";
    EXPECT_EQ(list.items[1].designation, "Pompe (nom)");
    EXPECT_EQ(list.items[1].info, "Pompe de relevage");
    // Groups 0, 1 and 3 hold items; the -1 of Vrac is not counted as a group.
    EXPECT_EQ(list.groupsVisible, 3);
    EXPECT_EQ(list.groupOfSelection, 3);
    EXPECT_EQ(list.groupCounts[1], 2);
}

TEST(StyleChooserItems, EditionListsEveryStyleOfAnUnmaskedKindAndNoBlock)
{
    const TStylesLst styles = SampleStyles();
    TListSchmType library;
    AddBlock(library, "B1", 2, true);
    TStyleChooserBlocks blocks;
    blocks.library = &library;
    // The masked kinds 3 and 11 take out Spots and Assoc. The block is of kind 2 and suits direct
    // current, so no filter set here rejects it: the edition flag is what keeps it out.
    const TStyleChooserList list = ListStyleChooserItems(styles, true, {3, 11}, &blocks, {});
    EXPECT_EQ(Captions(list), QStringList({"Moteur:0:1", "Pompe:1:1", "Vrac:-1:0", "Ventil:1:2"}));
    // With an empty name nothing is looked for, and the group of the selection is -1.
    EXPECT_EQ(list.groupOfSelection, -1);
}

TEST(StyleChooserItems, TypicalBlocksOfAForbiddenKindOrWithoutDirectCurrentAreLeftOut)
{
    // The style list stays empty, so the items that come back are blocks.
    const TStylesLst styles;
    TListSchmType library;
    AddBlock(library, "B-AC", 2, false);
    AddBlock(library, "B-DC", 2, true);
    AddBlock(library, "B-FORBIDDEN", 4, true);
    struct Case {
        bool dc;
        QStringList expected;
    };
    // B-FORBIDDEN suits both supplies, so its absence from both results comes from its kind. B-AC
    // disappears when the supply is direct current, and B-DC then moves up from rank 2 to rank 1.
    for (const Case& c : {Case{false, {"B-AC:12:1", "B-DC:12:2"}}, Case{true, {"B-DC:12:1"}}}) {
        TStyleChooserBlocks blocks;
        blocks.library = &library;
        blocks.forbiddenKinds = {4};
        blocks.directCurrentSupply = c.dc;
        const TStyleChooserList list = ListStyleChooserItems(styles, false, {}, &blocks, QStringLiteral("b-dc"));
        EXPECT_EQ(Captions(list), c.expected) << "direct current " << c.dc;
        EXPECT_EQ(list.groupOfSelection, 12);
        ASSERT_FALSE(list.items.empty());
        // With direct current B-DC is the first item of its group, yet its number must still be 2.
        // The number identifies the block in the library and must not be taken from the rank.
        EXPECT_EQ(list.items.back().numBloc, 2) << "a block keeps its number in the library";
        EXPECT_EQ(list.items.back().designation, "B-DC désignation");
        EXPECT_EQ(list.items.back().info, "B-DC info");
    }
}

TEST(StyleChooserItems, OptimalHeightCountsGroupsOnlyWhenGroupedAndRoundsHalvesToEven)
{
    struct Case {
        int visible, height, groups;
        bool grouped;
        uint8_t border;
        int expected;
    };
    // The height is one line more than the items, plus one and a half lines for each group when
    // grouped. Rounding applies to the sum of the groups: three groups of 7.5 give 22.5 and then
    // 22, where rounding each group first would give 24.
    const Case cases[] = {
        {10, 17, 4, false, 0, 187},     // 11 lines, the groups ignored
        {10, 17, 4, true, 0, 187 + 102}, // 4 groups of 1.5 lines
        {3, 5, 1, true, 0, 20 + 8},      // 7.5 goes to 8
        {3, 5, 3, true, 0, 20 + 22},     // 22.5 goes to 22
        {3, 5, 0, false, 1, 20 + 8},     // a border: 1.5 lines
        {0, 17, 0, true, 0, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StyleChooserOptimalHeight(c.visible, c.height, c.groups, c.grouped, c.border), c.expected)
            << c.visible << " items of " << c.height << ", " << c.groups << " groups";
}

namespace {

// Opens a chooser on a project that offers two blocks, DEPARTS as number 1 and ECL-BLOC as number
// 2. The blocks reach it through the shared TypicalBlocks hook, which is saved and put back around
// each test.
class StyleChooser : public circuittest::CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        AddBlock(library, "DEPARTS", 2, false);
        AddBlock(library, "ECL-BLOC", 3, false);
        savedBlocks = StyleChooserProject().TypicalBlocks;
        // The hook returns the address of a member of this fixture, so it must not stay installed
        // after the test. It is set before the chooser is built.
        StyleChooserProject().TypicalBlocks = [this] { return &library; };
        chooser = std::make_unique<TChoixStyleFrm>(nullptr, window.get());
        chooser->resize(400, 300);
    }
    void TearDown() override
    {
        // The chooser was built on the window, so it is destroyed before the base class cleans up,
        // and while the hook still leads to the library.
        chooser.reset();
        StyleChooserProject().TypicalBlocks = savedBlocks;
        CircuitFixture::TearDown();
    }
    // Sends the key straight to the list, whatever has the keyboard focus. sendEvent returns after
    // the event is handled and does not take ownership, so the event can live on the stack and the
    // results can be checked at once.
    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(chooser->JvListView1, &press);
    }

    TListSchmType library;
    std::function<const TListSchmType*()> savedBlocks;
    std::unique_ptr<TChoixStyleFrm> chooser;
};

} // namespace

TEST_F(StyleChooser, EnterOnABlockGivesItsNumberAndOnAStyleZero)
{
    int focusBack = 0;
    QObject::connect(chooser.get(), &TChoixStyleFrm::FocusBack, [&] { ++focusBack; });
    // The list must be filled before an item can be selected by name.
    chooser->UpdateStyleListe(QStringLiteral("ecl-bloc"));
    ASSERT_EQ(chooser->GroupItemsCount(12), 2) << "the project's blocks are offered";
    EXPECT_EQ(chooser->GroupItemsCount(0), 10) << "the ten receiver styles";
    chooser->SelectStyle(QStringLiteral("ecl-bloc"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(chooser->FStyleChoisi);
    EXPECT_EQ(chooser->FStyleName, "ECL-BLOC");
    EXPECT_EQ(chooser->FNumBloc, 2);

    chooser->SelectStyle(QStringLiteral("Moteur"));
    Key(Qt::Key_Enter);
    EXPECT_EQ(chooser->FStyleName, "Moteur");
    // The previous choice left 2 here; choosing a style must clear it, or the style would be taken
    // for a block.
    EXPECT_EQ(chooser->FNumBloc, 0);
    // One signal for each choice, from Return as well as from Enter.
    EXPECT_EQ(focusBack, 2);
}

TEST_F(StyleChooser, EscapeLeavesNoChoice)
{
    chooser->UpdateStyleListe(QString());
    chooser->SelectStyle(QStringLiteral("DEPARTS"));
    // A choice is made first so that Escape has something to undo: the number goes from 1 back to
    // 0.
    Key(Qt::Key_Return);
    ASSERT_EQ(chooser->FNumBloc, 1);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(chooser->FStyleChoisi);
    EXPECT_TRUE(chooser->FStyleName.isEmpty());
    EXPECT_EQ(chooser->FNumBloc, 0);
}

TEST_F(StyleChooser, ABlockOfAForbiddenKindAndAllBlocksUnderAStyleFilterAreNotOffered)
{
    // Kind 3 is that of ECL-BLOC, so DEPARTS, of kind 2, is the block that remains.
    window->FStylesInterdits = {3};
    chooser->UpdateStyleListe(QString());
    EXPECT_EQ(chooser->GroupItemsCount(12), 1);
    EXPECT_NE(chooser->ItemOf("DEPARTS"), nullptr);
    // The filter takes away DEPARTS too, although its kind is still allowed. The list is filled
    // again after each change of the window's settings.
    window->FFiltreStyles = 1;
    chooser->UpdateStyleListe(QString());
    EXPECT_EQ(chooser->GroupItemsCount(12), 0);
    EXPECT_EQ(chooser->ItemOf("DEPARTS"), nullptr);
}

TEST_F(StyleChooser, AnUnknownNameSelectsTheFirstItemAndAKnownOneScrollsItIntoView)
{
    // Without groups the items are at the top level, so topLevelItem(0) is an item and not a group
    // heading.
    chooser->SetGroupView(false);
    chooser->UpdateStyleListe(QString());
    chooser->show();
    // At this height the list is taller than its view, which gives the scroll bar a range to
    // check.
    chooser->resize(400, 60);
    QTreeWidget& list = *chooser->JvListView1;
    chooser->SelectStyle(QStringLiteral("ECL-BLOC"));
    EXPECT_EQ(list.currentItem(), chooser->ItemOf("ECL-BLOC"));
    EXPECT_GT(list.verticalScrollBar()->value(), 0) << "the last item is scrolled into view";
    list.scrollToTop();
    chooser->SelectStyle(QStringLiteral("inconnu"));
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    EXPECT_TRUE(list.topLevelItem(0)->isSelected());
    EXPECT_EQ(list.selectedItems().size(), 1);
    // Starting from the bottom makes any scroll to the first item show as a changed value.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    const int scrolled = list.verticalScrollBar()->value();
    chooser->SelectStyle(QStringLiteral("inconnu"));
    EXPECT_EQ(list.verticalScrollBar()->value(), scrolled) << "no scroll to the first item";
}

TEST_F(StyleChooser, GroupingFollowsTheMenuKeepsTheFocusedItemAndReachesTheProject)
{
    // The project starts with the opposite value, so the false read below must have come from the
    // chooser.
    window->FChoixStyleGrouping = true;
    chooser->SetGroupView(false);
    chooser->UpdateStyleListe(QString());
    EXPECT_FALSE(window->FChoixStyleGrouping) << "the project follows the list's group view";
    EXPECT_FALSE(chooser->GroupByRecepteur->isChecked());
    const int flat = chooser->OptimalHeight(0);
    EXPECT_EQ(flat, (chooser->VisibleCount() + 1) * chooser->ItemHeight());
    EXPECT_GT(chooser->ItemHeight(), 1);

    chooser->SelectStyle(QStringLiteral("Chauffage"));
    // Triggering the action takes the path of a click on the menu entry, which regroups the list
    // and must keep Chauffage current.
    chooser->GroupByRecepteur->trigger();
    EXPECT_TRUE(chooser->GroupView());
    EXPECT_TRUE(window->FChoixStyleGrouping);
    ASSERT_NE(chooser->JvListView1->currentItem(), nullptr);
    EXPECT_EQ(chooser->JvListView1->currentItem()->text(0), "Chauffage");
    EXPECT_EQ(TChoixStyleFrm::GroupOf(chooser->JvListView1->currentItem()), 0);
    // The two groups are the standard styles, 0, and the blocks, 12. They add three line heights
    // to the flat height.
    EXPECT_EQ(chooser->GroupsVisibles(), 2);
    EXPECT_EQ(chooser->OptimalHeight(0), flat + int(std::lrint(2 * chooser->ItemHeight() * 1.5)));
}

TEST_F(StyleChooser, AnItemMovesToAnotherGroupAndACollapsedGroupIsReported)
{
    chooser->UpdateStyleListe(QString());
    // The lower-case name must find DEPARTS. Group 12 then goes from two items to one.
    chooser->ChangeGroupe(QStringLiteral("departs"), 2);
    EXPECT_EQ(TChoixStyleFrm::GroupOf(chooser->ItemOf("DEPARTS")), 2);
    EXPECT_EQ(chooser->GroupItemsCount(12), 1);
    EXPECT_EQ(chooser->ItemOf("DEPARTS")->parent()->text(0), "Prise de courant");
    // No item has this name; the call must leave the tree usable for the checks on group 12 that
    // follow.
    chooser->ChangeGroupe(QStringLiteral("absent"), 2);
    EXPECT_TRUE(chooser->GetExpandGroup(12));
    chooser->ItemOf("ECL-BLOC")->parent()->setExpanded(false);
    EXPECT_FALSE(chooser->GetExpandGroup(12));
}
