#pragma once
// What tells that a file was changed, replaced or removed since it was read:
// its identity on the disk, size and modification time to the nanosecond.
// Caches of file contents compare the stamp of a read with the file's stamp
// now.
#include <QString>
#include <QtGlobal>

namespace platform {

struct FileStamp {
    bool exists = false;
    bool regular = false; // a plain file (not a folder, a device or a pipe)
    quint64 device = 0, inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch
    qint64 changedNs = 0;  // the file's status (a rename over it, its rights)
    // Modified long enough ago (2 s) that a second write within the same tick
    // of the file system's clock, which could leave the stamp as it is,
    // cannot be pending: only a settled stamp may vouch for kept contents.
    bool settled = false;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` now (exists false when there is none).
FileStamp fileStamp(const QString& path);

} // namespace platform
