#include "folder_archiver.h"

#include "platform/files/durable_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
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

// Opens a chosen file for reading without waiting (a file replaced by a
// named pipe since it was chosen does not hold the archive) and without
// following a link: its descriptor when it is a regular file, else -1 with
// the system's error in `error` (0 when it is not a regular file) and what
// it is in `kind`.
int openRegularFile(const QByteArray& path, TEntryKind* kind, int* error)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        *kind = *error == ELOOP ? TEntryKind::Link : kindOfError(*error);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *error = errno;
        ::close(fd);
        *kind = TEntryKind::Unreadable;
        return -1;
    }
    *kind = kindOf(st.st_mode);
    if (*kind != TEntryKind::Regular) {
        *error = 0;
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether a chosen file can be read now (openRegularFile, then closed);
// the reason in `why` when not.
bool canReadNow(const QString& path, TEntryKind* kind, QString* why)
{
    int error = 0;
    const int fd = openRegularFile(QFile::encodeName(path), kind, &error);
    if (fd < 0) {
        if (error != 0)
            *why = platform::FileErrorText(error);
        return false;
    }
    ::close(fd);
    return true;
}

// A chosen file as the archive reads it: opened only when the archive comes
// to it, by openRegularFile, so that what stands under its name then is
// looked at again in the opening itself: a named pipe or a device put in
// its place since it was checked fails the writing (the file is then left
// out) instead of holding it.
struct TFileSource {
    QByteArray path;
    int fd = -1;
    zip_error_t error {};
};

zip_int64_t readFileSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* s = static_cast<TFileSource*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN: {
        TEntryKind kind = TEntryKind::Regular;
        int error = 0;
        s->fd = openRegularFile(s->path, &kind, &error);
        if (s->fd < 0) {
            zip_error_set(&s->error, ZIP_ER_OPEN, error != 0 ? error : EINVAL);
            return -1;
        }
        return 0;
    }
    case ZIP_SOURCE_READ: {
        const size_t wanted = size_t(std::min<zip_uint64_t>(length, 1 << 20));
        ssize_t n;
        do
            n = ::read(s->fd, data, wanted);
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            zip_error_set(&s->error, ZIP_ER_READ, errno);
            return -1;
        }
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        if (s->fd >= 0)
            ::close(s->fd);
        s->fd = -1;
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &s->error);
        if (!st)
            return -1;
        zip_stat_init(st);
        // Looked at without following a link; the opening checks it again.
        struct stat sb {};
        const int done = s->fd >= 0 ? ::fstat(s->fd, &sb) : ::lstat(s->path.constData(), &sb);
        if (done == 0 && S_ISREG(sb.st_mode)) {
            st->size = zip_uint64_t(sb.st_size);
            st->mtime = sb.st_mtime;
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        }
        return zip_int64_t(sizeof *st);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        auto* attributes = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, length, &s->error);
        if (!attributes)
            return -1;
        // The file's permissions, as an archive of this system keeps them.
        struct stat sb {};
        const int done = s->fd >= 0 ? ::fstat(s->fd, &sb) : ::lstat(s->path.constData(), &sb);
        if (done == 0 && S_ISREG(sb.st_mode)) {
            attributes->valid |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
            attributes->host_system = ZIP_OPSYS_UNIX;
            attributes->external_file_attributes = zip_uint32_t(sb.st_mode) << 16;
        }
        return zip_int64_t(sizeof *attributes);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&s->error, data, length);
    case ZIP_SOURCE_FREE:
        if (s->fd >= 0)
            ::close(s->fd);
        zip_error_fini(&s->error);
        delete s;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_GET_FILE_ATTRIBUTES,
                                              ZIP_SOURCE_SUPPORTS, -1);
    default:
        zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// The source of one chosen file (null with the archive's error set).
zip_source_t* fileSource(zip_t* za, const QString& path)
{
    auto* state = new TFileSource;
    state->path = QFile::encodeName(path);
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function(za, readFileSource, state);
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
    }
    return source;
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
        zip_source_t* source = fileSource(za, root + QLatin1Char('/') + relative);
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

TCheckedFilesHook& checkedFilesHook()
{
    static TCheckedFilesHook hook;
    return hook;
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

QStringList ChooseFiles(const QString& folder, const TZipMasks& masks, QStringList* special, QStringList* vanished,
                        QStringList* unreadableFolders)
{
    const TMaskList include(masks.fileMask);
    const TMaskList exclude(masks.exclusionMask);
    const QString root = QDir::cleanPath(folder);
    QStringList files;
    // The folder walked one folder at a time; links are not followed, and the
    // folder's own "Backup" is not walked.
    QStringList pending{QString()};
    while (!pending.isEmpty()) {
        const QString at = pending.takeLast();
        const QString path = at.isEmpty() ? root : root + QLatin1Char('/') + at;
        const QString prefix = at.isEmpty() ? QString() : at + QLatin1Char('/');
        // A folder that cannot be listed hides the files the masks would
        // choose in it: named with the cause, not passed over.
        const auto unreadable = [&](int error) {
            if (unreadableFolders && !at.isEmpty() && kindOfError(error) == TEntryKind::Unreadable &&
                include.MayMatchBelow(at) && !exclude.TakesAllBelow(at))
                *unreadableFolders << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(at),
                                                                    platform::FileErrorText(error));
        };
        DIR* dir = ::opendir(QFile::encodeName(path).constData());
        if (!dir) {
            unreadable(errno);
            continue;
        }
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (!entry) {
                if (errno != 0)
                    unreadable(errno);
                break;
            }
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            const QString relative = prefix + QFile::decodeName(entry->d_name);
            if (!isArchivablePath(relative))
                continue;
            const TEntryKind kind = EntryKind(root + QLatin1Char('/') + relative);
            if (kind == TEntryKind::Folder) {
                if (!isBackupPath(relative + QLatin1Char('/')))
                    pending << relative;
                continue;
            }
            if (kind == TEntryKind::Link || isBackupPath(relative))
                continue;
            if (!include.Matches(relative) || exclude.Matches(relative))
                continue;
            // A named pipe would keep the archive waiting for a writer, a
            // device for ever: only regular files are archived. A file that
            // cannot even be looked at is chosen, for its opening to say why.
            switch (kind) {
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
                break;
            }
        }
        ::closedir(dir);
    }
    std::sort(files.begin(), files.end());
    if (special)
        std::sort(special->begin(), special->end());
    if (vanished)
        std::sort(vanished->begin(), vanished->end());
    if (unreadableFolders)
        std::sort(unreadableFolders->begin(), unreadableFolders->end());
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

void SetCheckedFilesHook(TCheckedFilesHook hook) { checkedFilesHook() = std::move(hook); }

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
    // A folder this user may not list: nothing of it can be archived, and
    // that is its cause (not folders missing from it).
    if (DIR* dir = ::opendir(QFile::encodeName(root).constData())) {
        ::closedir(dir);
    } else if (const int error = errno; kindOfError(error) == TEntryKind::Unreadable) {
        result.listed = false;
        result.message = QStringLiteral("Le dossier « %1 » ne peut être lu (%2) : rien n'en est sauvegardé.")
                             .arg(QDir::toNativeSeparators(root), platform::FileErrorText(error));
        return result;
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
    // What was left out for being unreadable (a file, or a folder that
    // cannot be listed) fails the folder, and is said.
    const auto finish = [&](bool written) {
        std::sort(result.special.begin(), result.special.end());
        std::sort(result.vanished.begin(), result.vanished.end());
        QStringList texts;
        if (!result.message.isEmpty())
            texts << result.message;
        if (!result.unreadableFolders.isEmpty())
            texts << QStringLiteral("Dossiers illisibles laissés hors de la sauvegarde de « %1 » : %2.")
                         .arg(QDir::toNativeSeparators(root), result.unreadableFolders.join(QStringLiteral(", ")));
        if (!result.unreadable.isEmpty())
            texts << QStringLiteral("Fichiers illisibles laissés hors de la sauvegarde de « %1 » : %2.")
                         .arg(QDir::toNativeSeparators(root), result.unreadable.join(QStringLiteral(", ")));
        result.message = texts.join(QLatin1Char('\n'));
        result.ok = written && result.unreadable.isEmpty() && result.unreadableFolders.isEmpty();
        return result;
    };
    QStringList files =
        readable(ChooseFiles(root, masks, &result.special, &result.vanished, &result.unreadableFolders));
    // A folder without a file to archive gets no "Backup" folder either.
    result.files = int(files.size());
    if (files.isEmpty())
        return finish(true);
    const bool madeBackup = !QFileInfo(backup).isDir();
    if (madeBackup && !QDir().mkpath(backup)) {
        result.message = QStringLiteral("Impossible de créer le dossier « %1 ».").arg(QDir::toNativeSeparators(backup));
        return finish(false);
    }
    if (checkedFilesHook())
        checkedFilesHook()(root, files);
    const QString zipName = FreeZipName(backup, productKey, folderList);
    // A file removed, made unreadable or replaced by a special file while the
    // archive is written fails that writing (nothing is left under the
    // name): it is left out and the others are written again.
    for (;;) {
        QString failure;
        if (writeArchive(root, zipName, files, progress, &failure))
            break;
        const QStringList kept = readable(files);
        if (kept.isEmpty()) {
            // Nothing is left to archive: as a folder without a file to
            // archive, it gets no archive, and what went is named.
            result.files = 0;
            if (madeBackup)
                QDir().rmdir(backup);
            return finish(true);
        }
        if (kept.size() == files.size()) {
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
