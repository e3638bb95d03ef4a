#pragma once
// Damage of the record area that the counters of the information record show,
// repaired without loss. A circuit freed by the program keeps LibreS set in its
// header and its bytes; a live circuit whose header was damaged into a free
// one looks the same. The counters tell them apart: when they count more
// circuits than the area holds live, and the free slots hold exactly the
// missing number of circuits whose references no live circuit has, those
// slots are the lost circuits. A board is told apart by its circuits: a board
// whose header says free while live circuits name it as theirs is no freed
// board (the program frees a board with its circuits).
#include "document/project_file_container.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace fer {

// Takes those free slots of `walk` back as live records (their entries lose
// the free mark) and returns their references, in file order; nothing when the
// counters and the live circuits agree or the case is not that clear.
QStringList ReclaimFreeCircuits(const QByteArray& file, TAreaWalk& walk, const TRecordCounters& counted);

// Takes back the free slots of `walk` that hold a board no live board has
// and that a live circuit names as its board (TabAmont); their references, in
// file order. Two freed copies of one board are not a clear case: neither is.
QStringList ReclaimFreeBoards(const QByteArray& file, TAreaWalk& walk);

// Bytes to write over a slot of the working copy.
struct TSlotPatch {
    int32_t offset = 0; // file offset of the first byte
    QByteArray bytes;
};
// The patch that zeroes the LibreS of the header at `slot` (a record taken back).
TSlotPatch FreeMarkCleared(int32_t slot);
// Writes the patches into the file `name`. False with `error` on a failure.
bool PatchSlots(const QString& name, const std::vector<TSlotPatch>& patches, QString* error);

// Zeroes the LibreS of the headers at `offsets` in the file `name` (the
// working copy of taken-back records). False with `error` on a failure.
bool ClearFreeMarks(const QString& name, const std::vector<int32_t>& offsets, QString* error);

} // namespace fer
