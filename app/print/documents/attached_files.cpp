/*
 * Turns a file document model and a project into the file name to print, with a code for how it
 * was found. ResolveAttachedFile takes one of three routes, a fixed file, a pattern name or an
 * outside program's name, and both pattern routes go through ExpandFileNamePattern. Each route may
 * write its name into model.Fichier, and ResolveAttachedFile puts the former value back when the
 * answer is 0.
 */
#include "print/documents/attached_files.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {

QString replaceToken(QString text, const QString& token, const QString& value)
{
    return text.replace(token, value, Qt::CaseInsensitive);
}

// A drive path ("C:...") or a network path ("\\..." or "//...").
bool isRooted(const QString& path)
{
    return path.size() >= 2 && (path.at(1) == QLatin1Char(':') || path.at(1) == QLatin1Char('\\') ||
                                path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1Char('/')));
}

QString folderOf(const QString& projectFile)
{
    // Stored names may use either separator.
    QString f = projectFile;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The swap above is one character for one, so the index also fits projectFile and the folder
    // keeps its own separators: "C:\Jobs\Hall.fer" gives 7 and "C:\Jobs". A bare file name gives
    // an empty folder.
    const qsizetype slash = f.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? projectFile.left(slash) : QString();
}

QString projectName(const QString& projectFile)
{
    QString f = projectFile;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the last extension goes: "Hall.v2.fer" gives "Hall.v2".
    return QFileInfo(f).completeBaseName();
}

QString separatorOf(const QString& projectFile)
{
    return projectFile.contains(QLatin1Char('\\')) ? QStringLiteral("\\") : QStringLiteral("/");
}

} // namespace

QString ExpandFileNamePattern(const QString& pattern, const QString& extension, const QString& projectFile,
                              const QString& modelTitle, const QString& distName)
{
    if (pattern.isEmpty())
        return QString();
    // For example "[Proj]-[Dist]" with ".pdf", "C:\Jobs\Hall.fer" and "TD1" ends as
    // "C:\Jobs\Hall-TD1.pdf".
    QString r = replaceToken(pattern, QStringLiteral("[Proj]"), projectName(projectFile));
    r = replaceToken(r, QStringLiteral("[Dist]"), distName);
    r = replaceToken(r, QStringLiteral("[Mdl]"), modelTitle);
    r += extension;
    const QString folder = folderOf(projectFile);
    if (!r.isEmpty() && !isRooted(r) && !folder.isEmpty())
        r = folder + separatorOf(projectFile) + r;
    return r;
}

QString CollapseFileNamePattern(const QString& text, const QString& extension, const QString& projectFile,
                                const QString& modelTitle, const QString& distName)
{
    if (text.isEmpty())
        return QString();
    QString r = text;
    if (const QString p = projectName(projectFile); !p.isEmpty())
        r.replace(p, QStringLiteral("[Proj]"));
    // Empty values must be skipped, as replacing an empty string would insert the token between
    // the characters. Letter case counts here, unlike in the expansion.
    if (!distName.isEmpty())
        r.replace(distName, QStringLiteral("[Dist]"));
    if (!modelTitle.isEmpty())
        r.replace(modelTitle, QStringLiteral("[Mdl]"));
    return r + extension;
}

int ResolveGenericFileName(const QString& projectFile, TModeleDoc& model, const QString& distName, uint8_t& kind)
{
    if (model.NomGenerique.isEmpty())
        return 0;
    const QString name =
        ExpandFileNamePattern(model.NomGenerique, model.Extension, projectFile, model.TitreDocument, distName);
    if (name.isEmpty())
        return 0;
    // The disk is not consulted, so 3 says only that a name was built.
    model.Fichier = name;
    kind = 2;
    return 3;
}

int ResolveExternalAppFileName(const QString& projectFile, TModeleDoc& model, const QString& distName,
                               uint8_t& kind)
{
    if (model.NomGeneriqueAppExterne.isEmpty()) {
        if (!model.AllwaysImpPg)
            return 0;
        kind = 1;
        return 2;
    }
    // Fichier is overwritten before the existence test, so an answer of 0 leaves the built name in
    // it; ResolveAttachedFile is what restores the old one.
    model.Fichier = ExpandFileNamePattern(model.NomGeneriqueAppExterne, model.ExtensionAppExterne, projectFile,
                                          model.TitreDocument, distName);
    kind = 3;
    return QFileInfo::exists(model.Fichier) || model.AllwaysImpPg ? 4 : 0;
}

int ResolveAttachedFile(const QString& projectFile, TModeleDoc& model, const QString& distName, uint8_t& kind)
{
    // 1.
    const QString kept = model.Fichier;
    kind = 0;
    int answer = 0;
    // 2. The fixed file.
    if ((model.DefiniAfr && !model.Fichier.isEmpty()) ||
        (model.NomGenerique.isEmpty() && model.NomGeneriqueAppExterne.isEmpty())) {
        QString full;
        if (!model.Fichier.isEmpty()) {
            full = QFileInfo(model.Fichier).isRelative() && !folderOf(projectFile).isEmpty()
                       ? QDir(folderOf(projectFile)).filePath(model.Fichier)
                       : model.Fichier;
            model.Fichier = full;
        }
        answer = (!full.isEmpty() && QFileInfo::exists(full)) || model.AllwaysImpPg ? 1 : 0;
        // With AllwaysImpPg set, a named but missing file keeps the answer 1, while no name at all
        // turns it into 2.
        if (answer == 1 && full.isEmpty())
            answer = 2;
        kind = 1;
    } else if (!model.NomGenerique.isEmpty()) {
        // 3. A patterned name (relative names are the project's folder's).
        answer = ResolveGenericFileName(projectFile, model, distName, kind);
    } else {
        answer = ResolveExternalAppFileName(projectFile, model, distName, kind);
    }
    // 4.
    if (answer == 0)
        model.Fichier = kept;
    return answer;
}

} // namespace fer
