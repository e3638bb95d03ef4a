#pragma once
// The run's calculation log written beside the project in the steps of a
// save: made ready first (the folder's lock taken, another run's lines
// joined, the new content written beside under a temporary name and sent
// towards the disk), flushed with the project's new file, then renamed once
// the project's backup is made, just before the project's own rename. The
// two flushes go to the disk together instead of one after the other.
#include "projectwindow/project_log_merge.h"

#include "platform/files/durable_file.h"
#include "platform/files/folder_lock.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace fer {

class TLogBesideWrite {
public:
    TLogBesideWrite() = default;
    TLogBesideWrite(const TLogBesideWrite&) = delete;
    TLogBesideWrite& operator=(const TLogBesideWrite&) = delete;

    // Reads the log `side` again under its folder's lock and makes the new
    // content ready beside it: `working`'s lines, after another run's
    // written there since `taken` (`working` then holds them too, and
    // *joined is set). Empty when ready; otherwise why not, in French. The
    // lock is held until the write is committed or dropped.
    // A log that stands beside as it was taken, holding `working`'s bytes
    // already, is not written again (nothing to flush: Ready() is false);
    // its commit writes it only if it no longer stands there then.
    QString Prepare(const QString& working, const QString& side, TTakenLog& taken, bool* joined,
                    int waitMs = kLogLockWaitMs);
    // A new content waits for its flush and rename.
    bool Ready() const { return m_file != nullptr; }
    // Something is left for Commit: a new content, or a log left as it stood.
    bool Pending() const { return m_file != nullptr || m_unchanged; }
    // Another run's lines were joined to this run's.
    bool Joined() const { return m_joined; }
    // Flushes the new content (on any thread, alone on the write); why it
    // could not, in French (empty: flushed).
    QString Sync();
    // Renames it over the log, flushed first unless Sync did; its folder
    // flushed unless the caller flushes it (`folderSync`). `taken` (given to
    // Prepare) then holds what was written. A log left as it stood is
    // written now only if the steps between moved it away (a backup that
    // takes the project's side files with it). Empty when written.
    QString Commit(platform::TFolderSync folderSync = platform::TFolderSync::Now);

private:
    // The new content beside the log under a temporary name, on its way to the disk.
    QString Stage();

    platform::TFolderLock m_lock;
    std::unique_ptr<platform::TAtomicFile> m_file;
    QString m_side;
    QByteArray m_bytes;
    TTakenLog* m_taken = nullptr;
    bool m_joined = false;
    bool m_unchanged = false; // the log stands as taken, holding the bytes to write
};

} // namespace fer
