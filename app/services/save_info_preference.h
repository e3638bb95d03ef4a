#pragma once
// The user's preference "ask for the project's information when saving" (the
// main window's AskInfos): the main window installs where it keeps it; with
// none installed a value of its own is kept, on at first.
#include <functional>

namespace fer {

struct TAskInfosPreferenceStore {
    std::function<bool()> Get;
    std::function<void(bool)> Set;
};
// An empty store goes back to the value of its own.
void SetAskInfosPreferenceStore(TAskInfosPreferenceStore store);

bool AskInfosOnSave();
void SetAskInfosOnSave(bool value);

} // namespace fer
