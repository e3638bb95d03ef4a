/*
 * Searches two key layouts for the editor's "DATA" value, first under a fixed version, then under
 * the version that "CurrentVersion" names. Within each layout the user's registry comes before the
 * machine's, and the first value that is not empty wins.
 */
#include "mainwindow/dwg_editor_folder.h"

#include "platform/registry/registry.h"

namespace fer {

namespace {

using platform::HKEY;

QString readText(HKEY root, const QString& key, const QString& name)
{
    platform::TRegistry reg(root);
    if (!reg.OpenKeyReadOnly(key))
        return {};
    // A value that cannot be read gives the same empty text as a missing key, so the caller simply
    // tries the next place.
    try {
        return reg.ReadString(name);
    } catch (const platform::ERegistryException&) {
        return {};
    }
}

QString withSeparator(const QString& folder)
{
    // Either separator is accepted, so a folder ending in a backslash does not get a second one.
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString DwgEditorDataFolder(const QString& language)
{
    const QString legacy = QStringLiteral("ORVO\\DwgEditor\\1.1");
    for (HKEY root : {HKEY::HKEY_CURRENT_USER, HKEY::HKEY_LOCAL_MACHINE}) {
        platform::TRegistry reg(root);
        if (!reg.OpenKeyReadOnly(legacy))
            continue;
        const QString data = readText(root, legacy + QLatin1Char('\\') + language, QStringLiteral("DATA"));
        if (!data.isEmpty())
            return withSeparator(data);
    }
    const QString current = QStringLiteral("Software\\Orvo\\Zelvo\\DwgEditor");
    for (HKEY root : {HKEY::HKEY_CURRENT_USER, HKEY::HKEY_LOCAL_MACHINE}) {
        const QString version = readText(root, current, QStringLiteral("CurrentVersion"));
        const QString data = readText(root, current + QLatin1Char('\\') + version + QLatin1Char('\\') + language,
                                      QStringLiteral("DATA"));
        if (!data.isEmpty())
            return withSeparator(data);
    }
    return {};
}

} // namespace fer
