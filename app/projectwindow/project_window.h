#pragma once
// The project window's frame: a main window inside a sub-window of the main
// window's MDI area, with the navigation pane (its groups, the distribution
// tree in "Etude") and, in the middle, the widget that shows the project
// document (TMDIChild, which the frame holds). Closing asks the document's
// close question.
#include "projectwindow/navigation_groups.h"
#include "records/preferences_afr.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QToolButton;
class QTreeWidgetItem;
class QDockWidget;
class QDropEvent;
class QWheelEvent;
class QTimer;
class QMdiArea;
class QMdiSubWindow;
class QToolBox;
class QTreeWidget;

namespace fer {

// The navigation pane's synoptic group.
inline constexpr int kSynopticGroup = NBGroupSynoptique;

class TMDIChild;
class TTreeSortMenu;
class TToolWindows;
class TEditingBar;
class TDistribTabBar;
class TSynopticPanel;
class TFavouritesPanel;
class TProjectInfoGroup;
class TTreeNodeMenu;
class TProjectTree;
class TViewButtonsPanel;
struct TTreeMenuLook;

class TProjectWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TProjectWindow(QWidget* parent = nullptr);
    ~TProjectWindow() override;

    // A run nobody sees (a batch without a screen): the windows made from now
    // on have no search grids and no symbol-library grid, which only a user
    // fills. Each search and library view then finds none and does nothing.
    static void SetUnseenRun(bool unseen);

    TMDIChild& Document() { return *m_child; }
    // Opens `fileName` (a name that is no file: a new project); false when the
    // opening was abandoned (its message already shown).
    bool Open(const QString& fileName);
    // The frame follows the document its opening or creation just set up: the
    // caption, the search grid's pick lists, the style selector, the tree.
    void DocumentOpened();
    // While it lives the document is being read into the window: the tree
    // the reading asks for waits, and DocumentOpened builds it once.
    class TOpening {
    public:
        explicit TOpening(TProjectWindow& window) : m_window(window), m_was(window.m_opening)
        {
            window.m_opening = true;
        }
        ~TOpening() { m_window.m_opening = m_was; }
        TOpening(const TOpening&) = delete;
        TOpening& operator=(const TOpening&) = delete;

    private:
        TProjectWindow& m_window;
        bool m_was;
    };
    // The distribution tree and the circuit list follow the document: the
    // tree again in its last sort (nothing while the document is being read
    // or created).
    // The state mark of the node of `repere` in the distribution tree.
    void SetNodeState(const QString& repere, bool statusOk);
    void RebuildTreeView();
    // The tree in a sort, kept as the project's last one; nothing unless the
    // document is operational. With selectNewNode the current distribution's
    // node is selected, else the tree's first.
    void RebuildTreeView(TTriNodes mode, TTriSens sens, bool selectNewNode);
    QTreeWidget* DistributionTree() const { return m_tree; }
    // "Gérer les favoris ...": the favourite styles organised for the
    // project; its style services read the favourites again.
    void ManageFavouriteStyles();
    // The tree's pop-up menu (sort modes and directions).
    TTreeSortMenu* TreeSortMenu() const { return m_treeMenu; }
    // The navigation pane: its groups shown, in group order (the hidden
    // groups are not in it).
    QToolBox* NavigationPane() const { return m_nav; }
    // The active group (TNavGroup; -1: none) and its change, which the group
    // change rules may refuse; a hidden group cannot become active.
    int ActiveGroup() const;
    void SetActiveGroup(int group);
    void SetGroupVisible(int group, bool visible);
    bool GroupVisible(int group) const;
    // The control of a group (the widget its page holds).
    QWidget* GroupControl(int group) const;
    // The active group shows the electrical network.
    bool IsGroupeReseauElecActive() const;
    // The three filters of the bill-of-materials group ("Matériels
    // chiffrés", "Matériels non chiffrés", "Matériels non calculés"): a click
    // runs the pane's exit routine.
    void CheckBoxClick();
    // The project tree of the "Informations" group (TVInfoAffaire).
    QTreeWidget* InfoTree() const { return m_infoTree; }
    TProjectTree& ProjectTree() const { return *m_projectTree; }
    // The view buttons of the study group.
    TViewButtonsPanel* ViewButtons() const { return m_viewButtons; }
    // The ribbon tabs and the view buttons follow the view shown.
    void CheckNavBarDisp();
    // The buttons' variants from the project (board diagram in folios, images
    // shown, general diagram with labels).
    void InitNavBarSaisie();
    // A view button clicked (`menuVariant` -1) or a variant chosen in its menu.
    void ViewButtonClick(TViewButton button, int menuVariant);
    // The caption of the header's caption panel, its width fitted.
    void SetEtudeCaption(const QString& text);
    // The synoptic group's tree (TVSynoptique).
    QTreeWidget* SynopticTree() const { return m_synoptic; }
    // The cable-route group's choice of the route view's page (AffichageCheminement,
    // one button per page) and its change: the route view shows the chosen
    // page, which takes the focus away from the navigation pane.
    QButtonGroup* AffichageCheminement() const { return m_affichageCheminement; }
    void AffichageCheminementPropertiesChange();
    // The work views for the main window's view commands: shows the view of a
    // kind (quick-entry sheet, board diagram, general diagram, cable routes) and
    // stores it as the project's last view; the active one is Document().ShowGrid().
    void ShowView(TShowVision view);
    // The panel that holds the work views' panels.
    QWidget* PanelDoc() const { return m_panelDoc; }
    // The style selector of the library (CBTousStyle).
    QComboBox* StyleSelector() const { return m_styles; }
    // The tool windows (library, calculation log, results, circuit inspector).
    TToolWindows* ToolWindows() const { return m_tools; }
    // The editing bar (style selector, new circuit, current distribution).
    TEditingBar* EditingBar() const { return m_editingBar; }
    // The right docking panel spans the window's height ("HostRightPanelFullHeight").
    bool HostRightPanelFullHeight() const { return m_hostRightPanelFullHeight; }
    // The panel of the navigation pane (the project tree's panel).
    QDockWidget* TreePanel() const { return m_treePanel; }
    // The header above the views (PanelTop): the navigation group's caption
    // and a picture at its right (Image1).
    QLabel* HeaderCaption() const { return m_headerCaption; }
    QLabel* HeaderImage() const { return m_image1; }
    // The "Informations" button that shows the tree panel as a pop-up.
    QToolButton* InformationsButton() const { return m_infoButton; }
    // Draws image `index` of the distribution tree's images into the header
    // picture, white drawn as transparent; -1 clears it.
    void AfficheImageEntete(int index);
    // Image `index` of the distribution tree's images (TTreePictures: 0 supply,
    // 7 board, 9 transformer, 11 busbar trunking, 24-28 the groups without a
    // tree); a null picture for a slot without one.
    static const QPixmap& TreeImage(int index);
    // The synoptic group's study list and chart.
    TSynopticPanel* SynopticPanel() const { return m_synopticPanel; }
    // The distribution items of the tree's pop-up menu; the menu prepared for
    // the node under the mouse (none: away from any node), as it shows.
    TTreeNodeMenu* TreeNodeMenu() const { return m_nodeMenu; }
    TTreeMenuLook PrepareTreeMenu(QTreeWidgetItem* item);
    // The tool tip of the distribution tree's node `item` while the main
    // window's hints are on: the distribution's upstream and currents; empty
    // away from a distribution (the tip is then hidden).
    QString TreeNodeHint(QTreeWidgetItem* item) const;
    // The strip of distribution tabs under the views.
    TDistribTabBar* DistribTabs() const { return m_tabs; }
    // The favourite distributions above the distribution tree.
    TFavouritesPanel* Favourites() const { return m_favourites; }
    // The information group: its project tree and the panels of outside files.
    TProjectInfoGroup* InfoGroup() const { return m_infoGroup; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // F6 in the distribution tree renames the selected distribution.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_opening = false;
    bool m_treeWaiting = false;
    void ShowDistribution(const QString& distribution);
    void GroupChanged(int index);
    // F5 redraws the diagram shown (Shift+F5 rebuilds the general diagram);
    // Ctrl and the wheel zoom through the main window's track bar.
    void SetUpKeys();
    void F5Pressed(bool shift);
    bool WheelOverWindow(QObject* watched, QWheelEvent* event);
    // The keys of the window's widgets: F1 opens the help of the focused
    // widget; in a project that may not be modified every other key but F5
    // is swallowed while the search panel is hidden. True when swallowed.
    bool KeyOverWindow(QObject* watched, QEvent* event);
    void LeaveGroup(int group);
    void EnterGroup(int group);
    void RefillNavigationPane();
    void MoveTreePanels(int group);
    // The main window shows `view` for this window (directly without one).
    void RequestView(TShowVision view);
    std::array<QWidget*, kNavGroupCount> m_groupPages{};
    std::array<bool, kNavGroupCount> m_groupVisible{};
    QWidget* m_treePanels = nullptr;
    QTreeWidget* m_infoTree = nullptr;
    std::unique_ptr<TProjectTree> m_projectTree;
    TViewButtonsPanel* m_viewButtons = nullptr;
    QWidget* m_captionPanel = nullptr;
    int NodeImage(const QTreeWidgetItem* item) const;
    void ReleaseToolBarWidgets();
    TMDIChild* m_child = nullptr;
    // The widget that shows the document: its views' panels and dialogs.
    QWidget* m_host = nullptr;
    QToolBox* m_nav = nullptr;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_treeOrigin = nullptr; // "Toutes les distributions depuis: " and the supply
    TTreeSortMenu* m_treeMenu = nullptr;
    QTreeWidget* m_synoptic = nullptr;
    QButtonGroup* m_affichageCheminement = nullptr;
    QWidget* m_panelDoc = nullptr;
    QComboBox* m_styles = nullptr;
    QDockWidget* m_treePanel = nullptr;
    TToolWindows* m_tools = nullptr;
    TEditingBar* m_editingBar = nullptr;
    TDistribTabBar* m_tabs = nullptr;
    QWidget* m_header = nullptr;
    QLabel* m_headerCaption = nullptr;
    QLabel* m_image1 = nullptr;
    QToolButton* m_infoButton = nullptr;
    TSynopticPanel* m_synopticPanel = nullptr;
    TFavouritesPanel* m_favourites = nullptr;
    TProjectInfoGroup* m_infoGroup = nullptr;
    TTreeNodeMenu* m_nodeMenu = nullptr;
    // The distribution the tree's menu was opened on (FNodeUnderPopup).
    QString m_nodeUnderPopup;
    void ApplyPopupNode();
    // Circuits dragged over or dropped on the tree; false for another drag.
    bool TreeDragEvent(QDropEvent* event, bool drop);
    // A collapsed node that the drag rests on unfolds after a moment (Timer1).
    QTimer* m_dragTimer = nullptr;
    QPoint m_dragPos;
    QString m_dragHover;
    void DragTimerTick();
    int m_group = NBGroupEtude;
    // The study view's button pressed last (the one the study group goes back to).
    TViewButton m_lastStudyButton = vbTableur;
    bool m_hostRightPanelFullHeight = true;
};

// A project window for `fileName` in a sub-window of `area`; null when the
// opening was abandoned.
QMdiSubWindow* OpenProjectWindow(QMdiArea* area, const QString& fileName);

} // namespace fer
