#pragma once
// The message of a project file that cannot be opened for reading: a missing
// file, one the user may not read, or the system's reason otherwise.
#include <QString>

namespace fer {

// Tries to open `fileName` for reading and says why it cannot be; empty when it can.
QString OpenFailureText(const QString& fileName);

} // namespace fer
