/*
 * Cleans the working copy's folder in two passes of different reach: databases sharing its base
 * name go wherever the folder is, dev entries only when the copy's path starts with the temporary
 * root.
 */
#include "mainwindow/enclosure_exports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fer {

void DeleteTmpExportMeA(const QString& workingCopy, const QString& tempRoot)
{
    const QFileInfo copy(workingCopy);
    QDir folder = copy.absoluteDir();
    // 1. The exported databases and their lock files.
    const QStringList exported = folder.entryList({copy.completeBaseName() + QStringLiteral("*.mdb")},
                                                  QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : exported) {
        QFile::remove(folder.filePath(name));
        // The lock file follows the database's own base name: plan_2.mdb pairs with plan_2.ldb.
        QFile::remove(folder.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".ldb")));
    }
    // 2. The "dev" trees of a working copy in the temporary folder.
    QString root = QDir::cleanPath(tempRoot);
    if (root.isEmpty())
        return;
    // The closing slash keeps siblings out: root /tmp/fer does not match /tmp/fer2/a.tmp.
    root += QLatin1Char('/');
    if (!copy.absoluteFilePath().startsWith(root))
        return;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (name == QLatin1String("dev")) {
            const QFileInfo entry(folder.filePath(name));
            // A link is removed as a link; recursive removal through it would empty the folder it
            // points to.
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(entry.absoluteFilePath());
        }
}

} // namespace fer
