/*
 * Draws plain one-line text cells directly and leaves the other cells to the caller. The painting
 * function first rules out what it does not handle, then lays the text out once, and only after
 * the last refusal starts to draw. Background, alignment and font come from the helpers here,
 * which combine the cell's settings with those of the sheet and the view. The font cache belongs
 * to the caller and has to live across calls to be of use.
 */
#include "platform/spread/cell_painter.h"

#include "platform/spread/spread_view.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <limits>

namespace platform::spread {

SSColor shownBackColor(const SpreadSheet& sheet, int32_t col, int32_t row)
{
    // A colour of the cell, its row or its column first; then, on a sheet
    // without any colour, the locked cells' one; then the odd or even rows'
    // colour, above the sheet-wide default.
    const SSColor own = sheet.ownBackColor(col, row);
    if (own != kNoColor)
        return own;
    const SSColor whole = sheet.sheetBackColor();
    if (whole == kNoColor && sheet.lock(col, row) && sheet.getBool(0))
        return sheet.settings.lockBack;
    const SSColor* oe = sheet.settings.oddEven;
    // Row 3 takes oe[0] and row 4 takes oe[2]. With no colour there either, the sheet's own is
    // returned, which may be kNoColor.
    const SSColor rows = (row % 2) ? oe[0] : oe[2];
    return rows != kNoColor ? rows : whole;
}

// Top wins over bottom and centre over right when both flags are set. Without either horizontal
// flag, numbers go to the right and other types to the left.
Qt::Alignment cellAlignment(const TSS_CellType& t)
{
    Qt::Alignment a = Qt::AlignVCenter;
    if (t.Style & SS_ALIGN_TOP)
        a = Qt::AlignTop;
    else if (t.Style & SS_ALIGN_BOTTOM)
        a = Qt::AlignBottom;
    if (t.Style & SS_ALIGN_CENTER)
        a |= Qt::AlignHCenter;
    else if (t.Style & SS_ALIGN_RIGHT)
        a |= Qt::AlignRight;
    else if (t.Typ == SS_TYPE_FLOAT || t.Typ == SS_TYPE_INTEGER)
        a |= Qt::AlignRight;
    else
        a |= Qt::AlignLeft;
    return a;
}

namespace {

// A type not listed counts as text, so new kinds that draw themselves must be added here.
bool textKind(uint8_t typ)
{
    switch (typ) {
    case SS_TYPE_BUTTON:
    case SS_TYPE_PICTURE:
    case SS_TYPE_CHECKBOX:
    case SS_TYPE_OWNERDRAW: return false;
    default: return true;
    }
}

// Disabled is tested first, so a disabled cell in the active window still gets the disabled
// colours.
QPalette::ColorGroup colorGroup(const QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

// Remembers a single pair of fonts, which suits runs of cells that share one. The returned
// reference points into the cache and changes with the next call for another pair.
const QFont& CellFontCache::paintFont(const QFont& cellFont, const QFont& viewFont)
{
    // QFont's comparison ignores which attributes were set explicitly, but resolve() depends on
    // that, so the masks are compared too.
    if (m_valid && cellFont == m_cell && viewFont == m_view && cellFont.resolveMask() == m_cell.resolveMask())
        return m_paint;
    m_cell = cellFont;
    m_view = viewFont;
    m_paint = cellFont.resolve(viewFont);
    // Cell texts are short and mostly digits: laid out without the shaping
    // rules of complex scripts (kept where a script needs them).
    m_paint.setStyleStrategy(QFont::StyleStrategy(m_paint.styleStrategy() | QFont::PreferNoShaping));
    m_valid = true;
    return m_paint;
}

// True means the cell is finished. False means nothing was drawn and the caller must paint it;
// keep each such return ahead of the first painting.
bool paintTextCell(QPainter& painter, const QStyleOptionViewItem& option, const SpreadSheet& sheet, int32_t col,
                   int32_t row, CellFontCache& fonts)
{
    const TSS_CellType& type = sheet.cellTypeRef(col, row);
    if (!textKind(type.Typ) || (option.state & QStyle::State_HasFocus) ||
        (option.features & QStyleOptionViewItem::Alternate))
        return false;
    const QString text = sheet.data(col, row);
    if (text.contains(u'\n') || text.contains(QChar::LineSeparator))
        return false;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    // Same side margin as Qt's common style gives item text, so cells drawn here line up with
    // those left to the style.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = colorGroup(option.state);
    const bool selected = option.state & QStyle::State_Selected;
    // Kept as a function because it may run only once the cell is certain to be painted here.
    // Selection hides the cell's own colour, and an invalid colour leaves the ground as it is.
    auto paintBackground = [&]() {
        if (selected)
            painter.fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        else if (const QColor back = toQColor(shownBackColor(sheet, col, row)); back.isValid())
            painter.fillRect(option.rect, back);
    };
    if (text.isEmpty()) {
        paintBackground();
        return true;
    }
    const QFont& font = fonts.paintFont(sheet.font(col, row), option.font);
    // The text is shaped once: the same layout gives its width and draws it.
    QTextLayout layout(text, font, painter.device());
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::NoWrap);
    textOption.setTextDirection(option.direction);
    layout.setTextOption(textOption);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the line is never limited (8388607), yet within the range of Qt's
    // fixed-point text layout.
    line.setLineWidth(std::numeric_limits<int>::max() / 256);
    layout.endLayout();
    const qreal width = line.naturalTextWidth(), height = line.height();
    // A text too wide for its cell is cut (or wrapped) by the style.
    if (width > textRect.width())
        return false;
    paintBackground();
    QColor pen;
    if (selected) {
        pen = option.palette.color(group, QPalette::HighlightedText);
    } else {
        SSColor back, fore;
        sheet.color(col, row, back, fore);
        pen = fore == kNoColor ? option.palette.color(group, QPalette::Text) : toQColor(fore);
    }
    // Swaps left and right for right-to-left layouts and marks the result absolute, so alignedRect
    // does not swap it a second time.
    const Qt::Alignment align = QStyle::visualAlignment(option.direction, cellAlignment(type));
    const bool fits = height <= option.rect.height();
    const QPen oldPen = painter.pen();
    const QFont oldFont = painter.font();
    painter.setFont(font);
    painter.setPen(pen);
    // Only a text taller than its cell needs clipping, so the cost of save and restore is spared
    // for the others. Intersecting keeps a clip already set by the view.
    if (!fits) {
        painter.save();
        painter.setClipRect(option.rect, Qt::IntersectClip);
    }
    const QRect at = QStyle::alignedRect(option.direction, align, QSizeF(width, height).toSize(), textRect);
    layout.draw(&painter, at.topLeft());
    if (!fits)
        painter.restore();
    // Put back by hand, because the restore above runs only for clipped text and returns to a
    // state that already has the cell's font and pen.
    painter.setFont(oldFont);
    painter.setPen(oldPen);
    return true;
}

} // namespace platform::spread
