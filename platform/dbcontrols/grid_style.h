#pragma once
// A style of grid rows and cells: background and text colours, weight and
// strike-out.
#include <QColor>

namespace platform {

class TcxStyle {
public:
    QColor Color;     // background; invalid: the grid's own
    QColor TextColor; // invalid: the grid's own
    bool Bold = false;
    bool StrikeOut = false;
};

} // namespace platform
