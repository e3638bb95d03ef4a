#include "document/working_folder.h"

#include "document/mdi_child.h"
#include "document/project_window_routines.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace fer {

TWorkingFolder WorkingFolderNames(const QString& folder, const QString& projectFileName)
{
    TWorkingFolder w;
    w.folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QString name = TMDIChild::NettoieNomFichier(QFileInfo(projectFileName).fileName());
    if (name.isEmpty())
        name = QStringLiteral("Document");
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name = name.left(dot);
    w.tmpFileName = w.folder + name + QStringLiteral(".tmp");
    w.bib = w.folder + QStringLiteral("afrbib.bib");
    w.sty = w.folder + QStringLiteral("afrsty.sty");
    w.cfg = w.folder + QStringLiteral("afrcfg.cfg");
    w.dev = w.folder + QStringLiteral("afrDev.dev");
    w.rap = w.folder + QStringLiteral("afrrap.rap");
    w.csf = w.folder + QStringLiteral("_csf");
    return w;
}

bool CreateWorkingFolder(const QString& projectFileName, TWorkingFolder& out)
{
    const QString root = QDir::fromNativeSeparators(GetTempPathForAfr());
    if (root.isEmpty())
        return false;
    QByteArray pattern = QFile::encodeName(root + QStringLiteral("FERXXXXXX"));
    if (!::mkdtemp(pattern.data())) // mode 0700
        return false;
    out = WorkingFolderNames(QFile::decodeName(pattern), projectFileName);
    return true;
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

bool RemoveWorkingFolder(const TWorkingFolder& folder)
{
    if (!folder.IsSet())
        return true;
    const QString root = QDir::fromNativeSeparators(GetTempPathForAfr());
    const QString dir = QDir::cleanPath(folder.folder);
    // Only a folder strictly below the working root, and not through a link.
    if (root.isEmpty() || dir == QDir::cleanPath(root) || !IsInsideFolder(dir, root) || QFileInfo(dir).isSymLink())
        return false;
    QDir d(dir);
    return !d.exists() || d.removeRecursively();
}

} // namespace fer
