#pragma once
// What the quick-entry sheet's commands do to the circuits of its rows,
// without the window: locks, the current revision index, the references a
// fill gives, the list of the selected circuits.
#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

class TProjectDocument;

// Whether the lock and the unlock commands apply to the circuits `globals`
// (global numbers): lock when one of them is unlocked, unlock when one is locked.
struct TLockCommands {
    bool lock = false;
    bool unlock = false;
};
TLockCommands LockCommandsFor(TProjectDocument& doc, const std::vector<int>& globals);

// Locks (or unlocks) the circuits `globals` in the step "Verrou": each circuit
// whose lock differs is written with its associated circuits. The global
// numbers of the circuits changed.
std::vector<int> LockCircuits(TProjectDocument& doc, const std::vector<int>& globals, bool lock);

// The project's current revision index given to the circuits `globals` (and to
// the circuit of the circuit sheet when it is one of them).
void GiveRevisionIndex(TProjectDocument& doc, const std::vector<int>& globals);

// The reference a fill of one row writes on its `k`-th row (k from 1) when the
// first reference is `first`: its trailing number plus k, with at least as
// many digits (TD-009 → TD-010, TD-011; PRISE → PRISE1, PRISE2).
QString FilledReference(const QString& first, int k);

// The reference is the normal or the backup supply's (any case).
bool IsSupplyReference(const TProjectDocument& doc, const QString& reference);

// A reference pasted or filled on a row whose circuit is `rowMark` (empty:
// the entry row): one another circuit of the project holds, or a supply's, is
// replaced by a new name of that circuit's kind.
QString PastedReference(TProjectDocument& doc, const QString& reference, const QString& rowMark);

} // namespace fer
