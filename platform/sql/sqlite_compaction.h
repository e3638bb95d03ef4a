#pragma once
// Compaction of a SQLite database into a new file ("VACUUM INTO").
#include "platform/dataset/db_error.h"

#include <QString>

namespace platform {

// Writes a compacted copy of Source to Destination, which must not exist yet.
// Raises EDatabaseError when the source is missing or not a database, when the
// destination exists, or when SQLite refuses.
void CompactSqliteDatabase(const QString& source, const QString& destination);

} // namespace platform
