#include "helpers/project_caption.h"

#include <QFileInfo>

namespace fer {

QString CaptionForProject(const QString& caption, const QString& projectFile)
{
    if (projectFile.isEmpty())
        return caption;
    return caption + QStringLiteral(" [") + QFileInfo(projectFile).fileName() + QLatin1Char(']');
}

} // namespace fer
