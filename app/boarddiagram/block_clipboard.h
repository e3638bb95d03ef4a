#pragma once
// The columns of a board diagram as circuits: the records of a block of
// columns (for the clipboard and the typical blocks), a clipboard block pasted
// at a column (as many copies as fill the selected columns), and a block of
// whole columns deleted. Each change is one undo step; the project's editing
// rules insert and delete the records.
#include "circuits/circuit_clipboard.h"
#include "helpers/rec_array.h"

#include <QString>

namespace fer {

class TBoardDiagram;

// The message of a paste of ordinary circuits onto an incoming column.
inline const QString kPasteOnIncoming = QStringLiteral("Impossible de copier des circuits dans le schéma d'arrivée.");

// The item number (`wNoCir`) of grid column `col` (1-based); 0 for a column
// beyond the diagram's list or before its first.
uint16_t GetNoCirCol(const TBoardDiagram& model, int col);

// The present order of the diagram's columns: their count, then each one's item number.
TColumnOrder ColumnOrderOf(const TBoardDiagram& model);

// The records of grid columns c1..c2 (-1: to the last), in column order:
// columns of no item and empty marks left out, incoming columns too with
// `withoutIncoming`; a feeder of a board, busbar trunking or transformer
// followed by the record of the distribution it feeds.
void SelBloc2CirArray(TBoardDiagram& model, int c1, int c2, bool withoutIncoming, TCirArray& records);

// Pastes `records` at grid column `col` (a column of the diagram or the
// empty one after the last) inside the step "Coller": once for a single
// cell, else as many times as the block's columns col..col2 hold copies
// (-1: every column of the grid, `gridColumns`). Nothing from row 11 down.
// On an incoming column only associated circuits are taken: `message` then
// says why nothing was pasted. True when records were inserted.
bool PasteCirArray(TBoardDiagram& model, TCirArray& records, int col, int topRow, int col2, bool singleCell,
                   int gridColumns, QString& message);

// Deletes the circuits of whole columns c1..c2 (incoming columns stay; an
// associated circuit of a busbar stays unless its busbar is deleted with it)
// inside the step "Couper"; the first failure stops. True when something was deleted.
bool DeleteCols(TBoardDiagram& model, int c1, int c2);

} // namespace fer
