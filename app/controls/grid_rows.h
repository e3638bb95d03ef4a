#pragma once
// Rows of texts shown in a grid: one column per title, one row per entry.
#include <QStringList>
#include <vector>

namespace fer {

class TCustomFSpread8;

// The grid gets the titles as its column headers and the rows as its cells
// (missing cells stay empty); the rows are its edit rows and every cell is
// locked, so that the grid only shows them.
void ShowGridRows(TCustomFSpread8& grid, const QStringList& titles, const std::vector<QStringList>& rows);

// The cells of a grid's edit rows, row by row (what ShowGridRows put in).
std::vector<QStringList> GridRows(TCustomFSpread8& grid);

} // namespace fer
