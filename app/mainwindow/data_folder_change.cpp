/*
 * Finds a replacement for a data folder from the local machine's registry key and two dialog
 * callbacks of the start-up configuration. An empty string means "no folder" throughout, whether
 * the registry has none, the key file is absent or the user backs out.
 */
#include "mainwindow/data_folder_change.h"

#include "mainwindow/main_settings_stores.h"
#include "mainwindow/startup_configuration.h"
#include "platform/paths/stored_path.h"
#include "platform/registry/registry.h"

namespace fer {

namespace {
QString chooseFolder(const QString& typePath, const QString& actualPath)
{
    QString folder = actualPath;
    // The chooser works on `folder` in place, so its value counts only when the callback returns
    // true; an unset callback is treated as a cancel.
    return StartupUi().chooseDataFolder && StartupUi().chooseDataFolder(typePath, folder) ? folder : QString();
}
} // namespace

QString InstallationFolder(const QString& typePath)
{
    QString install;
    platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
    if (!lm.OpenKeyReadOnly(LanguageRegKey()) || !lm.ValueExists(typePath))
        return {};
    try {
        install = ExistingFolder(lm.ReadString(typePath));
    } catch (const platform::ERegistryException&) {
        return {};
    }
    const QString keyFile = typePath == QLatin1String("CFG")    ? QStringLiteral("Pravelo.fbt")
                            : typePath == QLatin1String("BASE") ? QStringLiteral("PraveloDB.inf")
                                                                : QString();
    // The two parts are joined as they are, which relies on `install` ending with a separator.
    if (!install.isEmpty() && !keyFile.isEmpty() && platform::findPathIgnoringCase(install + keyFile).isEmpty())
        return {};
    return install;
}

QString ChangeDataFolder(const QString& typePath, const QString& actualPath)
{
    const QString install = InstallationFolder(typePath);
    if (install.isEmpty() || !StartupUi().choixRepDialog)
        return chooseFolder(typePath, actualPath);
    switch (StartupUi().choixRepDialog(typePath, actualPath)) {
    case 1: return install;
    case 2: return chooseFolder(typePath, actualPath);
    default: return {};
    }
}

} // namespace fer
