/*
 * Reads and writes one flag through installed callbacks, or in gOwnValue without them.
 */
#include "services/goto_preference.h"

namespace fer {

namespace {

bool gOwnValue = true;
TAtteindrePreferenceStore gStore;

} // namespace

void SetAtteindrePreferenceStore(TAtteindrePreferenceStore store) { gStore = std::move(store); }

bool AtteindreOpenDlg() { return gStore.Get ? gStore.Get() : gOwnValue; }

void SetAtteindreOpenDlg(bool value)
{
    // Set is tested apart from Get: a store needs both.
    if (gStore.Set)
        gStore.Set(value);
    else
        gOwnValue = value;
}

} // namespace fer
