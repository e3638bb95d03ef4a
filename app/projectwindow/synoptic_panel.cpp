// The synoptic group of a project window.
#include "projectwindow/synoptic_panel.h"

#include "catalogues/print_module.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "controls/works.h"
#include "editing/diagram_order.h"
#include "document/source_data.h"
#include "generaldiagram/synoptic_chart.h"
#include "generaldiagram/synoptic_settings_panels.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/orgchart/org_chart.h"
#include "platform/window_messages.h"
#include "projectwindow/alerts_journal.h"
#include "projectwindow/distribution_info.h"
#include "projectwindow/list_view_styles.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/supply_view.h"
#include "services/main_window_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// The first caption belongs to the supply's name, which other methods read back from column 0 to
// identify a row. The remaining six match the cells of a study row in order.
const char* const kColumns[] = {"Repère", "Tableau aval", "Type", "Puissance", "Tension BT", "Régime de neutre",
                                "Nb Sources"};
// One width per caption, in the same order; a new column needs an entry in both tables.
const int kWidths[] = {80, 100, 80, 80, 80, 100, 60};

QStringList FieldTexts(const char* field)
{
    TPrintModule1* module = PrintModule1();
    // Without the print module the pick list is empty, and the study rows are then built without
    // these texts.
    if (!module)
        return {};
    return PickListTexts(module->ListOfField(false, QStringLiteral("GEN"), false, module->CurrentLangue(),
                                             QString::fromLatin1(field)));
}

} // namespace

// Splits the list into lines, drops carriage returns and blank lines, and strips a leading number
// with its equals sign. "2=abc" gives "abc", while "x=abc" and "=abc" are kept whole because
// nothing numeric stands before the sign. Since blank lines are skipped and the numbers discarded,
// a text's position in the result is its rank among the non-empty lines, not its number.
QStringList PickListTexts(const QString& list)
{
    QStringList out;
    for (QString line : list.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (line.isEmpty())
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        bool numeric = false;
        if (eq > 0)
            line.left(eq).toInt(&numeric);
        out << (numeric ? line.mid(eq + 1) : line);
    }
    return out;
}

TSynopticPanel::TSynopticPanel(TMDIChild& child, QWidget* parent) : QWidget(parent), m_child(child)
{
    setObjectName(QStringLiteral("PanelClient"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListViewEtude"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList captions;
    for (const char* c : kColumns)
        captions << QString::fromUtf8(c);
    m_list->setHeaderLabels(captions);
    for (int i = 0; i < int(std::size(kWidths)); ++i)
        m_list->setColumnWidth(i, kWidths[i]);
    m_list->setMaximumHeight(90);
    // The list stays hidden until Enter has filled it.
    m_list->hide();
    layout->addWidget(m_list);
    // A study row chosen: its supply is the one the window shows.
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int row = m_list->indexOfTopLevelItem(item);
        const TSourceData* normal = m_child.SourceNormale();
        // Index 0 stands for the normal supply and 1 for the backup; a row that does not bear the
        // normal supply's name is taken as the backup.
        const int index = normal && SameRef(item->text(0), normal->FData.Repere.text()) ? 0 : 1;
        TMainWindowServices* main = MainWindowServices();
        // The selector is set only if it differs, then the project's current supply is changed,
        // and the chart is drawn last so that it is built for the supply just chosen.
        if (main && main->SourceSelectorIndex() != index)
            main->SetSourceSelectorIndex(index);
        ChangeCurrentSource(m_child, index);
        ShowSupplyOfRow(row);
    });
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PpMenuLVEtude"));
    QAction* edit = m_menu->addAction(QStringLiteral("Modifier la source"));
    edit->setObjectName(QStringLiteral("Modifier2"));
    m_menu->setDefaultAction(edit);
    connect(edit, &QAction::triggered, this, [this] { Modifier2Click(); });
    AddListViewStyleMenu(*m_menu, [this] { return m_list; });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_list->viewport()->mapToGlobal(at)); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { Modifier2Click(); });
    InstallListRowHints(*m_list);
    hide();
}

void TSynopticPanel::Modifier2Click()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    // A current item may exist without being selected, and the command needs both.
    if (!item || !item->isSelected())
        return;
    const TSourceData* normal = m_child.SourceNormale();
    // True edits the normal supply, false the backup. The view is refreshed afterwards whether or
    // not the dialog changed anything.
    m_child.EditSource(normal && SameRef(item->text(0), normal->FData.Repere.text()));
    m_child.RafraichitVueActive();
}

// The document has gone before the frame's widgets: the frame forgot the chart in it.
TSynopticPanel::~TSynopticPanel() = default;

// The chart widget is tested as well as the panel, because Leave hides the two separately.
bool TSynopticPanel::ChartShown() const { return m_chart && isVisible() && m_chart->dxOrgChart1->isVisible(); }

void TSynopticPanel::CreateIconsSource()
{
    // Painting is held back during the refill. It is switched on again after the catch block, so a
    // failure while reading the supplies does not leave the list frozen.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    try {
        for (const TStudyRow& row : StudyRows(m_child, FieldTexts("NatSource"), FieldTexts("Schema"))) {
            auto* item = new QTreeWidgetItem(m_list);
            item->setText(0, row.repere);
            // Cells start in column 1, since column 0 holds the name.
            for (int i = 0; i < row.cells.size(); ++i)
                item->setText(i + 1, row.cells[i]);
        }
    } catch (const std::exception&) {
        // The rows added so far stay.
    }
    const std::vector<int>& widths = m_child.ListViewEtudeWidth;
    // Stored widths of zero or less are skipped, as are those beyond the last column: {120, 0, 90}
    // changes columns 0 and 2 and leaves column 1 alone.
    for (size_t i = 0; i < widths.size() && int(i) < m_list->columnCount(); ++i)
        if (widths[i] > 0)
            m_list->setColumnWidth(int(i), widths[i]);
    m_list->setUpdatesEnabled(true);
}

void TSynopticPanel::AfficheSynoptique()
{
    // Chart, tools and callbacks are made once; later calls just show the chart widget again.
    if (!m_chart) {
        m_chart = std::make_unique<TSynoptiqueFrm>(m_child, this);
        m_chart->OnEditAlerts = [this] { ShowReport(); };
        m_chart->OnViewChosen = [this](TSynopticView view) {
            const TSynopticView views[] = {TSynopticView::Standard, TSynopticView::EtatDist,
                                           TSynopticView::RepartPhase, TSynopticView::Consommation};
            // The chart reports a view, while SetView takes an index, so the view is looked up in
            // this table. Its order must match the table in SetView and the entries of the view
            // box.
            for (int i = 0; i < 4; ++i)
                if (views[i] == view)
                    SetView(i);
        };
        m_chart->OnReachNode = [this](platform::TOcNode& node) { ReachDistribution(node); };
        m_chart->OnInfoDistrib = [this](const QString& name) { return InfoDistrib(m_child, name); };
        // The main window's zoom panel (its button and track bar) follows fit to page.
        m_chart->OnZoomPanelEnabled = [this](bool enabled) {
            if (QWidget* panel = window()->findChild<QWidget*>(QStringLiteral("PanelZoom")))
                panel->setEnabled(enabled);
        };
        // The tools need the chart's settings, so they come after its creation. They are also
        // added to the layout before the chart, which places them above it.
        buildTools();
        layout()->addWidget(m_chart->dxOrgChart1);
        // The project window gets a plain pointer; ownership stays with this panel.
        m_child.FLSynoptiqueFrm = m_chart.get();
        syncTools();
    }
    m_chart->dxOrgChart1->show();
}

void TSynopticPanel::buildTools()
{
    m_tools = new QWidget(this);
    m_tools->setObjectName(QStringLiteral("SynopticTools"));
    auto* row = new QHBoxLayout(m_tools);
    row->setContentsMargins(4, 2, 4, 2);
    m_views = new QComboBox(m_tools);
    m_views->setObjectName(QStringLiteral("SynopticView"));
    m_views->addItems({QStringLiteral("Graphe standard"), QStringLiteral("Etat des distributions"),
                       QStringLiteral("Répartition des phases"), QStringLiteral("Graphe des consommations")});
    auto* verify = new QPushButton(QStringLiteral("&Vérifier..."), m_tools);
    verify->setObjectName(QStringLiteral("ActEditerAlertes"));
    row->addWidget(m_views);
    row->addWidget(verify);
    row->addStretch(1);
    layout()->addWidget(m_tools);
    m_settings = new TSynopticSettingsPanels(m_chart->FSettings, this);
    m_settings->setMaximumHeight(150);
    layout()->addWidget(m_settings);
    m_unbalanceOn = m_settings->dxCheckEdit1;
    m_unbalance = m_settings->dxSpEDeseq;
    // Connected after the entries are added: filling an empty box makes its first entry current
    // and would otherwise call SetView during the set-up.
    connect(m_views, &QComboBox::currentIndexChanged, this, [this](int index) { SetView(index); });
    connect(verify, &QPushButton::clicked, this, [this] { ShowReport(); });
    // Every change applies at once and is kept for the next charts.
    m_settings->OnChange = [this] {
        // Settings are stored first, then the chart is told to take them up.
        SaveSynopticSettings(m_chart->FSettings);
        m_chart->SettingsChanged();
    };
}

void TSynopticPanel::syncTools()
{
    // Also guards against calls made before buildTools has created the settings panels.
    if (!m_chart || !m_settings)
        return;
    m_settings->SyncFromSettings();
    m_settings->ShowView(m_chart->FView);
}

// Common path for the view box, the chart's own choice of view and outside callers. It changes the
// chart, then the box, then the settings row, and does nothing before the chart exists.
void TSynopticPanel::SetView(int index)
{
    if (!m_chart)
        return;
    const TSynopticView views[] = {TSynopticView::Standard, TSynopticView::EtatDist, TSynopticView::RepartPhase,
                                   TSynopticView::Consommation};
    // Out-of-range indexes are brought to the nearest view: -1 gives 0, the standard graph, and 7
    // gives 3, consumption.
    m_chart->SetView(views[std::clamp(index, 0, 3)]);
    if (m_views && m_views->currentIndex() != index) {
        // Without the blocker, setting the box would emit its index change and run SetView a
        // second time.
        const QSignalBlocker quiet(m_views);
        m_views->setCurrentIndex(std::clamp(index, 0, 3));
    }
    syncTools();
}

void TSynopticPanel::SetUnbalanceThreshold(int percent)
{
    if (!m_chart)
        return;
    // Held to a percentage: 150 is stored as 100 and -5 as 0, which means no highlight.
    m_chart->FSettings.ValDesequilibre = std::clamp(percent, 0, 100);
    SaveSynopticSettings(m_chart->FSettings);
    m_chart->SettingsChanged();
    syncTools();
}

// Finds the node's distribution among the boards or trunkings, moves the source selector if
// needed, then makes the distribution current and shows the work view. Supply nodes are ignored,
// as they name no distribution.
void TSynopticPanel::ReachDistribution(platform::TOcNode& node)
{
    const TNodeRec* rec = TSynoptiqueFrm::NodeRec(node);
    if (!rec || rec->TypeDist == kNodeSupply)
        return;
    TMainWindowServices* main = MainWindowServices();
    // Item numbers start at 1, so a result above 0 means the name is a board. Otherwise it is
    // looked up among the trunkings.
    const bool board = m_child.TableauxItems().NoItem(rec->NameDist) > 0;
    if (const TIdx* item = board ? m_child.Tableaux().GetIdx(m_child.TableauxItems().NoItem(rec->NameDist))
                                 : m_child.KanaPrefs().GetIdx(m_child.KanaPrefsItems().NoItem(rec->NameDist))) {
        // A distribution of the other network only: the selector shows that network.
        const uint8_t mode = item->Distrib.ModeSecTab;
        const int shown = main ? main->SourceSelectorIndex() : 0;
        // Mode 3 calls for selector index 1, mode 2 leaves the selector alone, and other modes
        // call for index 0. With mode 3 and index 0 shown, true differs from false and the
        // selector moves to 1; with index 1 already shown, nothing moves.
        if (main && mode != 2 && ((mode == 3) != (shown == 1)))
            main->SetSourceSelectorIndex(mode == 3 ? 1 : 0);
    }
    // The old name is emptied first, so the call below starts from no current distribution even
    // when the same one is chosen again.
    m_child.FCurDistrib.FName.clear();
    SetCurrentDistribution(m_child, rec->NameDist);
    if (main)
        main->DispActiveWorkExecute(m_child, m_child.ShowGrid());
}

void TSynopticPanel::ShowReport()
{
    // The standard view has no report, so the command is ignored there.
    if (!m_chart || m_chart->FView == TSynopticView::Standard)
        return;
    TJournalAlertesFrm journal(this, ReportCaption(m_chart->FView), m_chart->Verify());
    platform::ExecDialog(journal);
}

void TSynopticPanel::ShowSupplyOfRow(int row)
{
    if (!m_chart)
        return;
    // A negative row, or one past the end of the list, gives no item, and the chart stays as it
    // is.
    QTreeWidgetItem* item = row >= 0 ? m_list->topLevelItem(row) : nullptr;
    if (item) {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentItem(item);
        const QString name = item->text(0);
        // The name is passed by address, so it is held in a local that lasts through the call.
        m_chart->InitOrgChart(&name);
    }
}

void TSynopticPanel::FollowSelector(int selectorIndex)
{
    if (!m_chart || !isVisible())
        return;
    // An index with no matching row, such as 1 when the project has a single supply, leaves the
    // current row in place.
    if (selectorIndex >= 0 && selectorIndex < m_list->topLevelItemCount()) {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentItem(m_list->topLevelItem(selectorIndex));
    }
    // Marks the chart as modified even if it is not redrawn, so that Leave refreshes the active
    // view.
    m_chart->Modif = true;
    QTreeWidgetItem* item = m_list->currentItem();
    // Redrawing is skipped when the row names the supply already charted.
    if (item && !item->text(0).isEmpty() && item->text(0) != m_chart->FSourceName) {
        const QString name = item->text(0);
        m_chart->InitOrgChart(&name);
    }
}

void TSynopticPanel::Enter()
{
    show();
    m_list->hide();
    // The list is filled before the chart is asked for a supply, because ShowSupplyOfRow takes the
    // name from a list row. AfficheSynoptique then guarantees that m_chart exists for the lines
    // below.
    CreateIconsSource();
    AfficheSynoptique();
    m_list->show();
    TMainWindowServices* main = MainWindowServices();
    const int index = main ? main->SourceSelectorIndex() : 0;
    // Selector index 1 with a single row in the list falls back to row 0.
    ShowSupplyOfRow(index < m_list->topLevelItemCount() ? index : 0);
    // The node can be selected only now, after the chart has been drawn for the right supply.
    m_chart->SelectNode(m_child.FCurDistrib.FName);
    if (m_chart->dxOrgChart1->isVisible())
        m_chart->dxOrgChart1->setFocus();
}

void TSynopticPanel::Leave()
{
    // Without a chart there is no modification to pass on, so hiding the panel is enough.
    if (!m_chart) {
        hide();
        return;
    }
    m_chart->dxOrgChart1->hide();
    m_list->hide();
    hide();
    // Sent after the panel is hidden, and only if the chart was marked as modified. The flag is
    // cleared at the end, so the next visit starts unmodified.
    if (m_chart->Modif)
        m_child.SendToActiveView(platform::WM_REFRESH_VIEW, 1, -1);
    // This callback may be unset. When present, it is called on leaving even if nothing was
    // modified.
    if (m_child.EditServices.AffectSelectorCir)
        m_child.EditServices.AffectSelectorCir(0, 0);
    m_chart->Modif = false;
}

void TSynopticPanel::DessineOrgChart()
{
    if (!ChartShown())
        return;
    if (m_child.SecoursExiste())
        if (TSourceData* backup = m_child.SourceSecours())
            backup->FNumTableau = 0;
    // Set before the redraw, so the change is passed on by Leave even if drawing fails.
    m_chart->Modif = true;
    QTreeWidgetItem* current = m_list->currentItem();
    // The name is copied before the refill, which deletes the list's items and would leave the
    // current item pointer dangling.
    const QString kept = current ? current->text(0) : QString();
    CreateIconsSource();
    // Starts from the last row and moves to the one bearing the kept name. With rows A and B,
    // keeping A gives 0, while a name that has since disappeared gives 1. An empty list gives -1,
    // which ShowSupplyOfRow ignores.
    int row = m_list->topLevelItemCount() - 1;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (!kept.isEmpty() && m_list->topLevelItem(i)->text(0) == kept)
            row = i;
    try {
        ShowSupplyOfRow(row);
    } catch (const std::exception&) {
        // The chart stays as it was drawn.
    }
}

} // namespace fer
