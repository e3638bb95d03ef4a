// The deletion of a project file with its side files.
#include "mainwindow/project_file_delete.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fer {

bool EffaceAff(const QString& fileName)
{
    if (fileName.isEmpty() || !QFile::remove(fileName))
        return false;
    const QFileInfo info(fileName);
    for (const char* ext : {".sty", ".rap", ".vue", ".bib", ".cfg", ".dev", ".mdb"})
        QFile::remove(QDir(info.absolutePath()).filePath(info.completeBaseName() + QLatin1String(ext)));
    return true;
}

} // namespace fer
