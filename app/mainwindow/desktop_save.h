#pragma once
// "Enregistrer le bureau": the active project's display, grid and last-use
// options become those of the program's settings file, for new projects.
#include <QString>

namespace fer {

struct TPreferencesAfr;

// Reads the settings file's preferences, takes the three option groups of
// `project` into them and writes them back; false (nothing written) when the
// block cannot be read or written.
bool SaveBureau(const TPreferencesAfr& project, const QString& settingsFile);

} // namespace fer
