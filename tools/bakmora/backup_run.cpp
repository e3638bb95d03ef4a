#include "backup_run.h"

#include "platform/files/path_kind.h"
#include "platform/paths/stored_path.h"

#include <QDir>

#include <algorithm>

namespace bakmora {

namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

// What the archiving of a folder left out and that fails it already.
TLeftOut failedOn(const TArchiveResult& result)
{
    TLeftOut left;
    left.unreadableFolders = result.unreadableFolders + result.unreadable;
    left.outside = result.outside;
    return left;
}

// The listed sub-folders the data folder given lacks, and those it cannot
// archive, said; the result failed with them. What the archiving named
// already as a failure (a link leading out, an unreadable folder) is not
// said twice.
void sayListedFolders(const TBackupOptions& options, const QString& folder, const TBackupHooks& hooks,
                      TArchiveResult& result)
{
    QStringList missing;
    QStringList texts;
    const TLeftOut named = failedOn(result);
    for (const TListedFolder& listed : ListedFolderProblems(options, folder)) {
        if (listed.missing) {
            missing << listed.item;
        } else if (!LeftOutNames(named, listed.relative)) {
            texts << QStringLiteral("Le dossier « %1 » de la liste, dans « %2 », ne peut être sauvegardé : %3.")
                         .arg(listed.item, native(folder), listed.why);
        }
    }
    if (!missing.isEmpty()) {
        const bool one = missing.size() == 1;
        texts.prepend(QStringLiteral("Le dossier « %1 » ne contient pas %2 « %3 » de la liste : %4.")
                          .arg(native(folder), one ? QStringLiteral("le dossier") : QStringLiteral("les dossiers"),
                               missing.join(QStringLiteral(" », « ")),
                               one ? QStringLiteral("il ne peut être sauvegardé")
                                   : QStringLiteral("ils ne peuvent être sauvegardés")));
    }
    for (const QString& text : texts) {
        result.message = result.ok || result.message.isEmpty() ? text : result.message + QLatin1Char('\n') + text;
        result.ok = false;
        if (hooks.showMessage)
            hooks.showMessage(text);
    }
}

} // namespace

QList<TListedFolder> ListedFolderProblems(const TBackupOptions& options, const QString& folder)
{
    using platform::TLinkKind;
    using platform::TPathKind;
    const QString root = QDir::cleanPath(folder);
    QList<TListedFolder> problems;
    for (const QString& item : options.folderItems) {
        if (item.isEmpty())
            continue;
        const QString wanted = platform::normaliseSeparators(root + QLatin1Char('/') + item);
        const QString found = platform::findPathIgnoringCase(wanted);
        const QString path = found.isEmpty() ? wanted : found;
        const platform::TPathLook look = platform::LookAtPath(path, root);
        const QStringList parts = platform::normaliseSeparators(item).split(QLatin1Char('/'));
        TListedFolder listed;
        listed.item = item;
        listed.relative = path.startsWith(root + QLatin1Char('/')) ? path.mid(root.size() + 1) : item;
        const bool dotted = std::any_of(parts.cbegin(), parts.cend(), [](const QString& part) {
            return part == QLatin1String(".") || part == QLatin1String("..");
        });
        if (look.link == TLinkKind::Dangling || look.link == TLinkKind::Loop)
            listed.why = platform::PathLookText(look);
        else if (!look.inside)
            listed.why = platform::OutsideText(look, root);
        else if (dotted)
            // The masks name folders as they stand: no file of such a name could be chosen.
            listed.why = QStringLiteral("un nom de la liste ne passe ni par « . » ni par « .. »");
        else if (look.kind == TPathKind::Missing)
            listed.missing = true;
        else if (!look.IsFolder())
            listed.why = platform::NotAReadableFolder(look);
        else
            continue; // a folder: what cannot be read in it is said by its archiving
        problems << listed;
    }
    return problems;
}

QList<TArchiveResult> RunBackup(const TBackupOptions& options, const QStringList& folders, const QString& programFile,
                                const TBackupHooks& hooks)
{
    QList<TArchiveResult> results;
    for (const QString& folder : folders) {
        if (hooks.animate)
            hooks.animate(true);
        const QString shown = native(folder);
        // A settings file that cannot be read leaves the default masks,
        // which may not choose what it asks: said, and the folder fails.
        const QString settings = FindSettingsFile(programFile, folder);
        QString unread;
        const TZipMasks masks = ReadMasks(settings, DefaultMasks(options.productKey, options.folderItems), &unread);
        const QString settingsText =
            unread.isEmpty() ? QString()
                             : QStringLiteral("Le fichier de réglages « %1 » ne peut être lu (%2) : la sauvegarde de "
                                              "« %3 » est faite avec les masques par défaut.")
                                   .arg(native(settings), unread, shown);
        if (!settingsText.isEmpty() && hooks.showMessage)
            hooks.showMessage(settingsText);
        TArchiveResult result = ArchiveFolder(folder, options.productKey, options.folderList, masks, hooks.progress);
        if (hooks.animate)
            hooks.animate(false);
        if (!result.special.isEmpty() && hooks.showMessage)
            hooks.showMessage(QStringLiteral("Fichiers spéciaux (tubes nommés, sockets, périphériques) laissés hors "
                                             "de la sauvegarde de « %1 » : %2")
                                  .arg(shown, result.special.join(QStringLiteral(", "))));
        // Removed by someone else while the folder was archived: not in the
        // folder any more, so not in its archive.
        if (!result.vanished.isEmpty() && hooks.showMessage)
            hooks.showMessage(QStringLiteral("Fichiers supprimés pendant la sauvegarde de « %1 », laissés hors de "
                                             "l'archive : %2")
                                  .arg(shown, result.vanished.join(QStringLiteral(", "))));
        // Links that lead to no file: nothing of them to archive, but said.
        if (!result.brokenLinks.isEmpty() && hooks.showMessage)
            hooks.showMessage(QStringLiteral("Liens laissés hors de la sauvegarde de « %1 » : %2.")
                                  .arg(shown, result.brokenLinks.join(QStringLiteral(", "))));
        if (!result.ok && hooks.showMessage)
            hooks.showMessage(result.message);
        if (!settingsText.isEmpty()) {
            result.message = result.ok ? settingsText : result.message + QLatin1Char('\n') + settingsText;
            result.ok = false;
        }
        // The list names sub-folders of the data folder given; the folders the
        // registry adds hold what their masks find. A folder that could not be
        // listed has said so: its sub-folders are not said to be missing.
        const bool given = result.listed && !options.baseFolder.isEmpty() &&
                           QDir::cleanPath(folder).compare(QDir::cleanPath(options.baseFolder), Qt::CaseInsensitive) == 0;
        if (given)
            sayListedFolders(options, folder, hooks, result);
        results << result;
    }
    return results;
}

int ExitStatus(const QList<TArchiveResult>& results)
{
    for (const TArchiveResult& result : results)
        if (!result.ok)
            return 1;
    return 0;
}

bool CanShowMessageBoxes(const QString& platformName)
{
    return platformName.compare(QLatin1String("offscreen"), Qt::CaseInsensitive) != 0 &&
           platformName.compare(QLatin1String("minimal"), Qt::CaseInsensitive) != 0;
}

} // namespace bakmora
