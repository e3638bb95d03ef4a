#pragma once
// The controls of a project window that its document services drive: the
// action list, the distribution tabs, the trees, the search grid, the circuit
// inspector and the enclosure data. A service left unset does nothing.
#include "records/preferences_afr.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QWidget;

namespace fer {

class TCustomFSpread8;
struct TRecCir;
struct TRecTab;

struct TProjectViews {
    // The window's action list: normal (true) or suspended.
    std::function<void(bool normal)> SetActionListState;
    // The distribution tabs of the window and their visibility.
    std::function<QStringList()> DistribTabs;
    std::function<void(bool visible)> SetDistribTabsVisible;
    // The node that was selected in the project tree is selected again.
    std::function<void()> SelectTreeNodeAgain;
    // The source-selector item that matches the tree type.
    std::function<int()> TypeArbo2BtnCurSrc1ItemIndex;
    // The help-bubbles menu item.
    std::function<void(bool checked)> SetHelpBubblesItem;
    // The library menu items take the main window's commands: the export in
    // the older library format and the export of the project's library.
    std::function<void(QAction* exportOldFormat, QAction* exportLibrary)> SetLibraryMenuActions;
    // The "Folios externes" tab of the document panel.
    std::function<void(bool visible)> SetExternalFoliosTabVisible;
    // The distribution tree's pop-up menu: the mode item and the direction
    // item that match are checked.
    std::function<void(TTriNodes mode, TTriSens sens)> CheckTreeSortItems;
    // The captions of the synoptic tree's nodes, in order.
    std::function<void(const QStringList& captions)> SetSynopticCaptions;
    // The synoptic chart drawn again when it is shown; whether the synoptic
    // group is the navigation pane's active one.
    std::function<void()> DessineOrgChart;
    std::function<bool()> SynopticGroupShown;
    // In the synoptic group, the study row and the chart follow the source
    // selector (0 normal, 1 backup).
    std::function<void(int selectorIndex)> SynopticFollowSelector;
    // The navigation pane's trees and buttons take the sizes of the screen's density.
    std::function<void()> ScaleNavigationToScreen;
    // The consumption box and the circuit-length box of the entry panel.
    std::function<void(bool enabled)> SetConsumptionAndLengthBoxesEnabled;
    // The power figures take the display format of the project's unit option.
    std::function<void()> DisplayFormatPuissanceChange;
    // The "Folios" menu item.
    std::function<void(bool visible)> SetFoliosItemVisible;
    // The grid whose fonts the main window's font lists follow: the route list
    // of the route view for tvChemins, else the circuit grid.
    std::function<QWidget*(TShowVision view)> FontGrid;
    // Hides or shows a column of the circuit search grid.
    std::function<void(int column, bool hidden)> SetSearchGridColumnHidden;
    // The circuit inspector's record and compliance datasets get the circuit.
    std::function<void(const TRecCir& rec)> InspectorSetRecord;
    // The board's enclosure data go to the project configuration database.
    std::function<void(const TRecTab& rec)> SaveArmoireOfTab;
    // The record grid of a view that a dialog period takes its block selection
    // from: the quick-entry grid, the board or the general diagram's grid;
    // none for the other views.
    std::function<TCustomFSpread8*(TShowVision view)> DialogGrid;
    // Shows the work view of a kind in the document panel, the others hidden.
    std::function<void(TShowVision view)> ShowWorkView;
    // The layout of the tool windows goes into the display preferences (before a save).
    std::function<void()> UpdateAllOptions;
    // The navigation pane shows the "Informations" group.
    std::function<bool()> InformationsGroupShown;
    // The pending panel of the project-information tree's selected node is
    // committed (its leaving and change handlers run; nothing without a node).
    std::function<void()> CommitInformationNode;
    // The project-information tree's library node follows the project's library.
    std::function<void()> RefreshLibraryNode;
    // The board-diagram view flushes and purges the images it keeps in the
    // project's database (nothing when it keeps none there).
    std::function<void()> FlushDiagramImages;
    // Column widths, in pixels, of the circuit grid and of the route view's
    // route list (empty when that view does not exist).
    std::function<QList<double>()> CircuitGridColumnWidths;
    std::function<QList<double>()> RouteListColumnWidths;
    // The project information dialog.
    std::function<void()> ShowInfos;
    // The distribution tree selects the node of a distribution.
    std::function<void(const QString& distribution)> ActiveTvNode;
    // The general diagram is refreshed when it is the current view, else marked out of date.
    std::function<void()> UpdateGeneralDiagram;
    // The circuit grid's pending row is committed (before a calculation).
    std::function<void()> CommitCircuitGrid;
    // Distribution `name` becomes current again (the views forget their remembered board).
    std::function<void(const QString& name)> SetCurrentDistribution;
    // The results window shows a circuit.
    std::function<void(const TRecCir& rec)> ShowResults;
    // Whether the results window shows a result (none: it is taken as showing one).
    std::function<bool()> ResultsShown;
    // The general diagram is out of date.
    std::function<void()> MarkGeneralDiagramOutOfDate;
};

} // namespace fer
