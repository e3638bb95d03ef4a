#pragma once
// "Exporter la bibliothèque de l'affaire": the project's symbol library
// copied to a file of the user's, then given the system symbols of the
// program's own library (its table BIBLIOTSYS replaces the copy's).
#include <QString>

namespace fer {

// Copies `projectLibrary` onto `target` (replacing it); then, as far as it
// can, replaces the copy's system-symbol table by `programLibrary`'s. False
// (with `error`) only when the copy itself fails; a failed system-symbol
// step leaves the copy as copied.
bool ExportProjectLibrary(const QString& projectLibrary, const QString& programLibrary, const QString& target,
                          QString* error = nullptr);

} // namespace fer
