#pragma once
// Rules of a project window's display set-up that need no window: the views
// a project may open in, when the distribution tabs show, the captions of the
// synoptic nodes and the navigation pane's sizes on a denser screen.
#include "records/preferences_afr.h"

#include <QStringList>

namespace fer {

// The views this program offers: the quick-entry sheet, the board and general
// diagrams and the cable routes (no enclosure nor bill-of-materials view).
bool IsVueDisponible(TShowVision view);

// The distribution tab bar shows when the main window wants the tabs and the
// view is the quick-entry sheet or one of the diagrams.
bool DistribTabsShown(bool tabsSetting, TShowVision view);

// The four nodes of the synoptic tree, in order.
QStringList SynopticCaptions();
// The synoptic panel's view (the order of its view list: standard, states,
// phases, consumptions) that node `node` of the synoptic tree shows (its
// order: standard, states, consumptions, phases); -1 for no node.
int SynopticViewOfNode(int node);

// Sizes of the navigation pane at 96 dots per inch.
struct TNavigationSizes {
    int treeIcon = 16;   // icons of the trees and of the study list
    int arrowWidth = 11; // drop-down arrows of the view buttons
};

// The sizes at `dpi` logical dots per inch: scaled by dpi / 96 (rounded as
// MulDiv rounds) when the screen is not at 96, else unchanged.
TNavigationSizes ScaledNavigationSizes(const TNavigationSizes& base, int dpi);

} // namespace fer
