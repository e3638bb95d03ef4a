/*
 * Edits a working copy of a table's border settings, taken from a TDocParam and written back only
 * by Save. A click is turned into an element by ElementAt, and apply gives that element the
 * current style and colour. Selection is a bit set of elements, which ChooseStyle walks to restyle
 * them together.
 */
#include "print/documents/table_border_editor.h"

#include <QRect>

namespace fer {

TTableBorderEditor::TTableBorderEditor(const TDocParam& row)
    : TypBord(row.TypBord), TypVLine(row.TypVLine), TypHLine(row.TypHLine), ClBord(row.ClBord), ClVLine(row.ClVLine),
      ClHLine(row.ClHLine), Selection(row.Selection), CurColor(row.ClBord)
{
}

TTableBorderEditor::TElement TTableBorderEditor::ElementAt(const QPoint& p, const QSize& client)
{
    // A client of 100 x 80 gives l 15, r 85, top 15, b 65 and the middle lines at x 50 and y 40.
    // The far edges use left plus width because QRect::right() is one less.
    const QRect t(15, 15, client.width() - 30, client.height() - 30);
    const int l = t.left(), r = t.left() + t.width(), top = t.top(), b = t.top() + t.height();
    const int mx = (l + r) / 2, my = (top + b) / 2;
    // Each line widened by 3 pixels on every side.
    const auto near = [&](int x1, int y1, int x2, int y2) {
        return p.x() >= x1 - 3 && p.x() <= x2 + 3 && p.y() >= y1 - 3 && p.y() <= y2 + 3;
    };
    // The border is tested first, so it wins where the inner lines meet it; at the centre the
    // vertical line wins over the horizontal.
    if (near(l, top, r, top) || near(l, b, r, b) || near(l, top, l, b) || near(r, top, r, b))
        return elBorder;
    if (near(mx, top, mx, b))
        return elVertical;
    if (near(l, my, r, my))
        return elHorizontal;
    return elNone;
}

void TTableBorderEditor::apply(TElement e, bool toggleStyle)
{
    // Whatever is not the border or the vertical falls to the horizontal, so elNone must be ruled
    // out before the call, as Click does.
    uint8_t* style = e == elBorder ? &TypBord : e == elVertical ? &TypVLine : &TypHLine;
    uint32_t* colour = e == elBorder ? &ClBord : e == elVertical ? &ClVLine : &ClHLine;
    *style = toggleStyle && *style == CurLineSel ? 0 : CurLineSel;
    *colour = CurColor;
}

bool TTableBorderEditor::Click(const QPoint& p, const QSize& client, bool shift)
{
    const TElement e = ElementAt(p, client);
    if (e == elNone)
        return false;
    apply(e, true);
    // The exclusive or flips one bit: selection 2 with a vertical click gives 6, and the same
    // click again gives 2.
    if (shift)
        Selection = uint8_t(Selection ^ e);
    else
        Selection = e;
    return true;
}

void TTableBorderEditor::ChooseStyle(uint8_t code)
{
    CurLineSel = code;
    // No toggling here: choosing the style an element already has must not remove its line. The
    // current colour is applied as well.
    for (TElement e : {elBorder, elVertical, elHorizontal})
        if (Selection & e)
            apply(e, false);
}

bool TTableBorderEditor::Save(TDocParam& row) const
{
    if (row.TypBord == TypBord && row.TypVLine == TypVLine && row.TypHLine == TypHLine && row.ClBord == ClBord &&
        row.ClVLine == ClVLine && row.ClHLine == ClHLine && row.Selection == Selection)
        return false;
    row.TypBord = TypBord;
    row.TypVLine = TypVLine;
    row.TypHLine = TypHLine;
    row.ClBord = ClBord;
    row.ClVLine = ClVLine;
    row.ClHLine = ClHLine;
    row.Selection = Selection;
    return true;
}

} // namespace fer
