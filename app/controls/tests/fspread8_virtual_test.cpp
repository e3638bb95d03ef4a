// Virtual mode: pages of 2^VirtualRows rows read from the host once, until forgotten.
#include "controls/fspread8.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace platform::spread;

namespace {

struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// A host of 100 records of one integer field, read page by page.
struct VirtualGrid : AppInit, ::testing::Test {
    QWidget form;
    TFSpread8 grid{&form};
    std::vector<int32_t> pagesAsked; // first row of each read
    int32_t records = 100;
    VirtualGrid()
    {
        TColumn* n = grid.Columns()->Add();
        n->SetColumnType(TColType::coInteger);
        n->cInt()->SetSubType(TInts::itInteger);
        n->cInt()->SetMaxValue(1000000);
        grid.UpdateColumns();
        grid.SetMaxRows(200);
        grid.SetVirtualMode(true);
        grid.SetVirtualRows(4);
        grid.OnGetMaxEditRows = [this](TCustomFSpread8*) { return records; };
        grid.OnVReadData = [this](TCustomFSpread8* g, TSS_VQueryData* q) {
            EXPECT_TRUE(g->InitializeSpread());
            pagesAsked.push_back(q->Row);
            int32_t loaded = 0;
            for (int32_t r = q->Row; r < q->Row + q->RowsNeeded && r <= records; ++r, ++loaded) {
                int32_t v = r * 3;
                g->TransferRows(r, &v, 2);
                g->GetData(1, r + 40); // a cell access while filling reads nothing more
            }
            q->RowsLoaded = loaded;
            q->AtBottom = q->Row + q->RowsNeeded > records ? -1 : 0;
            return true;
        };
    }
};

TEST_F(VirtualGrid, TransferOfRecordsIsTheHostsBusiness)
{
    int32_t block[3] = {1, 5, 0};
    EXPECT_EQ(grid.Transfer(block, 1), 0);
    EXPECT_EQ(grid.Transfer(block, 2), 0);
    EXPECT_EQ(grid.Transfer(block, 0), 4);
}

TEST_F(VirtualGrid, PagesOfSixteenRowsAreReadOnce)
{
    EXPECT_EQ(grid.GetData(1, 10), "30");
    EXPECT_EQ(pagesAsked, (std::vector<int32_t>{1}));
    grid.GetData(1, 15);
    EXPECT_EQ(pagesAsked.size(), 1u);
    grid.VRefreshRows(10, 16, false); // the last row's shift counts the next page
    EXPECT_EQ(pagesAsked, (std::vector<int32_t>{1, 17}));
    grid.GetData(1, 16);
    EXPECT_EQ(pagesAsked.size(), 2u);
    EXPECT_TRUE(grid.PageLoaded(0));
    EXPECT_TRUE(grid.PageLoaded(1));
    EXPECT_FALSE(grid.PageLoaded(2));
}

TEST_F(VirtualGrid, NothingIsReadWhileTheGridIsFilled)
{
    grid.SetInitializeSpread(true);
    grid.GetData(1, 40);
    grid.SetInitializeSpread(false);
    EXPECT_TRUE(pagesAsked.empty());
}

TEST_F(VirtualGrid, ForgottenPagesAreReadAgain)
{
    grid.GetData(1, 18);
    grid.VSetRefreshRows(17, 20);
    grid.GetData(1, 18);
    EXPECT_EQ(pagesAsked, (std::vector<int32_t>{17, 17}));
    grid.VSetRefreshSpread();
    grid.GetData(1, 18);
    EXPECT_EQ(pagesAsked.size(), 3u);
}

TEST_F(VirtualGrid, ForcedReadAndTheBottomOfTheRecords)
{
    grid.VRefreshRows(90, 200, false);
    // Page 5 (rows 81..96) ends the host's records: no further page is asked.
    EXPECT_EQ(pagesAsked, (std::vector<int32_t>{81, 97}));
    grid.VRefreshRows(81, 81, true);
    EXPECT_EQ(pagesAsked.back(), 81);
}

TEST_F(VirtualGrid, WindowQueriesGoThroughThePages)
{
    form.resize(300, 200);
    grid.resize(300, 200);
    form.show();
    grid.View()->refreshNow();
    const size_t shown = pagesAsked.size();
    EXPECT_GE(shown, 1u);
    EXPECT_EQ(grid.GetData(1, 2), "6");
    EXPECT_EQ(pagesAsked.size(), shown); // the shown page is not read again
}

} // namespace
