#pragma once
// Files that appear only whole: a new content is written beside its target
// (same folder, so the rename stays on one file system), flushed to disk,
// renamed over the target and the folder flushed (files that a run writes
// again skip both flushes: TDurability). Backups are made by hard link, or by
// a whole copy where links are refused, never by moving the original away. A
// process killed at any moment leaves either the old or the new file in
// place, never a part of one.
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <memory>

namespace platform {

// Test hook: the system error (errno) that the writes and flushes of the
// temporary files of durable writes meet, by the temporary file's name (0:
// none), as a full disk (ENOSPC) or a failing one gives them. None by default.
using TWriteFailureHook = std::function<int(const QString& tempName)>;
void SetWriteFailureHook(TWriteFailureHook hook);
// The error the hook gives for `tempName` (0 without a hook).
int InjectedWriteError(const QString& tempName);

// Test hook: called with the name of each step of a durable write ("written",
// "synced", "renamed", "folder-synced", "linked", "copied"); none by default.
using TDurableStepHook = std::function<void(const char* step)>;
void SetDurableStepHook(TDurableStepHook hook);
void DurableStep(const char* step);

// What a durable write does with a symbolic link standing at its target.
// Whatever the rule, a write replaces nothing but a regular file: a folder,
// a named pipe, a socket or a device standing at the target, or a link that
// leads to one of them, nowhere or round in a loop, is refused with its
// reason (PathLookText's words) and left as it is; nothing is ever written
// through such a link, nor renamed over what it leads to (a writer that
// replaces links replaces the link itself).
enum class TTargetLinks {
    Refused,  // a link at the target is refused: neither written through nor replaced
    Followed, // a link to a regular file is followed: that file is replaced, the link stays
    Replaced, // a link at the target, whatever it leads to, is itself replaced by the new
              // file: what it led to stays as it was
};

// Why a durable write of `target` may not replace what stands there, in
// French; empty when it may (nothing there, or a regular file, through a
// link only when links are followed). Nothing is opened to answer.
QString TargetRefusal(const QString& target, TTargetLinks links = TTargetLinks::Refused);

// How far a durable write goes to the disk before it is done.
enum class TDurability {
    // The content flushed before the rename, the folder after it: the new
    // file outlives a crash of the system. What keeps a user's work (a
    // project, its log, the settings).
    Flushed,
    // Renamed over the target once written whole, nothing flushed: a
    // program stopped at any moment, a full or failing disk leave the old
    // file or the new one, never a part of one, but a crash of the system
    // may take the last content back. For the files a run writes again
    // (dumps, exports).
    Replaceable,
};

// Who flushes the folder of a new name: the call itself, or its caller, who
// renames a file of its own in the same folder next and flushes the folder
// once for both (the two entries reach the disk in the order they were made).
enum class TFolderSync { Now, ByCaller };

// A new content for `target`, written in a private temporary file of the
// target's folder. Commit() makes it the target; destroying an uncommitted
// file deletes the temporary file and leaves the target as it was. What
// stands at the target is looked at as the file is opened and again just
// before the rename: anything but a regular file (TTargetLinks) is refused.
class TAtomicFile {
public:
    explicit TAtomicFile(QString target, TTargetLinks links = TTargetLinks::Refused);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Creates the temporary file (mode 0600, or the target's mode once
    // committed); false, creating nothing, when the target is refused. A
    // followed link's file becomes the target.
    bool Open();
    QFile& File();
    const QString& TempName() const { return m_tempName; }
    const QString& Target() const { return m_target; }
    // Another target in the same folder (the temporary file stays where it is).
    void SetTarget(const QString& target);
    // The mode the new file takes, whatever the target's (a private file).
    void SetMode(mode_t mode) { m_mode = mode; }
    // Flushed by default.
    void SetDurability(TDurability durability) { m_durability = durability; }
    TDurability Durability() const { return m_durability; }
    // Flushes the content to disk with the mode of an existing target (else
    // the usual one). A caller may sync before the steps that must follow a
    // whole new file on disk (a backup of the target), then commit; what it
    // writes after the sync goes through File().
    bool Sync();
    // Syncs (unless the content, its size and the mode the target asks for
    // are as the last sync left them), renames over the target and flushes
    // the folder (unless its caller does: `folderSync`). False (with
    // ErrorText) leaves the target untouched. A replaceable file is given
    // its mode and renamed, nothing flushed.
    bool Commit(TFolderSync folderSync = TFolderSync::Now);
    void Abort();
    const QString& ErrorText() const { return m_error; }
    // The system error of the last failed step (0 when none or not known).
    int ErrorCode() const { return m_errorCode; }
    // Why the last write through File() failed, in French ("disque plein"),
    // or the file's own error text when the system gave no error.
    QString WriteErrorText() const;
    // A write through File() failed (the system refused it).
    bool WriteFailed() const;

private:
    class TCountingFile;
    // What the last sync flushed: the writes made through File() by then, the
    // size and the mode (writes -1: no sync yet).
    struct TSynced {
        qint64 writes = -1;
        qint64 size = -1;
        mode_t mode = 0;
    };
    mode_t TargetMode() const;
    qint64 SizeOnDisk() const;
    bool SyncedAsItIs() const;

    // Takes the target as it stands (a followed link's file), or refuses it.
    bool AcceptTarget();

    // The content written whole, with the target's mode (a replaceable file's commit).
    bool Written();

    QString m_target;
    TTargetLinks m_links = TTargetLinks::Refused;
    mode_t m_mode = mode_t(-1); // -1: the target's
    TDurability m_durability = TDurability::Flushed;
    QString m_tempName;
    std::unique_ptr<TCountingFile> m_file;
    TSynced m_synced;
    QString m_error;
    int m_errorCode = 0;
    bool m_committed = false;
};

// A file that a writer of its own (a print device writing by name) fills
// under a private temporary name beside its target, held locked meanwhile.
// Commit flushes it and renames it over the target when `check` (given the
// temporary file's name) finds it whole; destroying an uncommitted one
// removes the temporary file: a failed or killed write leaves the target as
// it was, or no file under its name. The target is refused as TAtomicFile's is.
class TTempOutput {
public:
    explicit TTempOutput(QString target, TTargetLinks links = TTargetLinks::Refused);
    ~TTempOutput();
    TTempOutput(const TTempOutput&) = delete;
    TTempOutput& operator=(const TTempOutput&) = delete;

    bool Open();
    const QString& TempName() const { return m_tempName; }
    const QString& Target() const { return m_target; }
    // `check` answers why the content is not whole (empty: it is).
    bool Commit(const std::function<QString(const QString& tempName)>& check = {});
    void Abort();
    const QString& ErrorText() const { return m_error; }
    int ErrorCode() const { return m_errorCode; }

private:
    QString m_target;
    TTargetLinks m_links = TTargetLinks::Refused;
    QString m_tempName;
    int m_fd = -1;
    QString m_error;
    int m_errorCode = 0;
};

// Whether a file can be created beside `target` (a temporary one is made and
// removed); false with the reason (FileErrorText) otherwise. Only the
// folder is tried: what stands at `target` is not looked at.
bool CanWriteBeside(const QString& target, QString* why = nullptr);

// A system error (errno) in French, for a message about a file: ENOSPC gives
// "disque plein", EACCES "accès refusé" ... (SystemErrorText).
QString FileErrorText(int error);
// Whether the file system of `folder` has (nearly) no room left for a user's file.
bool FolderIsFull(const QString& folder);

// Writes `data` as the whole content of `target`.
bool WriteFileAtomically(const QString& target, const QByteArray& data, QString* error = nullptr,
                         TTargetLinks links = TTargetLinks::Refused, TDurability durability = TDurability::Flushed);
// The same, unless `target` is a regular file that holds `data` already: it
// is then left as it is, neither written nor flushed (true).
bool WriteFileIfChanged(const QString& target, const QByteArray& data, QString* error = nullptr,
                        TTargetLinks links = TTargetLinks::Refused);
// Makes `target` a whole copy of `source` (replacing it in one step); a
// source that is not a regular file is refused without waiting on it.
bool CopyFileAtomically(const QString& source, const QString& target, QString* error = nullptr,
                        TTargetLinks links = TTargetLinks::Refused, TFolderSync folderSync = TFolderSync::Now,
                        TDurability durability = TDurability::Flushed);
// Makes `target` a second name of `source` by hard link (replacing an
// existing `target` in one step), else a whole copy. `source` stays in place.
// A target that is not a regular file (a link among them) is refused.
bool LinkOrCopyFile(const QString& source, const QString& target, QString* error = nullptr,
                    TFolderSync folderSync = TFolderSync::Now);
// Flushes a folder's entries (after a rename or a new file in it).
bool SyncFolder(const QString& folder);
// Starts writing a range of an open file to the disk without waiting: a hint
// for a file that is flushed later, so that the flush finds most of it
// written. Nothing where the system refuses.
void StartWriteBack(int fd, qint64 offset, qint64 length);
// The text of a system error (an errno value), in French as the program
// speaks: the program's own words for the errors a user meets with files
// ("disque plein", "accès refusé" ...), else the system's text.
QString SystemErrorText(int error);

// An advisory lock on an open file, held by this open file description
// (Linux open-file-description locks): another process, or another window of
// this one, that asks for a conflicting lock is refused. Released on Unlock or
// destruction; the file itself is never changed.
class TFileLock {
public:
    enum class TMode { Shared, Exclusive };
    TFileLock() = default;
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // False when the file cannot be opened or another holder conflicts
    // (Conflict() then tells which).
    bool Lock(const QString& fileName, TMode mode);
    void Unlock();
    bool Locked() const { return m_fd >= 0; }
    bool Conflict() const { return m_conflict; }
    const QString& FileName() const { return m_fileName; }

private:
    int m_fd = -1;
    bool m_conflict = false;
    QString m_fileName;
};

// True when some other holder has a lock on `fileName` that conflicts with `mode`.
bool FileIsLockedByOther(const QString& fileName, TFileLock::TMode mode);

// Removes the temporary files that an interrupted write of `target` left
// beside it; one that a running write holds stays. Returns how many went.
// Opening a new TAtomicFile of a target does it first.
int RemoveStaleTempFiles(const QString& target);
// The same for several targets, each folder listed once.
int RemoveStaleTempFiles(const QStringList& targets);

} // namespace platform
