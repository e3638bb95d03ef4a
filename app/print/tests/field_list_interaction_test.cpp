// The field choosers' lists: the entry found by typing its first letter
// (within the focused category, wrapping, letter case ignored), the fields
// dropped from the category tree inserted where they fall, and a composition
// shown read-only that changes nothing.
#include "program_database_fixture.h"
#include "print/documents/compose_tab_form.h"
#include "print/documents/field_list_interaction.h"
#include "print/documents/read_only_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Pins down how the search walks. It tests the starting index itself first, then runs to the end
// and wraps to the top, so the result can lie before the start.
TEST(TypedSearch, TheNextLabelStartingWithTheCharacterWrapsAndIgnoresCase)
{
    const QStringList labels{QStringLiteral("Ame"), QStringLiteral("Ib"), QStringLiteral("iz"),
                             QStringLiteral("Longueur"), QStringLiteral("ib2")};
    // With labels Ame 0, Ib 1, iz 2, Longueur 3, ib2 4: starting at 2 with 'I' stays on 2, and
    // starting at 2 with 'a' wraps to 0. A start of 5, one past the end, counts as the top and
    // gives 1, and a negative start is accepted too. 'z' gives -1, because iz only ends with it.
    const struct {
        int from;
        char c;
        int expected;
    } cases[] = {{0, 'i', 1}, {2, 'I', 2}, {3, 'i', 4}, {5, 'i', 1}, {2, 'a', 0},
                 {0, 'z', -1}, {-3, 'l', 3}, {4, 'L', 3}};
    for (const auto& c : cases)
        EXPECT_EQ(NextLabelStartingWith(labels, c.from, QLatin1Char(c.c)), c.expected) << c.from << " " << c.c;
    // An empty list has no valid index to wrap to and must give the same -1 as a failed search.
    EXPECT_EQ(NextLabelStartingWith({}, 0, QLatin1Char('a')), -1);
}

TEST(TypedSearch, TheTreeSearchesTheFocusedCategoryAfterTheFocusedFieldAndTheListAfterItsRow)
{
    platform::test_support::app();
    QTreeWidget tree;
    auto* cable = new QTreeWidgetItem(&tree, {QStringLiteral("Câble")});
    // Two fields start with A, rows 0 and 2, so that repeated typing has somewhere to go and come
    // back from.
    for (const char* f : {"Ame", "Longueur", "Ame neutre", "Pose"})
        new QTreeWidgetItem(cable, {QString::fromLatin1(f)});
    auto* protection = new QTreeWidgetItem(&tree, {QStringLiteral("Protection")});
    // Appareil also starts with A. A search that ran on through the whole tree after Ame neutre
    // would stop here instead of going back to Ame.
    new QTreeWidgetItem(protection, {QStringLiteral("Appareil")});
    // From the category: its first field with that letter.
    tree.setCurrentItem(cable);
    ASSERT_TRUE(FindInCategoryTree(tree, QLatin1Char('a')));
    EXPECT_EQ(tree.currentItem(), cable->child(0));
    // From a field: the next sibling, then around; never into another category.
    ASSERT_TRUE(FindInCategoryTree(tree, QLatin1Char('A')));
    EXPECT_EQ(tree.currentItem(), cable->child(2));
    // The selection has to move with the focus. If Ame stayed selected as well, a later drop of
    // the selection would take both fields.
    ASSERT_EQ(tree.selectedItems().size(), 1);
    EXPECT_EQ(tree.selectedItems().first(), cable->child(2));
    ASSERT_TRUE(FindInCategoryTree(tree, QLatin1Char('a')));
    EXPECT_EQ(tree.currentItem(), cable->child(0));
    // A letter without a match returns false and leaves the focus where it was.
    EXPECT_FALSE(FindInCategoryTree(tree, QLatin1Char('z')));
    EXPECT_EQ(tree.currentItem(), cable->child(0));

    QListWidget list;
    list.addItems({QStringLiteral("Ib"), QStringLiteral("Câble"), QStringLiteral("Iz")});
    // Row 0 already starts with I, yet the first search must reach row 2: the current row is
    // passed over, and it is found again only once the search wraps.
    list.setCurrentRow(0);
    ASSERT_TRUE(FindInFieldList(list, QLatin1Char('i')));
    EXPECT_EQ(list.currentRow(), 2);
    ASSERT_TRUE(FindInFieldList(list, QLatin1Char('i')));
    EXPECT_EQ(list.currentRow(), 0);
}

// Checks the path from a real key press to the tree search, which the other tests call directly.
TEST(TypedSearch, AKeyTypedInTheTreeMovesItsFocus)
{
    platform::test_support::app();
    QTreeWidget tree;
    QListWidget list;
    auto* cable = new QTreeWidgetItem(&tree, {QStringLiteral("Câble")});
    for (const char* f : {"Ame", "Pose"})
        new QTreeWidgetItem(cable, {QString::fromLatin1(f)});
    InstallFieldListInteraction(tree, list, {});
    tree.setCurrentItem(cable);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    // sendEvent delivers the key before it returns, so the focus can be read on the next line. The
    // tree is neither shown nor expanded here.
    QApplication::sendEvent(&tree, &key);
    EXPECT_EQ(tree.currentItem(), cable->child(1));
}

// The hint depends on the width the label gets: a label that fits gives an empty hint, one that is
// cut gives its full text, and a category's text is wrapped in bold tags.
TEST(FieldHints, ALabelTheListCutsShowsWholeACategoryInBold)
{
    platform::test_support::app();
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    // At 120 pixels the long labels are cut while Ame and Ib still fit. A wider widget would make
    // the long labels' hints empty.
    tree.resize(120, 200);
    auto* category = new QTreeWidgetItem(&tree, {QStringLiteral("Caractéristiques du câble et de sa pose")});
    new QTreeWidgetItem(category, {QStringLiteral("Ame")});
    new QTreeWidgetItem(category, {QStringLiteral("Section de l'âme du conducteur de protection")});
    // The fields of a collapsed category have no rectangle on screen, so the category must be open
    // before their positions are asked for.
    category->setExpanded(true);
    QListWidget list;
    list.resize(120, 200);
    list.addItems({QStringLiteral("Ib"), QStringLiteral("Courant admissible de la canalisation corrigé")});
    tree.show();
    list.show();
    // Centred only vertically. The point stays 5 pixels from the left edge of the row, so that it
    // falls in the visible part however wide the item is.
    const auto centre = [](const QRect& r) { return QPoint(r.left() + 5, r.center().y()); };
    EXPECT_EQ(TreeNodeHint(tree, centre(tree.visualItemRect(category))),
              QStringLiteral("<b>Caractéristiques du câble et de sa pose</b>"));
    EXPECT_TRUE(TreeNodeHint(tree, centre(tree.visualItemRect(category->child(0)))).isEmpty());
    EXPECT_EQ(TreeNodeHint(tree, centre(tree.visualItemRect(category->child(1)))),
              QStringLiteral("Section de l'âme du conducteur de protection"));
    EXPECT_TRUE(ListNodeHint(list, centre(list.visualItemRect(list.item(0)))).isEmpty());
    EXPECT_EQ(ListNodeHint(list, centre(list.visualItemRect(list.item(1)))),
              QStringLiteral("Courant admissible de la canalisation corrigé"));
    // Near the bottom of a list 200 pixels high, well below its two rows, there is no item and so
    // no hint.
    EXPECT_TRUE(ListNodeHint(list, QPoint(5, 190)).isEmpty());
}

struct FieldDrops : print_test::ProgramDatabaseTest {
    // Finds a top-level item by its displayed label and gives nullptr when there is none, so
    // callers assert the result before using it.
    static QTreeWidgetItem* category(QTreeWidget* tree, const QString& name)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == name)
                return tree->topLevelItem(i);
        return nullptr;
    }
    // Reads the name kept under Qt::UserRole, not the displayed label. The tree's fields carry
    // theirs under the same role, which makes the two comparable.
    static QStringList names(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->data(Qt::UserRole).toString();
        return out;
    }
};

TEST_F(FieldDrops, FieldsDroppedFromTheTreeGoBeforeTheRowTheyFallOn)
{
    TTableComposition comp(*db, 4, 4, QStringLiteral("CI"), QStringLiteral("FRA"));
    ASSERT_TRUE(comp.Open());
    TComposeTabForm form(comp, false);
    form.show();
    const QStringList before = names(form.FieldList());
    // Row 1 must exist for the first drop to land before a row and not at the end.
    ASSERT_GE(before.size(), 2);
    QTreeWidgetItem* cable = category(form.CategoryTree(), QStringLiteral("Câble"));
    ASSERT_TRUE(cable);
    ASSERT_GE(cable->childCount(), 2);
    // One field dropped on the second row.
    cable->child(1)->setSelected(true);
    const QString field = cable->child(1)->data(0, Qt::UserRole).toString();
    form.DropSelectionAt(1);
    QStringList expected = before;
    // Dropping X on row 1 of a, b, c gives a, X, b, c: the row under the drop moves down.
    expected.insert(1, field);
    EXPECT_EQ(names(form.FieldList()), expected);
    // The drop empties the selection. The next step relies on it, since a field left selected
    // would be dropped along with the category.
    EXPECT_TRUE(form.CategoryTree()->selectedItems().isEmpty());
    // A category first in the selection: all its fields, below the last row.
    cable->setSelected(true);
    // A row of -1 stands for a drop below the last row, and the fields are appended.
    form.DropSelectionAt(-1);
    // The count grows by all the category's fields, including the one inserted just before: a
    // field already listed is added again, not skipped.
    EXPECT_EQ(names(form.FieldList()).size(), expected.size() + cable->childCount());
    EXPECT_EQ(names(form.FieldList()).last(), cable->child(cable->childCount() - 1)->data(0, Qt::UserRole).toString());
    EXPECT_TRUE(form.Modified());
}

TEST_F(FieldDrops, AReadOnlyCompositionIsBrowsedButNeverConfirmed)
{
    TTableComposition comp(*db, 4, 4, QStringLiteral("CI"), QStringLiteral("FRA"));
    ASSERT_TRUE(comp.Open());
    TComposeTabForm form(comp, false);
    // Only the buttons that change or confirm are disabled. Cancel and the tabs stay usable, so
    // the pages can still be read.
    MakeFormReadOnly(form);
    form.show();
    EXPECT_FALSE(form.Button(QStringLiteral("OK"))->isEnabled());
    EXPECT_TRUE(form.Button(QStringLiteral("Annuler"))->isEnabled());
    EXPECT_FALSE(form.Button(QStringLiteral(">"))->isEnabled());
    EXPECT_FALSE(form.Button(QStringLiteral("<<"))->isEnabled());
    EXPECT_TRUE(form.Tabs()->isEnabled());
}

} // namespace
