#pragma once
// The calculation log beside a project as a run took it at the opening, and
// its writing back at a save. Two runs of one project may save at once: each
// read the same log at its opening, and the one that writes second would
// write over the lines of the first. The write reads the log again under a
// lock of its folder (platform::TFolderLock): a log another run wrote since
// the opening keeps its lines, this run's own lines following them; a lock
// that is not had in time, or a log whose lines this run can no longer tell
// from its own, fails the write with its reason.
#include "platform/files/durable_file.h"

#include <QByteArray>
#include <QString>

namespace fer {

// What the log held when the run took it (or last wrote it).
struct TTakenLog {
    QString side;         // the log beside the project (empty: none taken)
    bool existed = false; // a log stood there
    QByteArray bytes;     // its bytes (their lines are read only to join another run's)
    // The file as it stood then: a log another run writes is a new file
    // renamed over it, one written in place changes its size or its times.
    struct TStanding {
        quint64 device = 0, inode = 0;
        qint64 size = -1, modified = 0, changed = 0; // times in nanoseconds
    } standing;
};

// The state of the log `side` as its copy `working` holds it (just copied
// from it; no copy: none stood there).
TTakenLog TakenLogOf(const QString& side, const QString& working);

// How long a save waits for another run's writing of the log.
constexpr int kLogLockWaitMs = 10000;

// Writes the run's log `working` to `side`. Another run's lines written
// there since `taken` go first, this run's after them: `working` then holds
// the joined lines too, and `*joined` is set. `taken` then holds what was
// written. Empty when written; otherwise why not, in French ("un autre
// programme le tient depuis plus de 10 s" ...). The log's content is
// flushed before its rename; its folder is flushed by the caller when
// `folderSync` says so (a save renames its project there next).
QString WriteLogBeside(const QString& working, const QString& side, TTakenLog& taken, bool* joined,
                       int waitMs = kLogLockWaitMs, platform::TFolderSync folderSync = platform::TFolderSync::Now);

} // namespace fer
