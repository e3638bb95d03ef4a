#pragma once
// A style of grid rows and cells: background and text colours and weight.
#include <QColor>

namespace platform {

class TcxStyle {
public:
    QColor Color;     // background; invalid: the grid's own
    QColor TextColor; // invalid: the grid's own
    bool Bold = false;
};

} // namespace platform
