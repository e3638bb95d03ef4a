/*
 * Checks how the grid inserts, deletes and clears rows and columns, judged by its record counts,
 * its cell texts and the calls the host receives. A test starts from eight records of five columns
 * in a sheet of 20 rows, and the text in a cell tells which record has moved there. The host is
 * asked through OnVInsData, OnVDelData or OnCut and can refuse, while OnChange reports an inserted
 * row and can still cancel it.
 */
#include "controls/fspread8.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace platform::spread;

namespace {

// The application exists before any widget member of a fixture.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// A grid of five record columns and `records` record rows holding "r.c".
struct GridRows : AppInit, ::testing::Test {
    // Declared before the grid, which takes its address as parent. Members are destroyed in
    // reverse order, so the grid goes first.
    QWidget form;
    TFSpread8 grid{&form};
    std::vector<int32_t> changes; // rows of the change notifications
    GridRows()
    {
        for (int i = 0; i < 5; ++i)
            grid.Columns()->Add()->cEdit()->SetMaxLength(20);
        grid.UpdateColumns();
        grid.SetMaxRows(20);
        fill(8);
        // Attached after the filling, so that the list holds only what a test itself causes.
        grid.OnChange = [this](TCustomFSpread8*, int32_t, int32_t row) { changes.push_back(row); };
    }
    void fill(int32_t records)
    {
        for (int32_t r = 1; r <= records; ++r)
            for (int32_t c = 1; c <= 5; ++c)
                grid.SetData(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
        grid.SetMaxEditRows(records);
    }
    // Empty cells remain visible as extra spaces: two empty rows between 4.1 and 5.1 leave three
    // spaces in a row.
    QString firstCells(int32_t rows)
    {
        QStringList out;
        for (int32_t r = 1; r <= rows; ++r)
            out << grid.GetData(1, r);
        return out.join(u' ');
    }
};

TEST_F(GridRows, InsertAsksTheHostPerRowAndNotifiesBottomUp)
{
    int asked = 0;
    grid.OnVInsData = [&](TCustomFSpread8*, int32_t row) {
        EXPECT_EQ(row, 5);
        // Grants two rows and refuses the third. All three questions name row 5, the records grow
        // from 8 to 10, and the changes come for row 6, then row 5.
        return ++asked <= 2;
    };
    ASSERT_TRUE(grid.InsRow(5, 3));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(changes, (std::vector<int32_t>{6, 5}));
    EXPECT_EQ(grid.MaxEditRows(), 10);
    EXPECT_EQ(firstCells(8), "1.1 2.1 3.1 4.1   5.1 6.1");
    EXPECT_TRUE(grid.ModifGlobale());
}

TEST_F(GridRows, InsertBelowTheRecordsSendsNoChange)
{
    ASSERT_TRUE(grid.InsRow(9, 1));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(grid.MaxEditRows(), 9);
}

TEST_F(GridRows, InsertRangeAsksForEachRowAndBadCountsInsertNothing)
{
    int asked = 0;
    grid.OnVInsData = [&](TCustomFSpread8*, int32_t) { return ++asked > 0; };
    ASSERT_TRUE(grid.InsRowRange(4, 6));
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(grid.InsRow(2, -1));
    EXPECT_FALSE(grid.InsRow(2, 0));
    EXPECT_FALSE(grid.InsRowRange(6, 4));
    // Only the range 4 to 6 added rows, 8 + 3 = 11; the bad counts left the number alone.
    EXPECT_EQ(grid.MaxEditRows(), 11);
    grid.OnVInsData = [](TCustomFSpread8*, int32_t) { return false; };
    EXPECT_FALSE(grid.InsRow(1, 2));
    EXPECT_EQ(grid.MaxEditRows(), 11);
}

TEST_F(GridRows, RefusedChangeDuringInsertRaisesAndLosesNoRecord)
{
    grid.OnChange = [](TCustomFSpread8* g, int32_t, int32_t) { g->SetDataChangeCanceled("Refusé"); };
    try {
        grid.InsRow(3, 1);
        FAIL() << "no error";
    } catch (const EDataChangeError& e) {
        EXPECT_EQ(e.message(), "Refusé");
    }
    // The row had already been inserted when OnChange refused it, so the insertion must be undone
    // before the error reaches the caller.
    EXPECT_EQ(grid.MaxEditRows(), 8);
    EXPECT_EQ(firstCells(8), "1.1 2.1 3.1 4.1 5.1 6.1 7.1 8.1");
}

TEST_F(GridRows, RangeDeletionGoesBottomUp)
{
    grid.SetVirtualMode(true);
    grid.OnGetMaxEditRows = [](TCustomFSpread8*) { return 8; };
    std::vector<int32_t> deleted;
    grid.OnVDelData = [&](TCustomFSpread8*, int32_t row) {
        deleted.push_back(row);
        return true;
    };
    grid.DelRowRange(3, 5);
    // Going upwards keeps the numbers valid: removing row 5 does not shift rows 4 and 3.
    EXPECT_EQ(deleted, (std::vector<int32_t>{5, 4, 3}));
    EXPECT_FALSE(grid.DelRowRange(5, 3));
}

TEST_F(GridRows, DeletingARowMovesTheRecordsUpAndClearsTheRowBelow)
{
    ASSERT_TRUE(grid.DelRow(2));
    EXPECT_EQ(grid.MaxEditRows(), 7);
    // The trailing space is the eighth row, now empty.
    EXPECT_EQ(firstCells(8), "1.1 3.1 4.1 5.1 6.1 7.1 8.1 ");
    EXPECT_EQ(grid.UpdateCount(), 0);
}

TEST_F(GridRows, LockedRowIsNeverDeletedNorIsTheHostAsked)
{
    // Column -1 locks the whole row.
    grid.SetLock(-1, 4, true);
    bool asked = false;
    grid.OnCut = [&](TCustomFSpread8*, int32_t, int32_t, int32_t, int32_t, bool&) { return asked = true; };
    EXPECT_FALSE(grid.DelRowPrim(4));
    EXPECT_FALSE(asked);
    EXPECT_EQ(grid.GetData(1, 4), "4.1");
    // DeleteaRow ignores locks.
    EXPECT_TRUE(grid.DeleteaRow(4));
    EXPECT_EQ(grid.GetData(1, 4), "5.1");
}

TEST_F(GridRows, ClearSheetDeletesOnlyWholeRecordRows)
{
    grid.SetSelectBlock({2, 2}, {3, 3});
    EXPECT_FALSE(grid.ClearSheet());
    EXPECT_EQ(grid.MaxEditRows(), 8);
    // Whole rows 6 to 12 are selected, but only 6 to 8 hold records, so 8 - 3 = 5 remain.
    grid.SetSelectBlock({-1, 6}, {-1, 12});
    EXPECT_TRUE(grid.ClearSheet());
    EXPECT_EQ(grid.MaxEditRows(), 5);
    EXPECT_FALSE(grid.IsBlockSelected());
    EXPECT_EQ(firstCells(6), "1.1 2.1 3.1 4.1 5.1 ");
    // Nothing selected and the active row below the records: nothing to delete.
    grid.SetActiveCell({1, 9});
    EXPECT_FALSE(grid.ClearSheet());
}

TEST_F(GridRows, ColumnDeletionsCountTheRecordColumns)
{
    EXPECT_EQ(grid.GetMaxEditCols(), 5);
    ASSERT_TRUE(grid.DelCol(2));
    EXPECT_EQ(grid.m_MaxEditCols, 4);
    ASSERT_TRUE(grid.DelColRange(1, 2));
    EXPECT_EQ(grid.m_MaxEditCols, 2);
    ASSERT_TRUE(grid.InsCol(1));
    // An inserted column does not count as a record column, so the number stays at 2.
    EXPECT_EQ(grid.m_MaxEditCols, 2);
    EXPECT_FALSE(grid.DelCol(99));
}

TEST_F(GridRows, ClearSpreadEmptiesEveryCell)
{
    grid.SetMaxRows(500);
    grid.SetData(3, 500, "bas");
    ASSERT_TRUE(grid.ClearSpread());
    EXPECT_EQ(grid.m_MaxEditRows, 0);
    // Started at -1, so that a 0 can only come from the call.
    int32_t cols = -1, rows = -1;
    SSGetDataCnt(grid.Handle(), cols, rows);
    EXPECT_EQ(rows, 0);
}

} // namespace
