// Project document: the outside files of a project (folio attachments, file
// parameters of documents, diagram images) copied beside a new project file.
#include "document/project_document.h"

#include "document/backup_names.h"
#include "services/folders.h"
#include "platform/files/durable_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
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
    const QString name = QStringLiteral("outside-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(cfgFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (QFileInfo(cfgFile).isFile() && db.open()) {
            const QStringList tables = db.tables();
            auto has = [&](const char* t) { return tables.contains(QLatin1String(t), Qt::CaseInsensitive); };
            QSqlQuery q(db);
            if (has("Folios") && q.exec(QStringLiteral("SELECT FichierAttache FROM Folios WHERE FichierAttache <> ''")))
                while (q.next())
                    out.push_back({q.value(0).toString(), false});
            if (has("ParamFichier") &&
                q.exec(QStringLiteral("SELECT CheminFic, NomFic FROM ParamFichier WHERE NomFic <> ''")))
                while (q.next())
                    out.push_back({q.value(0).toString() + q.value(1).toString(), false});
            if (has("ImagesDoc") &&
                q.exec(QStringLiteral("SELECT FileName FROM ImagesDoc ORDER BY DistributionGUID, CircuitGUID")))
                while (q.next())
                    out.push_back({q.value(0).toString(), true});
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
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
