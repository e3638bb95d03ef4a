#include "services/drag_in_progress.h"

namespace fer {

namespace {
bool g_dragInProgress = false;
} // namespace

bool DragInProgress() { return g_dragInProgress; }

void SetDragInProgress(bool value) { g_dragInProgress = value; }

} // namespace fer
