#pragma once
// The program's main block: identity, single-instance check, start-up
// configuration, timing log, main window and message loop.
class QApplication;

namespace fer {

// Returns the process's exit code; a second start hands its command line over and returns 0 at once.
int ProgramEntry(QApplication& app);

} // namespace fer
