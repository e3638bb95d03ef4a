#pragma once
// The window menu's arrangements of the project windows: "Cascade" leaves the
// active window in front with every other title bar in view; the mosaics give
// each window a band of the area, one above the other ("horizontale") or side
// by side ("verticale"). Minimised windows stay as they are.
#include <Qt>

class QMdiArea;

namespace fer {

void CascadeProjectWindows(QMdiArea& area);
void TileProjectWindows(QMdiArea& area, Qt::Orientation bands);

} // namespace fer
