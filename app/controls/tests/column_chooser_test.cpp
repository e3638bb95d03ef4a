// The column chooser: what it lists, how items move between and within its
// lists, and the grid's columns after OK.
#include "controls/column_chooser_dialog.h"
#include "controls/fspread8.h"
#include "platform/spread/spread_types.h"
#include "platform/testing/test_application.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace fer;
using platform::spread::SS_HEADER;

namespace {

QStringList Texts(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

struct AppFirst {
    AppFirst() { platform::test_support::app(); }
};

// The application before the grid and the dialog.
struct ColumnChooser : ::testing::Test, AppFirst {

    // Columns titled and identified by `titles`; those in `hidden` hidden.
    void SetUpGrid(const QStringList& titles, const QStringList& hidden)
    {
        grid.SetMaxCols(int32_t(titles.size()));
        grid.SetMaxRows(2);
        for (int i = 0; i < titles.size(); ++i) {
            grid.SetTitle(i + 1, titles[i]);
            grid.SetColID(i + 1, titles[i]);
            grid.SetData(i + 1, 1, titles[i].toLower());
            if (hidden.contains(titles[i]))
                grid.ShowCol(i + 1, false);
        }
        dlg.FSpread = &grid;
    }

    // The grid's columns in order, a hidden one in brackets; each column's
    // data is checked to have moved with its title.
    QStringList Shown()
    {
        QStringList out;
        for (int32_t c = 1; c <= grid.MaxCols(); ++c) {
            const QString title = grid.GetData(c, SS_HEADER);
            EXPECT_EQ(grid.GetData(c, 1), title.toLower()) << "column " << c;
            out << (grid.IsColHidden(c) ? "[" + title + "]" : title);
        }
        return out;
    }

    QWidget form;
    TFSpread8 grid{&form};
    TDualListDlg dlg;
};

TEST_F(ColumnChooser, HiddenColumnsAreOfferedSortedAndTheBusbarFilterLeavesItsColumnsAlone)
{
    SetUpGrid({"Repère", "JdbAmont", "Zone", "Câble", "JdbAval", "Longueur"}, {"Zone", "JdbAval", "Câble"});
    dlg.FFiltrerJdb = true;
    dlg.FormShow();
    EXPECT_EQ(Texts(*dlg.SrcList), QStringList({"Câble", "Zone"}));
    EXPECT_EQ(Texts(*dlg.DstList), QStringList({"Repère", "Longueur"}));
    EXPECT_TRUE(dlg.ExcludeBtn->isEnabled());
    dlg.OKBtnClick();
    EXPECT_EQ(Shown(), QStringList({"Repère", "Longueur", "JdbAmont", "[Zone]", "[Câble]", "[JdbAval]"}));

    // Without the filter every column is offered.
    dlg.FFiltrerJdb = false;
    dlg.FormShow();
    EXPECT_EQ(Texts(*dlg.SrcList), QStringList({"Câble", "JdbAval", "Zone"}));
    EXPECT_EQ(Texts(*dlg.DstList), QStringList({"Repère", "Longueur", "JdbAmont"}));
}

TEST_F(ColumnChooser, AllIncludedShowsEveryColumnAfterTheShownOnesInTheSourceListsOrder)
{
    SetUpGrid({"D", "B", "F", "A", "E", "C"}, {"F", "E", "C"});
    dlg.FormShow();
    EXPECT_EQ(Texts(*dlg.SrcList), QStringList({"C", "E", "F"}));
    dlg.IncAllBtnClick();
    EXPECT_EQ(dlg.SrcList->count(), 0);
    EXPECT_FALSE(dlg.IncludeBtn->isEnabled());
    EXPECT_FALSE(dlg.IncAllBtn->isEnabled());
    dlg.OKBtnClick();
    EXPECT_EQ(Shown(), QStringList({"D", "B", "A", "C", "E", "F"}));

    // All back: every column hidden, none moved.
    dlg.FormShow();
    dlg.ExAllBtnClick();
    EXPECT_FALSE(dlg.ExcludeBtn->isEnabled());
    dlg.OKBtnClick();
    EXPECT_EQ(Shown(), QStringList({"[D]", "[B]", "[A]", "[C]", "[E]", "[F]"}));
}

TEST_F(ColumnChooser, IncludedItemsGoLastAndTheSelectionStaysWhereTheFirstWas)
{
    SetUpGrid({"X", "A", "B", "C", "D"}, {"A", "B", "C", "D"});
    dlg.FormShow();
    dlg.SrcList->item(1)->setSelected(true); // B
    dlg.SrcList->item(3)->setSelected(true); // D
    dlg.IncludeBtnClick();
    // Taken from the last to the first.
    EXPECT_EQ(Texts(*dlg.DstList), QStringList({"X", "D", "B"}));
    EXPECT_EQ(Texts(*dlg.SrcList), QStringList({"A", "C"}));
    ASSERT_EQ(dlg.SrcList->selectedItems().size(), 1);
    EXPECT_EQ(dlg.SrcList->selectedItems()[0]->text(), "C") << "position 1, clamped to the last item";

    // Nothing selected: the first item is selected after the move.
    dlg.DstList->clearSelection();
    dlg.ExcludeBtnClick();
    EXPECT_EQ(Texts(*dlg.DstList), QStringList({"X", "D", "B"}));
    ASSERT_EQ(dlg.DstList->selectedItems().size(), 1);
    EXPECT_EQ(dlg.DstList->selectedItems()[0]->text(), "X");

    dlg.OKBtnClick();
    EXPECT_EQ(Shown(), QStringList({"X", "D", "B", "[A]", "[C]"}));
}

TEST_F(ColumnChooser, DropsMoveTheSelectedItemsToTheItemUnderTheMouse)
{
    SetUpGrid({"A", "B", "C", "D", "P", "Q"}, {"P", "Q"});
    dlg.FormShow();
    // Within the shown list: "D" dropped on "B".
    dlg.DstList->item(3)->setSelected(true);
    dlg.DropItems(dlg.DstList, dlg.DstList, 1);
    EXPECT_EQ(Texts(*dlg.DstList), QStringList({"A", "D", "B", "C"}));
    // "A" dropped below the last item goes last.
    dlg.DstList->clearSelection();
    dlg.DstList->item(0)->setSelected(true);
    dlg.DropItems(dlg.DstList, dlg.DstList, dlg.DstList->count());
    EXPECT_EQ(Texts(*dlg.DstList), QStringList({"D", "B", "C", "A"}));

    // Onto the sorted list itself nothing moves.
    dlg.SrcList->item(0)->setSelected(true);
    EXPECT_FALSE(dlg.AcceptsDrop(dlg.SrcList, dlg.SrcList));
    // Two items to the other list keep their order at the target.
    dlg.SrcList->item(1)->setSelected(true);
    ASSERT_TRUE(dlg.AcceptsDrop(dlg.SrcList, dlg.DstList));
    dlg.DropItems(dlg.SrcList, dlg.DstList, 1);
    EXPECT_EQ(Texts(*dlg.DstList), QStringList({"D", "P", "Q", "B", "C", "A"}));
    EXPECT_EQ(dlg.SrcList->count(), 0);
    EXPECT_FALSE(dlg.IncAllBtn->isEnabled());
    // Back to the hidden list, which sorts what it receives.
    dlg.DstList->clearSelection();
    dlg.DstList->item(4)->setSelected(true); // C
    dlg.DstList->item(5)->setSelected(true); // A
    dlg.DropItems(dlg.DstList, dlg.SrcList, 0);
    EXPECT_EQ(Texts(*dlg.SrcList), QStringList({"A", "C"}));
    // A list without a selection gives nothing to drop.
    dlg.DstList->clearSelection();
    EXPECT_FALSE(dlg.AcceptsDrop(dlg.DstList, dlg.SrcList));

    dlg.OKBtnClick();
    EXPECT_EQ(Shown(), QStringList({"D", "P", "Q", "B", "[A]", "[C]"}));
}

} // namespace
