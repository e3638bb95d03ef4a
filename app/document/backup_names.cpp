#include "document/backup_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

namespace fer {

QString SavedFileName(const QString& name)
{
    const QString absolute = QFileInfo(name).absoluteFilePath();
    QString at = absolute;
    // As many links as the system follows in one name.
    for (int hops = 0; QFileInfo(at).isSymLink(); ++hops) {
        if (hops == 40)
            return absolute;
        char to[PATH_MAX];
        const ssize_t n = ::readlink(QFile::encodeName(at).constData(), to, sizeof to);
        if (n <= 0 || size_t(n) >= sizeof to)
            return absolute;
        const QString link = QFile::decodeName(QByteArray(to, qsizetype(n)));
        if (QDir::isAbsolutePath(link)) {
            at = link;
            continue;
        }
        // A relative link reads from the folder it stands in, named as it is
        // (never cleaned as text): the system finds "../x" from that folder
        // on disk, where the folder may be reached through a link itself.
        at = at.left(at.lastIndexOf(QLatin1Char('/'))) + QLatin1Char('/') + link;
    }
    if (at == absolute)
        return absolute;
    // The folder found on disk as the links name it ("p/../real" is the
    // folder above p's own, where p may be a link itself), for the name to
    // stay that folder once cleaned as text.
    const qsizetype slash = at.lastIndexOf(QLatin1Char('/'));
    const QString folder = QFileInfo(slash <= 0 ? QStringLiteral("/") : at.left(slash)).canonicalFilePath();
    return folder.isEmpty() ? QFileInfo(at).absoluteFilePath()
                            : (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + at.mid(slash + 1);
}

QString ProjectSideFile(const QString& projectFile, const QString& ext)
{
    return NameWithoutExtension(SavedFileName(projectFile)) + ext;
}

bool FileNameTaken(const QString& name) { return QFileInfo::exists(name) || QFileInfo(name).isSymLink(); }

QString NameWithoutExtension(const QString& fileName)
{
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? fileName.left(dot) : fileName;
}

QString SimpleBackupName(const QString& target, bool model)
{
    return NameWithoutExtension(target) + (model ? QStringLiteral(".~mdl") : QStringLiteral(".~afr"));
}

QString VersionBackupName(const QString& fileName, int version, int revision)
{
    return NameWithoutExtension(fileName) + QStringLiteral("_V%1%2.afr").arg(version).arg(revision);
}

QString NumberedBackupName(const QString& target, const TFileExists& exists)
{
    const QString base = NameWithoutExtension(target) + QLatin1Char('-');
    for (qint64 n = 0;; ++n) {
        const QString name = base + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) + QStringLiteral(".afrbk");
        if (!exists(name))
            return name;
    }
}

QString FileNameComponent(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        out.fill(QLatin1Char('_'));
    return out;
}

QString IndexBackupName(const QString& target, const QString& indice)
{
    return NameWithoutExtension(target) + QLatin1Char('-') + FileNameComponent(indice) + QStringLiteral(".afrbk");
}

QString NextFreeTargetName(const QString& target, const TFileExists& exists)
{
    QString base = NameWithoutExtension(target);
    qint64 n = 1;
    // "Proj(3).afr": the count goes on from 4.
    if (target.size() >= 5 && target.at(target.size() - 5) == QLatin1Char(')')) {
        const qsizetype open = base.lastIndexOf(QLatin1Char('('));
        if (open >= 0) {
            bool ok = false;
            const qint64 m = base.mid(open + 1, base.size() - open - 2).toLongLong(&ok);
            if (ok && m >= 0) {
                n = m + 1;
                base = base.left(open);
            }
        }
    }
    for (;; ++n) {
        const QString name = base + QStringLiteral("(%1).afr").arg(n);
        if (!exists(name))
            return name;
    }
}

QString RecoveryName(const QString& fileName, const TFileExists& exists)
{
    const QString base = NameWithoutExtension(fileName);
    const qsizetype at = base.indexOf(QStringLiteral("[RECUP"));
    if (at < 0)
        return base + QStringLiteral("[RECUP].afr");
    const QString stem = base.left(at);
    for (int n = 1;; ++n) {
        const QString name = stem + QStringLiteral("[RECUP%1].afr").arg(n);
        if (!exists(name))
            return name;
    }
}

} // namespace fer
