#pragma once
// What a data cell looks like on screen (its background, text alignment) and
// the direct painting of a cell that only shows one line of text, without the
// style's general item machinery (which lays the text out several times).
#include "platform/spread/spread_sheet.h"

#include <QStyleOptionViewItem>

class QPainter;

namespace platform::spread {

// The background a data cell shows: its own colour, the locked-cell colour
// when locks are shown, else the odd/even row colour; kNoColor for the view's.
SSColor shownBackColor(const SpreadSheet& sheet, int32_t col, int32_t row);

// Where a cell's text goes: the type's alignment bits, numbers on the right.
Qt::Alignment cellAlignment(const TSS_CellType& type);

// The font a cell's text is painted in, kept from one cell to the next (most
// cells share one font, and a new font costs a font engine look-up).
class CellFontCache {
public:
    const QFont& paintFont(const QFont& cellFont, const QFont& viewFont);

private:
    QFont m_cell, m_view, m_paint;
    bool m_valid = false;
};

// Paints the data cell (col, row) of a text kind in option.rect: background,
// selection and one line of text, cut with an ellipsis when it is too wide.
// False, with nothing painted, when the cell needs the style's full item
// painting (check boxes, buttons, focus frame, alternate rows, several lines).
bool paintTextCell(QPainter& painter, const QStyleOptionViewItem& option, const SpreadSheet& sheet, int32_t col,
                   int32_t row, CellFontCache& fonts);

} // namespace platform::spread
