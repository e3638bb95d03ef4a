#pragma once
// The editable cells of the search results: a circuit row's revision index,
// designation and harmonic kind, a distribution row's designation and plan
// number; the project takes them when the user leaves the row.
namespace fer {

class TMDIChild;
class TCustomFSpread8;

// Locks the read-only columns of the circuit grid and saves its edited rows.
void SetUpFoundCircuitEditing(TMDIChild& doc, TCustomFSpread8& grid);
// The same for the distribution grid.
void SetUpFoundDistributionEditing(TMDIChild& doc, TCustomFSpread8& grid);

// Saves row `row` of the grid of its kind now (the row-leave handler's work):
// true when the project took it; a row whose circuit is gone is removed.
bool SaveFoundRow(TMDIChild& doc, TCustomFSpread8& grid, int row);

} // namespace fer
