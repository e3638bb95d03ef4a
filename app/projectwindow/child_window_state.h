#pragma once
// The state a project window is shown in ("ChildWindowState" of the project
// window's stored options): 0 normal, 1 minimised, 2 maximised.
#include <optional>

class QMdiSubWindow;

namespace fer {

enum TChildWindowState { cwsNormal = 0, cwsMinimized = 1, cwsMaximized = 2 };

// The state stored when a window closes in state `current`: only the active
// project window, and not minimised, stores its state; none otherwise.
std::optional<int> ChildWindowStateToSave(bool active, int current);

// The state a window just opened takes from the stored `stored`: only the
// only project window, and never minimised; none: as the area shows it.
std::optional<int> ChildWindowStateToRestore(bool onlyWindow, int stored);

// Read and written under the project window's stored options.
int StoredChildWindowState();
void SaveChildWindowState(int state);

// Shows `sub`, just added to its area, in the stored state when it is the
// area's only window (ChildWindowStateToRestore); otherwise leaves it as the
// area shows it.
void RestoreChildWindowState(QMdiSubWindow& sub);

} // namespace fer
