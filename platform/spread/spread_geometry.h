#pragma once
// What the grid library needs of the window that shows a grid: visible cells,
// cell rectangles, scrolling a cell into view. Implemented by SpreadView; a grid
// without a view answers the geometry calls with failure.
#include <QRect>
#include <cstdint>

namespace platform::spread {

class SpreadGeometry {
public:
    virtual ~SpreadGeometry() = default;
    virtual bool topLeftCell(int32_t& col, int32_t& row) const = 0;
    virtual bool bottomRightCell(int32_t& col, int32_t& row) const = 0;
    virtual bool cellRect(int32_t col, int32_t row, QRect& rect) const = 0;
    virtual bool cellFromPixel(int32_t x, int32_t y, int32_t& col, int32_t& row) const = 0;
    virtual QRect clientRect() const = 0;
    // Position: 0 as little scrolling as needed, 1 top left, 2 top centre, 3 top
    // right, 4 centre left, 5 centre, 6 centre right, 7 bottom left, 8 bottom
    // centre, 9 bottom right.
    virtual bool showCell(int32_t col, int32_t row, int16_t position) = 0;
    virtual bool isVisible(int32_t col, int32_t row, bool partial) const = 0;
    virtual int32_t rowHeaderWidth() const = 0;
};

} // namespace platform::spread
