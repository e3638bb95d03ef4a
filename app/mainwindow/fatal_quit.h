#pragma once
// The fatal stop of the program: a message, then the end of the run without
// saving any setting. It never returns: it raises the silent abort
// EFerFileSilence, which the caller's command level or the program's entry
// catches without a further message.
#include <QString>
#include <functional>

namespace fer {

// Set once a fatal stop is under way (the main window's close is then allowed).
extern bool FatalQuitInProgress;

// The main window's part of the stop (deactivating its settings stores,
// showing the message, closing its forms and itself); installed by the main
// window while it exists. Without it the message is shown here.
void SetFatalQuitWindowStep(std::function<void(const QString& text)> step);

// Shows Text (when longer than one character) in a warning box, stops the run.
[[noreturn]] void FatalQuit(const QString& text);

} // namespace fer
