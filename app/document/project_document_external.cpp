// Project document: the outside files of a project (folio attachments, file
// parameters of documents, diagram images) copied beside a new project file.
#include "document/project_document.h"

#include "document/backup_names.h"
#include "services/folders.h"
#include "platform/files/durable_file.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/sql_recordset.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

namespace fer {

namespace {

struct TOutsideFile {
    QString stored; // the stored path
    bool images = false;
};

std::vector<TOutsideFile> OutsideFiles(const QString& cfgFile)
{
    std::vector<TOutsideFile> out;
    try {
        platform::SqlConnection db(cfgFile, platform::TConnectMode::cmRead);
        db.open();
        // Each table on its own: one that cannot be read leaves the others.
        const auto rows = [&](const char* table, const QString& sql, auto take) {
            try {
                if (!db.tableExists(QLatin1String(table)))
                    return;
                platform::SqlRecordset q = db.select(sql);
                for (q.first(); !q.eof(); q.next())
                    take(q);
            } catch (const platform::ESqlError&) {
            }
        };
        rows("Folios", QStringLiteral("SELECT FichierAttache FROM Folios WHERE FichierAttache <> ''"),
             [&](const platform::SqlRecordset& q) { out.push_back({q.value(0).toString(), false}); });
        rows("ParamFichier", QStringLiteral("SELECT CheminFic, NomFic FROM ParamFichier WHERE NomFic <> ''"),
             [&](const platform::SqlRecordset& q) {
                 out.push_back({q.value(0).toString() + q.value(1).toString(), false});
             });
        rows("ImagesDoc", QStringLiteral("SELECT FileName FROM ImagesDoc ORDER BY DistributionGUID, CircuitGUID"),
             [&](const platform::SqlRecordset& q) { out.push_back({q.value(0).toString(), true}); });
    } catch (const platform::ESqlError&) {
        // A project without its configuration database has no outside files to copy.
    }
    return out;
}

bool HasFolder(const QString& path) { return path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\')); }

} // namespace

void TProjectDocument::CopieExternalFile(const QString& newFileName)
{
    if (newFileName.isEmpty())
        return;
    const QString dest = QFileInfo(newFileName).absolutePath();
    const QString oldFolder = FFileName.isEmpty() ? QString() : QFileInfo(FFileName).absolutePath();
    const QString newBase = QFileInfo(newFileName).completeBaseName();
    const QString oldBase = QFileInfo(FFileName).completeBaseName();
    const bool otherName = newBase.compare(oldBase, Qt::CaseInsensitive) != 0;
    const QString macro = QStringLiteral("$[CURAFR]");
    for (const TOutsideFile& f : OutsideFiles(FWork.cfg)) {
        // Document models are not read here: only the images follow the project's name.
        const bool byProject = f.images && otherName;
        const QString abs = Folders().AbsolutePath(f.stored, oldFolder);
        const QString rel = Folders().RelativePath(f.stored, oldFolder);
        const bool noFolder = !HasFolder(abs);
        const bool copy = byProject || (QFileInfo(abs).absolutePath() != dest &&
                                        (noFolder || rel.contains(macro, Qt::CaseInsensitive)));
        if (!copy)
            continue;
        QString name = rel;
        const qsizetype at = name.indexOf(macro, 0, Qt::CaseInsensitive);
        if (at >= 0)
            name.replace(at, macro.size(), dest + QLatin1Char('/'));
        else if (noFolder)
            name = dest + QLatin1Char('/') + rel;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        name = QDir::cleanPath(Folders().AbsolutePath(name, dest));
        if (byProject && !oldBase.isEmpty())
            name.replace(oldBase, newBase, Qt::CaseInsensitive);
        // Copies go into the new project's folder only, and never replace a file.
        if (!IsInsideFolder(name, dest) || QFileInfo(name) == QFileInfo(abs) || QFileInfo::exists(name) ||
            !QFileInfo(abs).isFile())
            continue;
        QDir().mkpath(QFileInfo(name).absolutePath());
        platform::CopyFileAtomically(abs, name);
    }
}

} // namespace fer
