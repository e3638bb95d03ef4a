#pragma once
// Moving about the board diagram's columns: the circuit a column designates,
// the columns a next or previous move reaches (associated circuits are
// stepped over), whether circuits lie either side, the last column's
// circuit and the first column of a circuit. Columns are the grid's (1-based).
#include "boarddiagram/board_model.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

// The circuit a column designates: 0 for an incoming column and beyond the
// columns; for an associated circuit, the circuit it belongs to (0 when that
// one is not in the project).
int ColumnCircuit(TBoardDiagram& model, int col);
// The column a move to the next (or previous) circuit reaches from `col`, 0
// when the cell does not move. Next: the nearest column on the right that
// holds no associated circuit, at most the empty column after the last.
// Previous (from column 2 on): the nearest on the left that holds none, an
// incoming column included, unless only associated circuits lie between
// `col` and the incoming columns.
int NeighbourColumn(const TBoardDiagram& model, int col, bool next);
// Bit 0: a column holding a circuit (not an associated one) lies left of `col`
// among the circuit columns; bit 16: one lies right of it. 0 when `col` is
// not a column of the diagram.
uint32_t NeighbourFlags(const TBoardDiagram& model, int col);
// The circuit number of the last column; with `skipAssociated`, of the last
// column that holds no associated circuit (the first column's when all do). 0
// without columns.
int LastColumnNumber(const TBoardDiagram& model, bool skipAssociated);
// The first circuit column holding circuit `number`; 0 when none.
int ColOfNoCir(const TBoardDiagram& model, int number);
// Where a circuit dragged from column `from` lands, as a text: a tab and the
// mark of the circuit it goes before, or two tabs and the mark of the circuit
// it goes after; a tab alone when there is none. `number` is the dragged
// circuit (above 32767 an associated circuit, which moves with the circuit it
// belongs to: after it when placed after it, searching right, else left).
QString DroppedCircuitNeighbour(TBoardDiagram& model, int number, int from);
// The busbar met at the height of cell (col, row), seen from the column on
// its left: that column's busbar (for a busbar's return, the busbar its
// circuit feeds), then the first busbar of its path at a level above `row`,
// nearest first. Empty when `col` is not beyond the first circuit column,
// `row` is the first row or the project has no circuit.
QString GetJdbAtRow(TBoardDiagram& model, int col, int row);

// What the project window's selection is told of column `col`: the number
// its view is asked for and the selection flags. A circuit column (an
// associated circuit among the incoming columns too) gives itself with flags
// 0; an incoming column and the empty column after the last give themselves
// with flags 15; a column beyond the empty one gives a number past every
// item (associated circuits + circuits + incoming columns + 2), flags 15;
// no column (below 1) gives 0, flags 15.
struct TSelectorTarget {
    int number = 0;
    int flags = 0;
};
TSelectorTarget SelectorTarget(TBoardDiagram& model, int col);

// What follows the active cell leaving (col, row) for (newCol, newRow).
enum class TLeaveCellFollowUp {
    Cancel,    // the move is refused
    None,      // nothing to tell
    StyleList, // the project window's style list is refilled
    Selection, // the project window's selection follows column newCol
};
// The move is refused while a dialog of the main window is open or when the
// diagram is not the view shown. Within one column (or to no column) a change
// of row refills the style list when the current distribution is a board of
// the C 14-100 kind (asked only then); another column is followed unless a
// block of several columns is selected.
TLeaveCellFollowUp LeaveCellFollowUp(int col, int row, int newCol, int newRow, bool dialogOpen, bool diagramShown,
                                     bool severalColumnsSelected, const std::function<bool()>& c14100Board);

} // namespace fer
