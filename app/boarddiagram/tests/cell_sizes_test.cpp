// The sizes of the board diagram's cells: the base size a screen gives, and
// the zoom of the track bar, whose scale is linear up to 100 % and a third as
// steep above it.
#include "boarddiagram/board_drawing.h"
#include "boarddiagram/unif_tab.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(BoardCellSizes, AScreenGivesItsBaseCell)
{
    // The height counts up to 768 pixels: a 1024-pixel screen gives Round(19 × 1.4 × 768 / 480).
    struct Case {
        int screen, menu, cell;
    } cases[] = {{1024, 19, 43}, {768, 19, 43}, {600, 19, 33}, {480, 20, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_EQ(BaseCellSize(c.screen, c.menu), c.cell);
    }
    TBoardGeometry g;
    g.cellHeight = BaseCellSize(1024, 19);
    g.row11Height = 2 * g.cellHeight;
    EXPECT_EQ(g.row11Height, 86);
    EXPECT_EQ(g.ColumnWidth(), 129);
    g.displayImg = false;
    EXPECT_EQ(g.ColumnWidth(), 43);
}

TEST(BoardCellSizes, TheZoomAndItsTrackBarPosition)
{
    struct Case {
        double zoom;
        int cell, track;
    } cases[] = {{200, 60, 133}, {50, 15, 50}, {100, 30, 100}, {400, 120, 200}, {130, 39, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        const int cell = ZoomedCell(c.zoom, 30);
        EXPECT_EQ(cell, c.cell);
        EXPECT_EQ(TrackBarPosition(cell, 30), c.track);
    }
}
