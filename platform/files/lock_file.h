#pragma once
// A lock file beside what it guards (the settings' "registry.ini.lock"),
// held by an advisory lock on the open file (a Linux open-file-description
// lock): another program, or another holder in this one, asking for it
// waits at most the time it gives, and the lock goes with its holder
// however that ends, so that no stale lock is ever left. The lock file is
// made when missing and removed by its holder as it lets go (a holder that
// dies leaves an empty file, taken as free by the next one). Anything but a regular file
// standing at its name (a folder, a named pipe, a socket, a device, a
// symbolic link of any kind) is refused with its cause, never opened to
// wait on and never written.
#include <QString>

namespace platform {

class TLockFile {
public:
    enum class TResult {
        Locked,      // held by this object
        HeldByOther, // another holder kept it for longer than the wait
        Refused,     // the lock file cannot be had (what stands there, the folder's access)
    };

    explicit TLockFile(QString path);
    ~TLockFile();
    TLockFile(const TLockFile&) = delete;
    TLockFile& operator=(const TLockFile&) = delete;

    // Takes the lock, waiting at most `waitMs` for another holder.
    TResult Lock(int waitMs);
    void Unlock();
    bool Locked() const { return m_fd >= 0; }
    const QString& Path() const { return m_path; }
    // Why the last Lock refused: what stands at the lock file's name or
    // what the system said, in French ("fichier spécial (tube nommé)",
    // "c'est un dossier", "accès refusé" ...); empty otherwise.
    const QString& Refusal() const { return m_refusal; }

private:
    QString m_path;
    QString m_refusal;
    int m_fd = -1;
};

} // namespace platform
