#include "folder_archiver.h"

#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace bakmora {

namespace {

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

// A chosen file as the archive reads it: opened only when the archive comes
// to it, without waiting and only when what is opened lies inside the folder
// archived, so that what stands under its name then is looked at again in
// the opening itself: a named pipe or a device put in its place since it was
// checked, or a link leading out of the folder, fails the writing (the file
// is then left out) instead of holding it.
struct TFileSource {
    QString path;
    QString root;
    int fd = -1;
    zip_error_t error {};
};

zip_int64_t readFileSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* s = static_cast<TFileSource*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        s->fd = platform::OpenRegularForReadingWithin(s->path, s->root, nullptr);
        if (s->fd < 0) {
            zip_error_set(&s->error, ZIP_ER_OPEN, 0);
            return -1;
        }
        return 0;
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
        // Looked at without opening it; the opening checks it again.
        struct stat sb {};
        const int done = s->fd >= 0 ? ::fstat(s->fd, &sb) : ::stat(QFile::encodeName(s->path).constData(), &sb);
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
        const int done = s->fd >= 0 ? ::fstat(s->fd, &sb) : ::stat(QFile::encodeName(s->path).constData(), &sb);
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
zip_source_t* fileSource(zip_t* za, const QString& root, const QString& relative)
{
    auto* state = new TFileSource;
    state->path = root + QLatin1Char('/') + relative;
    state->root = root;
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
    // file-open: a new archive under a free name; libzip writes a temporary file of its own beside it, renamed when whole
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
        zip_source_t* source = fileSource(za, root, relative);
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

QString FreeZipName(const QString& backupFolder, const QString& productKey, const QString& folderList)
{
    const QString stem = backupFolder + QLatin1Char('/') + productKey + QStringLiteral("Backup_") + folderList;
    const auto taken = [](const QString& name) {
        const platform::TPathLook look = platform::LookAtPath(name);
        return look.kind != platform::TPathKind::Missing || look.IsLink();
    };
    QString name = stem + QStringLiteral(".zip");
    for (int n = 1; taken(name); ++n)
        name = stem + QStringLiteral("(%1).zip").arg(n);
    return name;
}

void SetCheckedFilesHook(TCheckedFilesHook hook) { checkedFilesHook() = std::move(hook); }

QString BackupFolderRefusal(const QString& backup, const QString& root)
{
    using platform::TLinkKind;
    const platform::TPathLook look = platform::LookAtPath(backup, root);
    const QString shown = QDir::toNativeSeparators(backup);
    if (look.link == TLinkKind::Dangling || look.link == TLinkKind::Loop)
        return QStringLiteral("Le dossier « %1 » ne peut recevoir l'archive (%2) : aucune archive n'y est écrite.")
            .arg(shown, platform::PathLookText(look));
    // Written inside the folder or not at all.
    if (look.IsLink() && !look.inside)
        return QStringLiteral("Le dossier « %1 » est un lien vers l'extérieur du dossier sauvegardé : aucune archive "
                              "n'y est écrite.")
            .arg(shown);
    if (look.kind == platform::TPathKind::Missing)
        return QString();
    if (!look.IsFolder())
        return QStringLiteral("Impossible de créer le dossier « %1 » : %2.").arg(shown, platform::NotAReadableFolder(look));
    if (!look.writable)
        return QStringLiteral("Impossible d'écrire l'archive dans le dossier « %1 » : %2.")
            .arg(shown, platform::FileErrorText(EACCES));
    return QString();
}

TArchiveResult ArchiveFolder(const QString& folder, const QString& productKey, const QString& folderList,
                             const TZipMasks& masks, const TProgressFunction& progress)
{
    TArchiveResult result;
    const QString root = QDir::cleanPath(folder);
    const QString backup = root + QStringLiteral("/Backup");
    // A folder this user may not list: nothing of it can be archived, and
    // that is its cause (not folders missing from it).
    if (const QString why = platform::NotAReadableFolder(platform::LookAtPath(root)); !why.isEmpty()) {
        result.listed = false;
        result.message = QStringLiteral("Le dossier « %1 » ne peut être lu (%2) : rien n'en est sauvegardé.")
                             .arg(QDir::toNativeSeparators(root), why);
        return result;
    }
    // Each chosen file is opened first: one that cannot be read is named
    // and left out, and the others are archived.
    const auto readable = [&](const QStringList& chosen) {
        QStringList kept;
        for (const QString& relative : chosen) {
            const QString path = root + QLatin1Char('/') + relative;
            QString why;
            if (const int fd = platform::OpenRegularForReadingWithin(path, root, &why); fd >= 0) {
                ::close(fd);
                kept << relative;
                continue;
            }
            const QString named = QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(relative), why);
            switch (EntryKind(path, root)) {
            case TEntryKind::Special:
                result.special << relative;
                break;
            case TEntryKind::Vanished:
                result.vanished << relative;
                break;
            case TEntryKind::Outside:
                result.outside << named;
                break;
            case TEntryKind::BrokenLink:
                result.brokenLinks << named;
                break;
            default:
                result.unreadable << named;
                break;
            }
        }
        return kept;
    };
    // What was left out for being unreadable (a file, or a folder that
    // cannot be listed) or for leading out of the folder fails the folder,
    // and is said.
    const auto finish = [&](bool written) {
        for (QStringList* list : {&result.special, &result.vanished, &result.outside, &result.brokenLinks})
            std::sort(list->begin(), list->end());
        QStringList texts;
        if (!result.message.isEmpty())
            texts << result.message;
        if (!result.unreadableFolders.isEmpty())
            texts << QStringLiteral("Dossiers illisibles laissés hors de la sauvegarde de « %1 » : %2.")
                         .arg(QDir::toNativeSeparators(root), result.unreadableFolders.join(QStringLiteral(", ")));
        if (!result.unreadable.isEmpty())
            texts << QStringLiteral("Fichiers illisibles laissés hors de la sauvegarde de « %1 » : %2.")
                         .arg(QDir::toNativeSeparators(root), result.unreadable.join(QStringLiteral(", ")));
        if (!result.outside.isEmpty())
            texts << QStringLiteral("Liens et chemins menant hors du dossier « %1 », refusés et laissés hors de sa "
                                    "sauvegarde : %2.")
                         .arg(QDir::toNativeSeparators(root), result.outside.join(QStringLiteral(", ")));
        result.message = texts.join(QLatin1Char('\n'));
        result.ok = written && result.unreadable.isEmpty() && result.unreadableFolders.isEmpty() &&
                    result.outside.isEmpty();
        return result;
    };
    TLeftOut left;
    QStringList files = readable(ChooseFiles(root, masks, &left));
    result.special << left.special;
    result.vanished << left.vanished;
    result.unreadableFolders << left.unreadableFolders;
    result.outside << left.outside;
    result.brokenLinks << left.brokenLinks;
    // A folder without a file to archive gets no "Backup" folder either.
    result.files = int(files.size());
    if (files.isEmpty())
        return finish(true);
    if (const QString refusal = BackupFolderRefusal(backup, root); !refusal.isEmpty()) {
        result.message = refusal;
        return finish(false);
    }
    const bool madeBackup = platform::LookAtPath(backup).kind == platform::TPathKind::Missing;
    if (madeBackup && ::mkdir(QFile::encodeName(backup).constData(), 0777) != 0) {
        result.message = QStringLiteral("Impossible de créer le dossier « %1 » : %2.")
                             .arg(QDir::toNativeSeparators(backup), platform::FileErrorText(errno));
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
            // archive, it gets no archive (nor the "Backup" folder this run
            // made), and what went is named.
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
