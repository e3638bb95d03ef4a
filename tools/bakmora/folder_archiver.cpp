#include "folder_archiver.h"

#include "platform/files/durable_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// What an entry is by its mode.
TEntryKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return TEntryKind::Regular;
    if (S_ISLNK(mode))
        return TEntryKind::Link;
    if (S_ISDIR(mode))
        return TEntryKind::Folder;
    return TEntryKind::Special;
}

// What an entry is by the error of looking at it: gone, or out of reach.
TEntryKind kindOfError(int error)
{
    return error == ENOENT || error == ENOTDIR ? TEntryKind::Vanished : TEntryKind::Unreadable;
}

// Whether a chosen file can be read now: opened without waiting (a file
// replaced by a named pipe since it was chosen does not hold the archive)
// and without following a link, then closed; the archive opens it again
// when it writes. The reason in `why` when not; `kind` tells a file that
// vanished or that is no longer a regular file.
bool canReadNow(const QString& path, TEntryKind* kind, QString* why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        *kind = error == ELOOP ? TEntryKind::Link : kindOfError(error);
        *why = platform::FileErrorText(error);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        *kind = TEntryKind::Unreadable;
        *why = platform::FileErrorText(error);
        return false;
    }
    ::close(fd);
    *kind = kindOf(st.st_mode);
    return *kind == TEntryKind::Regular;
}

// Writes `files` (relative to `root`) into the new archive `zipName`; libzip
// writes it beside its name and renames it when whole. False with the
// message in `failure` (nothing is then left under the name).
bool writeArchive(const QString& root, const QString& zipName, const QStringList& files,
                  const TProgressFunction& progress, QString* failure)
{
    const QByteArray zipPath = QFile::encodeName(zipName);
    int openError = 0;
    zip_t* za = zip_open(zipPath.constData(), ZIP_CREATE | ZIP_EXCL, &openError);
    if (!za) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        *failure = QStringLiteral("Impossible d'écrire l'archive « %1 » : %2")
                       .arg(QDir::toNativeSeparators(zipName),
                            ZipErrorText(zip_error_code_zip(&error), zip_error_code_system(&error)));
        zip_error_fini(&error);
        return false;
    }
    SaveProgress state;
    state.report = &progress;
    state.names = &files;
    qint64 total = 0;
    for (const QString& relative : files) {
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
            *failure = QStringLiteral("Impossible d'ajouter « %1 » à l'archive « %2 » : %3")
                           .arg(QDir::toNativeSeparators(relative), QDir::toNativeSeparators(zipName), zipError(za));
            zip_discard(za);
            return false;
        }
        total += QFileInfo(root + QLatin1Char('/') + relative).size();
        state.ends.push_back(total);
    }
    zip_register_progress_callback_with_state(za, 0.01, onSaveProgress, nullptr, &state);
    if (zip_close(za) < 0) {
        *failure = QStringLiteral("Impossible d'écrire l'archive « %1 » : %2")
                       .arg(QDir::toNativeSeparators(zipName), zipError(za));
        zip_discard(za);
        return false;
    }
    if (progress)
        progress(files.last(), 100);
    return true;
}

} // namespace

TEntryKind EntryKind(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return kindOfError(errno);
    return kindOf(st.st_mode);
}

QString ZipErrorText(int zipError, int systemError)
{
    QString text;
    switch (zipError) {
    case ZIP_ER_OK: return QStringLiteral("aucune erreur");
    case ZIP_ER_WRITE: text = QStringLiteral("Erreur d'écriture"); break;
    case ZIP_ER_READ: text = QStringLiteral("Erreur de lecture"); break;
    case ZIP_ER_SEEK:
        // The archive is written through a buffer that a seek empties: a
        // disk that is full (or a file too large for it) fails the seek,
        // and the write is what failed.
        text = systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG
                   ? QStringLiteral("Erreur d'écriture")
                   : QStringLiteral("Erreur de positionnement dans un fichier");
        break;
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

QStringList ChooseFiles(const QString& folder, const TZipMasks& masks, QStringList* special, QStringList* vanished)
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
        // device for ever: only regular files are archived. A file that
        // cannot even be looked at is chosen, for its opening to say why.
        switch (EntryKind(info.filePath())) {
        case TEntryKind::Regular:
        case TEntryKind::Unreadable:
            files << relative;
            break;
        case TEntryKind::Special:
            if (special)
                *special << relative;
            break;
        case TEntryKind::Vanished:
            if (vanished)
                *vanished << relative;
            break;
        case TEntryKind::Link:
        case TEntryKind::Folder:
            break; // replaced since it was listed by what is never archived
        }
    }
    std::sort(files.begin(), files.end());
    if (special)
        std::sort(special->begin(), special->end());
    if (vanished)
        std::sort(vanished->begin(), vanished->end());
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
    // Each chosen file is opened first: one that cannot be read is named
    // and left out, and the others are archived.
    const auto readable = [&](const QStringList& chosen) {
        QStringList kept;
        for (const QString& relative : chosen) {
            TEntryKind kind = TEntryKind::Regular;
            QString why;
            if (canReadNow(root + QLatin1Char('/') + relative, &kind, &why))
                kept << relative;
            else if (kind == TEntryKind::Special)
                result.special << relative;
            else if (kind == TEntryKind::Vanished)
                result.vanished << relative;
            else if (kind == TEntryKind::Unreadable)
                result.unreadable << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(relative), why);
        }
        return kept;
    };
    // What was left out for being unreadable fails the folder, and is said.
    const auto finish = [&](bool written) {
        std::sort(result.special.begin(), result.special.end());
        std::sort(result.vanished.begin(), result.vanished.end());
        if (!result.unreadable.isEmpty()) {
            const QString text = QStringLiteral("Fichiers illisibles laissés hors de la sauvegarde de « %1 » : %2.")
                                     .arg(QDir::toNativeSeparators(root), result.unreadable.join(QStringLiteral(", ")));
            result.message = result.message.isEmpty() ? text : result.message + QLatin1Char('\n') + text;
        }
        result.ok = written && result.unreadable.isEmpty();
        return result;
    };
    QStringList files = readable(ChooseFiles(root, masks, &result.special, &result.vanished));
    // A folder without a file to archive gets no "Backup" folder either.
    result.files = int(files.size());
    if (files.isEmpty())
        return finish(true);
    if (!QFileInfo(backup).isDir() && !QDir().mkpath(backup)) {
        result.message = QStringLiteral("Impossible de créer le dossier « %1 ».").arg(QDir::toNativeSeparators(backup));
        return finish(false);
    }
    const QString zipName = FreeZipName(backup, productKey, folderList);
    // A file removed or made unreadable while the archive is written fails
    // that writing (nothing is left under the name): it is left out and the
    // others are written again.
    for (;;) {
        QString failure;
        if (writeArchive(root, zipName, files, progress, &failure))
            break;
        const QStringList kept = readable(files);
        if (kept.size() == files.size() || kept.isEmpty()) {
            result.files = int(kept.size());
            result.message = failure;
            return finish(false);
        }
        files = kept;
    }
    result.files = int(files.size());
    result.zipFile = zipName;
    return finish(true);
}

} // namespace bakmora
