#pragma once
// "Enregistrer le bureau": the active project's display, grid and last-use
// options become those of the program's settings file, for new projects.
#include <QString>

#include <functional>

namespace fer {

struct TPreferencesAfr;

// Reads the settings file's preferences; once they are read, `updateOptions`
// (when given) brings the project's options up to date with its windows, then
// the three option groups of `project` are taken into them and written back.
// False (nothing written, `updateOptions` not called) when the block cannot be
// read, false too when it cannot be written.
bool SaveBureau(const TPreferencesAfr& project, const QString& settingsFile,
                const std::function<void()>& updateOptions = {});

} // namespace fer
