// The masked-columns dialog of the quick-entry grid and of the route list.
#include "controls/fspread8.h"
#include "projectwindow/columns_mask_dialog.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "sample_project_fixture.h"

#include <QListWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct ColumnsMask : ProjectFolderTest {
    void TearDown() override
    {
        // The tests put lambdas here that refer to their own local variables, so the hook must not
        // outlive them.
        ExecColsMask = nullptr;
        ProjectFolderTest::TearDown();
    }
};

// Bit 0 stands for no column: the first entry of the checked list is column 1, so {true, false,
// true} gives bits 1 and 3, that is 10. Column 32 lies beyond the mask and counts as shown even
// when every bit is set.
TEST(ColumnMasks, BitNIsColumnN)
{
    EXPECT_TRUE(ColumnMasked(1 << 5, 5));
    EXPECT_FALSE(ColumnMasked(1 << 5, 4));
    EXPECT_FALSE(ColumnMasked(-1, 32));
    EXPECT_EQ(MaskOfChecked({false, false, false, false, true}), 1 << 5);
    EXPECT_EQ(MaskOfChecked({true, false, true}), (1 << 1) | (1 << 3));
    EXPECT_EQ(MaskOfChecked({}), 0);
}

TEST_F(ColumnsMask, TheCheckedColumnsAreHiddenAndKeptInTheProject)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    TCustomFSpread8* grid = doc.Views.DialogGrid(TShowVision::tvTableur);
    ASSERT_TRUE(grid);
    int listed = -1;
    QString fifth;
    int page = -1;
    // Takes the place of the user in the dialog: it changes the form, and its result tells whether
    // the dialog was confirmed.
    ExecColsMask = [&](TColsMaskFrm& form) {
        listed = form.ListColsCir->count();
        page = form.PageControl1->currentIndex();
        // List items count from 0 and grid columns from 1, so item 4 is column 5. Its text is
        // compared below with the grid's heading in row 0.
        fifth = form.ListColsCir->item(4)->text();
        form.ListColsCir->item(4)->setCheckState(Qt::Checked);
        return true;
    };
    MasqueColonnes(doc, 0);
    EXPECT_EQ(listed, grid->MaxCols() - 2);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(fifth, grid->GetData(5, 0));
    EXPECT_TRUE(grid->IsColHidden(5));
    EXPECT_FALSE(grid->IsColHidden(4));
    EXPECT_TRUE(ColumnMasked(doc.FOptGen.OptGrids.ColsMasquees, 5));
    EXPECT_TRUE(doc.AffModified());
    // Shown again, the column is checked; cancelling changes nothing.
    bool checked = false;
    ExecColsMask = [&](TColsMaskFrm& form) {
        checked = form.ListColsCir->item(4)->checkState() == Qt::Checked;
        // Unchecked and then cancelled, so column 5 would reappear if the form were applied
        // without regard to the answer.
        form.ListColsCir->item(4)->setCheckState(Qt::Unchecked);
        return false;
    };
    MasqueColonnes(doc, 1);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(grid->IsColHidden(5));
    // Unchecked and confirmed: shown again.
    ExecColsMask = [&](TColsMaskFrm& form) {
        form.ListColsCir->item(4)->setCheckState(Qt::Unchecked);
        return true;
    };
    MasqueColonnes(doc, 0);
    // Both the grid and the project's mask are checked, because the column must come back on
    // screen and its bit must also be cleared in what the project keeps.
    EXPECT_FALSE(grid->IsColHidden(5));
    EXPECT_FALSE(ColumnMasked(doc.FOptGen.OptGrids.ColsMasquees, 5));
}

} // namespace
