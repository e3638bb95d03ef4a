#pragma once
// What a board-diagram folio writes at its edges: the board's name over the
// first column (and over the last one when the board goes on to the next
// folio, or when the page holds more than three columns), the continuation
// arrows at the left of a following folio of the same board, and the names
// of the busbars that the columns hang on.
#include "folios/unif_tab_layout.h"

#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace fer {

// A text at a folio edge: written from `At` (its top-left corner, or its
// top-right corner when `AlignRight`).
struct TEdgeText {
    QString Text;
    QPoint At;
    bool AlignRight = false;
};

// The texts and arrows of one column's edge.
struct TEdgeMarks {
    std::vector<TEdgeText> Texts;
    std::vector<QRect> Arrows;
    // The font height of the texts (S / 3 to the nearest unit, at least 1).
    int FontHeight = 1;
};

// What the column at position `p` (from 1) of folio `page` writes: `last`
// when it is the page's last column, `continues` when the board goes on to
// the next folio; `firstFolio` for the printer's first folio, and
// `sameBoardBefore` when the previous folio shows the same board (its name
// compared without regard to case). `busbarName(row, lowest)` answers the
// busbar name of a symbol row, none when the row holds no busbar-level
// symbol (`lowest`: the lowest such row of the column, which
// names the column's own busbar).
//
// A lone column that continues writes twice: at its left edge as a first
// column (arrows included), then at the page's right edge as a last one.
TEdgeMarks EdgeTexts(const TUnifLayout& layout, int perPage, int nSymbCol, int page, int p, bool continues, bool last,
                     const QString& distrib, bool sameBoardBefore,
                     const std::function<std::optional<QString>(int row, bool lowest)>& busbarName);

// The continuation arrow drawn in `r`: the closed triangle from the right
// edge's middle third out by a third of the width.
std::vector<QPoint> ArrowPoints(const QRect& r);

} // namespace fer
