#include "folder_archiver.h"

#include "platform/files/durable_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace bakmora {

namespace {

bool isBackupPath(const QString& relative)
{
    return relative.startsWith(QLatin1String("backup/"), Qt::CaseInsensitive);
}

struct SaveProgress {
    const TProgressFunction* report = nullptr;
    const QStringList* names = nullptr;
    std::vector<qint64> ends; // cumulative sizes, one per file
    int lastPercent = -1;
    int lastItem = -1;
};

void onSaveProgress(zip_t*, double fraction, void* state)
{
    auto* s = static_cast<SaveProgress*>(state);
    if (!s->report || !*s->report || s->names->isEmpty())
        return;
    const qint64 total = s->ends.empty() ? 0 : s->ends.back();
    const qint64 done = qint64(fraction * double(total));
    const auto it = std::upper_bound(s->ends.begin(), s->ends.end(), done);
    const int item = std::min(int(it - s->ends.begin()), int(s->names->size()) - 1);
    const int percent = std::clamp(int(fraction * 100.0), 0, 100);
    if (percent == s->lastPercent && item == s->lastItem)
        return;
    s->lastPercent = percent;
    s->lastItem = item;
    (*s->report)(s->names->at(item), percent);
}

QString zipError(zip_t* za)
{
    return ZipErrorText(zip_error_code_zip(zip_get_error(za)), zip_error_code_system(zip_get_error(za)));
}

// A relative path as the folder walk gives it: no part empty, "." or "..".
// Any other character is kept, newlines and tabs too: the backup holds the
// user's files whatever their names.
bool isArchivablePath(const QString& relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return false;
    for (const QString& part : relative.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

} // namespace

QString ZipErrorText(int zipError, int systemError)
{
    QString text;
    switch (zipError) {
    case ZIP_ER_OK: return QStringLiteral("aucune erreur");
    case ZIP_ER_WRITE: text = QStringLiteral("Erreur d'écriture"); break;
    case ZIP_ER_READ: text = QStringLiteral("Erreur de lecture"); break;
    case ZIP_ER_SEEK: text = QStringLiteral("Erreur de positionnement dans un fichier"); break;
    case ZIP_ER_OPEN: text = QStringLiteral("Ouverture impossible"); break;
    case ZIP_ER_TMPOPEN: text = QStringLiteral("Fichier temporaire impossible à créer"); break;
    case ZIP_ER_RENAME: text = QStringLiteral("Renommage impossible"); break;
    case ZIP_ER_CLOSE: text = QStringLiteral("Fermeture impossible"); break;
    case ZIP_ER_REMOVE: text = QStringLiteral("Suppression impossible"); break;
    case ZIP_ER_ZLIB: text = QStringLiteral("Erreur de compression"); break;
    case ZIP_ER_EXISTS: return QStringLiteral("le fichier existe déjà");
    case ZIP_ER_MEMORY: return QStringLiteral("mémoire insuffisante");
    case ZIP_ER_NOENT: return QStringLiteral("fichier introuvable");
    case ZIP_ER_CHANGED: return QStringLiteral("un fichier a changé pendant la sauvegarde");
    case ZIP_ER_INVAL: return QStringLiteral("argument non valable");
    case ZIP_ER_RDONLY: return QStringLiteral("archive en lecture seule");
    case ZIP_ER_CANCELLED: return QStringLiteral("sauvegarde interrompue");
    default:
        // The library's own number says nothing to a user: the system's
        // reason alone, when it gave one.
        if (systemError != 0)
            return platform::SystemErrorText(systemError);
        return QStringLiteral("Erreur interne de l'archive");
    }
    if (systemError != 0)
        text += QStringLiteral(" : ") + platform::SystemErrorText(systemError);
    return text;
}

QStringList ChooseFiles(const QString& folder, const TZipMasks& masks, QStringList* special)
{
    const TMaskList include(masks.fileMask);
    const TMaskList exclude(masks.exclusionMask);
    const QDir base(folder);
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        const QString relative = base.relativeFilePath(info.filePath());
        if (!isArchivablePath(relative) || isBackupPath(relative))
            continue;
        if (!include.Matches(relative) || exclude.Matches(relative))
            continue;
        // A named pipe would keep the archive waiting for a writer, a
        // device for ever: only regular files are archived.
        struct stat st {};
        if (::lstat(QFile::encodeName(info.filePath()).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            if (special)
                *special << relative;
            continue;
        }
        files << relative;
    }
    std::sort(files.begin(), files.end());
    if (special)
        std::sort(special->begin(), special->end());
    return files;
}

QString FreeZipName(const QString& backupFolder, const QString& productKey, const QString& folderList)
{
    const QString stem = backupFolder + QLatin1Char('/') + productKey + QStringLiteral("Backup_") + folderList;
    QString name = stem + QStringLiteral(".zip");
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral("(%1).zip").arg(n);
    return name;
}

TArchiveResult ArchiveFolder(const QString& folder, const QString& productKey, const QString& folderList,
                             const TZipMasks& masks, const TProgressFunction& progress)
{
    TArchiveResult result;
    const QString root = QDir::cleanPath(folder);
    const QString backup = root + QStringLiteral("/Backup");
    // A "Backup" that is a link leading out of the folder is not followed:
    // the archive is written inside the folder or not at all.
    if (QFileInfo(backup).isSymLink()) {
        const QString target = QFileInfo(backup).canonicalFilePath();
        const QString base = QFileInfo(root).canonicalFilePath();
        if (target.isEmpty() || !target.startsWith(base + QLatin1Char('/'))) {
            result.message = QStringLiteral("Le dossier « %1 » est un lien vers l'extérieur du dossier sauvegardé : "
                                            "aucune archive n'y est écrite.")
                                 .arg(QDir::toNativeSeparators(backup));
            return result;
        }
    }
    // A folder without a file to archive gets no "Backup" folder either.
    const QStringList files = ChooseFiles(root, masks, &result.special);
    result.files = int(files.size());
    if (files.isEmpty()) {
        result.ok = true;
        return result;
    }
    if (!QFileInfo(backup).isDir() && !QDir().mkpath(backup)) {
        result.message = QStringLiteral("Impossible de créer le dossier « %1 ».").arg(QDir::toNativeSeparators(backup));
        return result;
    }
    const QString zipName = FreeZipName(backup, productKey, folderList);
    const QByteArray zipPath = QFile::encodeName(zipName);
    int openError = 0;
    zip_t* za = zip_open(zipPath.constData(), ZIP_CREATE | ZIP_EXCL, &openError);
    if (!za) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        result.message = QStringLiteral("Impossible d'écrire l'archive « %1 » : %2")
                             .arg(QDir::toNativeSeparators(zipName),
                                  ZipErrorText(zip_error_code_zip(&error), zip_error_code_system(&error)));
        zip_error_fini(&error);
        return result;
    }

    SaveProgress state;
    state.report = &progress;
    state.names = &files;
    qint64 total = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QString& relative = files.at(i);
        const QByteArray local = QFile::encodeName(root + QLatin1Char('/') + relative);
        zip_source_t* source = zip_source_file(za, local.constData(), 0, -1);
        const QByteArray entry = relative.toUtf8();
        const zip_int64_t index =
            source ? zip_file_add(za, entry.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        // The fastest deflate level: a backup of a data folder is written far
        // more often than it is read back.
        if (index < 0 || zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) < 0) {
            if (source && index < 0)
                zip_source_free(source);
            result.message = QStringLiteral("Impossible d'ajouter « %1 » à l'archive « %2 » : %3")
                                 .arg(QDir::toNativeSeparators(relative), QDir::toNativeSeparators(zipName), zipError(za));
            zip_discard(za);
            return result;
        }
        total += QFileInfo(root + QLatin1Char('/') + relative).size();
        state.ends.push_back(total);
    }
    zip_register_progress_callback_with_state(za, 0.01, onSaveProgress, nullptr, &state);
    // libzip writes the archive beside its name and renames it when whole.
    if (zip_close(za) < 0) {
        result.message = QStringLiteral("Impossible d'écrire l'archive « %1 » : %2")
                             .arg(QDir::toNativeSeparators(zipName), zipError(za));
        zip_discard(za);
        return result;
    }
    if (progress)
        progress(files.last(), 100);
    result.ok = true;
    result.zipFile = zipName;
    return result;
}

} // namespace bakmora
