#pragma once
// Locking and unlocking circuits from the board diagram: the columns of a
// selection, every circuit column of the diagram, or every circuit of the
// project. A locked circuit keeps its symbols and its sizing; the associated
// circuits of a circuit follow its lock.
#include "boarddiagram/board_model.h"
#include "circuits/quick_entry_commands.h"

#include <vector>

namespace fer {

enum class TLockRange {
    Columns = 0, // the columns first..last
    Diagram = 1, // every circuit column of the diagram
    Project = 2  // every circuit of the project
};

struct TLockChange {
    // The grid columns whose lock changed (not filled for the whole project).
    std::vector<int> columns;
    // An incoming column's lock changed: the columns are to be built again.
    bool rebuild = false;
    // The circuits written (their associated circuits not counted).
    int written = 0;
};

// Gives the circuits of the range the lock `lock`; columns first..last are
// those of the selection (clipped to the diagram). The caller frames it in
// one undo step.
TLockChange LockColumns(TBoardDiagram& model, TLockRange range, int first, int last, bool lock);

// Whether the lock and the unlock commands apply to columns first..last: lock
// when one of them is unlocked, unlock when one is locked.
TLockCommands ColumnLockCommands(const TBoardDiagram& model, int first, int last);

} // namespace fer
