#pragma once
// The odd kinds of file the path tests put where a program expects a file:
// each one a private node in the test's own folder (a named pipe, a socket,
// a device), never one of the machine's own under /dev, so that a program
// that wrongly writes through a link harms nothing but the test's folder.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::test_support {

inline bool MakePipe(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// A socket bound at `path` (the socket itself closed: the name stays). A path
// longer than a socket address holds is bound through its folder, opened
// first (/proc/self/fd/<n>/<name>), so that a test's folder may lie as deep
// as the machine puts it.
inline bool MakeSocket(const QString& path)
{
    QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    int folder = -1;
    if (name.size() >= qsizetype(sizeof address.sun_path)) {
        const qsizetype slash = name.lastIndexOf('/');
        folder = ::open(slash > 0 ? name.left(slash).constData() : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return false;
        name = "/proc/self/fd/" + QByteArray::number(folder) + "/" + name.mid(slash + 1);
    }
    const auto closeFolder = [&] {
        if (folder >= 0)
            ::close(folder);
    };
    if (name.size() >= qsizetype(sizeof address.sun_path)) {
        closeFolder();
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        closeFolder();
        return false;
    }
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    closeFolder();
    return bound;
}

// A character device of the test's own (the numbers of the null device, so
// that a program that opened it would read nothing and write nowhere). False
// where this user may not make devices: the caller skips its device cases.
inline bool MakeDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// A character device of the test's own with the numbers of the full
// device: every write to it fails as on a full disk (ENOSPC). False where
// this user may not make devices: the caller skips its case.
inline bool MakeFullDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0;
}

inline bool MakeLink(const QString& target, const QString& path)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

// Whether `path` is still the character device MakeDevice made.
inline bool IsStillDevice(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace platform::test_support
