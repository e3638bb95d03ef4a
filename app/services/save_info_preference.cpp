/*
 * Forwards reads and writes to the installed callbacks; each direction falls back separately to
 * the file's own flag when its callback is empty.
 */
#include "services/save_info_preference.h"

namespace fer {

namespace {

bool gOwnValue = true;
TAskInfosPreferenceStore gStore;

} // namespace

void SetAskInfosPreferenceStore(TAskInfosPreferenceStore store) { gStore = std::move(store); }

bool AskInfosOnSave() { return gStore.Get ? gStore.Get() : gOwnValue; }

void SetAskInfosOnSave(bool value)
{
    if (gStore.Set)
        gStore.Set(value);
    else
        gOwnValue = value;
}

} // namespace fer
