#include "document/working_folder.h"

#include "document/project_document.h"
#include "document/project_window_routines.h"
#include "document/recovered_documents.h"
#include "platform/files/durable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

bool CreateWorkingFolder(const QString& projectFileName, TWorkingFolder& out)
{
    const QString root = QDir::fromNativeSeparators(GetTempPathForAfr());
    if (root.isEmpty())
        return false;
    QByteArray pattern = QFile::encodeName(root + QStringLiteral("FERXXXXXX"));
    if (!::mkdtemp(pattern.data())) // mode 0700
        return false;
    out = WorkingFolderNames(QFile::decodeName(pattern), projectFileName);
    const QString lockName = WorkingFolderLockName(out.folder);
    QFile lockFile(lockName);
    if (lockFile.open(QIODevice::WriteOnly))
        lockFile.close();
    auto lock = std::make_shared<platform::TFileLock>();
    if (lock->Lock(lockName, platform::TFileLock::TMode::Exclusive))
        out.lock = std::move(lock);
    return true;
}

bool CopyFileContents(int in, int out)
{
    bool ok = true;
    // The kernel copies the bytes; a file system that cannot falls back to reads and writes.
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n == 0)
            break;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) {
            ok = false;
            break;
        }
        std::vector<char> buffer(1 << 20);
        for (;;) {
            const ssize_t r = ::read(in, buffer.data(), buffer.size());
            if (r == 0)
                break;
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                ok = false;
                break;
            }
            for (ssize_t done = 0; ok && done < r;) {
                const ssize_t w = ::write(out, buffer.data() + done, size_t(r - done));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0)
                    ok = false;
                else
                    done += w;
            }
            if (!ok)
                break;
        }
        break;
    }
    return ok;
}

bool CopyToWorkingCopy(const QString& source, const QString& workingCopy, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    const int out = ::open(QFile::encodeName(workingCopy).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        return fail(QString::fromLocal8Bit(std::strerror(e)));
    }
    const bool ok = CopyFileContents(in, out);
    const int e = errno;
    ::close(in);
    if (::close(out) != 0 && ok)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return ok || fail(QString::fromLocal8Bit(std::strerror(e)));
}

bool WriteWorkingFile(const QString& name, const QByteArray& data, QString* error)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size() || !f.flush()) {
        if (error)
            *error = f.errorString();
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
    const QString root = QDir::fromNativeSeparators(GetTempPathForAfr());
    const QString dir = QDir::cleanPath(folder.folder);
    // Only a folder strictly below the working root, and not through a link.
    if (root.isEmpty() || dir == QDir::cleanPath(root) || !IsInsideFolder(dir, root) || QFileInfo(dir).isSymLink())
        return false;
    QDir d(dir);
    return !d.exists() || d.removeRecursively();
}

} // namespace fer
