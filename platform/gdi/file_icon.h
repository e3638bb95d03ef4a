#pragma once
// Icons by theme name where some names are drawings shipped with the program
// in a folder of QIcon::fallbackSearchPaths() rather than in any theme.
#include <QIcon>
#include <QString>

namespace platform {

// The icon QIcon::fromTheme(name) gives. Names that start with `ownPrefix`
// are taken as names no theme holds: the themes (and their index files) are
// not searched for them. The file the theme loader would take in a fallback
// folder is the icon: an SVG drawing read when the icon is first drawn or
// measured; a PNG or XPM file left to QIcon::fromTheme. With no file of the
// name the icon is null, as QIcon::fromTheme gives it then. Other names are
// QIcon::fromTheme(name).
QIcon DrawingOrThemeIcon(const QString& name, const QString& ownPrefix);

} // namespace platform
