/*
 * Locks a folder by an exclusive flock on a descriptor of the folder itself, polled until the wait
 * runs out; m_fd keeps that descriptor only while the lock is held.
 */
#include "platform/files/folder_lock.h"

#include "platform/files/durable_file.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace platform {

TFolderLock::~TFolderLock() { Unlock(); }

bool TFolderLock::Lock(const QString& folder, int waitMs, QString* why)
{
    // A lock still held here would conflict with the new opening of the same folder, and the call
    // would wait on itself.
    Unlock();
    // A folder's opening never waits; anything else standing there is refused.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (why)
            *why = errno == ENOTDIR ? QStringLiteral("ce n'est pas un dossier") : FileErrorText(errno);
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return true;
        }
        // Saved before close can change it.
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            ::close(fd);
            if (why)
                *why = FileErrorText(error);
            return false;
        }
        // Looked at after a try, so a wait of 0 still makes one.
        if (waited.elapsed() >= waitMs) {
            ::close(fd);
            // Rounded up to whole seconds: 1500 ms gives 2.
            if (why)
                *why = QStringLiteral("un autre programme le tient depuis plus de %1 s").arg((waitMs + 999) / 1000);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void TFolderLock::Unlock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the descriptor lets the lock go
    m_fd = -1;
}

} // namespace platform
