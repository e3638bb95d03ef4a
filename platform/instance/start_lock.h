#pragma once
// Held while a start looks for a running first instance and opens its own
// socket, so that two starts at one moment do not both become first. It is a
// lock of the system on a file (flock): it goes with the process that holds
// it, so a lock left by a killed start holds nothing, and the file carries no
// content (nothing to flush, nothing to read back). The holder removes the
// file as it lets go; a start that locked a file removed meanwhile locks the
// new one instead.
#include <QString>

namespace platform {

class TStartLock {
public:
    // Waits at most `timeoutMs` for another holder to let go; the start goes on
    // without the lock after that (Locked() false).
    TStartLock(const QString& path, int timeoutMs);
    ~TStartLock();
    TStartLock(const TStartLock&) = delete;
    TStartLock& operator=(const TStartLock&) = delete;

    bool Locked() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace platform
