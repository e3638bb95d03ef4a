#pragma once

#include <QFont>

namespace fer {

// The font the start resolves to learn whether the system has its fonts:
// the drawing family at the grids' size. Resolving it loads the very face
// the grids of the first project use, so the check costs no face of its own.
QFont SystemFontProbe();

// False when the system offers no font at all, or when the drawing family
// resolves to none (no configured substitute either).
bool SystemFontsPresent();

} // namespace fer
