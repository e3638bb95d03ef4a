#pragma once
// The project's calculation log beside its file (the side file ".rap" that
// ProjectSideFile places): the opening takes its lines and the save writes
// them back with the new ones after them, so the file is taken only when it
// can be read whole and replaced.
#include <QString>

namespace fer {

// Why the log file `logFile` cannot be taken and written again (its lines
// would be lost, or something else written over), in French; empty when it
// can: nothing stands there yet, or a regular file this user may read. A
// symbolic link standing there is refused: side files are placed beside the
// file the project's own link leads to, never reached through one of theirs.
QString ProjectLogRefusal(const QString& logFile);

// The message that tells it: the file, the reason, what becomes of it.
QString ProjectLogKeptText(const QString& logFile, const QString& reason);

} // namespace fer
