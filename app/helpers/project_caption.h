#pragma once
// The caption of a window that works on one project: its own text, then the
// name of the project's file in brackets ("Styles de circuits [Exemple.afr]"),
// never its folder.
#include <QString>

namespace fer {

// `caption` alone when there is no project file.
QString CaptionForProject(const QString& caption, const QString& projectFile);

} // namespace fer
