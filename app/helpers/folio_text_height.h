#pragma once
// The least height of the texts of a diagram drawn on a folio. A folio
// printer sets it for the page it draws, in the page's units; the drawing of
// the diagram (its symbols' texts, marks, names, row and terminal texts)
// raises a smaller font to it. On screen it is 0 and every text keeps the
// height its drawing gives it.
namespace fer {

// An em of 2.8 mm on the folio: capitals at least 1.8 mm high, on paper and
// as the height of a text in a DXF drawing.
inline constexpr double kFolioMinTextEmMm = 2.8;

// The least font height (pixel size) in the painter's device units; 0: none.
extern double FolioMinTextHeight;

// `height` (a font's pixel size in the painter's device units), raised to the least height.
double FolioTextHeight(double height);

// Sets the least height for a scope; the previous one comes back at its end.
class TFolioMinTextHeight {
public:
    explicit TFolioMinTextHeight(double height) : m_previous(FolioMinTextHeight) { FolioMinTextHeight = height; }
    ~TFolioMinTextHeight() { FolioMinTextHeight = m_previous; }
    TFolioMinTextHeight(const TFolioMinTextHeight&) = delete;
    TFolioMinTextHeight& operator=(const TFolioMinTextHeight&) = delete;

private:
    double m_previous;
};

} // namespace fer
