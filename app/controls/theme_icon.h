#pragma once
// The icons the program asks by theme name: freedesktop names from the
// selected icon theme, "ferlan-" names from the program's own drawings.
#include <QIcon>
#include <QString>

namespace fer {

// The prefix of the names that are the program's own drawings.
inline constexpr const char* kOwnImagePrefix = "ferlan-";

// The icon of a theme name, the picture QIcon::fromTheme gives. An own
// drawing is taken from the program's icon folder (read from its file when
// first drawn), without a search of the themes, which have none; an own name
// with no drawing gives a null icon, as the themes' search did.
QIcon ThemeIcon(const QString& name);

} // namespace fer
