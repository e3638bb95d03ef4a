#include "editing/project_files.h"

#include "document/project_window_routines.h"
#include "helpers/localized_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace fer {

namespace {

// Stored names may use either separator.
QString localForm(const QString& fileName)
{
    QString f = fileName;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return f;
}

QString folderPart(const QString& fileName)
{
    const QString f = localForm(fileName);
    const qsizetype slash = f.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? fileName.left(slash) : QString();
}

QString namePart(const QString& fileName)
{
    const QString f = localForm(fileName);
    return f.mid(f.lastIndexOf(QLatin1Char('/')) + 1);
}

// The name split at its last dot: base and extension (with its dot).
void splitName(const QString& name, QString& base, QString& ext)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    base = dot >= 0 ? name.left(dot) : name;
    ext = dot >= 0 ? name.mid(dot) : QString();
}

bool leavesFolder(const QString& reference)
{
    return reference.contains(QLatin1Char('/')) || reference.contains(QLatin1Char('\\')) ||
           reference.contains(QLatin1String(".."));
}

} // namespace

QString FilePresentText(bool exists, bool generic)
{
    if (generic)
        return QStringLiteral("?");
    return exists ? LocalizedOui() : LocalizedNon();
}

QString FileSizeText(bool exists, int64_t bytes)
{
    if (!exists)
        return QString();
    const int64_t kb = std::max<int64_t>(1, bytes / 1024);
    return QString::number(kb) + QStringLiteral(" Ko");
}

TExternalFileCells DescribeExternalFile(const QString& fileName, bool generic)
{
    TExternalFileCells c;
    c.Name = namePart(fileName);
    c.Folder = folderPart(fileName);
    const QFileInfo info(localForm(fileName));
    c.Exists = !fileName.isEmpty() && info.isFile();
    c.Type = c.Exists ? GetFileTypeName(info.filePath()) : QString();
    c.Present = FilePresentText(c.Exists, generic);
    c.Size = FileSizeText(c.Exists, c.Exists ? info.size() : 0);
    return c;
}

bool HoldsFile(const QList<TExternalFileCells>& files, const TExternalFileCells& file)
{
    for (const TExternalFileCells& f : files)
        if (f.Name.compare(file.Name, Qt::CaseInsensitive) == 0 &&
            localForm(f.Folder).compare(localForm(file.Folder), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool AddPictureFile(QList<TExternalFileCells>& files, const TExternalFileCells& file)
{
    if (!file.Exists || HoldsFile(files, file))
        return false;
    files.append(file);
    return true;
}

bool MatchesNumberedName(const QString& searchedName, const QString& candidate)
{
    QString base, ext, cbase, cext;
    splitName(namePart(searchedName), base, ext);
    splitName(candidate, cbase, cext);
    if (cext.compare(ext, Qt::CaseInsensitive) != 0 || !cbase.startsWith(base, Qt::CaseInsensitive))
        return false;
    QString rest = cbase.mid(base.size());
    if (rest.isEmpty())
        return true;
    if (rest.startsWith(QLatin1Char('_')))
        rest[0] = QLatin1Char('-');
    static const QRegularExpression whole(QStringLiteral("^[-+]?[0-9]+$"));
    return whole.match(rest).hasMatch();
}

QStringList GenericDocumentSearches(const QString& expandedName, const QStringList& boardRefs,
                                    const QStringList& trunkingRefs)
{
    static const QString token = QStringLiteral("[Dist]");
    if (!expandedName.contains(token, Qt::CaseInsensitive))
        return {expandedName};
    QStringList out;
    for (const QStringList* refs : {&boardRefs, &trunkingRefs})
        for (const QString& ref : *refs) {
            if (leavesFolder(ref))
                continue;
            QString name = expandedName;
            out.append(name.replace(token, ref, Qt::CaseInsensitive));
        }
    return out;
}

QStringList FindGenericDocumentFiles(const QString& searchedName)
{
    const QString folder = folderPart(searchedName);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : localForm(folder));
    QStringList found;
    // The folder is listed whole and each entry compared as text: no name
    // pattern is built from the searched name.
    QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    std::sort(entries.begin(), entries.end());
    for (const QString& entry : entries)
        if (MatchesNumberedName(searchedName, entry))
            found.append(folder.isEmpty() ? entry : folder + QLatin1Char('/') + entry);
    return found;
}

QStringList GenericDocumentFiles(const QString& expandedName, const QStringList& boardRefs,
                                 const QStringList& trunkingRefs)
{
    QStringList out;
    const bool patterned = expandedName.contains(QStringLiteral("[Dist]"), Qt::CaseInsensitive);
    for (const QString& searched : GenericDocumentSearches(expandedName, boardRefs, trunkingRefs)) {
        const QStringList files =
            patterned ? FindGenericDocumentFiles(searched)
                      : (QFileInfo(localForm(searched)).isFile() ? QStringList{searched} : QStringList{});
        for (const QString& f : files)
            if (!out.contains(f, Qt::CaseInsensitive))
                out.append(f);
    }
    return out;
}

TDocumentRowFate DocumentRowFate(bool fromProject, bool modelFound, int modelCategory)
{
    if (modelFound && modelCategory == 2)
        return TDocumentRowFate::List;
    // The shared documents database belongs to every project: a refresh of one
    // project's lists never deletes from it.
    return fromProject ? TDocumentRowFate::RemoveFromProject : TDocumentRowFate::SkipShared;
}

QString SharedDocumentsQuery(bool projectHasConfiguration)
{
    if (projectHasConfiguration)
        return QStringLiteral("SELECT * FROM ParamFichier");
    return QStringLiteral("SELECT * FROM ParamFichier WHERE IDDossier = 0");
}

QString DocumentPairKey(const QString& idDossier, const QString& idDoc)
{
    return idDossier.trimmed() + QLatin1Char('|') + idDoc.trimmed();
}

QString ReplaceFolderText(const QString& folder, const QString& oldFolder, const QString& newFolder)
{
    if (oldFolder.isEmpty())
        return folder;
    QString r = folder;
    return r.replace(oldFolder, newFolder, Qt::CaseInsensitive);
}

QString ReplaceAttachedFolder(QList<TFolioFileRow>& selected, const QString& folioGuid, const QString& oldFolder,
                              const QString& newPath, const std::function<QString(const QString&)>& relativePath)
{
    for (TFolioFileRow& row : selected) {
        if (row.Guid.compare(folioGuid, Qt::CaseInsensitive) != 0)
            continue;
        row.Folder = ReplaceFolderText(row.Folder, oldFolder, newPath);
        // The macro form of a folder may drop its trailing separator: the file stays inside it.
        return WithTrailingSeparator(relativePath ? relativePath(newPath) : newPath) + row.File;
    }
    return QString();
}

QString WithTrailingSeparator(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + (folder.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/'));
}

bool FolderChangeWanted(const QString& proposed, const QString& typed)
{
    // The list shows folders without their trailing separator, the dialog's answer has one.
    return WithTrailingSeparator(proposed).compare(WithTrailingSeparator(typed), Qt::CaseInsensitive) != 0;
}

} // namespace fer
