#pragma once
// The names of the program's private clipboard formats: the name under which
// each is registered for the run is also its MIME type on the clipboard, so
// that every window (and another running program) finds the same data.
#include <QString>

namespace fer {

// Circuits, boards and busbar trunkings copied from a project.
inline const QString kCirArrayFormatName = QStringLiteral("FERLAN5.12 FORMAT");
// A picture of the board diagram.
inline const QString kUnifTabImageFormatName = QStringLiteral("FERLAN5 UNIFTAB IMAGE FORMAT");

} // namespace fer
