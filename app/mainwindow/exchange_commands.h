#pragma once
// The main window's exchange commands: the import/export by model (the
// models' administrator with Shift held), the automatic export to the
// partner product, the electrical BIM import, the device database export and
// the neutral exports, which write nothing in this system.
#include <QString>

namespace fer {

class TMainFerlan5;

// Registers the commands and the exchange dialogs' hooks of the main window.
void SetUpExchangeCommands(TMainFerlan5& main);

// The project's device database copied to `target` (a folder receives it
// under its own name) through a temporary file; false when nothing was copied.
bool CopyDeviceDatabase(const QString& source, const QString& target);

} // namespace fer
