#include "document/working_folder.h"

#include "document/folder_removals.h"
#include "document/project_document.h"
#include "document/project_window_routines.h"
#include "document/recovered_documents.h"
#include "platform/dialogs/unattended.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fer {

TWorkingFolder WorkingFolderNames(const QString& folder, const QString& projectFileName)
{
    TWorkingFolder w;
    w.folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QString name = TProjectDocument::NettoieNomFichier(QFileInfo(projectFileName).fileName());
    if (name.isEmpty())
        name = QStringLiteral("Document");
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name = name.left(dot);
    w.tmpFileName = w.folder + name + QStringLiteral(".tmp");
    w.bib = w.folder + QStringLiteral("afrbib.bib");
    w.sty = w.folder + QStringLiteral("afrsty.sty");
    w.cfg = w.folder + QStringLiteral("afrcfg.cfg");
    w.dev = w.folder + QStringLiteral("afrDev.dev");
    w.rap = w.folder + QStringLiteral("afrrap.rap");
    w.csf = w.folder + QStringLiteral("_csf");
    return w;
}

bool CreateWorkingFolder(const QString& projectFileName, TWorkingFolder& out, QString* why)
{
    const QString root = QDir::fromNativeSeparators(GetTempPathForAfr());
    if (root.isEmpty()) {
        if (why)
            *why = WorkingFoldersRefusal();
        return false;
    }
    QByteArray pattern = QFile::encodeName(root + QStringLiteral("FERXXXXXX"));
    if (!::mkdtemp(pattern.data())) { // mode 0700
        if (why)
            *why = QStringLiteral("le dossier « %1 » : %2").arg(QDir::toNativeSeparators(root), platform::FileErrorText(errno));
        return false;
    }
    out = WorkingFolderNames(QFile::decodeName(pattern), projectFileName);
    // A run without a user edits nothing: what it leaves when it is killed
    // holds nothing to recover. Marked first, so that no moment of the folder
    // goes without the mark.
    if (platform::Unattended::active()) {
        QFile marker(UnattendedFolderMarkName(out.folder));
        if (platform::OpenFile(marker, QIODevice::WriteOnly))
            marker.close();
    }
    const QString lockName = WorkingFolderLockName(out.folder);
    QFile lockFile(lockName);
    if (platform::OpenFile(lockFile, QIODevice::WriteOnly))
        lockFile.close();
    auto lock = std::make_shared<platform::TFileLock>();
    if (lock->Lock(lockName, platform::TFileLock::TMode::Exclusive))
        out.lock = std::move(lock);
    // The recovery after a crash names the project file the copy belongs to.
    if (const QFileInfo project(projectFileName); project.isFile())
        RecordWorkingFolderProject(out.folder, project.absoluteFilePath());
    return true;
}

namespace {

// Copies up to `size` bytes from `in` to `out`: at the files' own positions,
// or at `*from` and `*to` (advanced, the positions left alone) when given. By
// the kernel while `kernelCopy` holds (cleared, copying nothing, where the
// file systems cannot), else by a read and writes. The bytes copied, 0 at the
// end of `in`, -1 on an error.
ssize_t CopyStep(int in, int out, size_t size, bool& kernelCopy, std::vector<char>& buffer, off_t* from = nullptr,
                 off_t* to = nullptr)
{
    for (;;) {
        if (kernelCopy) {
            const ssize_t n = ::copy_file_range(in, from, out, to, size, 0);
            if (n >= 0)
                return n;
            if (errno == EINTR)
                continue;
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
                return -1;
            kernelCopy = false;
        }
        buffer.resize(size);
        const ssize_t r = from ? ::pread(in, buffer.data(), size, *from) : ::read(in, buffer.data(), size);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return r;
        for (ssize_t done = 0; done < r;) {
            const size_t rest = size_t(r - done);
            const ssize_t w =
                to ? ::pwrite(out, buffer.data() + done, rest, *to + done) : ::write(out, buffer.data() + done, rest);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return -1;
            done += w;
        }
        if (from)
            *from += r;
        if (to)
            *to += r;
        return r;
    }
}

// A few megabytes a step: with write-back started, the disk writes one step
// while the next one is copied.
constexpr size_t kCopyStep = size_t(4) << 20;

} // namespace

bool CopyFileContents(int in, int out, bool startWriteBack)
{
    off_t position = startWriteBack ? ::lseek(out, 0, SEEK_CUR) : -1;
    bool kernelCopy = true;
    std::vector<char> buffer;
    for (;;) {
        const ssize_t n = CopyStep(in, out, kCopyStep, kernelCopy, buffer);
        if (n == 0)
            return true;
        if (n < 0)
            return false;
        if (position >= 0) {
            platform::StartWriteBack(out, position, n);
            position += n;
        }
    }
}

bool CopyFileRange(int in, int out, int64_t offset, int64_t length)
{
    return CopyFileRange(in, out, offset, offset, length, false);
}

bool CopyFileRange(int in, int out, int64_t from, int64_t to, int64_t length, bool startWriteBack)
{
    off_t source = off_t(from), target = off_t(to);
    bool kernelCopy = true;
    std::vector<char> buffer;
    for (int64_t left = length; left > 0;) {
        const off_t at = target;
        const ssize_t n =
            CopyStep(in, out, size_t(std::min<int64_t>(left, kCopyStep)), kernelCopy, buffer, &source, &target);
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO; // the file ends before the range does
            return false;
        }
        if (startWriteBack)
            platform::StartWriteBack(out, at, n);
        left -= n;
    }
    return true;
}

namespace {

TWorkingFileFailureHook& WorkingFileFailureHook()
{
    static TWorkingFileFailureHook hook;
    return hook;
}

} // namespace

void SetWorkingFileFailureHook(TWorkingFileFailureHook hook) { WorkingFileFailureHook() = std::move(hook); }

int InjectedWorkingFileError(const QString& name)
{
    return WorkingFileFailureHook() ? WorkingFileFailureHook()(name) : 0;
}

bool CopyToWorkingCopy(const QString& source, const QString& workingCopy, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    QString why;
    const int in = platform::OpenRegularForReading(source, &why);
    if (in < 0)
        return fail(why);
    // Written over from the start and cut to the copied length afterwards,
    // never opened with O_TRUNC: ext4 takes a truncation to zero for a file
    // being replaced and starts writing the whole new content to the disk when
    // it is closed, which a save's flush shortly after then waits for.
    // (Read and written: Qt's modes empty a file opened to be written alone.)
    const int out = platform::OpenRegularForWriting(workingCopy, QIODevice::ReadWrite, &why, false, 0600);
    if (out < 0) {
        ::close(in);
        return fail(why);
    }
    bool ok = true;
    if (const int injected = InjectedWorkingFileError(workingCopy)) {
        ok = false;
        errno = injected;
    }
    ok = ok && CopyFileContents(in, out);
    if (ok) {
        const off_t end = ::lseek(out, 0, SEEK_CUR);
        struct stat st {};
        ok = end >= 0 && ::fstat(out, &st) == 0 && (st.st_size <= end || ::ftruncate(out, end) == 0);
    }
    const int e = errno;
    ::close(in);
    if (::close(out) != 0 && ok)
        return fail(platform::SystemErrorText(errno));
    return ok || fail(platform::SystemErrorText(e));
}

QString WorkingCopyFailureText(const QString& project, const QString& workingCopy, const QString& why)
{
    return QStringLiteral("L'affaire %1 n'a pas été ouverte : sa copie de travail %2 n'a pas pu être écrite (%3). Le "
                          "fichier d'affaire n'a pas été modifié.")
        .arg(QDir::toNativeSeparators(project), QDir::toNativeSeparators(workingCopy), why);
}

bool WriteWorkingFile(const QString& name, const QByteArray& data, QString* error)
{
    QFile f(name);
    QString why;
    if (!platform::OpenFile(f, QIODevice::WriteOnly | QIODevice::Truncate, &why)) {
        if (error)
            *error = why;
        return false;
    }
    errno = InjectedWorkingFileError(name);
    if (errno != 0 || f.write(data) != data.size() || !f.flush()) {
        const int e = errno;
        if (error)
            *error = e ? platform::SystemErrorText(e) : f.errorString();
        return false;
    }
    return true;
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

bool RemoveWorkingFolder(const TWorkingFolder& folder)
{
    if (!folder.IsSet())
        return true;
    if (!IsRemovableWorkingFolder(folder))
        return false;
    const QString dir = QDir::cleanPath(folder.folder);
    QDir d(dir);
    if (!d.exists())
        return true;
    // The mark of a run without a user goes last: a removal cut short still
    // leaves a folder the next start knows holds nothing to recover.
    const QString mark = UnattendedFolderMarkName(dir);
    bool removed = true;
    for (const QFileInfo& entry : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.absoluteFilePath() == QFileInfo(mark).absoluteFilePath())
            continue;
        removed = (entry.isDir() && !entry.isSymLink() ? QDir(entry.absoluteFilePath()).removeRecursively()
                                                       : QFile::remove(entry.absoluteFilePath())) &&
                  removed;
    }
    if (QFileInfo::exists(mark))
        removed = QFile::remove(mark) && removed;
    return removed && d.rmdir(dir);
}

} // namespace fer
