#include "platform/files/durable_file.h"

#include "platform/files/disk_lookups.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <thread>
#include <utility>
#include <unistd.h>

namespace platform {

namespace {

TDurableStepHook& Hook()
{
    static TDurableStepHook hook;
    return hook;
}

TWriteFailureHook& FailureHook()
{
    static TWriteFailureHook hook;
    return hook;
}

QByteArray Native(const QString& name) { return QFile::encodeName(name); }

mode_t CurrentUmask()
{
    const mode_t old = ::umask(0);
    ::umask(old);
    return old;
}

bool SyncFd(int fd) { return ::fsync(fd) == 0; }

// A name beside `target` that no other file has: `target`'s folder,
// "." + its name + a unique suffix; the file is created with mode 0600.
// The temporary files of `target` are ".<name>.XXXXXX" beside it.
QString TempPrefix(const QFileInfo& target) { return QLatin1String(".") + target.fileName() + QLatin1String("."); }

int CreateBeside(const QString& target, QString& tempName)
{
    const QFileInfo info(target);
    QByteArray pattern = Native(info.absolutePath() + QLatin1Char('/') + TempPrefix(info) + QLatin1String("XXXXXX"));
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) {
        tempName = QFile::decodeName(pattern);
        // Held while it is written: a clean-up of stale temporary files leaves it alone.
        struct flock fl{};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        ::fcntl(fd, F_OFD_SETLK, &fl);
    }
    return fd;
}

void SetError(QString* out, const QString& text)
{
    if (out)
        *out = text;
}

// The regular file that a rename is about to replace, held open (-1 when
// there is none). Nothing else standing there is opened: the opening of a
// named pipe waits for a writer, a device's may do anything, and a link is
// what the rename replaces, not what it leads to.
int HoldReplaced(const QString& target)
{
    const QByteArray native = Native(target);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Lets go of a replaced file on a thread of its own: when its last name is
// gone, closing it drops its cached pages and frees its blocks, which takes
// as long as a copy of it for a large file and need not delay the caller.
void ReleaseReplaced(int fd)
{
    if (fd < 0)
        return;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

// The new file takes the mode of the regular file it replaces, else the
// usual one: a link it replaces lends it nothing of what it leads to (a
// device's or a socket's mode, a folder's search bits).
mode_t TargetModeOf(const QString& target)
{
    struct stat st {};
    return ::lstat(Native(target).constData(), &st) == 0 && S_ISREG(st.st_mode) ? (st.st_mode & 07777)
                                                                                : (0666 & ~CurrentUmask());
}

// Why what stands at `target` may not be replaced under `links`.
QString RefusalOf(const TPathLook& look, TTargetLinks links)
{
    if (links == TTargetLinks::Replaced && look.IsLink())
        return QString();
    return NotReplaceableByRename(look, links == TTargetLinks::Followed);
}

// What stands at a target about to be renamed over, looked at once more
// just before the rename: the decision to follow a link was made when the
// write began, so a link found now is refused, unless links are replaced.
QString RefusalAtRename(const QString& target, TTargetLinks links = TTargetLinks::Refused)
{
    return RefusalOf(LookAtPath(target), links == TTargetLinks::Replaced ? links : TTargetLinks::Refused);
}

// Why what stands at `target` may not be written over under `links` (empty:
// it may); where a followed link leads to a file, that file becomes the
// target, the link staying as it is.
QString AcceptedTarget(QString& target, TTargetLinks links)
{
    const TPathLook look = LookAtPath(target);
    if (QString why = RefusalOf(look, links); !why.isEmpty())
        return why;
    if (links == TTargetLinks::Followed && look.IsLink() && !look.realPath.isEmpty())
        target = look.realPath;
    return QString();
}

} // namespace

QString TargetRefusal(const QString& target, TTargetLinks links)
{
    return RefusalOf(LookAtPath(QFileInfo(target).absoluteFilePath()), links);
}

void SetDurableStepHook(TDurableStepHook hook) { Hook() = std::move(hook); }

void SetWriteFailureHook(TWriteFailureHook hook) { FailureHook() = std::move(hook); }

int InjectedWriteError(const QString& tempName) { return FailureHook() ? FailureHook()(tempName) : 0; }

void DurableStep(const char* step)
{
    if (Hook())
        Hook()(step);
}

QString SystemErrorText(int error)
{
    struct TText {
        int error;
        const char* text;
    };
    static const TText kTexts[] = {
        {ENOSPC, "disque plein"},
        {EDQUOT, "quota du disque dépassé"},
        {EACCES, "accès refusé"},
        {EPERM, "opération non permise"},
        {ENOENT, "fichier ou dossier introuvable"},
        {EROFS, "support en lecture seule"},
        {EEXIST, "le fichier existe déjà"},
        {EISDIR, "c'est un dossier"},
        {ENOTDIR, "un élément du chemin n'est pas un dossier"},
        {ENAMETOOLONG, "nom de fichier trop long"},
        {ENOTEMPTY, "dossier non vide"},
        {EBUSY, "fichier ou périphérique occupé"},
        {ETXTBSY, "fichier occupé"},
        {EMFILE, "trop de fichiers ouverts"},
        {ENFILE, "trop de fichiers ouverts sur le système"},
        {EFBIG, "fichier trop volumineux"},
        {EIO, "erreur d'entrée/sortie du disque"},
        {EXDEV, "les deux noms ne sont pas sur le même disque"},
        {ELOOP, "trop de liens symboliques"},
        {ENOMEM, "mémoire insuffisante"},
    };
    for (const TText& t : kTexts)
        if (t.error == error)
            return QString::fromUtf8(t.text);
    return QString::fromLocal8Bit(std::strerror(error));
}

QString FileErrorText(int error) { return SystemErrorText(error); }

bool FolderIsFull(const QString& folder)
{
    struct statvfs st {};
    if (::statvfs(Native(folder).constData(), &st) != 0)
        return false;
    // Less than what a page of a document takes.
    return double(st.f_bavail) * double(st.f_frsize) < 64.0 * 1024;
}

bool SyncFolder(const QString& folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = SyncFd(fd);
    ::close(fd);
    return ok;
}

void StartWriteBack(int fd, qint64 offset, qint64 length)
{
    if (fd >= 0 && offset >= 0 && length > 0)
        ::sync_file_range(fd, off64_t(offset), off64_t(length), SYNC_FILE_RANGE_WRITE);
}

// The temporary file, counting the writes made through it.
class TAtomicFile::TCountingFile : public QFile {
public:
    explicit TCountingFile(QString name) : m_name(std::move(name)) {}
    qint64 writes = 0;
    int lastError = 0; // the system error of the last failed write

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        ++writes;
        if (const int e = InjectedWriteError(m_name)) {
            lastError = errno = e;
            return -1;
        }
        errno = 0;
        const qint64 written = QFile::writeData(data, length);
        if (written < length)
            lastError = errno != 0 ? errno : EIO;
        return written;
    }

private:
    QString m_name;
};

bool TAtomicFile::WriteFailed() const { return m_file && m_file->lastError != 0; }

QString TAtomicFile::WriteErrorText() const
{
    if (m_file && m_file->lastError != 0)
        return FileErrorText(m_file->lastError);
    return m_file ? m_file->errorString() : m_error;
}

TAtomicFile::TAtomicFile(QString target, TTargetLinks links)
    : m_target(QFileInfo(target).absoluteFilePath()), m_links(links)
{
}

TAtomicFile::~TAtomicFile() { Abort(); }

QFile& TAtomicFile::File() { return *m_file; }

void TAtomicFile::SetTarget(const QString& target) { m_target = QFileInfo(target).absoluteFilePath(); }

bool TAtomicFile::AcceptTarget()
{
    if (const QString why = AcceptedTarget(m_target, m_links); !why.isEmpty()) {
        m_errorCode = 0;
        m_error = why;
        return false;
    }
    return true;
}

bool TAtomicFile::Open()
{
    Abort();
    if (!AcceptTarget())
        return false;
    RemoveStaleTempFiles(m_target);
    const int fd = CreateBeside(m_target, m_tempName);
    if (fd < 0) {
        m_errorCode = errno;
        m_error = SystemErrorText(m_errorCode);
        return false;
    }
    m_synced = {};
    m_file = std::make_unique<TCountingFile>(m_tempName);
    if (!m_file->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(Native(m_tempName).constData());
        m_error = m_file->errorString();
        m_file.reset();
        m_tempName.clear();
        return false;
    }
    m_committed = false;
    return true;
}

mode_t TAtomicFile::TargetMode() const { return m_mode != mode_t(-1) ? m_mode : TargetModeOf(m_target); }

qint64 TAtomicFile::SizeOnDisk() const
{
    struct stat st {};
    return ::fstat(m_file->handle(), &st) == 0 ? qint64(st.st_size) : -1;
}

bool TAtomicFile::SyncedAsItIs() const
{
    return m_synced.writes >= 0 && m_file && m_file->isOpen() && m_file->writes == m_synced.writes &&
           SizeOnDisk() == m_synced.size && TargetMode() == m_synced.mode;
}

bool TAtomicFile::Sync()
{
    if (!m_file || !m_file->isOpen()) {
        m_error = QStringLiteral("no file open");
        return false;
    }
    if (!m_file->flush() || m_file->lastError != 0) {
        m_errorCode = m_file->lastError;
        m_error = WriteErrorText();
        return false;
    }
    const int fd = m_file->handle();
    DurableStep("written");
    const mode_t mode = TargetMode();
    // A full disk may only show as the data goes to it.
    const int injected = InjectedWriteError(m_tempName);
    if (injected != 0 || ::fchmod(fd, mode) != 0 || !SyncFd(fd)) {
        m_errorCode = injected != 0 ? injected : errno;
        m_error = SystemErrorText(m_errorCode);
        return false;
    }
    m_synced = {m_file->writes, SizeOnDisk(), mode};
    DurableStep("synced");
    return true;
}

bool TAtomicFile::Written()
{
    if (!m_file || !m_file->isOpen()) {
        m_error = QStringLiteral("no file open");
        return false;
    }
    if (!m_file->flush() || m_file->lastError != 0) {
        m_errorCode = m_file->lastError;
        m_error = WriteErrorText();
        return false;
    }
    DurableStep("written");
    const int injected = InjectedWriteError(m_tempName);
    if (injected != 0 || ::fchmod(m_file->handle(), TargetMode()) != 0) {
        m_errorCode = injected != 0 ? injected : errno;
        m_error = SystemErrorText(m_errorCode);
        return false;
    }
    return true;
}

bool TAtomicFile::Commit(TFolderSync folderSync)
{
    const bool flushed = m_durability == TDurability::Flushed;
    // What was written since a sync (or the mode of another target) goes to
    // the disk before the rename; a content synced as it stands is not synced
    // twice.
    if (flushed ? !SyncedAsItIs() && !Sync() : !Written())
        return false;
    // Whatever came to stand at the target since the write began.
    if (const QString why = RefusalAtRename(m_target, m_links); !why.isEmpty()) {
        m_errorCode = 0;
        m_error = why;
        return false;
    }
    m_file->close();
    const int replaced = HoldReplaced(m_target);
    if (::rename(Native(m_tempName).constData(), Native(m_target).constData()) != 0) {
        m_errorCode = errno;
        m_error = SystemErrorText(m_errorCode);
        if (replaced >= 0)
            ::close(replaced);
        return false;
    }
    ReleaseReplaced(replaced);
    m_committed = true;
    DiskLookupScope::forget(m_target);
    DurableStep("renamed");
    if (flushed && folderSync == TFolderSync::Now) {
        SyncFolder(QFileInfo(m_target).absolutePath());
        DurableStep("folder-synced");
    }
    m_file.reset();
    m_tempName.clear();
    return true;
}

void TAtomicFile::Abort()
{
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
    if (!m_committed && !m_tempName.isEmpty())
        ::unlink(Native(m_tempName).constData());
    m_tempName.clear();
}

TTempOutput::TTempOutput(QString target, TTargetLinks links)
    : m_target(QFileInfo(target).absoluteFilePath()), m_links(links)
{
}

TTempOutput::~TTempOutput() { Abort(); }

bool TTempOutput::Open()
{
    Abort();
    if (const QString why = AcceptedTarget(m_target, m_links); !why.isEmpty()) {
        m_errorCode = 0;
        m_error = why;
        return false;
    }
    RemoveStaleTempFiles(m_target);
    m_fd = CreateBeside(m_target, m_tempName);
    if (m_fd < 0) {
        m_errorCode = errno;
        m_error = FileErrorText(m_errorCode);
        m_tempName.clear();
        return false;
    }
    return true;
}

bool TTempOutput::Commit(const std::function<QString(const QString& tempName)>& check)
{
    if (m_fd < 0 || m_tempName.isEmpty()) {
        m_error = QStringLiteral("aucun fichier en cours d'écriture");
        return false;
    }
    // The writer wrote by name: its file is flushed through a description of our own.
    const int fd =
        OpenRegularForWriting(m_tempName, QIODevice::ReadWrite | QIODevice::ExistingOnly, nullptr, false);
    const int injected = InjectedWriteError(m_tempName);
    struct stat st {};
    const bool flushed = fd >= 0 && injected == 0 && ::fchmod(fd, TargetModeOf(m_target)) == 0 && SyncFd(fd) &&
                         ::fstat(fd, &st) == 0;
    const int flushError = injected != 0 ? injected : errno;
    if (fd >= 0)
        ::close(fd);
    if (!flushed) {
        m_errorCode = flushError;
        m_error = FileErrorText(m_errorCode);
        Abort();
        return false;
    }
    if (check) {
        if (const QString why = check(m_tempName); !why.isEmpty()) {
            // Cut short without a system error the writer kept: a full disk, most often.
            m_errorCode = FolderIsFull(QFileInfo(m_target).absolutePath()) ? ENOSPC : 0;
            m_error = m_errorCode != 0 ? FileErrorText(m_errorCode) : why;
            Abort();
            return false;
        }
    }
    DurableStep("written");
    if (const QString why = RefusalAtRename(m_target, m_links); !why.isEmpty()) {
        m_errorCode = 0;
        m_error = why;
        Abort();
        return false;
    }
    const int replaced = HoldReplaced(m_target);
    if (::rename(Native(m_tempName).constData(), Native(m_target).constData()) != 0) {
        m_errorCode = errno;
        m_error = FileErrorText(m_errorCode);
        if (replaced >= 0)
            ::close(replaced);
        Abort();
        return false;
    }
    ReleaseReplaced(replaced);
    m_tempName.clear();
    ::close(m_fd);
    m_fd = -1;
    DiskLookupScope::forget(m_target);
    DurableStep("renamed");
    SyncFolder(QFileInfo(m_target).absolutePath());
    DurableStep("folder-synced");
    return true;
}

void TTempOutput::Abort()
{
    if (!m_tempName.isEmpty())
        ::unlink(Native(m_tempName).constData());
    m_tempName.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool CanWriteBeside(const QString& target, QString* why)
{
    QString tempName;
    const int fd = CreateBeside(QFileInfo(target).absoluteFilePath(), tempName);
    if (fd < 0) {
        SetError(why, FileErrorText(errno));
        return false;
    }
    ::close(fd);
    ::unlink(Native(tempName).constData());
    return true;
}

bool WriteFileAtomically(const QString& target, const QByteArray& data, QString* error, TTargetLinks links,
                         TDurability durability)
{
    TAtomicFile f(target, links);
    f.SetDurability(durability);
    if (!f.Open()) {
        SetError(error, f.ErrorText());
        return false;
    }
    if (f.File().write(data) != data.size()) {
        SetError(error, f.WriteErrorText());
        return false;
    }
    if (!f.Commit()) {
        SetError(error, f.ErrorText());
        return false;
    }
    return true;
}

bool WriteFileIfChanged(const QString& target, const QByteArray& data, QString* error, TTargetLinks links)
{
    // Only a regular file is read (through a link where links are followed),
    // and only when its size is that of the content.
    QFile current;
    if (OpenRegularFile(target, current, nullptr, links == TTargetLinks::Followed) && current.size() == data.size() &&
        current.readAll() == data)
        return true;
    current.close();
    return WriteFileAtomically(target, data, error, links);
}

bool CopyFileAtomically(const QString& source, const QString& target, QString* error, TTargetLinks links,
                        TFolderSync folderSync, TDurability durability)
{
    QFile in;
    QString why;
    if (!OpenRegularFile(source, in, &why)) {
        SetError(error, why);
        return false;
    }
    TAtomicFile out(target, links);
    out.SetDurability(durability);
    if (!out.Open()) {
        SetError(error, out.ErrorText());
        return false;
    }
    QByteArray buffer;
    for (;;) {
        buffer = in.read(1 << 20);
        if (buffer.isEmpty())
            break;
        if (out.File().write(buffer) != buffer.size()) {
            SetError(error, out.WriteErrorText());
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        SetError(error, in.errorString());
        return false;
    }
    DurableStep("copied");
    if (!out.Commit(folderSync)) {
        SetError(error, out.ErrorText());
        return false;
    }
    return true;
}

bool LinkOrCopyFile(const QString& source, const QString& target, QString* error, TFolderSync folderSync)
{
    const QString absTarget = QFileInfo(target).absoluteFilePath();
    if (const QString why = RefusalAtRename(absTarget); !why.isEmpty()) {
        SetError(error, why);
        return false;
    }
    // A hard link under a private name, then renamed over the target: the
    // target's name always shows a whole file.
    QString tempName;
    const int fd = CreateBeside(absTarget, tempName);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(Native(tempName).constData());
        if (::link(Native(source).constData(), Native(tempName).constData()) == 0) {
            DurableStep("linked");
            // A target that already is a name of the source (what a save cut
            // short after its backup leaves): rename(2) between two names of
            // one file succeeds and does nothing, the temporary name would stay.
            struct stat linked {}, existing {};
            if (::stat(Native(tempName).constData(), &linked) == 0 &&
                ::stat(Native(absTarget).constData(), &existing) == 0 && linked.st_dev == existing.st_dev &&
                linked.st_ino == existing.st_ino) {
                ::unlink(Native(tempName).constData());
                return true;
            }
            if (const QString why = RefusalAtRename(absTarget); !why.isEmpty()) {
                ::unlink(Native(tempName).constData());
                SetError(error, why);
                return false;
            }
            const int replaced = HoldReplaced(absTarget);
            if (::rename(Native(tempName).constData(), Native(absTarget).constData()) == 0) {
                ReleaseReplaced(replaced);
                if (folderSync == TFolderSync::Now)
                    SyncFolder(QFileInfo(absTarget).absolutePath());
                return true;
            }
            const int e = errno;
            if (replaced >= 0)
                ::close(replaced);
            ::unlink(Native(tempName).constData());
            SetError(error, SystemErrorText(e));
            return false;
        }
    }
    // Links refused (another file system, or a file system without links).
    return CopyFileAtomically(source, absTarget, error, TTargetLinks::Refused, folderSync);
}

TFileLock::~TFileLock() { Unlock(); }

namespace {

struct flock MakeLock(TFileLock::TMode mode)
{
    struct flock fl {};
    fl.l_type = mode == TFileLock::TMode::Exclusive ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0; // the whole file
    fl.l_pid = 0;
    return fl;
}

} // namespace

bool TFileLock::Lock(const QString& fileName, TMode mode)
{
    Unlock();
    m_conflict = false;
    // An exclusive lock needs a descriptor open for writing: the file is
    // opened so, never created, never emptied.
    const int fd = mode == TMode::Exclusive
                       ? OpenRegularForWriting(fileName, QIODevice::ReadWrite | QIODevice::ExistingOnly, nullptr)
                       : OpenRegularForReading(fileName, nullptr);
    if (fd < 0)
        return false;
    struct flock fl = MakeLock(mode);
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
        m_conflict = errno == EAGAIN || errno == EACCES;
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_fileName = fileName;
    return true;
}

void TFileLock::Unlock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the description releases its lock
    m_fd = -1;
    m_fileName.clear();
}

bool FileIsLockedByOther(const QString& fileName, TFileLock::TMode mode)
{
    const int fd = OpenRegularForReading(fileName, nullptr);
    if (fd < 0)
        return false;
    struct flock fl = MakeLock(mode);
    const bool locked = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

int RemoveStaleTempFiles(const QString& target) { return RemoveStaleTempFiles(QStringList{target}); }

int RemoveStaleTempFiles(const QStringList& targets)
{
    // The temporary-name prefixes of the targets, by folder.
    QList<std::pair<QString, QStringList>> folders;
    for (const QString& target : targets) {
        const QFileInfo info(target);
        const QString path = info.absolutePath();
        const auto found = std::ranges::find(std::as_const(folders), path, &std::pair<QString, QStringList>::first);
        const qsizetype at = found - folders.cbegin();
        if (at == folders.size())
            folders.append({path, {}});
        const QString prefix = TempPrefix(info);
        if (!folders[at].second.contains(prefix))
            folders[at].second.append(prefix);
    }
    int removed = 0;
    for (const auto& [path, prefixes] : folders) {
        const QDir folder(path);
        // Names are compared as they are: a project name may hold wildcard characters.
        const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            const bool ours = std::ranges::any_of(prefixes, [&](const QString& prefix) {
                return name.size() == prefix.size() + 6 && name.startsWith(prefix);
            });
            if (!ours)
                continue;
            const QString filePath = folder.filePath(name);
            // A write in progress (of this program or another) holds its file.
            if (FileIsLockedByOther(filePath, TFileLock::TMode::Shared))
                continue;
            if (::unlink(Native(filePath).constData()) == 0)
                ++removed;
        }
    }
    return removed;
}

} // namespace platform
