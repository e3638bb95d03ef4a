#include "backup_run.h"

#include "platform/paths/stored_path.h"

#include <QDir>
#include <QFileInfo>

namespace bakmora {

QStringList MissingListedFolders(const TBackupOptions& options, const QString& folder)
{
    QStringList missing;
    for (const QString& item : options.folderItems) {
        if (item.isEmpty())
            continue;
        const QString path = platform::findPathIgnoringCase(platform::normaliseSeparators(folder + QLatin1Char('/') + item));
        if (path.isEmpty() || !QFileInfo(path).isDir())
            missing << item;
    }
    return missing;
}

QList<TArchiveResult> RunBackup(const TBackupOptions& options, const QStringList& folders, const QString& programFile,
                                const TBackupHooks& hooks)
{
    QList<TArchiveResult> results;
    for (const QString& folder : folders) {
        if (hooks.animate)
            hooks.animate(true);
        const QString settings = FindSettingsFile(programFile, folder);
        const TZipMasks masks = ReadMasks(settings, DefaultMasks(options.productKey, options.folderItems));
        TArchiveResult result = ArchiveFolder(folder, options.productKey, options.folderList, masks, hooks.progress);
        if (hooks.animate)
            hooks.animate(false);
        const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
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
        const bool archived = result.ok;
        if (!archived && hooks.showMessage)
            hooks.showMessage(result.message);
        // The list names sub-folders of the data folder given; the folders the
        // registry adds hold what their masks find. A folder that could not be
        // listed has said so: its sub-folders are not said to be missing.
        const bool given = result.listed && !options.baseFolder.isEmpty() &&
                           QDir::cleanPath(folder).compare(QDir::cleanPath(options.baseFolder), Qt::CaseInsensitive) == 0;
        if (const QStringList missing = given ? MissingListedFolders(options, folder) : QStringList();
            !missing.isEmpty()) {
            const bool one = missing.size() == 1;
            const QString text = QStringLiteral("Le dossier « %1 » ne contient pas %2 « %3 » de la liste : %4.")
                                     .arg(shown, one ? QStringLiteral("le dossier") : QStringLiteral("les dossiers"),
                                          missing.join(QStringLiteral(" », « ")),
                                          one ? QStringLiteral("il ne peut être sauvegardé")
                                              : QStringLiteral("ils ne peuvent être sauvegardés"));
            result.message = archived ? text : result.message + QLatin1Char('\n') + text;
            result.ok = false;
            if (hooks.showMessage)
                hooks.showMessage(text);
        }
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
