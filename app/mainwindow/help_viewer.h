#pragma once
// The program's help pages: HTML pages of the documentation folder's "Aide"
// folder, one per context number, shown by the desktop's browser.
namespace fer {

// Installs the viewer as the program's help (start-up).
void InstallHelpViewer();

} // namespace fer
