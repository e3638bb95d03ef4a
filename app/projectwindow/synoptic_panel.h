#pragma once
// The project window's synoptic group: the study list of the project's
// supplies above the synoptic chart of the supply chosen in it, shown in the
// place of the work views while the navigation pane shows "Synoptique".
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QMenu;
class QSpinBox;
class QTreeWidget;

namespace platform {
class TOcNode;
}

namespace fer {

class TSynopticSettingsPanels;

class TMDIChild;
class TSynoptiqueFrm;

// The text of a supply-kind or earthing pick-list line ("n=text" or "text").
QStringList PickListTexts(const QString& list);

class TSynopticPanel : public QWidget {
public:
    TSynopticPanel(TMDIChild& child, QWidget* parent);
    ~TSynopticPanel() override;

    // The study list (ListViewEtude) refilled with the project's supplies;
    // the stored column widths are applied afterwards.
    void CreateIconsSource();
    // The chart created on first use and shown; the main window's zoom bar
    // follows the synoptic's zoom.
    void AfficheSynoptique();
    // Entering the group: the list and the chart for the source selector's
    // supply, the current distribution selected in it.
    void Enter();
    // Leaving it: hidden; a chart that changed the project has the active
    // view refreshed and the selection read again.
    void Leave();
    // Redraws the chart when it is shown, keeping the study row.
    void DessineOrgChart();
    // The chart drawn from the supply of a study row.
    void ShowSupplyOfRow(int row);
    // The study row of the source selector's index; the chart is drawn again
    // when that row names another supply than the chart's.
    void FollowSelector(int selectorIndex);

    // The view the chart is drawn in (0 standard, 1 distribution state, 2
    // phases, 3 consumption); the settings row of the view follows.
    void SetView(int index);
    // The report of the current view in the alerts journal (modal).
    void ShowReport();
    // A node's distribution made current (the source selector showing its
    // network when it is on one only) and the active work view shown.
    void ReachDistribution(platform::TOcNode& node);
    // The unbalance highlight of the phase view (0: none); stored at once.
    void SetUnbalanceThreshold(int percent);
    QComboBox* ViewBox() const { return m_views; }
    QCheckBox* UnbalanceCheck() const { return m_unbalanceOn; }
    QSpinBox* UnbalanceSpin() const { return m_unbalance; }
    TSynopticSettingsPanels* SettingsPanels() const { return m_settings; }

    // "Modifier la source" of the study list's menu and its double click: the
    // supply dialog of the selected row's supply (the normal supply's row,
    // else the backup's); nothing without a selected row.
    void Modifier2Click();
    // The study list's menu (PpMenuLVEtude): "Modifier la source", "Affichage".
    QMenu* StudyMenu() const { return m_menu; }

    QTreeWidget* StudyList() const { return m_list; }
    TSynoptiqueFrm* Chart() const { return m_chart.get(); }
    bool ChartShown() const;

private:
    TMDIChild& m_child;
    QTreeWidget* m_list = nullptr;
    QMenu* m_menu = nullptr;
    QWidget* m_tools = nullptr;
    QComboBox* m_views = nullptr;
    QCheckBox* m_unbalanceOn = nullptr;
    QSpinBox* m_unbalance = nullptr;
    TSynopticSettingsPanels* m_settings = nullptr;
    std::unique_ptr<TSynoptiqueFrm> m_chart;
    void buildTools();
    void syncTools();
};

} // namespace fer
