#include "folios/unif_tab_edges.h"

#include <cmath>

namespace fer {

namespace {

// The square of symbol row `row` of column `p`, moved left by a third of a
// symbol and one unit taller above and below: where an arrow goes.
QRect ArrowSquare(const TUnifLayout& l, int p, int row)
{
    const int s = l.SizeSymb;
    const int off = (l.Cell.width() - s) / 2;
    const int left = l.ColumnX(p) + off - s / 3;
    const int top = l.RowY(row);
    return QRect(left, top - 1, s, s + 2);
}

} // namespace

TEdgeMarks EdgeTexts(const TUnifLayout& l, int perPage, int nSymbCol, int page, int p, bool continues, bool last,
                     const QString& distrib, bool sameBoardBefore,
                     const std::function<std::optional<QString>(int row, bool lowest)>& busbarName)
{
    TEdgeMarks out;
    const int s = l.SizeSymb;
    out.FontHeight = std::max(1, int(std::lround(s / 3.0)));
    const bool twice = p == 1 && last && continues;
    for (int run = 0; run < (twice ? 2 : 1); ++run) {
        const bool lone = twice && run == 0;
        // The lone run is the left edge of its column.
        const bool atRight = last && !lone;
        // 1.
        if (!(p == 1 || (last && (p > 3 || continues))))
            continue;
        // 3.
        int x = 0;
        if (lone)
            x = l.DebDraw.x() + s;
        else if (last && continues)
            x = l.DebDraw.x() - s + perPage * l.Cell.width();
        else if (last)
            x = p * l.Cell.width() + l.DebDraw.x() - s;
        else
            x = l.DebDraw.x() + s + (p - 1) * l.Cell.width();
        // 4.
        out.Texts.push_back({distrib, QPoint(x, l.DebDraw.y() + s / 10), atRight});
        // 5. A left edge names the busbars only on a following folio of the same board.
        if (!atRight && (page <= 1 || !sameBoardBefore))
            continue;
        // 6.
        if (!atRight)
            out.Arrows.push_back(ArrowSquare(l, p, 1));
        // 7.
        bool lowest = true;
        for (int r = std::min(nSymbCol, 10); r >= 2; --r) {
            const std::optional<QString> name = busbarName ? busbarName(r, lowest) : std::nullopt;
            if (!name)
                continue;
            lowest = false;
            if (!name->isEmpty())
                out.Texts.push_back({*name, QPoint(x, l.DebDraw.y() + s / 10 + s * (r - 1)), atRight});
            if (!atRight)
                out.Arrows.push_back(ArrowSquare(l, p, r));
        }
    }
    return out;
}

std::vector<QPoint> ArrowPoints(const QRect& r)
{
    const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
    const int m = top + (bottom - top) / 2;
    const int e = 3 * ((bottom - top) / 15);
    return {QPoint(right, m - e), QPoint(right, m + e), QPoint(right + (right - left) / 3, m), QPoint(right, m - e)};
}

} // namespace fer
