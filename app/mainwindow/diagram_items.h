#pragma once
// What the ribbon's diagram items and side panels show for the active
// project: the terminal items of the current distribution, the zoom and
// diagram tool panels for its view, and the project mark of floating tool
// windows.
#include "records/preferences_afr.h"
#include "records/tt_rec.h"

#include <QString>

namespace fer {

// The largest conductor section of terminals: "35 mm²", "2,5 mm²" (the
// program's decimal separator), empty for 0 or less.
QString SectionMaxText(float sectionMax);

struct TTerminalItems {
    QString sectionText;
    bool barreTerre = false; // earth bar
    bool bornesCirs = false; // power circuits on terminals
    bool bornesAsso = false; // associated circuits on terminals
    bool surPE = false;      // PE on terminals
    int typeBorne = 0;       // default terminal type (item of the image combo)
};

// The items of the current distribution: a board's record when `isBoard`,
// else the busbar trunking's.
TTerminalItems TerminalItemsOf(const TTRec& distribution, bool isBoard);

struct TAdvPanelState {
    bool zoomEnabledSet = false; // the zoom's enabled state is decided (an active project)
    bool zoomEnabled = false;
    bool layoutSet = false; // the panels' visibility is decided
    bool zoomVisible = false;
    bool unifTabTools = false;
    bool unifGenTools = false;
};

// The zoom panel and the two diagram tool panels. `study`, `synoptic`: the
// project's study or synoptic group is shown; `projectView` its view,
// `showGrid` the view asked for. The zoom's enabled state is kept when
// `zoomWasEnabled` applies (no project).
TAdvPanelState AdvPanelStateOf(bool hasProject, bool study, bool synoptic, TShowVision projectView,
                               TShowVision showGrid, bool zoomWasEnabled);

// The caption of a tool window after the hiding or showing of inactive
// tools: a floating window names its project ("Résultats [Usine.afr]")
// while inactive tools stay visible, and loses the mark when they hide.
QString MarkedToolCaption(const QString& caption, bool floating, bool hideInactiveTools,
                          const QString& projectFileName);

// The text of the undo gallery's status item for `count` actions (none: "Annuler").
QString UndoSelectionText(int count);

} // namespace fer
