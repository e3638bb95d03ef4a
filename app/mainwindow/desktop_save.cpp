/*
 * Carries three option groups of a project over to the settings file by reading its whole
 * preferences block, replacing those groups and writing the block back at the same offset.
 */
#include "mainwindow/desktop_save.h"

#include "document/settings_file.h"
#include "records/fixed_part.h"
#include "records/preferences_afr.h"
#include "services/folders.h"

namespace fer {

bool SaveBureau(const TPreferencesAfr& project, const QString& settingsFile,
                const std::function<void()>& updateOptions)
{
    TSettingsFile settings(settingsFile);
    TPreferencesAfr prefs{};
    try {
        if (!settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof prefs), &prefs,
                              Folders().GetRepCFG()))
            return false;
        // This has to run before the copies below: it may change the object that `project` refers
        // to.
        if (updateOptions)
            updateOptions();
        // The project's other preferences stay the program's own.
        prefs.OptAffiche = project.OptAffiche;
        prefs.OptGrids = project.OptGrids;
        prefs.OptLastUse = project.OptLastUse;
        return settings.StoreWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof prefs), &prefs);
    } catch (const std::exception&) {
        // An exception from the callback, too, ends up as a plain false.
        return false;
    }
}

} // namespace fer
