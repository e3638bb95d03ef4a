#pragma once
// A lock among the programs' runs on one folder (the system's lock on the
// folder itself, so that no file is added beside the ones it guards), held
// while a run reads a file there that several runs write, joins its own part
// to it and writes it back: a second run that wants it waits until the first
// has written, and reads what it wrote. The wait is bounded: a holder that
// does not let go in time is said, never waited on for ever.
#include <QString>

namespace platform {

class TFolderLock {
public:
    TFolderLock() = default;
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // Takes the lock on `folder`, waiting at most `waitMs` for another holder.
    // False with the reason in French in `why`: the folder cannot be opened
    // (its reason), or another holder kept it past the wait ("un autre
    // programme le tient depuis plus de N s"). A folder this user may write
    // into but not list cannot be locked: `why` then says so too.
    bool Lock(const QString& folder, int waitMs, QString* why);
    void Unlock();
    bool Locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace platform
