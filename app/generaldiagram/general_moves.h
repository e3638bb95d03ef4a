#pragma once
// Circuits dragged on the general diagram to another distribution: where
// they go (the busbar under the pointer), which of them move, and the move
// itself in one undo step; and how many times a block of circuits is pasted
// over a target block.
#include "records/rec_cir.h"

#include <QString>
#include <vector>

namespace fer {

class TGeneralDiagram;
class TProjectDocument;
struct TCir;

// Where dragged circuits go: the new upstream board and, under a sub-busbar,
// that busbar's name and the mark of its circuit.
struct TMoveTarget {
    QString Tab, Jdb, JdbCir;
    bool Valid = false;
};

// The target of the node whose busbar is under the pointer: a distribution
// (board, busbar trunking, transformer) or a sub-busbar; none for anything else.
TMoveTarget MoveTargetOfNode(const TCir* node);

// Moves the dragged records under the target in one undo step "Déplacer".
// A record stays where it was when it hangs below a dragged distribution (it
// follows it), is already under the target, hangs under the dragged
// sub-busbar, would hang a sub-busbar under a busbar it may not, is locked,
// is refused by the project's upstream check, is an associated circuit, or is
// not in the circuit list. The marks of the circuits moved.
QStringList MoveDraggedCirs(TProjectDocument& doc, const std::vector<TRecCir>& dragged, const TMoveTarget& target);

// How many times `circuits` circuit records are pasted over a target block
// of `width` columns: once on one cell, else the width over the count when it
// divides exactly, else once.
int PasteTimes(int circuits, int width, bool oneCell);

} // namespace fer
