#pragma once
// The one drag that may run at a time from a palette, a launch pad or a
// thumbnail view of any project window: set when such a drag starts,
// cleared when it ends; a new one starts only while it is clear.
namespace fer {

bool DragInProgress();
void SetDragInProgress(bool value);

} // namespace fer
