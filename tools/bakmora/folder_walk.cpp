#include "folder_walk.h"

#include "platform/files/durable_file.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>

namespace bakmora {

namespace {

bool isBackupPath(const QString& relative)
{
    return relative.startsWith(QLatin1String("backup/"), Qt::CaseInsensitive);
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

TEntryKind kindOfLook(const platform::TPathLook& look)
{
    using platform::TLinkKind;
    using platform::TPathKind;
    if (look.link == TLinkKind::Dangling || look.link == TLinkKind::Loop)
        return TEntryKind::BrokenLink;
    if (look.kind == TPathKind::Missing)
        return TEntryKind::Vanished;
    if (look.kind == TPathKind::Unreachable)
        return TEntryKind::Unreadable;
    if (!look.inside)
        return TEntryKind::Outside;
    if (look.IsFolder())
        return TEntryKind::Folder;
    if (look.IsRegular())
        return TEntryKind::Regular;
    return TEntryKind::Special;
}

// Whether the real path `real` is `folder` or lies below it.
bool atOrBelow(const QString& real, const QString& folder)
{
    return !real.isEmpty() && !folder.isEmpty() &&
           (real == folder || real.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')));
}

QString quoted(const QString& path) { return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(path)); }

// A folder to walk: its path relative to the root, and the real paths of
// the folders walked down to it (itself last), for a link that leads back
// to one of them to be told from a folder to walk.
struct TPending {
    QString relative;
    QStringList chain;
};

} // namespace

TEntryKind EntryKind(const QString& path, const QString& root) { return kindOfLook(platform::LookAtPath(path, root)); }

bool LeftOutNames(const TLeftOut& leftOut, const QString& relative)
{
    const QString shown = QDir::toNativeSeparators(relative);
    const QString withReason = shown + QStringLiteral(" (");
    for (const QStringList* list :
         {&leftOut.special, &leftOut.vanished, &leftOut.unreadableFolders, &leftOut.outside, &leftOut.brokenLinks})
        for (const QString& item : *list)
            if (item == relative || item == shown || item.startsWith(withReason))
                return true;
    return false;
}

QStringList ChooseFiles(const QString& folder, const TZipMasks& masks, TLeftOut* leftOut)
{
    const TMaskList include(masks.fileMask);
    const TMaskList exclude(masks.exclusionMask);
    const QString root = QDir::cleanPath(folder);
    TLeftOut unused;
    TLeftOut& left = leftOut ? *leftOut : unused;
    QStringList files;
    std::vector<TPending> pending{{QString(), {platform::LookAtPath(root).realPath}}};
    while (!pending.empty()) {
        const TPending at = std::move(pending.back());
        pending.pop_back();
        const QString path = at.relative.isEmpty() ? root : root + QLatin1Char('/') + at.relative;
        const QString prefix = at.relative.isEmpty() ? QString() : at.relative + QLatin1Char('/');
        // A folder that cannot be listed hides the files the masks would
        // choose in it: named with the cause, not passed over.
        const auto unreadable = [&](int error) {
            if (!at.relative.isEmpty() && error != ENOENT && error != ENOTDIR && include.MayMatchBelow(at.relative) &&
                !exclude.TakesAllBelow(at.relative))
                left.unreadableFolders << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(at.relative),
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
            const platform::TPathLook look = platform::LookAtPath(root + QLatin1Char('/') + relative, root);
            const TEntryKind kind = kindOfLook(look);
            // The folder's own "Backup", whatever stands there, holds the archives.
            if (isBackupPath(relative + QLatin1Char('/')) && (kind == TEntryKind::Folder || look.IsLink()))
                continue;
            const bool chosen = include.Matches(relative) && !exclude.Matches(relative);
            const bool holdsChosen = include.MayMatchBelow(relative) && !exclude.TakesAllBelow(relative);
            switch (kind) {
            case TEntryKind::Folder: {
                // A link back to a folder it stands in would be walked for ever.
                const bool loops = look.IsLink() && std::any_of(at.chain.cbegin(), at.chain.cend(), [&](const QString& real) {
                                       return atOrBelow(real, look.realPath);
                                   });
                if (!loops) {
                    pending.push_back({relative, at.chain + QStringList{look.realPath}});
                } else if (holdsChosen) {
                    left.brokenLinks << QStringLiteral("%1 (lien vers %2, un dossier qui le contient)")
                                            .arg(QDir::toNativeSeparators(relative), quoted(look.linkText));
                }
                continue;
            }
            case TEntryKind::Outside:
                if (chosen || holdsChosen)
                    left.outside << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(relative),
                                                                  platform::OutsideText(look, root));
                continue;
            case TEntryKind::BrokenLink:
                if (chosen || holdsChosen)
                    left.brokenLinks << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(relative),
                                                                      platform::PathLookText(look));
                continue;
            default:
                break;
            }
            if (!chosen)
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
                left.special << relative;
                break;
            case TEntryKind::Vanished:
                left.vanished << relative;
                break;
            default:
                break;
            }
        }
        ::closedir(dir);
    }
    std::sort(files.begin(), files.end());
    for (QStringList* list : {&left.special, &left.vanished, &left.unreadableFolders, &left.outside, &left.brokenLinks})
        std::sort(list->begin(), list->end());
    return files;
}

QStringList ChooseFiles(const QString& folder, const TZipMasks& masks, QStringList* special, QStringList* vanished,
                        QStringList* unreadableFolders)
{
    TLeftOut left;
    const QStringList files = ChooseFiles(folder, masks, &left);
    if (special)
        *special << left.special;
    if (vanished)
        *vanished << left.vanished;
    if (unreadableFolders)
        *unreadableFolders << left.unreadableFolders;
    return files;
}

} // namespace bakmora
