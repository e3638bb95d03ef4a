#pragma once
// The files an enclosure composition exported beside a project's working
// copy: removed with a stale working copy.
#include <QString>

namespace fer {

// Removes, in the working copy's folder, every "<name>*.mdb" with its ".ldb"
// lock file; when the working copy lies in the program's temporary folder
// `tempRoot`, also every "dev" folder tree there. Failures are ignored.
void DeleteTmpExportMeA(const QString& workingCopy, const QString& tempRoot);

} // namespace fer
