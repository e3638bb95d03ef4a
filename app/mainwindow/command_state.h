#pragma once
// The rules of the main window's command state: which keys are swallowed
// while a process, a print or a dialog runs, the enabling of the main menus,
// the summary state of the open projects and the width of the status line's
// first panel. Pure rules over the state they are given, so that they are
// checked without a window.
#include "helpers/doc_types.h"
#include "records/preferences_afr.h"

#include <QList>

namespace fer {

// The state of the first project window (in window order) that is not
// operational; operational when all are; tsNone without project window.
TDocState DocsState(const QList<TDocState>& windows);

struct TShortCutState {
    bool processInProgress = false; // an outside process runs
    bool hasActiveChild = false;
    TDocState activeState = tsNone;
    bool printingOrDialog = false;
    bool ctrlDown = false; // without AltGr
    bool leftAltDown = false;
};
enum class TShortCutAction { Pass, Swallow, Quit, Help };
// What a key (a Qt key code) does in the main window.
TShortCutAction FilterShortCut(int key, const TShortCutState& state);

struct TMenuState {
    bool hasActiveChild = false;
    bool operational = false;   // the active project is tsOperational
    bool networkGroup = false;  // its navigation pane shows an electrical-network group
    bool synopticGroup = false; // its active group is the synoptic
    TShowVision view = TShowVision::tvNone;
    bool treeNodeSelected = false;
    bool clipboardHasData = false;
};
struct TMenuEnabling {
    bool edit, windows, circuits, distributions, sources, insertion, paste;
};
TMenuEnabling MenuEnabling(const TMenuState& state);

// Width of status panel 0: the status line less the other panels, never
// below 200 pixels at 96 dots per inch (scaled to the screen's).
int StatusPanelWidth(int statusWidth, const QList<int>& otherPanels, int dpi);

} // namespace fer
