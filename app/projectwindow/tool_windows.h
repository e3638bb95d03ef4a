#pragma once
// The four tool windows of a project window (library "FrmSymbTools",
// calculation log "RapportCalcul", results "ResultatsCalcul", circuit inspector
// "CirInspector"), dock widgets of the project frame: their placement from the
// project's display preferences when the project is loaded, their showing and
// hiding by the main window's display commands, and their layout written back
// into the preferences. The placement rules are in tool_window_placement.h.
#include "projectwindow/dock_hosts.h"
#include "projectwindow/dock_layout.h"

#include <QDockWidget>
#include <QPoint>
#include <QObject>
#include <functional>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QTimer;
class QMainWindow;

namespace fer {

class TFrmSymbTools;
class TLogWindow;
class TMDIChild;
class TResultDial;

// A tool window's dock: its close button (or the window manager's, when it
// floats) is reported, so that the display command follows.
class TToolDock : public QDockWidget {
    Q_OBJECT
public:
    TToolDock(const QString& caption, QWidget* parent);
    std::function<void()> OnUserClose;

protected:
    void closeEvent(QCloseEvent* event) override;
};

class TToolWindows : public QObject {
    Q_OBJECT
public:
    // Makes the four windows, hidden, on `frame` for `doc`; the style selector
    // goes into the library window. `treePanel` is the project tree's panel.
    TToolWindows(QMainWindow& frame, TMDIChild& doc, QComboBox* styleSelector, QDockWidget* treePanel);
    ~TToolWindows() override;

    TToolDock* Dock(TToolWindow w) const { return m_docks[size_t(w)]; }
    TFrmSymbTools* SymbTools() const { return m_library; }
    TLogWindow* LogWindow() const { return m_log; }
    TResultDial* Results() const { return m_results; }
    TDockHosts& Hosts() { return m_hosts; }
    // The main window's display command of a tool window.
    static QString CommandName(TToolWindow w);

    // Placement from the stored layout; nothing once the places were applied.
    void PlaceRapportWindow(bool reset);
    void PlaceResultsWindow(bool reset);
    void PlaceSymbolTools();
    void PlaceCirInspector();
    void RestoreTreePanelWidth();
    bool DockableWindowsUpdated() const { return m_updated; }

    // The set-up after loading: places the windows, shows those the project
    // shows, fills the library's pads.
    void InitAfterLoading();
    // The library's pads: the project's circuit styles and the typical blocks.
    void InitLPCStyles();
    void InitLPCShemaType();

    // Shows or hides one tool window in its place.
    void ViewDockableWindow(TToolWindow w, bool visible);
    bool Shown(TToolWindow w) const { return m_shown[size_t(w)]; }
    // The tree panel: pinned (docked, its close button) or hidden, then shown
    // as a pop-up by the "Informations" button (its pin button).
    void UpdateTVPanel(bool visible);
    bool TreePanelShown() const;
    // The close (false) or the pin (true) button of the panel: the panel, the
    // main window's graph command and the project's option follow.
    void DisplayGraphButtonClick(bool pin);
    // The "Informations" button: shows or hides the pop-up panel.
    void SpeedButton2Click();
    // The pop-up panel folds away once the mouse that entered it is outside
    // (TimerCollapseNavigationPane, every 100 ms); false when it stays.
    bool CollapseCheck(const QPoint& cursor);
    // The mouse over the closed panel's strip (its "Informations" button):
    // the panel slides in as the pop-up, as wide as it was pinned, and folds
    // away once the mouse has left it. Nothing while it is pinned or shown.
    void NavigationPaneMouseEnter();
    // The pane's exit routine: the pop-up panel, when it shows, folds away
    // and hides (nothing otherwise).
    void NavigationPaneExit();
    QTimer* CollapseTimer() const { return m_collapseTimer; }
    // The frame shows its "Informations" button while the panel is not pinned.
    std::function<void(bool shown)> ShowInformationsButton;

    // The library or the results window enabled (`show`) or not for the view
    // shown: its command follows, the window shows when also checked. In a
    // group of tabs the page on top is kept in `activePage` while it hides,
    // and brought back when it shows.
    void DisplayToolWindow(TToolWindow w, bool show, QDockWidget*& activePage);
    void DisplayLibrary(bool show, QDockWidget*& activePage) { DisplayToolWindow(TToolWindow::Library, show, activePage); }
    void DisplayResultats(bool show, QDockWidget*& activePage) { DisplayToolWindow(TToolWindow::Results, show, activePage); }
    // The route view shown or left: the library and the results give way to it.
    void RoutesViewShown(bool shown);

    // The layout written into the display preferences (not while the document
    // is being built); each marks the project modified.
    void UpdateOption(TToolWindow w);
    void UpdateOptionGraph();
    void UpdateAllOptions();

    // The project frame closes: closing floating windows is no user command then.
    void SetClosing() { m_closing = true; }
    // A floating tool window let go over another floating one joins it in a
    // floating host (projectwindow/floating_host.h); `at` in the target's coordinates.
    void DropOn(QDockWidget* target, QDockWidget* dropped, QPoint at);
    // A stored window joins floating host `number` of `kind`, made when missing at `bounds`.
    void FloatingHostAdd(TDockHost kind, int number, QDockWidget* dock, const TRect& bounds);
    // The frame goes: the document no longer writes to the log window, and
    // the windows' closing is no user command.
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(TToolWindow w, bool reset);
    void dockIn(TToolWindow w, TDockPanel panel);
    void userClosed(TToolWindow w);
    void setCommandChecked(TToolWindow w, bool checked, bool enable);
    void arrangeTabHosts();
    std::optional<TRect> generalDiagramRect() const;
    TDockPlace placeOf(TToolWindow w);
    // The document is being read or created: no place is written yet.
    bool settingUp() const;
    QSize screenSize() const;
    int dpi() const;

    QMainWindow& m_frame;
    TMDIChild& m_doc;
    QDockWidget* m_treePanel = nullptr;
    std::array<TToolDock*, 4> m_docks{};
    std::array<bool, 4> m_shown{};
    TFrmSymbTools* m_library = nullptr;
    TLogWindow* m_log = nullptr;
    TResultDial* m_results = nullptr;
    TDockHosts m_hosts;
    bool m_updated = false;
    bool m_closing = false;
    bool m_placing = false; // the placement itself moves the windows
    std::array<QDockWidget*, 2> m_routePages{}; // the pages on top when the route view came
    QTimer* m_collapseTimer = nullptr;
    // The pop-up slid in under the mouse: a click on the button then keeps it.
    bool m_slidIn = false;
};

// The set-up after loading of the tool windows of the project window that
// shows `doc` (the source selector first); nothing without such a window.
void InitToolWindowsAfterLoading(TMDIChild& doc);

} // namespace fer
