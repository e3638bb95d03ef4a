/*
 * Turns a print scale and a drawing area into a cell size, a number of cells per page and a number
 * of pages, then places pages and columns from that result. ComputeUGenLayout comes first: the
 * template fit, the page cells and the column positions read the TUGenLayout it returns and must
 * be given the same label setting. Sizes exist as exact doubles, used for counting and fitting,
 * and as whole units, used for placing columns. ConnectionRuns stands apart and depends on its
 * table of cells alone.
 */
#include "folios/ugen_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fer {

int PrintScaleOf(int echelleImp) { return std::clamp(echelleImp, 0, 12); }

TUGenLayout ComputeUGenLayout(int columns, int rows, int width, int height, int echelle, double reference,
                              bool labels, double labelRatio)
{
    TUGenLayout l;
    const int m = std::max(columns, 0), n = std::max(rows, 0);
    const double w = width, h = height;
    // A reference of zero or less is replaced by 60, so the fixed scales give a positive side.
    const double r = reference > 0 ? reference : 60;
    echelle = PrintScaleOf(echelle);
    if (echelle <= 8)
        l.pCellSizeEx = r * (echelle + 1) / 10.0;
    else if (echelle == 9)
        l.pCellSizeEx = r;
    else if (echelle == 10)
        l.pCellSizeEx = r * 3 / 2;
    else if (echelle == 11)
        l.pCellSizeEx = r * 2;
    else {
        // The width is shared among the columns plus one spare cell; with labels, half the columns
        // are labels of `labelRatio` cells. For 10 columns and 10 rows on 1000 × 500, sx is 1000 /
        // 11 = 90.9 and sy is 50, so the side is 50.
        const double d = labels ? m / 2.0 + 1 + (m / 2.0) * labelRatio : m + 1.0;
        const double sx = w / d;
        const double sy = n >= 1 ? h / n : sx;
        l.pCellSizeEx = std::min(sx, sy);
        // An empty area would give a side of 0, and the counts below divide by it.
        if (l.pCellSizeEx <= 4)
            l.pCellSizeEx = 4;
    }
    l.pCellSizeEtiqEx = labels ? labelRatio * l.pCellSizeEx : 0;
    // With labels this counts pairs, doubled just below: 1200 / (60 + 120) = 6.67 rounds to 7
    // pairs, 14 columns.
    l.NbCellsX = int(std::lround(w / (l.pCellSizeEx + l.pCellSizeEtiqEx)));
    if (l.pCellSizeEtiqEx > 0)
        l.NbCellsX *= 2;
    l.NbCellsX = std::max(1, l.NbCellsX);
    // Whole rows only: a row that does not fit goes to the next page.
    l.NbCellsY = std::max(1, int(std::floor(h / l.pCellSizeEx)));
    l.NbPagesX = std::max(1, m / l.NbCellsX + (m % l.NbCellsX ? 1 : 0));
    l.NbPagesY = std::max(1, n / l.NbCellsY + (n % l.NbCellsY ? 1 : 0));
    // Trimming takes effect only when the grid fits one page in that direction. With several pages
    // the full count stays, as PageCells uses it as its stride.
    if (m > 0)
        l.NbCellsX = std::min(l.NbCellsX, m);
    if (n > 0)
        l.NbCellsY = std::min(l.NbCellsY, n);
    l.pCellSizeEtiq = int(l.pCellSizeEtiqEx);
    l.pCellSize = std::max(1, int(l.pCellSizeEx));
    return l;
}

TTemplateFit FitTemplateToUGen(const TUGenLayout& l, bool labels, double ratio, int width, int height,
                               bool calcWidth, bool calcHeight)
{
    TTemplateFit fit{width, height, false};
    const double r = ratio != 0 ? ratio : 1;
    if (calcWidth) {
        const double w = labels ? (l.NbCellsX / 2) * (l.pCellSizeEx + l.pCellSizeEtiqEx) : l.NbCellsX * l.pCellSizeEx;
        const int f = int(std::lround(w / r));
        // A template that is already as small keeps its size and leaves `Changed` alone.
        if (f < fit.Width) {
            fit.Width = f;
            fit.Changed = true;
        }
    }
    if (calcHeight) {
        const int f = int(std::lround(l.NbCellsY * l.pCellSizeEx / r));
        if (f < fit.Height) {
            fit.Height = f;
            fit.Changed = true;
        }
    }
    return fit;
}

QRect PageCells(const TUGenLayout& l, int page, int columns, int rows, int* pageX, int* pageY)
{
    // With 3 pages across, page 5 gives px = 4 % 3 + 1 = 2 and py = 4 / 3 + 1 = 2; at 33 cells a
    // page its columns are 34 to 66.
    const int px = (page - 1) % l.NbPagesX + 1;
    const int py = (page - 1) / l.NbPagesX + 1;
    if (pageX)
        *pageX = px;
    if (pageY)
        *pageY = py;
    const int left = (px - 1) * l.NbCellsX + 1, top = (py - 1) * l.NbCellsY + 1;
    const int right = std::min(px * l.NbCellsX, columns), bottom = std::min(py * l.NbCellsY, rows);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int ColumnLeft(const TUGenLayout& l, int a, bool labels)
{
    if (!labels)
        return (a - 1) * l.pCellSize;
    // Counts the whole pairs before `a`, plus one cell when `a` is a label: with 60 and 120,
    // column 3 starts at 180.
    return l.pCellSize * (a % 2 == 0 ? 1 : 0) + (l.pCellSize + l.pCellSizeEtiq) * ((a - 1) / 2);
}

int ColumnWidth(const TUGenLayout& l, int a, bool labels)
{
    return labels && a % 2 == 0 ? l.pCellSizeEtiq : l.pCellSize;
}

std::vector<TConnectionRun> ConnectionRuns(const std::vector<TConnectionCell>& cells)
{
    // Positions are sorted rather than cells, so First and Last still refer to the caller's table.
    std::vector<TConnectionRun> runs;
    std::vector<size_t> order(cells.size());
    for (const bool vertical : {true, false}) {
        order.resize(cells.size());
        std::iota(order.begin(), order.end(), size_t(0));
        order.erase(std::remove_if(order.begin(), order.end(), [&](size_t i) { return cells[i].Vertical != vertical; }),
                    order.end());
        // Down each column for the vertical lines, along each row for the connections.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const TConnectionCell &ca = cells[a], &cb = cells[b];
            return vertical ? std::pair(ca.X, ca.Y) < std::pair(cb.X, cb.Y)
                            : std::pair(ca.Y, ca.X) < std::pair(cb.Y, cb.X);
        });
        for (size_t k = 0; k < order.size();) {
            size_t last = k;
            while (last + 1 < order.size()) {
                const TConnectionCell &c = cells[order[last]], &n = cells[order[last + 1]];
                // A repeated cell does not follow itself, so it starts a new run.
                const bool follows = vertical ? n.X == c.X && n.Y == c.Y + 1 : n.Y == c.Y && n.X == c.X + 1;
                if (!follows)
                    break;
                ++last;
            }
            runs.push_back({order[k], order[last], vertical});
            k = last + 1;
        }
    }
    return runs;
}

} // namespace fer
