#include "services/disabled_style.h"

#include "platform/dbcontrols/grid_style.h"

namespace fer {

platform::TcxStyle& SharedDisabledStyle()
{
    static platform::TcxStyle style = [] {
        platform::TcxStyle s;
        s.Color = QColor(0xE4, 0xE4, 0xE4);
        s.TextColor = QColor(0x80, 0x80, 0x80);
        return s;
    }();
    return style;
}

} // namespace fer
