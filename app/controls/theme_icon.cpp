/*
 * Passes the name and the own-drawing prefix to platform::DrawingOrThemeIcon, which finds the
 * icon.
 */
#include "controls/theme_icon.h"

#include "platform/gdi/file_icon.h"

namespace fer {

QIcon ThemeIcon(const QString& name)
{
    return platform::DrawingOrThemeIcon(name, QString::fromLatin1(kOwnImagePrefix));
}

} // namespace fer
