#pragma once
// Folders of the installed (or staged) tree: <root>/bin, <root>/lib,
// <root>/etc, <root>/share/ferlan. The root is the folder above the program's bin/.
#include <QString>

namespace platform {

// Folder of the running program (no trailing separator).
QString programDir();
// Full path of the running program.
QString programFilePath();
// The installation root: the parent of the program's folder.
QString installRoot();
// <root>/etc
QString installEtcDir();
// <root>/share/ferlan
QString installDataDir();

} // namespace platform
