#pragma once
// How the general diagram is scaled and cut into pages: the side of a cell
// from the print scale (or fitted to the page), the cells a page holds
// across and down, the number of pages, and the cells of one page.
#include <QRect>
#include <vector>

namespace fer {

struct TUGenLayout {
    double pCellSizeEx = 0, pCellSizeEtiqEx = 0;
    int pCellSize = 1, pCellSizeEtiq = 0;
    int NbCellsX = 1, NbCellsY = 1;
    int NbPagesX = 1, NbPagesY = 1;
    int Pages() const { return NbPagesX * NbPagesY; }
};

// The print scale kept to what is known: above 12 it is the fit (12).
int PrintScaleOf(int echelleImp);

// The layout of a diagram grid of `columns` × `rows` cells in a drawing area
// `width` × `height` (page units) at print scale `echelle` (0-8 tenths of the
// reference side `reference`, 9 the side, 10 one and a half, 11 twice, 12
// fitted); with label columns, `labelRatio` is a label column's width over a
// cell's. Every page holds whole rows.
TUGenLayout ComputeUGenLayout(int columns, int rows, int width, int height, int echelle, double reference,
                              bool labels, double labelRatio);

// A folio template that computes its width or its height from what it holds,
// brought down to the cells of a page: the width and height (template units)
// it takes, each only ever smaller; `changed` when one of them is. `ratio` is
// the template's scale (page units per template unit, 0 taken as 1).
struct TTemplateFit {
    int Width = 0, Height = 0;
    bool Changed = false;
};
TTemplateFit FitTemplateToUGen(const TUGenLayout& l, bool labels, double ratio, int width, int height,
                               bool calcWidth, bool calcHeight);

// The grid cells of page `page` (1-based; pages run across first, then down),
// 1-based and inclusive, clipped to the grid; the column page and row page.
QRect PageCells(const TUGenLayout& l, int page, int columns, int rows, int* pageX = nullptr, int* pageY = nullptr);

// The left edge and width of grid column `a` (1-based) and the top of row `f`
// on a page, label columns being the even ones.
int ColumnLeft(const TUGenLayout& l, int a, bool labels);
int ColumnWidth(const TUGenLayout& l, int a, bool labels);

// A cell of the connection table of a DXF export: a vertical line, or a
// horizontal connection piece.
struct TConnectionCell {
    int X = 0, Y = 0;
    bool Vertical = false;
};
// A run of adjacent cells drawn as one line: the positions in the table of
// its first and last cells.
struct TConnectionRun {
    size_t First = 0, Last = 0;
    bool Vertical = false;
};
// The vertical runs (one column, rows following each other), ordered by
// column then row, then the horizontal runs (one row, columns following each
// other), ordered by row then column. A single cell is a run of its own.
std::vector<TConnectionRun> ConnectionRuns(const std::vector<TConnectionCell>& cells);

} // namespace fer
