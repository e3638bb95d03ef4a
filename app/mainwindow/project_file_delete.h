#pragma once
// The deletion of a project file with the side files of the same name.
#include <QString>

namespace fer {

// Deletes `fileName` and, once it is gone, its side files ".sty", ".rap",
// ".vue", ".bib", ".cfg", ".dev" and ".mdb" where the side-file rule places
// them (ProjectSideFile; their failures ignored); a project file that cannot
// be deleted leaves everything in place, and so does a symbolic link deleted
// for the file it leads to. True when it was deleted.
bool EffaceAff(const QString& fileName);

} // namespace fer
