/*
 * Builds each shared style once, on first use, and hands out a modifiable reference, so a change
 * made through it reaches every user of that style.
 */
#include "services/row_styles.h"

#include "platform/dbcontrols/grid_style.h"

namespace fer {

platform::TcxStyle& cxStyleConstructeurNotOk()
{
    static platform::TcxStyle style = [] {
        platform::TcxStyle s;
        s.TextColor = QColor(192, 0, 0);
        s.Bold = true;
        return s;
    }();
    return style;
}

platform::TcxStyle& cxStyleRedStrikeOut()
{
    static platform::TcxStyle style = [] {
        platform::TcxStyle s;
        s.TextColor = QColor(255, 0, 0);
        s.StrikeOut = true;
        return s;
    }();
    return style;
}

} // namespace fer
