/*
 * Finds where help lives: the local documentation file, the tutorial path for a language, and help
 * settings from the registry. WebAddress joins a host and a path into a full address.
 */
#include "mainwindow/help_links.h"

#include "platform/registry/registry.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

QString HelpDocFileName(const QString& docFolder)
{
    // Found once for a folder; while it is missing each use looks again.
    static QString cachedFolder, cachedFile;
    if (docFolder.isEmpty())
        return QString();
    // Only a found file is reused, and it is not checked again while the folder stays the same.
    // Asking for another folder replaces the single cached entry.
    if (docFolder == cachedFolder && !cachedFile.isEmpty())
        return cachedFile;
    const QString file = QDir(docFolder).filePath(QStringLiteral("Documentation.htm"));
    cachedFolder = docFolder;
    cachedFile = QFileInfo(file).isFile() ? file : QString();
    return cachedFile;
}

QString TutorialsPath(const QString& languageCode, bool* frenchSite)
{
    // Only the first two letters count, in either case: de-AT gives DE and the page deu. An
    // unlisted or empty code ends at the English page.
    const QString two = languageCode.left(2).toUpper();
    if (frenchSite)
        *frenchSite = two == QLatin1String("FR");
    if (two == QLatin1String("FR"))
        return QStringLiteral("/help/FerlanBT");
    static const char* const kPages[][2] = {
        {"DE", "deu"}, {"ES", "spa"}, {"PT", "por"}, {"NL", "nld"}, {"IT", "ita"}};
    for (const auto& [code, page] : kPages)
        if (two == QLatin1String(code))
            return QStringLiteral("/help/FerlanBT/") + QLatin1String(page);
    return QStringLiteral("/help/FerlanBT/eng");
}

QString HelpSetting(const QString& name)
{
    // The user's setting wins over the machine's. A missing, blank or unreadable value moves on to
    // the next root.
    for (platform::HKEY root : {platform::HKEY::HKEY_CURRENT_USER, platform::HKEY::HKEY_LOCAL_MACHINE}) {
        platform::TRegistry reg(root);
        if (!reg.OpenKeyReadOnly(QStringLiteral("Software\\Lumet\\pravelo\\Help")))
            continue;
        try {
            if (reg.ValueExists(name)) {
                const QString value = reg.ReadString(name).trimmed();
                if (!value.isEmpty())
                    return value;
            }
        } catch (const platform::ERegistryException&) {
        }
    }
    return QString();
}

QString WebAddress(const QString& host, const QString& path)
{
    if (host.isEmpty())
        return QString();
    QString address = host.contains(QLatin1String("://")) ? host : QStringLiteral("https://") + host;
    // All closing slashes of the host go when the path brings its own. None is ever added, so one
    // side must supply it.
    while (address.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/')))
        address.chop(1);
    return address + path;
}

} // namespace fer
