/*
 * Decides whether a project's log file may be read and rewritten, and words the French message for
 * when it may not; an empty reason means it may.
 */
#include "document/project_log_file.h"

#include "platform/files/path_kind.h"

#include <QDir>

namespace fer {

QString ProjectLogRefusal(const QString& logFile)
{
    // One look serves both checks; the link test stops a link whose target is missing from passing
    // as a free place.
    const platform::TPathLook look = platform::LookAtPath(logFile);
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return QString();
    // What a link leads to is said before the link itself is refused.
    if (const QString why = platform::NotReplaceableByRename(look, false); !why.isEmpty())
        return why;
    return platform::NotAReadableFile(look, false);
}

QString ProjectLogKeptText(const QString& logFile, const QString& reason)
{
    return QStringLiteral("le rapport de calcul %1 ne peut pas être repris (%2) : il reste tel qu'il était et les lignes "
                          "de ce calcul n'y sont pas écrites")
        .arg(QDir::toNativeSeparators(logFile), reason);
}

} // namespace fer
