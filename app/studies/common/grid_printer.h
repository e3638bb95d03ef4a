#pragma once
// The printer of a grid the studies' windows print (the grid printer's
// dialog, preview and pages), installed by the main window; none before.
#include <QString>
#include <functional>

namespace fer {

class TCustomFSpread8;

std::function<void(TCustomFSpread8& grid, const QString& title)>& GridPrinter();

} // namespace fer
