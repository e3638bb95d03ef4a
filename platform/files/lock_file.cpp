#include "platform/files/lock_file.h"

#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"

#include <QDeadlineTimer>
#include <QThread>

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

TLockFile::TLockFile(QString path) : m_path(std::move(path)) {}

TLockFile::~TLockFile() { Unlock(); }

namespace {

// Whether `fd` is still the file standing at `path`: a holder that let go
// removed it, and a lock on a removed file guards nothing.
bool standsAt(int fd, const QString& path)
{
    struct stat held {}, there {};
    return ::fstat(fd, &held) == 0 && ::lstat(QFile::encodeName(path).constData(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

} // namespace

TLockFile::TResult TLockFile::Lock(int waitMs)
{
    Unlock();
    m_refusal.clear();
    const QDeadlineTimer deadline(std::max(0, waitMs));
    int raced = 0;
    for (;;) {
        // Opened without waiting, never through a link: a lock is taken on
        // the lock file itself or not at all.
        const int fd = OpenRegularForWriting(m_path, QIODevice::ReadWrite, &m_refusal, false, 0644);
        if (fd < 0) {
            // A holder that let go removed its file between the look and the
            // opening (or another made it again): the opening is tried again.
            const TPathLook now = LookAtPath(m_path);
            const bool gone = now.kind == TPathKind::Missing && !now.IsLink();
            const bool usable = now.IsRegular() && !now.IsLink() && now.readable && now.writable;
            if ((gone || usable) && ++raced < 100)
                continue;
            return TResult::Refused;
        }
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) {
            if (standsAt(fd, m_path)) {
                m_fd = fd;
                return TResult::Locked;
            }
            // Taken on a file its holder removed as it let go: the next one is asked for.
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EAGAIN && error != EACCES && error != EINTR) {
            m_refusal = FileErrorText(error);
            return TResult::Refused;
        }
        if (deadline.hasExpired())
            return TResult::HeldByOther;
        QThread::msleep(std::min<qint64>(20, std::max<qint64>(1, deadline.remainingTime())));
    }
}

void TLockFile::Unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that nobody takes the lock on a file
    // about to go; closing the description then lets the lock go.
    if (standsAt(m_fd, m_path))
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace platform
