#pragma once
// The fatal stop of the program: a message, then the end of the run without
// saving any setting. It never returns: it raises the silent abort
// EFerFileSilence, which the caller's command level or the program's entry
// catches without a further message. Also the main window's storage of form
// placements (below the version key).
#include "platform/registry/registry.h"

#include <QString>
#include <functional>

namespace fer {

// Set once a fatal stop is under way (the main window's close is then allowed).
extern bool FatalQuitInProgress;
bool FatalQuitFlag();
// Tests reset the flag.
void ResetFatalQuitFlag();

// The main window's part of the stop (deactivating its settings stores,
// showing the message, closing its forms and itself); installed by the main
// window while it exists. Without it the message is shown here and the other
// windows are closed.
void SetFatalQuitWindowStep(std::function<void(const QString& text)> step);

// Shows Text (when longer than one character) in a warning box, stops the run.
[[noreturn]] void FatalQuit(const QString& text);
// The same; no message when null.
[[noreturn]] void FatalQuit(const QString* message);

// A registry storage of form placements: forms keep their values in a sub-key of Path.
struct TAppRegistryStorage {
    platform::HKEY Root = platform::HKEY::HKEY_CURRENT_USER;
    QString Path;
};
// The main window's storage of form placements: "<product key>\<version>\Dialogs".
TAppRegistryStorage& JvAppRegistryStorageForms();

} // namespace fer
