// Project document: the outside files of a project (folio attachments, file
// parameters of documents, diagram images) copied beside a new project file.
#include "document/project_document.h"

#include "document/backup_names.h"
#include "helpers/message_dialogs.h"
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

// `path` with the project's old name replaced by its new one in the file's
// own name: the folders above it keep theirs, whatever they are called (a
// project Usine/Usine.afr saved as Usine/v2/Atelier.afr keeps its folder Usine).
QString RenamedAfterProject(const QString& path, const QString& oldBase, const QString& newBase)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return path.left(slash + 1) + path.mid(slash + 1).replace(oldBase, newBase, Qt::CaseInsensitive);
}

// A file the new project refers to but does not get, and why.
struct TLeftOut {
    QString file;
    QString why;
};

void TellLeftOut(const std::vector<TLeftOut>& leftOut, const QString& newFileName)
{
    if (leftOut.empty())
        return;
    QStringList lines;
    for (const TLeftOut& l : leftOut)
        lines << QStringLiteral("%1 : %2").arg(QDir::toNativeSeparators(QDir::cleanPath(l.file)), l.why);
    ShowMessageEx(QStringLiteral("Ces fichiers de l'affaire n'ont pas été copiés avec %1 :\r%2")
                      .arg(QDir::toNativeSeparators(newFileName), lines.join(QLatin1Char('\r'))));
}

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
    std::vector<TLeftOut> leftOut;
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
            name = RenamedAfterProject(name, oldBase, newBase);
        // Copies go into the new project's folder only, and never replace a
        // file (the file itself among them, when the copy's name is its own).
        if (QFileInfo::exists(name))
            continue;
        if (!QFileInfo(abs).isFile()) {
            leftOut.push_back({abs, QStringLiteral("fichier introuvable")});
            continue;
        }
        if (!IsInsideFolder(name, dest)) {
            leftOut.push_back({abs, QStringLiteral("sa copie %1 serait hors du dossier de l'affaire")
                                        .arg(QDir::toNativeSeparators(name))});
            continue;
        }
        QString error;
        if (!QDir().mkpath(QFileInfo(name).absolutePath()))
            error = QStringLiteral("le dossier %1 ne peut pas être créé")
                        .arg(QDir::toNativeSeparators(QFileInfo(name).absolutePath()));
        else if (!platform::CopyFileAtomically(abs, name, &error) && error.isEmpty())
            error = QStringLiteral("la copie %1 n'a pas pu être écrite").arg(QDir::toNativeSeparators(name));
        if (!error.isEmpty())
            leftOut.push_back({abs, error});
    }
    TellLeftOut(leftOut, newFileName);
}

} // namespace fer
