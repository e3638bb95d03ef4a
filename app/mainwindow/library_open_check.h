#pragma once
// The closing check of the open dialog while it offers the old symbol
// libraries for conversion: only a library of the old kind closes it, and
// one whose converted library exists already only when the user agrees to
// replace it.
#include <QString>

namespace fer {

// The filter of the old symbol libraries, as the dialog offers it.
QString OldLibraryFilter();

// Whether the dialog offering `filter` may close on `chosen`; asks before a
// converted library of the same name is replaced.
bool OpenDialogCanClose(const QString& filter, const QString& chosen);

} // namespace fer
