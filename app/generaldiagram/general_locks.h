#pragma once
// The lock of circuits seen from the general diagram: the marks of the nodes
// and cells kept in step with the records, when the lock and unlock commands
// apply, and the locking or unlocking of a set of circuits in one undo step.
#include "circuits/quick_entry_commands.h"

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace fer {

class TGeneralDiagram;
class TProjectDocument;

// The lock of the node of a mark and of its cells; a distribution's name
// (of a board, busbar trunking, transformer or sub-busbar) marks the cells of
// its busbar. False when the mark names nothing drawn.
bool SetVerrou(TGeneralDiagram& diagram, const QString& repere, bool value);
bool GetVerrou(const TGeneralDiagram& diagram, const QString& repere);

// The circuits the lock commands consider: with a block, for each of its
// columns the cell of the active row when it holds a circuit index; without
// a block the selection index alone.
std::vector<int> LockCandidates(const TGeneralDiagram& diagram, const std::optional<QRect>& block, int activeRow,
                                int selIdx);

// Whether the lock and unlock commands apply to these circuits (records that
// cannot be read are skipped; none read: neither applies).
TLockCommands GetLockCommands(TProjectDocument& doc, const std::vector<int>& circuits);

// The circuits of a lock scope: 0 the given ones (the selection), 1 every
// circuit hung on the current distribution (its board or sub-busbar), 2 every
// circuit of the project.
std::vector<int> LockScope(TProjectDocument& doc, int scope, const std::vector<int>& selection);

// Locks (value true) or unlocks the circuits in one undo step "Verrou" (the
// project's lock of circuits, their associated circuits with them); the
// diagram's marks follow for each circuit and what it feeds. The number of
// circuits read.
int ApplyLock(TProjectDocument& doc, TGeneralDiagram* diagram, const std::vector<int>& circuits, bool value);

} // namespace fer
