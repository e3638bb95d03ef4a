#pragma once
// The project window's four search grids and its symbol-library grid: their
// column titles, made empty and hidden on the window.
#include <QStringList>

namespace fer {

class TMDIChild;
class TCustomFSpread8;

enum class TSearchGrid { Circuits, Distributions, Indices, Library };

// The column titles of a grid, in column order.
QStringList SearchGridTitles(TSearchGrid grid);

// One column per title, titled, and no rows.
void SetUpSearchGrid(TCustomFSpread8& grid, const QStringList& titles);

// Makes the search grids and the library grid of the window (owned by it,
// hidden) unless it has them.
void CreateSearchGrids(TMDIChild& doc);

} // namespace fer
