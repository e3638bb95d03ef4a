#pragma once
// What stands at the paths a batch run reads and writes, looked at before the
// run opens anything (nothing is opened to look): the project it is given,
// the folders it writes into and the files it writes there. Whatever kind of
// file stands at one of them, the run never waits on it, never writes
// through it and never passes it in silence.
#include <QString>
#include <QStringList>

namespace fer {

// The files a batch run on `projectFile` writes, besides the project's own
// (the file a link leads to): its backup and its calculation log beside
// that file, the record dumps and the differences beside the name given.
QStringList BatchWrittenFiles(const QString& projectFile);

// Why a batch run on `projectFile` opens nothing, in French (the end of the
// line "l'affaire n'a pas été ouverte : …"); empty when it may run. The
// project must be a regular file this user may read (through a link, the
// file it leads to); the folders it writes into must take new files
// (BatchFolderRefusal); each written file must be nothing yet or a regular
// file, not a link of its own, and the calculation log one this user may
// also read, since the run keeps its lines. A project that does not exist
// is left to the opening, which says so.
QString BatchPathRefusal(const QString& projectFile);

} // namespace fer
