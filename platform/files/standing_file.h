#pragma once
// A reader that passes over what is no file it can read (as a look with
// QFileInfo::isFile() before it goes on) names it all the same: a missing
// file is its reader's own business, anything else standing there is told to
// the refused-read handler of open_file.h.
#include <QString>

namespace platform {

// Whether a regular file this user may read stands at `path` (links
// followed). When something else stands there (a special file, a folder, a
// link leading nowhere or round in a loop, a file this user may not read),
// the refused-read handler is told its path and what it is.
bool ReadableFileOrTold(const QString& path);

} // namespace platform
