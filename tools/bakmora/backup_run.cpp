#include "backup_run.h"

namespace bakmora {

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
        if (!result.ok && hooks.showMessage)
            hooks.showMessage(result.message);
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
