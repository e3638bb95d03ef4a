#pragma once
// The drag and panning cursors of the grids, registered under fixed numbers in
// the program's cursor table (the screen's table of the original design).
#include <QCursor>
#include <QString>

namespace fer {

// Fills the table once (later calls do nothing).
void RegisterGridCursors();
// Registers a cursor under a number (replacing the one registered there).
void RegisterScreenCursor(int number, const QCursor& cursor);
// The cursor registered under a number; the arrow when none is.
QCursor ScreenCursor(int number);
// The resource name of a registered number ("crDrag" for 5 ...); empty when none.
QString ScreenCursorName(int number);

} // namespace fer
