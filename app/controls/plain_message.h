#pragma once
// The plain message box of the record datasets (not the program's task dialog): used for
// declaration errors and swallowed dataset errors. Tests and windowless runs install a hook.
#include <QString>
#include <functional>

namespace fer {

using TPlainMessageHook = std::function<void(const QString& text)>;

// Shows text in a plain message box, or hands it to the installed hook.
void ShowPlainMessage(const QString& text);
// Installs a hook (an empty one restores the message box); returns the previous hook.
TPlainMessageHook SetPlainMessageHook(TPlainMessageHook hook);

} // namespace fer
