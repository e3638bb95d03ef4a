#include "platform/files/open_file.h"

#include "platform/files/durable_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

void tell(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

// The system error that stands for what a look refused: a caller that
// tells errors apart by errno finds it there after a refusal.
int errnoOfLook(const TPathLook& look, bool followLinks)
{
    if (look.link == TLinkKind::Dangling)
        return ENOENT;
    if (look.link == TLinkKind::Loop || (look.IsLink() && !followLinks))
        return ELOOP;
    switch (look.kind) {
    case TPathKind::Missing: return ENOENT;
    case TPathKind::Folder: return EISDIR;
    case TPathKind::Pipe:
    case TPathKind::Socket:
    case TPathKind::Device: return ENXIO;
    case TPathKind::Unreachable: return look.error ? look.error : EACCES;
    case TPathKind::Regular: return EACCES;
    }
    return EACCES;
}

// Refuses with `text`, errno set to `error`.
int refuse(QString* why, const QString& text, int error)
{
    tell(why, text);
    errno = error;
    return -1;
}

// Makes a descriptor opened without waiting blocking again.
void makeBlocking(int fd)
{
    if (const int now = ::fcntl(fd, F_GETFL); now >= 0 && (now & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK);
}

// Keeps `fd` when it names a regular file; otherwise closes it and says
// what it names (a path changed between the look and the open).
bool keepRegular(int fd, QString* why)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        tell(why, FileErrorText(errno));
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        tell(why, PathKindText(PathKindOfMode(st.st_mode)));
        ::close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        return false;
    }
    return true;
}

// The real path of what an open descriptor names (its name as the system
// keeps it); empty when it cannot be had.
QString realPathOfDescriptor(int fd)
{
    char buffer[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer - 1);
    if (n <= 0 || buffer[0] != '/')
        return QString();
    return QFile::decodeName(QByteArray(buffer, int(n)));
}

// The modes QFile::open(int, ...) takes: what the descriptor was opened for.
QIODevice::OpenMode descriptorMode(QIODevice::OpenMode mode)
{
    return mode & (QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered);
}

// Gives a file that could not be opened its reason as its error, so that
// its errorString() tells it as QFile's own opening would.
struct TFileErrorSetter : QFile {
    static void Set(QFile& file, const QString& why)
    {
        (file.*(&TFileErrorSetter::setErrorString))(why);
    }
};

bool intoFile(int fd, const QString& path, QFile& file, QIODevice::OpenMode mode, QString* why)
{
    if (fd < 0) {
        if (file.isOpen())
            file.close();
        file.setFileName(path);
        TFileErrorSetter::Set(file, why ? *why : QString());
        return false;
    }
    if (file.isOpen())
        file.close();
    file.setFileName(path);
    if (!file.open(fd, descriptorMode(mode), QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        tell(why, file.errorString());
        return false;
    }
    return true;
}

// Whether `mode` writes (QFile's rules: Append and NewOnly imply writing).
bool writes(QIODevice::OpenMode mode)
{
    return (mode & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::NewOnly)) != 0;
}

TRefusedReadHandler& RefusedReadHandler()
{
    static TRefusedReadHandler handler;
    return handler;
}

} // namespace

void SetRefusedReadHandler(TRefusedReadHandler handler) { RefusedReadHandler() = std::move(handler); }

void TellRefusedRead(const QString& path, const QString& why)
{
    if (const TRefusedReadHandler& handler = RefusedReadHandler())
        handler(path, why);
}

namespace {

// Why `path` cannot be read when a folder on its way is no folder (the path
// missing, or out of reach through a loop of links further up): that folder
// named ("dossier « /x » : ..."); empty otherwise.
QString folderOnTheWayCause(const QString& path, const TPathLook& look)
{
    const bool loopAbove = look.kind == TPathKind::Unreachable && look.error == ELOOP && !look.IsLink();
    if ((look.kind != TPathKind::Missing || look.IsLink()) && !loopAbove)
        return QString();
    const QString onTheWay = FolderOnTheWayRefusal(QFileInfo(path).absolutePath());
    return onTheWay.isEmpty() ? QString() : QStringLiteral("dossier %1").arg(onTheWay);
}

} // namespace

int OpenRegularForReading(const QString& path, QString* why, bool followLinks)
{
    const TPathLook look = LookAtPath(path);
    if (const QString reason = NotAReadableFile(look, followLinks); !reason.isEmpty()) {
        if (const QString cause = folderOnTheWayCause(path, look); !cause.isEmpty()) {
            TellRefusedRead(path, cause);
            return refuse(why, cause, look.kind == TPathKind::Missing ? ENOTDIR : ELOOP);
        }
        if (look.kind != TPathKind::Missing || look.IsLink())
            TellRefusedRead(path, reason);
        return refuse(why, reason, errnoOfLook(look, followLinks));
    }
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (!followLinks)
        flags |= O_NOFOLLOW;
    const int fd = ::open(native(path).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        return refuse(why, FileErrorText(error), error);
    }
    if (!keepRegular(fd, why)) {
        TellRefusedRead(path, why ? *why : QString());
        return -1;
    }
    makeBlocking(fd);
    return fd;
}

bool OpenRegularFile(const QString& path, QFile& file, QString* why, bool followLinks, QIODevice::OpenMode mode)
{
    QString reason;
    const bool opened = intoFile(OpenRegularForReading(path, &reason, followLinks), path, file,
                                 QIODevice::ReadOnly | (mode & (QIODevice::Text | QIODevice::Unbuffered)), &reason);
    if (!opened)
        tell(why, reason);
    return opened;
}

int OpenRegularForReadingWithin(const QString& path, const QString& within, QString* why)
{
    // What cannot be read wherever it stands is said as such (a link leading
    // nowhere is not said to lead out).
    const TPathLook look = LookAtPath(path, within);
    QString refusal = NotAReadableFile(look);
    if (refusal.isEmpty())
        refusal = OutsideText(look, within);
    if (!refusal.isEmpty()) {
        if (const QString cause = folderOnTheWayCause(path, look); !cause.isEmpty()) {
            TellRefusedRead(path, cause);
            tell(why, cause);
            return -1;
        }
        if (look.kind != TPathKind::Missing || look.IsLink())
            TellRefusedRead(path, refusal);
        tell(why, refusal);
        return -1;
    }
    const int fd = OpenRegularForReading(path, why, true);
    if (fd < 0)
        return -1;
    // What was opened, wherever the name led by then.
    QString real = realPathOfDescriptor(fd);
    if (real.isEmpty())
        real = RealPathOf(path);
    if (!RealPathLiesInside(real, RealPathOf(within))) {
        tell(why, QStringLiteral("hors du dossier « %1 » (« %2 »)")
                      .arg(QDir::toNativeSeparators(within), QDir::toNativeSeparators(real)));
        ::close(fd);
        return -1;
    }
    return fd;
}

bool OpenRegularFileWithin(const QString& path, const QString& within, QFile& file, QString* why)
{
    QString reason;
    const bool opened =
        intoFile(OpenRegularForReadingWithin(path, within, &reason), path, file, QIODevice::ReadOnly, &reason);
    if (!opened)
        tell(why, reason);
    return opened;
}

bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* content, QString* why, bool followLinks)
{
    QFile file;
    if (!OpenRegularFile(path, file, why, followLinks))
        return false;
    const qint64 size = file.size();
    if (size > maxBytes) {
        tell(why, FileErrorText(EFBIG));
        TellRefusedRead(path, FileErrorText(EFBIG));
        return false;
    }
    // Read as large as the file is (never the whole bound up front), then on
    // in pieces: a file that grows while it is read is read no further than
    // the bound.
    QByteArray data = file.read(size + 1);
    while (file.error() == QFileDevice::NoError && data.size() > size && data.size() <= maxBytes) {
        const QByteArray more = file.read(std::min<qint64>(1 << 16, maxBytes + 1 - data.size()));
        if (more.isEmpty())
            break;
        data += more;
    }
    if (file.error() != QFileDevice::NoError) {
        tell(why, file.errorString());
        return false;
    }
    if (data.size() > maxBytes) {
        tell(why, FileErrorText(EFBIG));
        return false;
    }
    *content = std::move(data);
    return true;
}

bool ReadRegularFileStart(const QString& path, qint64 count, QByteArray* content, QString* why, bool followLinks)
{
    QFile file;
    if (!OpenRegularFile(path, file, why, followLinks))
        return false;
    QByteArray data = file.read(std::max<qint64>(0, count));
    if (file.error() != QFileDevice::NoError) {
        tell(why, file.errorString());
        return false;
    }
    *content = std::move(data);
    return true;
}

int OpenRegularForWriting(const QString& path, QIODevice::OpenMode mode, QString* why, bool followLinks,
                          mode_t newMode)
{
    // QFile's rules: Append and NewOnly write; writing alone empties the file.
    if (mode & (QIODevice::Append | QIODevice::NewOnly))
        mode |= QIODevice::WriteOnly;
    if ((mode & QIODevice::WriteOnly) && !(mode & (QIODevice::ReadOnly | QIODevice::Append | QIODevice::NewOnly)))
        mode |= QIODevice::Truncate;
    const bool reads = (mode & QIODevice::ReadOnly) != 0;

    const TPathLook look = LookAtPath(path);
    if (const QString refusal = NotReplaceable(look, followLinks); !refusal.isEmpty())
        return refuse(why, refusal, errnoOfLook(look, followLinks));
    if (reads && look.kind == TPathKind::Regular && !look.readable)
        return refuse(why, FileErrorText(EACCES), EACCES);
    if (look.kind == TPathKind::Missing && (mode & QIODevice::ExistingOnly))
        return refuse(why, FileErrorText(ENOENT), ENOENT);
    if (look.kind != TPathKind::Missing && (mode & QIODevice::NewOnly))
        return refuse(why, FileErrorText(EEXIST), EEXIST);

    int flags = (reads ? O_RDWR : O_WRONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    if (!(mode & QIODevice::ExistingOnly))
        flags |= O_CREAT;
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;
    if (!followLinks)
        flags |= O_NOFOLLOW;
    const int fd = ::open(native(path).constData(), flags, newMode);
    if (fd < 0) {
        // A pipe without a reader answers ENXIO to a write-only open: it is said as a pipe.
        const int error = errno;
        const TPathLook now = LookAtPath(path);
        return refuse(why, now.IsSpecial() ? PathKindText(now.kind) : FileErrorText(error), error);
    }
    if (!keepRegular(fd, why))
        return -1;
    if ((mode & QIODevice::Truncate) && ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse(why, FileErrorText(error), error);
    }
    makeBlocking(fd);
    return fd;
}

bool OpenRegularFileForWriting(const QString& path, QIODevice::OpenMode mode, QFile& file, QString* why,
                               bool followLinks, mode_t newMode)
{
    QString reason;
    const bool opened = intoFile(OpenRegularForWriting(path, mode, &reason, followLinks, newMode), path, file,
                                 mode | QIODevice::WriteOnly, &reason);
    if (!opened)
        tell(why, reason);
    return opened;
}

bool OpenFile(QFile& file, QIODevice::OpenMode mode, QString* why, bool followLinks)
{
    const QString path = file.fileName();
    if (writes(mode))
        return OpenRegularFileForWriting(path, mode, file, why, followLinks);
    return OpenRegularFile(path, file, why, followLinks, mode);
}

bool OpenNewTempFile(QTemporaryFile& file, QString* why)
{
    // QTemporaryFile makes its file with O_CREAT | O_EXCL under a name
    // nothing holds yet: no link is followed, nothing standing is opened.
    if (!file.open()) { // file-open: a new file of its own name, made exclusively
        tell(why, file.errorString());
        return false;
    }
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode)) {
        tell(why, PathKindText(PathKindOfMode(st.st_mode)));
        file.remove();
        return false;
    }
    return true;
}

bool OpenMemoryFile(QFile& file, const char* name)
{
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

int OpenFolderDescriptor(const char* path, int atFolder, bool followLinks)
{
    // A folder is opened as one or not at all: the system refuses anything
    // else before it opens it, so no pipe is waited on.
    int flags = O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (!followLinks)
        flags |= O_NOFOLLOW;
    int fd;
    do
        fd = ::openat(atFolder, path, flags);
    while (fd < 0 && errno == EINTR);
    if (fd >= 0)
        makeBlocking(fd);
    return fd;
}

QString FolderOnTheWayRefusal(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (;;) {
        const TPathLook look = LookAtPath(path);
        // Missing, or out of reach through a loop of links further up: the
        // folder that causes it is looked for on the way up.
        const bool loopAbove = look.kind == TPathKind::Unreachable && look.error == ELOOP && !look.IsLink();
        if ((look.kind == TPathKind::Missing && !look.IsLink()) || loopAbove) {
            const QString up = QFileInfo(path).absolutePath();
            if (up == path)
                return QString();
            path = up;
            continue;
        }
        if (look.kind == TPathKind::Folder)
            return QString();
        QString why = NotAReadableFolder(look);
        if (why.isEmpty())
            return QString();
        return QStringLiteral("« %1 » : %2").arg(QDir::toNativeSeparators(path), why);
    }
}

} // namespace platform
