#pragma once
// The feeder of a busbar of a board: the circuit of the board (receiver kind
// 10) whose downstream busbar it is.
#include <QString>

namespace fer {

class TProjectDocument;

// Whether the busbar `busbar` of board `board` is fed by a circuit with a
// real protection (a device of its own: not none, not a switch or a
// disconnector), or, when its feeder has none, whether the busbar that
// feeder hangs on is (up the chain of busbars; a later feeder of the same
// busbar decides in turn; a busbar in its own chain ends the walk).
bool IsJdBWithProt(TProjectDocument& doc, const QString& board, const QString& busbar);

} // namespace fer
