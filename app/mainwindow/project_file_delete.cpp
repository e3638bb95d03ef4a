// The deletion of a project file with its side files.
#include "mainwindow/project_file_delete.h"

#include "document/backup_names.h"

#include <QFile>
#include <QFileInfo>

namespace fer {

bool EffaceAff(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    // The side files as the rule places them: beside the file a link leads
    // to, after that file's name.
    const QString saved = SavedFileName(fileName);
    QStringList sides;
    for (const char* ext : {".sty", ".rap", ".vue", ".bib", ".cfg", ".dev", ".mdb"})
        sides << ProjectSideFile(fileName, QLatin1String(ext));
    if (!QFile::remove(fileName))
        return false;
    // A link removed leaves the file it led to, and its side files with it.
    if (QFileInfo::exists(saved))
        return true;
    for (const QString& side : std::as_const(sides))
        QFile::remove(side);
    return true;
}

} // namespace fer
