/*
 * Keeps the normal or maximised state of a project window from one opening to the next, as one
 * integer under the forms' registry path. Two functions without side effects decide what may be
 * stored or applied, and neither lets the minimised state through. SaveChildWindowState writes
 * whatever it is given, so the caller has to pass the state through ChildWindowStateToSave first.
 */
#include "projectwindow/child_window_state.h"

#include "platform/settings/settings_store.h"
#include "services/fatal_quit.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace fer {

namespace {

const char* const kValue = "ChildWindowState";

platform::TSettingsStore ChildWindowStore()
{
    const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
    return platform::TSettingsStore(storage.Root, storage.Path + QStringLiteral("\\Options\\ChildWindow"));
}

} // namespace

std::optional<int> ChildWindowStateToSave(bool active, int current)
{
    if (!active || current == cwsMinimized)
        return std::nullopt;
    return current == cwsMaximized ? cwsMaximized : cwsNormal;
}

std::optional<int> ChildWindowStateToRestore(bool onlyWindow, int stored)
{
    if (!onlyWindow || (stored != cwsNormal && stored != cwsMaximized))
        return std::nullopt;
    return stored;
}

int StoredChildWindowState()
{
    // Preset so that maximised is returned even if the setter is never called; declared before the
    // store because the setter writes to it by reference.
    int state = cwsMaximized;
    platform::TSettingsStore store = ChildWindowStore();
    store.AddInteger(QString::fromLatin1(kValue), cwsMaximized, [&state](int& value) { state = value; });
    store.RestoreValues();
    return state;
}

void SaveChildWindowState(int state)
{
    platform::TSettingsStore store = ChildWindowStore();
    store.AddInteger(QString::fromLatin1(kValue), cwsMaximized, {}, [state] { return state; });
    store.SaveValues();
}

void RestoreChildWindowState(QMdiSubWindow& sub)
{
    QMdiArea* area = sub.mdiArea();
    if (!area)
        return;
    // The window is already in the area's list, so a count of 1 means it is alone.
    const std::optional<int> state =
        ChildWindowStateToRestore(area->subWindowList().size() == 1, StoredChildWindowState());
    if (!state)
        return;
    // Painting is held back while the state changes, so the intermediate layout is not drawn.
    sub.setUpdatesEnabled(false);
    *state == cwsMaximized ? sub.showMaximized() : sub.showNormal();
    sub.setUpdatesEnabled(true);
}

} // namespace fer
