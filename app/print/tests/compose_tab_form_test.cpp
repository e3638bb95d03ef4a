// The table composition dialog walked as a user would, offscreen: a field of
// a category added as the last column and confirmed; a removal cancelled.
#include "program_database_fixture.h"
#include "print/documents/compose_tab_form.h"
#include "controls/button_groups.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct ComposeForm : print_test::ProgramDatabaseTest {
    // Looks two levels deep: the category is matched by its displayed text, the field by the name
    // kept in the item's user data, not by its label. Gives null when either is not found.
    static QTreeWidgetItem* find(QTreeWidget* tree, const QString& category, const QString& field)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* root = tree->topLevelItem(i);
            if (root->text(0) != category)
                continue;
            for (int j = 0; j < root->childCount(); ++j)
                if (root->child(j)->data(0, Qt::UserRole).toString() == field)
                    return root->child(j);
        }
        return nullptr;
    }
};

// Follows one field from the category tree to the stored columns, and one option box to the stored
// type, to show that OK writes both tabs' choices.
TEST_F(ComposeForm, AFieldOfACategoryAddedWithTheButtonBecomesTheLastColumnOnOk)
{
    TTableComposition comp(*db, 4, 4, QStringLiteral("CI"), QStringLiteral("FRA"));
    ASSERT_TRUE(comp.Open());
    TComposeTabForm form(comp, false);
    form.show();
    EXPECT_EQ(form.Tabs()->tabText(0), QStringLiteral("Présentation"));
    EXPECT_EQ(form.Tabs()->currentWidget(), form.FieldList()->parentWidget()) << "the fields tab comes first";
    QPushButton* add = form.Button(QStringLiteral(">"));
    ASSERT_TRUE(add);
    EXPECT_FALSE(add->isEnabled()) << "nothing selected";
    QTreeWidgetItem* item = find(form.CategoryTree(), QStringLiteral("Câble"), QStringLiteral("AmeCable"));
    ASSERT_TRUE(item);
    item->setSelected(true);
    // Clicking a disabled button does nothing in Qt, so the test stops here if the selection has
    // not enabled it.
    ASSERT_TRUE(add->isEnabled());
    add->click();
    EXPECT_EQ(form.FieldList()->item(form.FieldList()->count() - 1)->data(Qt::UserRole).toString(),
              QStringLiteral("AmeCable"));
    // The list shows it (its view was told of the new row).
    QApplication::processEvents();
    EXPECT_TRUE(form.FieldList()->visualItemRect(form.FieldList()->item(form.FieldList()->count() - 1)).isValid());
    form.CircuitOptionBox(1)->setChecked(true);
    form.Button(QStringLiteral("OK"))->click();
    EXPECT_TRUE(form.Changed());
    EXPECT_EQ(storedColumns(4).last(), QStringLiteral("AmeCable"));
    // Read back from the database and not from the form, so that the value proves the save. Option
    // box 1 is expected as type 2.
    auto rs = db->select(QStringLiteral("SELECT TypeNomenclature FROM ParamTableur WHERE IDDoc = 4"));
    EXPECT_EQ(rs.asInteger(QStringLiteral("TypeNomenclature")), 2) << "\"Traiter les circuits non calculés\"";
}

TEST_F(ComposeForm, ColumnsRemovedThenCancelledStayStored)
{
    // Taken before the dialog opens, as the reference for the comparison after the cancel.
    const QStringList before = storedColumns(5);
    TTableComposition comp(*db, 5, 5, QStringLiteral("TAB"), QStringLiteral("FRA"));
    ASSERT_TRUE(comp.Open());
    TComposeTabForm form(comp, true);
    form.show();
    EXPECT_EQ(form.Tabs()->count(), 3) << "a locked table document has no kind tab";
    form.Button(QStringLiteral("<<"))->click();
    EXPECT_EQ(form.FieldList()->count(), 0);
    // Modified tells that the window holds edits, while Changed stays false after a cancel; the
    // emptied list must not reach the stored columns.
    EXPECT_TRUE(form.Modified());
    form.Button(QStringLiteral("Annuler"))->click();
    EXPECT_FALSE(form.Changed());
    EXPECT_EQ(storedColumns(5), before);
}

TEST_F(ComposeForm, ReceiversShowTheTotalBoxAndBothCablesTogetherGiveSeven)
{
    TTableComposition comp(*db, 20, 13, QStringLiteral("NC,NP,NK,NR,,NC,NA,NC"), QStringLiteral("FRA"));
    ASSERT_TRUE(comp.Open());
    TComposeTabForm form(comp, false);
    form.show();
    // A Qt widget reports itself visible only when its parents are shown too, so without the
    // form.show() above this check would pass for the wrong reason and the next one would fail.
    EXPECT_FALSE(form.TotalBox()->isVisible());
    form.BillBox(5)->setChecked(true);
    EXPECT_TRUE(form.TotalBox()->isVisible());
    // Box 5 alone brings the total box up and leaves box 0 unchecked. Checking 0 and 1 afterwards
    // hides the total box again, and that pair is what is stored as 7.
    EXPECT_FALSE(form.BillBox(0)->isChecked());
    form.BillBox(0)->setChecked(true);
    form.BillBox(1)->setChecked(true);
    EXPECT_FALSE(form.TotalBox()->isVisible());
    form.Button(QStringLiteral("OK"))->click();
    auto rs = db->select(QStringLiteral("SELECT TypeNomenclature FROM ParamTableur WHERE IDDoc = 20"));
    EXPECT_EQ(rs.asInteger(QStringLiteral("TypeNomenclature")), 7);
}

TEST_F(ComposeForm, ThePageOrderChosenInItsGroupIsStoredOnOk)
{
    TTableComposition comp(*db, 20, 13, QStringLiteral("NC,NP,NK,NR,,NC,NA,NC"), QStringLiteral("FRA"));
    ASSERT_TRUE(comp.Open());
    TComposeTabForm form(comp, false);
    form.show();
    auto* order = form.findChild<TRadioGroupEx*>(QStringLiteral("PagesByCols"));
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->Items(), (QStringList{"Vers le bas, puis à droite", "A droite, puis vers le bas"}));
    const int before = order->ItemIndex();
    // The index is used for arithmetic below: with -1, 1 - before would be 2, past the two items.
    ASSERT_GE(before, 0) << "an empty choice shows the first";
    // Picks the other of the two choices whatever was stored: 0 becomes 1 and 1 becomes 0.
    order->Button(1 - before)->click();
    EXPECT_EQ(order->ItemIndex(), 1 - before);
    EXPECT_FALSE(order->Button(before)->isChecked());
    form.Button(QStringLiteral("OK"))->click();
    auto rs = db->select(QStringLiteral("SELECT PagesByCols FROM ParamTableur WHERE IDDoc = 20"));
    // Starting from 0 the click chose 1, so a nonzero value is expected; starting from 1 it chose
    // 0, so zero is expected.
    EXPECT_EQ(rs.asInteger(QStringLiteral("PagesByCols")) != 0, before == 0);
}

} // namespace
