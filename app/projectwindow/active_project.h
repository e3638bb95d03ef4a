#pragma once
// Whether a project window is the one the main window works on.
namespace fer {

class TMDIChild;

// The window is the main window's active project (always true without a main window).
bool AffaireActive(const TMDIChild& doc);

} // namespace fer
