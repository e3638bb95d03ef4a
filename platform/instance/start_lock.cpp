#include "platform/instance/start_lock.h"

#include "platform/files/open_file.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr auto kRetryStep = std::chrono::milliseconds(10);

// The locked file is still the one under the name (not removed by a holder
// that let go between this start's open and its lock).
bool StillNamed(int fd, const QByteArray& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

} // namespace

TStartLock::TStartLock(const QString& path, int timeoutMs) : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const int fd = OpenRegularForWriting(path, QIODevice::ReadWrite, nullptr, false, 0600);
        if (fd < 0)
            return; // no lock to be had here: the start goes on alone
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (StillNamed(fd, name)) {
                m_fd = fd;
                return;
            }
            ::close(fd);
            continue;
        }
        const int e = errno;
        ::close(fd);
        if ((e != EWOULDBLOCK && e != EINTR) || std::chrono::steady_clock::now() >= end)
            return;
        std::this_thread::sleep_for(kRetryStep);
    }
}

TStartLock::~TStartLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held: a start waiting on this file then finds it
    // gone from the name and locks the next one.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

} // namespace platform
