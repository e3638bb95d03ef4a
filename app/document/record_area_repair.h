#pragma once
// Damage of the record area that the counters of the information record show,
// repaired without loss. A circuit freed by the program keeps LibreS set in its
// header and its bytes; a live circuit whose header was damaged into a free
// one looks the same. The counters tell them apart: when they count more
// circuits than the area holds live, and the free slots hold exactly the
// missing number of circuits whose references no live circuit has, those
// slots are the lost circuits.
#include "document/project_file_container.h"

#include <QByteArray>
#include <QStringList>

namespace fer {

// Takes those free slots of `walk` back as live records (their entries lose
// the free mark) and returns their references, in file order; nothing when the
// counters and the live circuits agree or the case is not that clear.
QStringList ReclaimFreeCircuits(const QByteArray& file, TAreaWalk& walk, const TRecordCounters& counted);

// Zeroes the LibreS of the headers at `offsets` in the file `name` (the
// working copy of taken-back records). False with `error` on a failure.
bool ClearFreeMarks(const QString& name, const std::vector<int32_t>& offsets, QString* error);

} // namespace fer
