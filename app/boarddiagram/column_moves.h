#pragma once
// Blocks dragged inside the board diagram's grid turned into edits of the
// project: a symbol moved to another row of its column, a circuit column moved
// among the board's circuits (its place in the circuit list), an associated
// circuit moved in the group of its main circuit or to another incoming
// column. Rules over the column model, without a window; columns and rows are
// the grid's (1-based; a row of -1 stands for whole columns).
#include <cstdint>

namespace fer {

class TBoardDiagram;
struct TSymbolLine;
struct TRecCir;

// What the grid reports of a block drop: the dragged block and the target.
struct TColumnDrop {
    int Col = 0, Row = 0, Col2 = 0, Row2 = 0;
    int NewCol = 0, NewRow = 0, NewCol2 = 0, NewRow2 = 0;
};

enum class TColumnDropKind {
    Cancel,             // refused: nothing changes
    SymbolMove,         // a symbol moved inside its column
    IncomingAssociated, // an associated circuit of an incoming column moved in the incoming area
    CircuitMove,        // a circuit column moved among the circuits
    AssociatedMove,     // an associated circuit moved in its group
};

// Whether and how the drop is taken; `width` is the selected block's column
// count. A circuit dropped onto an associated circuit is taken to the nearest
// circuit column between the drop and its origin (NewCol changes).
TColumnDropKind AcceptColumnDrop(const TBoardDiagram& model, TColumnDrop& drop, int width);

// The symbol of row `row` moved to `newRow` of the line (rows 1-10), the
// symbols between shifting towards `row`; the article identifiers follow their symbols.
void MoveSymbolInLine(TSymbolLine& line, int32_t (&ids)[10], int row, int newRow);

struct TColumnDropResult {
    bool changed = false; // the project changed
    bool rebuild = false; // the columns must be built again (an incoming or associated column moved)
    int busbarColumn = 0; // the column of a moved busbar's associated circuit, drawn again (0: none)
};

// Carries out an accepted drop, inside one undo step: "Déplacer" for a circuit
// move (the order of the circuit list it replaces kept for the undo), else
// "Saisie circuit " and the dragged column's name. Locked circuits and
// supplies are left unchanged.
// The symbol line of the associated circuit that busbar circuit `busbar`
// (receiver kind 10) feeds built again and written; its column (1-based, 0
// when none) marked to be loaded again.
int RebuildBusbarAssoLine(TBoardDiagram& model, const TRecCir& busbar);

TColumnDropResult ExecuteColumnDrop(TBoardDiagram& model, TColumnDropKind kind, const TColumnDrop& drop);

} // namespace fer
