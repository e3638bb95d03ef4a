/*
 * Puts the zip layer to two uses: unpacking a zipped project and finding the project file among
 * the names written, and unpacking the side files from a chunk that an earlier scan has located.
 */
#include "document/project_archives.h"

#include <QDir>
#include <QFile>

namespace fer {

QString ExtractProjectArchive(const QString& archive, const QString& folder, QString& error)
{
    const platform::TZipResult r = platform::ExtractArchiveToFolder(archive, folder);
    if (!r.ok) {
        error = r.error;
        return QString();
    }
    // The first match in the order of r.names wins, whatever the case of its suffix.
    for (const QString& entry : r.names)
        if (entry.endsWith(QStringLiteral(".afr"), Qt::CaseInsensitive))
            return QDir(folder).filePath(entry);
    // Nothing of an archive without a project stays behind.
    for (const QString& entry : r.names)
        QFile::remove(QDir(folder).filePath(entry));
    error = QStringLiteral("L'archive %1 ne contient aucune affaire.").arg(archive);
    return QString();
}

platform::TZipResult ExtractSideFilesChunk(const QByteArray& file, const TChunkScan& scan, const QString& folder)
{
    // The first Csf entry of scan.met is taken, so the scan's order decides between several.
    for (const TChunkInfo& c : scan.met)
        if (c.tag == TChunkTag::Csf)
            return platform::ExtractZipDataToFolder(ChunkPayload(file, c), folder);
    platform::TZipResult none;
    none.ok = true;
    return none;
}

} // namespace fer
