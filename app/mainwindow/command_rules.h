#pragma once
// The enabling rules of the main window's project commands (sources,
// distributions, circuits, searches, typical blocks, project tools and the
// file commands) over a snapshot of the active project's state, so that they
// are checked without a window. The main window takes the snapshot and
// applies the answers in one pass (UpdateMenuItems).
#include "records/preferences_afr.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace fer {

struct TCommandContext {
    // The main window.
    bool busy = false;     // the busy counter is above zero
    bool printing = false; // a print preparation or preview runs
    int projectWindows = 0;
    // P: a project window is active; what follows describes it.
    bool p = false;
    bool operational = false;  // its state is tsOperational
    bool networkGroup = false; // its navigation pane shows an electrical-network group
    bool study = false;        // the study group is shown
    bool infoGroup = false;    // the information group is shown
    bool routesGroup = false;  // the cable-route group is shown
    bool synopticGroup = false; // the synoptic group is shown
    bool node = false;         // a node of the project tree is selected
    bool infoLibraryNode = false, infoRevisionNode = false, infoProjectNode = false;
    bool editable = true;   // ModifInterdite is false
    bool newCir = false;    // its new-circuit button is enabled
    bool dists = false;     // more than one distribution
    bool noDC = false;      // the normal supply exists and is no DC battery
    bool monitoredSupply = false; // the normal supply is a monitored-power connection
    bool hasBackup = false; // a backup supply exists
    bool passerelleVXL = false; // the JSON network export is offered (a setting)
    bool exportAuto = false;    // the partner product's export is offered (its model set)
    TShowVision view = TShowVision::tvNone;
    bool modified = false, isNew = false;
    bool canUndo = false; // its undo journal holds an action to undo
    bool sessionMEA = false; // it has an open enclosure composition
    bool nemExport = false;  // no supply of it is a DC battery (the neutral exports)
    bool deviceDatabase = false; // its device database file exists beside the working copy
    bool exchangeEntries = false; // its exchange journal, in its configuration database, holds an entry
    bool saveHistory = false;     // its save history table exists and its preferences keep the history
    int terminalBlocks = 0;       // the entries of its terminal-block list
    // The help: the documentation page and the distributor page exist.
    bool helpDoc = false, distributorPage = false;
    bool editSymbActive = false; // a symbol editor started by the program runs
    // The current distribution.
    bool curDistFound = false; // it has a name found in its list
    bool curDistIsTab = false, curDistIsTransfo = false, curDistHasCircuits = false;
    bool fedByCircuit = false; // its upstream on the side shown is a circuit, not the supply
    // The views.
    int activeCell = 0;   // kind of the general diagram's active cell (0 none, 1 circuit, 2 distribution, 3 sub-busbar)
    int leftCell = 0;     // kind of the cell one column to its left
    int onScreenKind = 0; // receiver kind of the on-screen circuit
    bool onScreenRef = false; // the on-screen circuit has a reference
    uint32_t neighbours = 0;  // the view's answer to the next/previous question
    bool circuitSelected = false;
    bool blockSelected = false; // the view's grid has a block of cells selected
    bool lockEnabled = false, unlockEnabled = false;
    bool pasting = false;     // the sheet's grid is pasting
    bool findChecked = false; // the search toggle is checked
    // The board diagram: its active column (0 none) and its number of columns.
    int boardActiveCol = 0;
    int boardColumns = 0;
    // The cable-route view waits to compute its tree, table, cross-sections or routes.
    bool routesPending = false;
    // The route view's own "Calculer" may run (routes to calculate, a project that may change).
    bool routesCalculable = false;
};

// The enabled state `name` takes; none: its state stays as it is (the rule
// says so, or the command has no rule here).
std::optional<bool> CommandEnabled(const QString& name, const TCommandContext& c);

// The commands whose rules are here, each once.
const QStringList& RuledCommands();
// The nineteen drawing commands of the enclosure tab, from "Détermination"
// to "Couche", in the tab's order.
const QStringList& EnclosureDrawingCommands();

// Commands that act on the project window given as sender when it is one.
bool IsSenderAware(const QString& name);
// Commands that run, or stay enabled, without a project window.
bool RunsWithoutProject(const QString& name);

} // namespace fer
