#pragma once
// The header cells of the routes grid: the row numbers and the column
// headings, the cells of the active row and column in the highlight colour
// over the grid's header colour, and the style that draws them on the grid's
// header bars.
#include <QProxyStyle>
#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

// The highlight of the active row's and column's header cells (red 255,
// green 192, blue 111).
inline constexpr uint32_t kRouteHeaderHighlight = 7323903; // as a colour reference

// The longest text a header cell shows.
inline constexpr int kRouteHeaderMaxText = 50;

struct TRouteHeaderCell {
    QString Text;
    bool Highlighted = false;
};

// Header cell (col, row) of the routes grid: column 0 holds the row headers
// (the row number), row 0 the column headings (empty beyond the headings);
// highlighted on the active row or column.
TRouteHeaderCell RouteHeaderCell(int col, int row, int activeCol, int activeRow);

// Draws the header sections of one grid: the cell in the shadow colour, the
// highlight inside its top and left pixel, the text centred in the header
// font and its colour (an ellipsis ends a heading that does not fit).
class TRouteHeaderStyle : public QProxyStyle {
public:
    // `active` answers the active cell (column, row) of the grid.
    explicit TRouteHeaderStyle(std::function<std::pair<int, int>()> active);
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // The colours of the header (colour references): its shadow and its text.
    uint32_t ShadowColor = 0xC0C0C0;
    uint32_t ShadowText = 0;

private:
    std::function<std::pair<int, int>()> m_active;
};

} // namespace fer
