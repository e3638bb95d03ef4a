#pragma once
// The program's way out after a fatal error, and the main window's storage of
// form placements (below the program's registry key).
#include "platform/registry/registry.h"

#include <QString>

namespace fer {

// True once a fatal quit has begun.
bool FatalQuitFlag();
// Shows the message when there is one, closes the other windows and the main
// window, and raises the silent abort EFerFileSilence. The flag is set first.
[[noreturn]] void FatalQuit(const QString* message);
// Tests reset the flag.
void ResetFatalQuitFlag();

// A registry storage of form placements: forms keep their values in a sub-key of Path.
struct TAppRegistryStorage {
    platform::HKEY Root = platform::HKEY::HKEY_CURRENT_USER;
    QString Path;
};
// The main window's storage of form placements: "<product key>\<version>\Forms".
TAppRegistryStorage& JvAppRegistryStorageForms();

} // namespace fer
