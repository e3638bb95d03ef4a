#pragma once
// "Fenêtre › Fenêtres": the list of the open project windows, filled each time
// the menu opens, the active one checked; choosing one brings it to the front
// (restored first when it was minimised).
class QMdiArea;
class QMenu;

namespace fer {

// Fills `menu` from the sub-windows of `area` now, in the order they were opened.
void FillWindowListMenu(QMenu& menu, QMdiArea& area);

// Fills the menu again each time it opens.
void InstallWindowListMenu(QMenu& menu, QMdiArea& area);

} // namespace fer
