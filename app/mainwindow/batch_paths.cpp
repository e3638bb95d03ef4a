/*
 * Names the files a batch run writes and finds the first obstacle to it, as a French reason.
 * BatchPathRefusal goes from the project to its folders, then through the list of
 * BatchWrittenFiles, and stops at the first reason met. The log is recognised in that list by its
 * name, so both functions must take it from LogFileOf.
 */
#include "mainwindow/batch_paths.h"

#include "document/backup_names.h"
#include "document/project_log_file.h"
#include "mainwindow/batch_compare.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {

QString LogFileOf(const QString& projectFile) { return ProjectSideFile(projectFile, QStringLiteral(".rap")); }

} // namespace

QStringList BatchWrittenFiles(const QString& projectFile)
{
    const QString saved = SavedFileName(projectFile);
    const QFileInfo given(projectFile);
    // completeBaseName drops the last suffix only: /a/p.1.afr gives /a/p.1, hence /a/p.1.Ref and
    // /a/p.1~2.Dif.
    const QString stem = given.absolutePath() + QLatin1Char('/') + given.completeBaseName();
    return {SimpleBackupName(saved, saved.endsWith(QStringLiteral(".mdl"), Qt::CaseInsensitive)),
            LogFileOf(projectFile),
            stem + QStringLiteral(".Ref"),
            stem + QStringLiteral(".Tst"),
            stem + QStringLiteral(".Dif"),
            stem + QStringLiteral("~2.Dif"),
            stem + QStringLiteral("~2.Dif.CSV")};
}

QString BatchPathRefusal(const QString& projectFile)
{
    if (projectFile.isEmpty())
        return QString();
    const platform::TPathLook project = platform::LookAtPath(projectFile);
    // A link that leads nowhere does not leave here: it goes on to the next test.
    if (project.kind == platform::TPathKind::Missing && !project.IsLink())
        return QString();
    if (const QString why = platform::NotAReadableFile(project); !why.isEmpty())
        return why;
    if (const QString why = BatchFolderRefusal(projectFile); !why.isEmpty())
        return why;
    const QString log = LogFileOf(projectFile);
    for (const QString& file : BatchWrittenFiles(projectFile)) {
        // The log's lines are kept, so it has its own test and skips the one for files replaced by
        // a rename.
        if (file == log) {
            if (const QString why = ProjectLogRefusal(file); !why.isEmpty())
                return QStringLiteral("le rapport de calcul %1 ne peut pas être repris (%2) : les lignes qu'il tient "
                                      "seraient perdues")
                    .arg(QDir::toNativeSeparators(file), why);
            continue;
        }
        if (const QString why = platform::NotReplaceableByRename(platform::LookAtPath(file), false); !why.isEmpty())
            return QStringLiteral("le fichier %1 ne peut pas être remplacé (%2)").arg(QDir::toNativeSeparators(file), why);
    }
    return QString();
}

} // namespace fer
