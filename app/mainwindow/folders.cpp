/*
 * Maps folder keys to paths, starting from the installation's defaults and letting SetFolder
 * replace them for all users of the shared Folders() object.
 */
#include "mainwindow/folders.h"

#include "platform/paths/install_layout.h"

#include <QDir>

namespace fer {

namespace {

QString withSeparator(const QString& folder)
{
    // An empty path stays empty; adding a slash would turn an unknown entry into the root folder.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace

TFolders::TFolders()
{
    const QString data = platform::installDataDir();
    m_folders.insert(QStringLiteral("CFG"), data + QStringLiteral("/Config"));
    m_folders.insert(QStringLiteral("BASE"), data + QStringLiteral("/Base"));
    m_folders.insert(QStringLiteral("FOLIOS"), data + QStringLiteral("/Folios"));
}

QString TFolders::Folder(const QString& key) const
{
    const auto it = m_folders.constFind(key.toUpper());
    return it == m_folders.constEnd() ? QString() : withSeparator(*it);
}

void TFolders::SetFolder(const QString& key, const QString& folder)
{
    // Keys are upper-cased here and in Folder, so cfg and CFG are one entry. A path given as
    // /srv/base// is stored as /srv/base and read back as /srv/base/.
    m_folders.insert(key.toUpper(), QDir::cleanPath(folder));
}

QString TFolders::ProgramFolder() const { return withSeparator(platform::programDir()); }

void TFolders::GetModelAfrFileName(QString& path) const
{
    path = ProgramFolder() + QStringLiteral("ModelAfr") + QStringLiteral(".cfg");
}

TFolders& Folders()
{
    static TFolders folders;
    return folders;
}

} // namespace fer
