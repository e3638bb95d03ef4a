#include "settings/dialog_width.h"

#include <algorithm>

namespace fer {

int DialogWidthFor(int usual, int needed, int available)
{
    const int width = std::max(usual, needed);
    return available > 0 ? std::min(width, available) : width;
}

} // namespace fer
