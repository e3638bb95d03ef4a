// The captions of the tool windows' hosts.
#include "projectwindow/dock_host_caption.h"

#include "helpers/project_caption.h"

#include <QFileInfo>

namespace fer {

QString CaptionWithoutProject(const QString& caption)
{
    // For "Library [p]" the bracket is at 8 and the blank at 7, which leaves "Library". A caption
    // that starts with "[" has no blank before it and gives an empty text.
    const qsizetype bracket = caption.indexOf(QLatin1Char('['));
    if (bracket < 0)
        return caption;
    // The text before the blank that precedes "[".
    const qsizetype blank = caption.lastIndexOf(QLatin1Char(' '), bracket);
    return caption.left(blank >= 0 ? blank : bracket).trimmed();
}

QString CaptionWithProject(const QString& caption, const QString& projectFile, bool hideFloating)
{
    // A caption that already holds a bracket is left alone, so a project name is not added twice.
    if (hideFloating || caption.contains(QLatin1Char('[')))
        return caption;
    return CaptionForProject(caption, projectFile);
}

QString HostCaption(const QStringList& clientCaptions, bool floating, bool hideFloating, const QString& projectFile)
{
    // Clients lose their project names before joining: "Library [p]" and "Results [p]" give
    // "Library, Results", and a floating host then names the project once.
    QStringList parts;
    for (const QString& c : clientCaptions)
        parts << CaptionWithoutProject(c);
    const QString caption = parts.join(QStringLiteral(", "));
    return floating ? CaptionWithProject(caption, projectFile, hideFloating) : caption;
}

} // namespace fer
