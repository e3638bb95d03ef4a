#pragma once
// The borders of a printed table as the table composition's "Bordures" tab
// edits them, without its widgets: the line style and colour of the outer
// border, of the inner vertical line and of the inner horizontal line, the
// elements selected, and the lines of the preview a click reaches.
#include "print/documents/document_model.h"

#include <QPoint>
#include <QSize>
#include <cstdint>

namespace fer {

class TTableBorderEditor {
public:
    // Line styles: 0 none, 1 one pixel in two, 2 dotted, 3 dashed, 4 dash-dot,
    // 5 dash-dot-dot, 6 solid, 7 solid and thick.
    enum TElement : uint8_t { elNone = 0, elBorder = 2, elVertical = 4, elHorizontal = 8 };

    // The working copy from the document's row; the current colour the border's.
    explicit TTableBorderEditor(const TDocParam& row);

    uint8_t TypBord, TypVLine, TypHLine;
    uint32_t ClBord, ClVLine, ClHLine;
    uint8_t Selection;
    uint8_t CurLineSel = 0;
    uint32_t CurColor;

    // The element whose line passes within 3 pixels of `p` in a preview of
    // `client` pixels (the table inset by 15): top, bottom, left, right edge
    // (the border), then the middle vertical and horizontal lines.
    static TElement ElementAt(const QPoint& p, const QSize& client);
    // A click on the preview: the line reached takes the current style (none
    // when it had it already) and colour; it becomes the selection, or is
    // added to or taken from it with Shift. False when no line is reached.
    bool Click(const QPoint& p, const QSize& client, bool shift);
    // A style sample chosen: it becomes current and the selected elements take it.
    void ChooseStyle(uint8_t code);
    // A colour chosen: current from now on; no element changes.
    void ChooseColour(uint32_t colour) { CurColor = colour; }
    // Writes the seven members into `row` when any differs; true when written.
    bool Save(TDocParam& row) const;

private:
    void apply(TElement e, bool toggleStyle);
};

} // namespace fer
