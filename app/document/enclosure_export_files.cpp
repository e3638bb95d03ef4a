// The temporary files of the enclosure exports of a working copy.
#include "document/enclosure_export_files.h"

#include "document/working_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fer {

void DeleteTmpExportMeA(const QString& tmpAfr, const QString& root)
{
    if (tmpAfr.isEmpty())
        return;
    const QFileInfo copy(tmpAfr);
    const QDir dir = copy.absoluteDir();
    const QString base = copy.completeBaseName();
    // The name is compared as it stands: characters of a pattern in it ("[RECUP]") match only themselves.
    const QFileInfoList databases =
        dir.entryInfoList({QStringLiteral("*.mdb")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& db : databases) {
        if (!db.fileName().startsWith(base))
            continue;
        QFile::remove(db.absoluteFilePath());
        QFile::remove(dir.filePath(db.completeBaseName() + QStringLiteral(".ldb")));
    }
    if (root.isEmpty() || !IsInsideFolder(copy.absoluteFilePath(), root))
        return;
    const QString dev = dir.filePath(QStringLiteral("dev"));
    const QFileInfo entry(dev);
    if (entry.isSymLink() || (entry.exists() && !entry.isDir()))
        QFile::remove(dev);
    else if (entry.isDir())
        QDir(dev).removeRecursively();
}

} // namespace fer
