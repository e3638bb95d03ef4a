/*
 * Opens and reads files by path while refusing everything that is not a regular file, such as
 * folders, pipes and devices. OpenRegularFile does the checking, and both the stream opener and
 * the whole-file reader go through it. Errors come back as errno values through an optional
 * pointer, which is written only on failure.
 */
#include <qv/core/open_file.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::core {

namespace {

// The error that tells what a kind of file is to a caller that wanted a regular one.
int errorOfKind(mode_t mode) { return S_ISDIR(mode) ? EISDIR : ENXIO; }

void tell(int* error, int value)
{
    if (error)
        *error = value;
}

} // namespace

int OpenRegularFile(const char* path, int flags, int* error, mode_t newMode)
{
    if (!path || !*path) {
        tell(error, ENOENT);
        return -1;
    }
    // With O_NOFOLLOW a link is refused as ELOOP; without it, the link's target is what gets
    // judged.
    const bool follow = !(flags & O_NOFOLLOW);
    struct stat at {};
    if (::lstat(path, &at) == 0) {
        if (S_ISLNK(at.st_mode)) {
            struct stat to {};
            if (!follow) {
                tell(error, ELOOP);
                return -1;
            }
            if (::stat(path, &to) != 0) {
                // A link leading nowhere is never created through, nor one round in a loop.
                tell(error, errno);
                return -1;
            }
            at = to;
        }
        if (!S_ISREG(at.st_mode)) {
            tell(error, errorOfKind(at.st_mode));
            return -1;
        }
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        tell(error, errno);
        return -1;
    }
    // Truncation waits until the opened file is known to be regular, so O_TRUNC is kept out of
    // open and done by ftruncate further down.
    const bool truncate = (flags & O_TRUNC) != 0;
    // O_NONBLOCK keeps the open from waiting if a pipe has taken the path's place since lstat.
    const int fd = ::open(path, (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, newMode);
    if (fd < 0) {
        tell(error, errno);
        return -1;
    }
    struct stat opened {};
    // The path may have changed since the first look, so the descriptor itself is checked. If
    // fstat fails, st_mode is still 0 and errno tells the reason.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        tell(error, opened.st_mode ? errorOfKind(opened.st_mode) : errno);
        ::close(fd);
        return -1;
    }
    if (truncate && (flags & O_ACCMODE) != O_RDONLY && ::ftruncate(fd, 0) != 0) {
        tell(error, errno);
        ::close(fd);
        return -1;
    }
    // The caller gets an ordinary blocking descriptor; O_NONBLOCK was meant for the open alone.
    if (const int now = ::fcntl(fd, F_GETFL); now >= 0)
        ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK);
    return fd;
}

std::FILE* OpenRegularStream(const char* path, const char* how, int* error)
{
    if (!how || !*how) {
        tell(error, EINVAL);
        return nullptr;
    }
    const bool plus = std::strchr(how, '+') != nullptr;
    int flags = 0;
    switch (how[0]) {
    case 'r': flags = plus ? O_RDWR : O_RDONLY; break;
    case 'w': flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC; break;
    case 'a': flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND; break;
    default: tell(error, EINVAL); return nullptr;
    }
    // For "wbx" the flags become O_WRONLY, O_CREAT, O_TRUNC and O_EXCL, and fdopen later gets
    // "wb". The letters 'x' and 'e' can be dropped there because they matter only while opening,
    // and OpenRegularFile sets O_CLOEXEC in any case.
    if (std::strchr(how, 'x'))
        flags |= O_EXCL;
    const int fd = OpenRegularFile(path, flags, error);
    if (fd < 0)
        return nullptr;
    std::string mode;
    for (const char* c = how; *c; ++c)
        if (*c != 'x' && *c != 'e')
            mode += *c;
    std::FILE* file = ::fdopen(fd, mode.c_str());
    if (!file) {
        tell(error, errno);
        ::close(fd);
    }
    return file;
}

// The bound is inclusive: a file of exactly maxBytes is accepted. On failure out is left empty,
// since the content is gathered apart and moved over at the end.
bool ReadRegularFile(const char* path, std::size_t maxBytes, std::string& out, int* error)
{
    out.clear();
    const int fd = OpenRegularFile(path, O_RDONLY, error);
    if (fd < 0)
        return false;
    struct stat st {};
    // Turns away a file already too large before any of it is read; the loop still checks, as the
    // size may change.
    if (::fstat(fd, &st) == 0 && std::size_t(st.st_size) > maxBytes) {
        ::close(fd);
        tell(error, EFBIG);
        return false;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            tell(error, errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        // A file that grows while it is read is read no further than the bound.
        if (content.size() + std::size_t(n) > maxBytes) {
            ::close(fd);
            tell(error, EFBIG);
            return false;
        }
        content.append(buffer, std::size_t(n));
    }
    ::close(fd);
    out = std::move(content);
    return true;
}

} // namespace qv::core
