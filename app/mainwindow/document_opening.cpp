/*
 * Holds the checks and texts used around opening a project, none of which changes a file or a
 * window. CompleteProjectFileName settles the extension without looking at the disk, while
 * FileNameKey asks the file system, so its result can change once a file exists. SameFileName
 * rests on that key.
 */
#include "mainwindow/document_opening.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

bool IsAnsiText(const QString& s)
{
    // "é" (233) passes and "€" (8364) does not.
    for (const QChar c : s)
        if (c.unicode() > 255)
            return false;
    return true;
}

QString CompleteProjectFileName(const QString& fileName, const QString& openFilter)
{
    if (fileName.isEmpty())
        return fileName;
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    if (suffix.isEmpty() || !info.fileName().contains(QLatin1Char('.')))
        return fileName + QStringLiteral(".afr");
    const QString ext = QLatin1Char('.') + suffix.toLower();
    // ".~afr" and ".tmp" are named here because the open filters do not list them.
    if (openFilter.toLower().contains(ext) || ext == QLatin1String(".tmp") || ext == QLatin1String(".~afr") ||
        ext == QLatin1String(".afrbk"))
        return fileName;
    throw EExtError(QStringLiteral("Le fichier '%1' n'est pas une affaire Pravelo").arg(fileName));
}

QString FileNameKey(const QString& fileName)
{
    if (fileName.isEmpty())
        return fileName;
    const QFileInfo info(fileName);
    // Resolves symbolic links, and is empty for a file that does not exist, hence the fallback.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool SameFileName(const QString& a, const QString& b)
{
    // Two empty names would have equal keys, yet they name no file.
    if (a.isEmpty() || b.isEmpty())
        return false;
    return FileNameKey(a) == FileNameKey(b);
}

QString MaxWindowsMessage(const QString& fileName)
{
    const QString head = QStringLiteral("Vous avez atteint le nombre maximum d'affaires ouvertes simultanément (%1)")
                             .arg(kMaxProjectWindows);
    const QString tail = fileName.isEmpty()
                             ? QStringLiteral("Veuillez fermer une affaire afin de pouvoir créer une nouvelle affaire")
                             : QStringLiteral("Veuillez fermer une affaire afin de pouvoir ouvrir :\r%1").arg(fileName);
    return head + QLatin1Char('\r') + tail;
}

} // namespace fer
