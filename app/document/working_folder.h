#pragma once
// The private working folder of one open project: a folder "FER…" under the
// working root (mode 0700), holding the working copy, the undo file and the
// side files taken out of the project file's chunks.
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class TFileLock;
}

namespace fer {

struct TWorkingFolder {
    QString folder;      // ends with a separator
    QString tmpFileName; // the working copy: the project's cleaned name with ".tmp"
    QString bib, sty, cfg, dev, rap, csf;
    // Held while the folder's program runs: the recovery search leaves a held folder alone.
    std::shared_ptr<platform::TFileLock> lock;

    bool IsSet() const { return !folder.isEmpty(); }
};

// Test hook: the system error (errno) the writes of a working file meet, by
// the file's name (0: none), as a full disk (ENOSPC) gives them: the working
// copy, its fill and the side files. None by default.
using TWorkingFileFailureHook = std::function<int(const QString& name)>;
void SetWorkingFileFailureHook(TWorkingFileFailureHook hook);
// The error the hook gives for `name` (0 without a hook).
int InjectedWorkingFileError(const QString& name);

// Copies the rest of file `in` to file `out` at their offsets (a kernel copy,
// else reads and writes); false on an error, errno telling which. With
// `startWriteBack`, for a file that is flushed to the disk afterwards, the
// disk starts writing the copied bytes while the copy goes on.
bool CopyFileContents(int in, int out, bool startWriteBack = false);
// Copies the bytes [offset, offset + length) of file `in` to the same place
// of file `out`, the files' positions left alone (so that another thread may
// use them meanwhile); false on an error or when `in` ends first (errno set).
bool CopyFileRange(int in, int out, int64_t offset, int64_t length);
// The same from `from` in `in` to `to` in `out`; with `startWriteBack` the
// disk starts writing each step while the next one is copied.
bool CopyFileRange(int in, int out, int64_t from, int64_t to, int64_t length, bool startWriteBack);
// Side-file names of a folder (ending with a separator).
TWorkingFolder WorkingFolderNames(const QString& folder, const QString& projectFileName);
// A new private folder under the working root, locked as used by this run;
// false when none can be made, with the reason in `why`.
bool CreateWorkingFolder(const QString& projectFileName, TWorkingFolder& out, QString* why = nullptr);
// Deletes the folder and what it holds, only when it lies inside the working
// root (never anything else); true when it is gone.
bool RemoveWorkingFolder(const TWorkingFolder& folder);
// Copies the project file into its working copy (replacing what the working
// copy holds). Not flushed to the disk: the project file stays the durable
// form, and the working copy lives only as long as its window.
bool CopyToWorkingCopy(const QString& source, const QString& workingCopy, QString* error = nullptr);
// What an opening says when the working copy of `project` cannot be written
// (`why`: the system's reason, in French).
QString WorkingCopyFailureText(const QString& project, const QString& workingCopy, const QString& why);
// Writes a side file of the working folder, not flushed to the disk (like the working copy).
bool WriteWorkingFile(const QString& name, const QByteArray& data, QString* error = nullptr);
// `path` names `folder` itself or something inside it (both made absolute and clean).
bool IsInsideFolder(const QString& path, const QString& folder);

} // namespace fer
