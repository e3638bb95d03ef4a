/*
 * Pure functions that turn a snapshot of window state into a summary state, a key's fate, menu
 * flags or a panel width; they keep nothing between calls, so any call order works.
 */
#include "mainwindow/command_state.h"

#include <Qt>
#include <cmath>

namespace fer {

TDocState DocsState(const QList<TDocState>& windows)
{
    if (windows.isEmpty())
        return tsNone;
    for (TDocState s : windows)
        if (s != tsOperational)
            return s;
    return tsOperational;
}

TShortCutAction FilterShortCut(int key, const TShortCutState& s)
{
    // The tests run in order and the first match wins, so a running process swallows even F1 and
    // Alt+F4.
    if (s.processInProgress)
        return key == Qt::Key_Escape ? TShortCutAction::Pass : TShortCutAction::Swallow;
    if (s.hasActiveChild && s.activeState != tsOperational && s.activeState != tsCreateNew)
        return TShortCutAction::Swallow;
    // Must precede the quit test: Alt+F4 is swallowed here while printing, whereas plain F1 falls
    // outside the range and still gives help.
    if (s.printingOrDialog && (s.ctrlDown || s.leftAltDown || (key >= Qt::Key_F2 && key <= Qt::Key_F12)))
        return TShortCutAction::Swallow;
    if (key == Qt::Key_F4 && s.leftAltDown)
        return TShortCutAction::Quit;
    if (key == Qt::Key_F1)
        return TShortCutAction::Help;
    return TShortCutAction::Pass;
}

TMenuEnabling MenuEnabling(const TMenuState& s)
{
    TMenuEnabling e{};
    e.edit = s.hasActiveChild;
    e.windows = s.hasActiveChild;
    const bool network = s.hasActiveChild && s.operational && s.networkGroup;
    e.circuits = network;
    e.distributions = network;
    e.sources = network;
    e.insertion = network && s.view == TShowVision::tvUnifTab && s.treeNodeSelected;
    // Unlike the network menus, paste does not require an operational project.
    e.paste = s.hasActiveChild && !s.synopticGroup && s.clipboardHasData;
    return e;
}

int StatusPanelWidth(int statusWidth, const QList<int>& otherPanels, int dpi)
{
    int w = statusWidth;
    for (int p : otherPanels)
        w -= p;
    // At 120 dpi the floor is 200 * 120 / 96 = 250.
    const int least = static_cast<int>(std::lround(200.0 * dpi / 96.0));
    return w < least ? least : w;
}

} // namespace fer
