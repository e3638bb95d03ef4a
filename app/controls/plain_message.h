#pragma once
// The plain message box of the record datasets (not the program's task dialog): used for
// declaration errors and swallowed dataset errors. Under the dialog test hook it is
// recorded as a dialog of kind "plain" instead of being shown.
#include <QString>

namespace fer {

void ShowPlainMessage(const QString& text);

} // namespace fer
