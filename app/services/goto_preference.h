#pragma once
// The user's preference "going to a circuit opens its sheet" (the main
// window's AtteindreOpenDlg): the main window installs where it keeps it;
// with none installed a value of its own is kept, on at first.
#include <functional>

namespace fer {

struct TAtteindrePreferenceStore {
    std::function<bool()> Get;
    std::function<void(bool)> Set;
};
// An empty store goes back to the value of its own.
void SetAtteindrePreferenceStore(TAtteindrePreferenceStore store);

bool AtteindreOpenDlg();
void SetAtteindreOpenDlg(bool value);

} // namespace fer
