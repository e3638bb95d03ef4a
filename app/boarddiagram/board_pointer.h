#pragma once
// What the pointer finds over the board diagram's grid, without a window: the
// border of the selection that can be grabbed to move a symbol or columns, a
// press inside the selected block, the hint of a column's page break or blank
// pages, the tips of a cell and of the horizontal scroll.
#include <QPoint>
#include <QRect>
#include <QString>

namespace fer {

class TBoardDiagram;
struct TUserData;

enum class TBorderGrab {
    None,
    Columns, // a block of whole columns: dragged sideways
    Cell,    // the active cell: dragged up or down its column
};

// The selection's border under `point`: the band 3 pixels either side of
// `outline` (the union of the first column's top and last column's bottom
// visible cells for a block of whole columns, the active cell without a
// block); a block of cells that are not whole columns has no border.
TBorderGrab BorderGrab(const QPoint& point, const QRect& outline, bool blockSelected, bool wholeColumns);

// A press on cell (col, row) lies inside the block (ul..lr); a row of -1 on
// either corner sets no limit on that side, and a press on the column
// header (row -1) lies inside whenever its column does.
bool InsideBlock(int col, int row, int ulCol, int ulRow, int lrCol, int lrRow);

// The hint shown over the left 5 pixels of a column with blank pages or a
// page break: " %d pages vierges", "1 page vierge", "Saut de page"; empty
// for any other column.
QString PageBreakHint(const TUserData& column);

// The tip shown while the grid scrolls sideways to column `locate`: the
// feeding item of an incoming column, else the column's name; empty beyond
// the last column.
QString HScrollTip(const TBoardDiagram& model, int locate);

// The tip of cell (col, row): the row's text of the column's circuit, each
// line's field codes resolved, lines joined by carriage returns; empty while
// pictures are shown, outside the columns and rows 1-10.
QString CellTextTip(TBoardDiagram& model, int col, int row, bool displayImg);

} // namespace fer
