#pragma once
// "Exporter la bibliothèque de l'affaire": the project's symbol library
// copied to a file of the user's, then given the system symbols of the
// program's own library (its table BIBLIOTSYS replaces the copy's).
#include <QString>

namespace fer {

// Copies `projectLibrary` onto `target` (replacing it), the copy's
// system-symbol table replaced by `programLibrary`'s (without a program
// library the copy keeps its own). False, with `error`, when the copy or the
// system symbols could not be written: the target is then left as it was.
bool ExportProjectLibrary(const QString& projectLibrary, const QString& programLibrary, const QString& target,
                          QString* error = nullptr);

} // namespace fer
