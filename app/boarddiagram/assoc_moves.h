#pragma once
// Where an associated circuit goes when its column is dragged in the board
// diagram: its signed position in the group of its main circuit (negative left
// of the main column, positive right of it) and the renumbering of its
// siblings, or, for one drawn beside an incoming column, the incoming column
// and position it moves to. Positions are kept in both the index entry and the
// record of the associated circuit; they stay within -128..127.
// Columns are the grid's (1-based).
#include <cstdint>

namespace fer {

class TBoardDiagram;
struct TRecCir;

// The column exists and holds an associated circuit (false for column 0).
bool IsCirAsso(const TBoardDiagram& model, int col, bool absolute = false);

// The position of the associated circuit of a column (0 for another column).
int AssoPosition(const TBoardDiagram& model, int col);
// Stores a position (clamped to -128..127) in the index entry and the record
// of the associated circuit of a column; false when the column holds none.
bool WriteAssoPosition(TBoardDiagram& model, int col, int position);

// Renumbers the siblings of the associated circuit dragged from `col` to
// `newCol` (its new position already in its index entry), given its position
// `oldPos` before the drop. Nothing when `col` holds no associated circuit.
void MajFreresAsso(TBoardDiagram& model, int col, int newCol, int oldPos);

// The associated circuit of `col` dropped at `newCol` among the circuits: its
// new position in its index entry and in `rec` (its record, written by the
// caller), its siblings renumbered. False when its position does not change.
bool MoveAssociatedCircuit(TBoardDiagram& model, int col, int newCol, TRecCir& rec);

// The associated circuit of the incoming column `col` dropped at
// `newCol`..`newCol2` inside the incoming area: the incoming column it belongs
// to, its position and group in its column record, index entry and `rec`
// (written by the caller, who then checks the group's positions), its siblings
// on that incoming column renumbered. False when `col` holds no associated circuit.
bool MoveIncomingAssociated(TBoardDiagram& model, int col, int newCol, int newCol2, TRecCir& rec);

} // namespace fer
