#include "projectwindow/project_window.h"
#include "converters/forms/convert4to5_form.h"
#include "converters/forms/format_change_dialog.h"
#include "services/folders.h"
#include "projectwindow/child_window_state.h"

#include "controls/fspread8.h"
#include "projectwindow/search_panel.h"

#include "document/source_data.h"
#include "editing/network_types.h"

#include "globalcalc/calc_global.h"

#include "calcrules/manufacturer_files.h"
#include "circuits/list_circuits.h"
#include "projectwindow/distribution_info.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "services/fatal_quit.h"
#include "services/main_window_services.h"
#include "projectwindow/display_setup_rules.h"
#include "projectwindow/distribution_tab_bar.h"
#include "platform/registry/registry.h"
#include "platform/settings/settings_store.h"
#include "platform/window_messages.h"
#include "projectwindow/distribution_compose.h"
#include "projectwindow/distribution_tree.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/favourites_panel.h"
#include "projectwindow/project_info_group.h"
#include "document/cfg_side_files.h"
#include "projectwindow/search_grids.h"
#include "projectwindow/style_selector.h"
#include "projectwindow/synoptic_panel.h"
#include "projectwindow/tree_pictures.h"
#include "generaldiagram/synoptic_chart.h"
#include "projectwindow/tree_sort_menu.h"
#include "projectwindow/tree_node_menu.h"
#include "projectwindow/tree_node_hint.h"
#include "projectwindow/tree_circuit_drop.h"
#include "controls/cirs_drag_object.h"
#include "circuits/srapide.h"
#include "circuits/style_favourites_form.h"
#include "circuits/style_service.h"
#include "editing/delete_distrib.h"
#include "projectwindow/tool_windows.h"
#include "projectwindow/tree_panel_title.h"
#include "projectwindow/project_tree.h"
#include "projectwindow/view_buttons_panel.h"
#include "boarddiagram/unif_tab.h"
#include "studies/routes/forms/cheminements.h"
#include "projectwindow/help_bubbles_option.h"
#include "generaldiagram/unif_gen.h"
#include "sources/source.h"
#include "projectwindow/work_views.h"
#include "editing/diagram_order.h"
#include "document/record_types.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "boards/ups_list.h"

#include <QToolBar>
#include <QWidgetAction>
#include <utility>
#include <QAction>
#include <QButtonGroup>
#include <QTabWidget>
#include <QGroupBox>
#include <QRadioButton>
#include <QMenu>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QComboBox>
#include <QLayout>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolBox>
#include <QToolTip>
#include <QCheckBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

bool g_unseenRun = false;

// The project window's stored options; `rightFullHeight`: the right docking
// panel spans the window's height (else the bottom one spans its width).
void RestoreChildOptions(TMDIChild& child, bool& rightFullHeight)
{
    const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
    platform::TSettingsStore store(storage.Root, storage.Path + QStringLiteral("\\Options\\ChildWindow"));
    store.AddBool(QStringLiteral("EnhanceNegativePowerBalanceColor"), false,
                  [&child](bool& value) { child.FEnhanceNegativePowerBalanceColor = value; });
    store.AddBool(QStringLiteral("HostRightPanelFullHeight"), true,
                  [&rightFullHeight](bool& value) { rightFullHeight = value; });
    // The family of styles the library offered last ("Gérer les favoris ..." is none).
    store.AddInteger(QStringLiteral("GetStyleTypeItemIndex"), 0, [&child](int& value) {
        if (value >= 0 && value < kManageFavourites)
            child.FActiveStylesKind = uint8_t(value);
    });
    store.RestoreValues();
}

// The right docking panel's span, for the next windows.
void SaveHostRightPanelFullHeight(bool value)
{
    const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
    platform::TSettingsStore store(storage.Root, storage.Path + QStringLiteral("\\Options\\ChildWindow"));
    store.AddBool(QStringLiteral("HostRightPanelFullHeight"), true, {}, [value] { return value; });
    store.SaveValues();
}

// The family of styles chosen, for the next windows.
void SaveStyleTypeItemIndex(int value)
{
    const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
    platform::TSettingsStore store(storage.Root, storage.Path + QStringLiteral("\\Options\\ChildWindow"));
    store.AddInteger(QStringLiteral("GetStyleTypeItemIndex"), 0, {}, [value] { return value; });
    store.SaveValues();
}

constexpr int kGroupStudy = NBGroupEtude;
constexpr int kGroupSynoptic = NBGroupSynoptique;
// A tree item's image in the tree's image list.
constexpr int kImageRole = Qt::UserRole + 7;

// A tree item's state: -1 calculated, 1 to calculate.
constexpr int kStateRole = Qt::UserRole + 8;
// The node "Résultats de la recherche" of the tree.
constexpr int kResultsRole = Qt::UserRole + 9;

// The image of a distribution to calculate: its picture with a red mark.
QPixmap WithStateMark(const QPixmap& image)
{
    QPixmap marked = image.isNull() ? QPixmap(16, 16) : image;
    if (image.isNull())
        marked.fill(Qt::transparent);
    QPainter painter(&marked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 30, 30));
    const int d = std::max(5, marked.width() / 3);
    painter.drawEllipse(marked.width() - d, marked.height() - d, d - 1, d - 1);
    return marked;
}

int ImageOfRecordType(uint8_t type)
{
    switch (type) {
    case kRecKan: return 11;
    case kRecTransfo: return 9;
    default: return 7;
    }
}

// The size a project window opens with.
constexpr QSize kInitialSize(760, 480);

} // namespace

void TProjectWindow::SetUnseenRun(bool unseen) { g_unseenRun = unseen; }

TProjectWindow::TProjectWindow(QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The document, then the widget that shows it: the document goes first
    // when the frame closes, its views right after it.
    m_child = new TMDIChild(this);
    m_host = new QWidget(this);
    m_host->setObjectName(QStringLiteral("DocumentHost"));
    m_child->SetHostWidget(m_host);
    // An older project: the format-change dialog asks how to convert it.
    m_child->AskConversion = [this](const QString&) {
        return AskFormatChange(m_child->FAutentic, m_child->FFileName, Folders().RepCFG(), this);
    };
    // A project of the 16-bit era: its own dialog, "Oui" or "Non".
    m_child->AskOlderConversion = [this](const QString&) {
        return AskConvert4to5(m_child->FAutentic, m_child->FFileName, Folders().RepCFG(), this);
    };
    m_child->RebuildTreeView = [this] { RebuildTreeView(); };
    m_child->SetTreeNodeState = [this](const QString& repere, bool statusOk) { SetNodeState(repere, statusOk); };
    m_child->FileNameForced = [this](const QString& fileName) {
        if (m_projectTree)
            m_projectTree->SetNodeAffaireCaption(fileName);
    };
    m_child->ChargeFichiersConstructeur = [](TProjectDocument& doc) { VerifFichiersConstructeurDoc(doc); };
    m_child->ShowSourceDialog = [](TSource& source, bool nouvelle) { return source.Show(nouvelle); };
    RestoreChildOptions(*m_child, m_hostRightPanelFullHeight);
    // The right docking panel takes the bottom-right corner when it spans the height.
    setCorner(Qt::BottomRightCorner,
              m_hostRightPanelFullHeight ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea);
    InstallCalculGlobal(*m_child);
    if (!g_unseenRun)
        CreateSearchGrids(*m_child);

    m_nav = new QToolBox;
    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_treeMenu = new TTreeSortMenu(m_tree);
    m_treeMenu->CurrentMode = [this] { return m_child->FOldModeTri; };
    m_treeMenu->CurrentSens = [this] { return m_child->FOldSensTri; };
    m_treeMenu->SortChosen = [this](TTriNodes mode, TTriSens sens) { RebuildTreeView(mode, sens, true); };
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_nodeMenu = new TTreeNodeMenu(*m_treeMenu);
    m_tree->installEventFilter(this);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PrepareTreeMenu(m_tree->itemAt(at));
        m_treeMenu->popup(m_tree->viewport()->mapToGlobal(at));
    });
    m_nodeMenu->OnCollapseAll = [this] {
        ApplyPopupNode();
        if (m_tree->topLevelItemCount() > 0)
            m_tree->setCurrentItem(m_tree->topLevelItem(0));
        m_tree->collapseAll();
        TPreferencesAfr prefs = m_child->FOptGen;
        prefs.OptAffiche.TVExpanded = false;
        m_child->SetOptGen(prefs);
    };
    m_nodeMenu->OnExpandAll = [this] {
        m_tree->expandAll();
        TPreferencesAfr prefs = m_child->FOptGen;
        prefs.OptAffiche.TVExpanded = true;
        m_child->SetOptGen(prefs);
    };
    m_nodeMenu->OnSource = [](int index) {
        if (TMainWindowServices* main = MainWindowServices(); main && main->SourceSelectorIndex() != index)
            main->SetSourceSelectorIndex(index);
    };
    m_nodeMenu->OnRename = [this] {
        ApplyPopupNode();
        if (QTreeWidgetItem* item = m_tree->currentItem())
            m_tree->editItem(item, 0);
    };
    m_nodeMenu->OnDelete = [this] {
        ApplyPopupNode();
        if (QTreeWidgetItem* item = m_tree->currentItem())
            EffaceDistrib(*m_child, item->text(0), false);
    };
    m_nodeMenu->OnNewDistribution = [this](TNewDistributionKind kind) {
        ApplyPopupNode();
        NewDistributionFromTree(*m_child, kind);
    };
    m_nodeMenu->OnInfo = [this] {
        const QString name = m_nodeUnderPopup;
        ApplyPopupNode();
        if (InfoDistrib(*m_child, name.isEmpty() && m_tree->currentItem() ? m_tree->currentItem()->text(0) : name))
            m_child->RafraichitVueActive();
    };
    // The supply the main window's source selector shows for this window.
    m_child->Views.TypeArbo2BtnCurSrc1ItemIndex = [this] {
        return m_child->FOptGen.OptAffiche.TypeArbo == 3 && m_child->SecoursExiste() ? 1 : 0;
    };
    m_child->Views.CheckTreeSortItems = [this](TTriNodes mode, TTriSens sens) { m_treeMenu->Check(mode, sens); };
    // The tree panels: the supply the tree starts from, above the favourites
    // and the tree; they move into the group with a tree that becomes active.
    auto* study = new QWidget;
    study->setObjectName(QStringLiteral("TreePanels"));
    m_treePanels = study;
    auto* studyLayout = new QVBoxLayout(study);
    studyLayout->setContentsMargins(0, 0, 0, 0);
    studyLayout->setSpacing(2);
    m_treeOrigin = new QLabel(study);
    m_treeOrigin->setObjectName(QStringLiteral("LblToutesDistrib"));
    m_treeOrigin->setWordWrap(true);
    studyLayout->addWidget(m_treeOrigin);
    // The favourite distributions between the supply and the tree.
    m_favourites = new TFavouritesPanel(*m_tree, study);
    studyLayout->addWidget(m_favourites);
    studyLayout->addWidget(m_tree, 1);
    m_favourites->Changed = [this] { m_child->SetAffModified(true); };
    // Circuits dragged from the views may be dropped on the tree's distributions.
    m_tree->setAcceptDrops(true);
    m_tree->viewport()->setAcceptDrops(true);
    m_tree->viewport()->installEventFilter(this);
    // The hints and the hand follow the mouse over the nodes.
    m_tree->setMouseTracking(true);
    m_dragTimer = new QTimer(this);
    m_dragTimer->setObjectName(QStringLiteral("Timer1"));
    m_dragTimer->setSingleShot(true);
    m_dragTimer->setInterval(100);
    connect(m_dragTimer, &QTimer::timeout, this, [this] { DragTimerTick(); });
    m_favourites->DistributionChosen = [this](const QString& name) {
        const QList<QTreeWidgetItem*> found = m_tree->findItems(name, Qt::MatchFixedString | Qt::MatchRecursive);
        if (!found.isEmpty())
            m_tree->setCurrentItem(found.first());
        // The tree takes the focus once the choice is over.
        QMetaObject::invokeMethod(m_tree, [tree = m_tree] { tree->setFocus(); }, Qt::QueuedConnection);
    };
    m_child->OnRenommerDistFav = [this](const QString& oldName, const QString& newName) {
        if (m_favourites->Favorites().Rename(oldName, newName))
            m_favourites->Refill();
    };

    // The synoptic group's four nodes; the display set-up captions them.
    m_synoptic = new QTreeWidget;
    m_synoptic->setObjectName(QStringLiteral("TVSynoptique"));
    m_synoptic->setHeaderHidden(true);
    for (int i = 0; i < 4; ++i)
        new QTreeWidgetItem(m_synoptic);
    // A node of the synoptic tree shows its view of the chart.
    connect(m_synoptic, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        const int view = SynopticViewOfNode(current ? m_synoptic->indexOfTopLevelItem(current) : -1);
        if (view >= 0 && m_synopticPanel)
            m_synopticPanel->SetView(view);
    });
    m_child->Views.SetSynopticCaptions = [this](const QStringList& captions) {
        for (int i = 0; i < m_synoptic->topLevelItemCount() && i < captions.size(); ++i)
            m_synoptic->topLevelItem(i)->setText(0, captions[i]);
    };
    m_child->Views.ScaleNavigationToScreen = [this] {
        const int dpi = screen() ? qRound(screen()->logicalDotsPerInch()) : 96;
        const TNavigationSizes sizes = ScaledNavigationSizes({}, dpi);
        for (QTreeWidget* tree : {m_tree, m_synoptic})
            tree->setIconSize(QSize(sizes.treeIcon, sizes.treeIcon));
    };
    // The project tree of the "Informations" group.
    m_infoTree = new QTreeWidget;
    m_infoTree->setObjectName(QStringLiteral("TVInfoAffaire"));
    m_infoTree->setHeaderHidden(true);
    m_projectTree = std::make_unique<TProjectTree>(*m_infoTree, *m_tree);
    connect(m_infoTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { m_projectTree->SelectionChanging(current); });
    // The view buttons under the tree of the study group.
    m_viewButtons = new TViewButtonsPanel;
    m_viewButtons->Clicked = [this](TViewButton button, int variant) { ViewButtonClick(button, variant); };
    // The eight groups' controls; the groups with a tree lay it out first.
    for (const TNavGroupDef& def : NavGroupDefs()) {
        QWidget* page = nullptr;
        if (def.number == NBGroupInfos)
            page = m_infoTree;
        else if (def.number == NBGroupSynoptique)
            page = m_synoptic;
        else {
            // Owned by the window: the page of a group that is never shown
            // still goes with it.
            page = new QWidget(this);
            auto* pageLayout = new QVBoxLayout(page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
            pageLayout->setSpacing(2);
            if (def.number == NBGroupEtude) {
                pageLayout->addWidget(study, 1);
                pageLayout->addWidget(m_viewButtons);
            } else if (def.number == NBGroupNomenclature) {
                // The bill of materials' three filters under the tree, all checked.
                static const char* const kFilters[3] = {"Matériels chiffrés", "Matériels non chiffrés",
                                                        "Matériels non calculés"};
                for (int i = 0; i < 3; ++i) {
                    auto* box = new QCheckBox(QString::fromUtf8(kFilters[i]), page);
                    box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
                    box->setChecked(true);
                    connect(box, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
                    pageLayout->addWidget(box);
                }
            } else if (!def.withTree)
                pageLayout->addStretch(1);
        }
        page->setProperty("navGroup", int(def.number));
        m_groupPages[size_t(def.number)] = page;
        m_groupVisible[size_t(def.number)] = def.visible;
    }
    RefillNavigationPane();
    SetActiveGroup(NBGroupEtude);
    auto* dock = new QDockWidget(QStringLiteral("Navigation"), this);
    dock->setObjectName(QStringLiteral("NavigationPane"));
    dock->setWidget(m_nav);
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    auto* title = new TTreePanelTitle(dock);
    dock->setTitleBarWidget(title);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    m_treePanel = dock;

    // The document panel holds the panels of the work views, one shown at a time.
    auto* layout = new QVBoxLayout(m_host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The header: the group's caption, its picture at the right.
    m_header = new QWidget(m_host);
    m_header->setObjectName(QStringLiteral("PanelTop"));
    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(6, 1, 4, 1);
    m_captionPanel = new QWidget(m_header);
    m_captionPanel->setObjectName(QStringLiteral("Panel12"));
    auto* captionLayout = new QHBoxLayout(m_captionPanel);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    m_headerCaption = new QLabel(NavGroupDef(NBGroupEtude)->caption, m_captionPanel);
    m_headerCaption->setObjectName(QStringLiteral("LblEtude"));
    QFont bold = m_headerCaption->font();
    bold.setBold(true);
    m_headerCaption->setFont(bold);
    m_image1 = new QLabel(m_header);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setFixedSize(28, 18);
    m_image1->setAlignment(Qt::AlignCenter);
    m_image1->installEventFilter(this);
    m_infoButton = new QToolButton(m_captionPanel);
    m_infoButton->setObjectName(QStringLiteral("SpeedButton2"));
    m_infoButton->setText(QStringLiteral("Informations"));
    m_infoButton->setAutoRaise(true);
    m_infoButton->hide();
    m_infoButton->installEventFilter(this);
    connect(m_infoButton, &QToolButton::clicked, this, [this] { m_tools->SpeedButton2Click(); });
    captionLayout->addWidget(m_infoButton);
    captionLayout->addWidget(m_headerCaption, 1);
    headerLayout->addWidget(m_captionPanel);
    headerLayout->addStretch(1);
    headerLayout->addWidget(m_image1);
    layout->addWidget(m_header);
    // The search panel (shown by the find command) above the views.
    auto* search = new TSearchPanel(*m_child, m_host);
    search->hide();
    layout->addWidget(search);
    m_panelDoc = new QWidget(m_host);
    m_panelDoc->setObjectName(QStringLiteral("PanelDoc"));
    layout->addWidget(m_panelDoc);
    // The synoptic group's study list and chart, in the place of the views.
    m_synopticPanel = new TSynopticPanel(*m_child, m_host);
    layout->addWidget(m_synopticPanel, 1);
    // The information group's project tree and the panels of its nodes.
    m_infoGroup = new TProjectInfoGroup(*m_child, *layout, *m_panelDoc, *m_infoTree, *m_projectTree, this);
    m_child->Views.InformationsGroupShown = [this] { return ActiveGroup() == NBGroupInfos; };
    m_child->Views.DessineOrgChart = [this] { m_synopticPanel->DessineOrgChart(); };
    m_child->Views.SynopticGroupShown = [this] { return ActiveGroup() == kGroupSynoptic; };
    m_child->Views.SynopticFollowSelector = [this](int index) { m_synopticPanel->FollowSelector(index); };
    connect(m_nav, &QToolBox::currentChanged, this, [this](int index) { GroupChanged(index); });
    // The distribution tabs under the views.
    m_tabs = new TDistribTabBar(*m_child, m_host);
    layout->addWidget(m_tabs);
    CreateWorkViews(*m_child, m_panelDoc);
    // "Afficher les bulles d'aide": the main window's option for the diagram's
    // help bubbles, offered with the board diagram's commands.
    auto* bubbles = new QAction(QStringLiteral("Afficher les bulles d'aide"), this);
    bubbles->setObjectName(QStringLiteral("AfficherBullesAide1"));
    bubbles->setCheckable(true);
    connect(bubbles, &QAction::triggered, this, [this](bool checked) { AfficherBullesAide1Click(*m_child, checked); });
    addAction(bubbles);
    if (auto* board = dynamic_cast<TUnifTab*>(WorkView(*m_child, TShowVision::tvUnifTab)); board && board->PopupMenu1) {
        board->PopupMenu1->addSeparator();
        board->PopupMenu1->addAction(bubbles);
    }
    m_child->Views.SetHelpBubblesItem = [bubbles](bool checked) { bubbles->setChecked(checked); };
    // The cable-route group chooses the route view's page.
    if (auto* routes = dynamic_cast<TCheminements*>(WorkView(*m_child, TShowVision::tvChemins))) {
        auto* box = new QGroupBox(QStringLiteral("Affichage"));
        box->setObjectName(QStringLiteral("AffichageCheminement"));
        auto* boxLayout = new QVBoxLayout(box);
        m_affichageCheminement = new QButtonGroup(box);
        const QStringList pages = routes->PageCaptions();
        for (int i = 0; i < pages.size(); ++i) {
            auto* button = new QRadioButton(pages[i], box);
            boxLayout->addWidget(button);
            m_affichageCheminement->addButton(button, i);
        }
        if (QAbstractButton* shown = m_affichageCheminement->button(std::max(0, routes->PCChemins->currentIndex())))
            shown->setChecked(true);
        connect(m_affichageCheminement, &QButtonGroup::idClicked, this,
                [this](int) { AffichageCheminementPropertiesChange(); });
        // The choice follows the page shown, whichever way it was changed (its
        // tab, the ribbon, the page reopened).
        connect(routes->PCChemins, &QTabWidget::currentChanged, this, [this](int page) {
            if (QAbstractButton* button = m_affichageCheminement->button(page); button && !button->isChecked())
                button->setChecked(true);
        });
        if (auto* groupLayout = qobject_cast<QVBoxLayout*>(GroupControl(NBGroupChemins)->layout()))
            groupLayout->insertWidget(0, box);
    }
    search->HeaderCaption = [this] { return m_headerCaption->text(); };
    search->ResultsNodeSelected = [this] {
        const QTreeWidgetItem* item = m_tree->currentItem();
        return item && item->data(0, kResultsRole).toBool();
    };
    // The result grids take the place of the views under the results node.
    search->ShowResults = [this, layout](TCustomFSpread8& grid) {
        QTreeWidgetItem* node = nullptr;
        for (int i = 0; i < m_tree->topLevelItemCount() && !node; ++i)
            if (m_tree->topLevelItem(i)->data(0, kResultsRole).toBool())
                node = m_tree->topLevelItem(i);
        if (!node) {
            // The context of this first search is searched again from the node.
            if (TSearchPanel* panel = SearchPanelOf(*m_child))
                panel->OldRecherche = m_headerCaption->text();
            node = new QTreeWidgetItem(m_tree);
            node->setText(0, QStringLiteral("Résultats de la recherche"));
            node->setData(0, kResultsRole, true);
            m_projectTree->MarkSearchNode(*node);
            node->setData(0, kImageRole, 19);
            node->setIcon(0, QIcon(TreeImage(19)));
        }
        for (TCustomFSpread8* g : {m_child->FSprFindCir, m_child->FSprFindDist, m_child->FSprFindIndice,
                                   m_child->FSprFindBiblio})
            if (g && g != &grid)
                g->hide();
        if (layout->indexOf(&grid) < 0) {
            if (grid.parentWidget() != m_host)
                grid.setParent(m_host);
            layout->insertWidget(layout->indexOf(m_panelDoc) + 1, &grid, 1);
        }
        m_tree->setCurrentItem(node);
        m_panelDoc->hide();
        grid.show();
    };
    // The library's style selector, shown in the library tool window.
    m_styles = new QComboBox(m_host);
    m_styles->setObjectName(QStringLiteral("CBTousStyle"));
    connect(m_styles, &QComboBox::activated, this, [this] {
        // "Gérer les favoris ..." is a command, not a family: the selection goes back.
        const int value = StyleSelectorValue(*m_styles);
        if (value >= 0 && value != kManageFavourites) {
            m_child->FActiveStylesKind = uint8_t(value);
            SaveStyleTypeItemIndex(value);
        } else {
            m_styles->setCurrentIndex(StyleKindRow(StyleKindItems(), m_child->FActiveStylesKind));
            if (value == kManageFavourites)
                ManageFavouriteStyles();
        }
        // The editing bar offers the styles of the family chosen.
        if (m_editingBar)
            m_editingBar->ShowSelectedCircuit();
    });
    // A direct-current supply offers the built-in styles only.
    m_child->EnableStylesPerso = [this](bool value) {
        if (!value) {
            m_child->FActiveStylesKind = 1;
            m_styles->setCurrentIndex(StyleKindRow(StyleKindItems(), 1));
        }
        m_styles->setEnabled(value);
    };
    setCentralWidget(m_host);
    // The frame has its first size before the project is read: the stored
    // panel sizes are brought into the document's area then.
    resize(kInitialSize);
    if (QLayout* frameLayout = QMainWindow::layout())
        frameLayout->activate();
    m_tools = new TToolWindows(*this, *m_child, m_styles, m_treePanel);
    title->Clicked = [this](bool pin) { m_tools->DisplayGraphButtonClick(pin); };
    m_tools->ShowInformationsButton = [this](bool shown) { m_infoButton->setVisible(shown); };
    // A save writes the tool windows' layout into the preferences first, and
    // the favourites into the configuration database.
    m_child->Views.UpdateAllOptions = [this] {
        m_tools->UpdateAllOptions();
        m_favourites->Favorites().Save(m_child->CfgConnection());
    };

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const bool results = item && item->data(0, kResultsRole).toBool();
        for (TCustomFSpread8* g : {m_child->FSprFindCir, m_child->FSprFindDist, m_child->FSprFindIndice,
                                   m_child->FSprFindBiblio})
            if (g && g->parentWidget() == m_host && !results)
                g->hide();
        if (results) {
            TSearchPanel* panel = SearchPanelOf(*m_child);
            if (TCustomFSpread8* grid = panel ? panel->CurrentGrid() : nullptr; grid && grid->parentWidget() == m_host) {
                m_panelDoc->hide();
                grid->show();
            }
            return;
        }
        if (m_group != kGroupSynoptic)
            m_panelDoc->show();
        ShowDistribution(item ? item->text(0) : QString());
        if (ActiveGroup() == kGroupStudy)
            AfficheImageEntete(NodeImage(item));
    });
    // A board, an LV/LV transformer or a busbar trunking double-clicked in the
    // tree opens its form once the double click is handled: the tree then
    // drops the name editing its first click began on the selected node.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        if (!item)
            return;
        const QString name = item->text(0);
        QTimer::singleShot(0, this, [this, name] {
            if (InfoDistrib(*m_child, name))
                m_child->RafraichitVueActive();
        });
    });
    // The editing bar above the views, and distributions renamed in the tree.
    SetUpKeys();
    m_editingBar = new TEditingBar(*m_child, this);
    addToolBar(Qt::TopToolBarArea, m_editingBar);
    SetUpTreeRename(*m_tree, *m_child);
    m_child->Views.ActiveTvNode = [this](const QString& distribution) {
        m_editingBar->AffectDistrib();
        m_tabs->Sync();
        QTreeWidgetItem* current = m_tree->currentItem();
        if (current && current->text(0).compare(distribution, Qt::CaseInsensitive) == 0)
            return;
        const QList<QTreeWidgetItem*> found = m_tree->findItems(distribution, Qt::MatchFixedString | Qt::MatchRecursive);
        if (!found.isEmpty()) {
            const QSignalBlocker quiet(m_tree);
            m_tree->setCurrentItem(found.first());
        }
    };
}

TProjectWindow::~TProjectWindow()
{
    // The tool windows go with the frame, before or after the document.
    m_tools->Release();
    m_editingBar->Release();
    m_tabs->Release();
    m_child->EnableStylesPerso = {};
    m_child->FLSynoptiqueFrm = nullptr;
    m_child->Views.DessineOrgChart = {};
    m_child->Views.SynopticGroupShown = {};
    m_child->Views.SynopticFollowSelector = {};
    m_child->OnRenommerDistFav = {};
    m_child->Views.TypeArbo2BtnCurSrc1ItemIndex = {};
    m_child->FileNameForced = {};
    m_child->Views.SetHelpBubblesItem = {};
    ReleaseToolBarWidgets();
}

void TProjectWindow::ReleaseToolBarWidgets()
{
    // A tool bar that goes hands each widget it holds back as a window of its
    // own (a re-parenting of the widget and its children) before the widget
    // goes with its action. The widgets go first here, the bars still whole;
    // an action that outlives this window keeps its widget.
    const QList<QToolBar*> bars = findChildren<QToolBar*>();
    for (QToolBar* bar : bars)
        for (QAction* action : bar->actions()) {
            auto* widgetAction = qobject_cast<QWidgetAction*>(action);
            const auto* owner = widgetAction ? qobject_cast<const QWidget*>(widgetAction->parent()) : nullptr;
            if (owner && isAncestorOf(owner))
                delete widgetAction->defaultWidget();
        }
}

TTreeMenuLook TProjectWindow::PrepareTreeMenu(QTreeWidgetItem* item)
{
    const bool results = item && item->data(0, kResultsRole).toBool();
    const QString name = item && !results ? item->text(0) : QString();
    m_nodeUnderPopup = name;
    TTreeMenuContext context;
    context.distributionNode =
        !name.isEmpty() && (m_child->Tableaux().NoItem(name) > 0 || m_child->KanaPrefs().NoItem(name) > 0);
    context.modifiable = !m_child->GetModifInterdite();
    context.locked = context.distributionNode && IsDistribVerrouille(*m_child, name);
    context.schemaOrder = m_child->FOldModeTri == TTriNodes::tnSchema;
    context.selectorEnabled = m_child->SecoursExiste();
    context.backupShown = !m_child->SrcNormaleActive();
    const TTreeMenuLook look = TreeMenuLook(context);
    m_nodeMenu->Apply(look);
    return look;
}

QString TProjectWindow::TreeNodeHint(QTreeWidgetItem* item) const
{
    const TMainWindowServices* main = MainWindowServices();
    if (!item || !main || !main->BullesAide() || item->data(0, kResultsRole).toBool())
        return {};
    const bool normalTree = m_child->FOptGen.OptAffiche.TypeArbo == 1;
    const bool stateImage = item->data(0, kStateRole).toInt() == 1;
    return HintAsToolTip(DistributionNodeHint(*m_child, item->text(0), normalTree, stateImage));
}

void TProjectWindow::ApplyPopupNode()
{
    // The commands act on the node the menu was opened on.
    const QString name = m_nodeUnderPopup;
    m_nodeUnderPopup.clear();
    if (name.isEmpty())
        return;
    const QList<QTreeWidgetItem*> found = m_tree->findItems(name, Qt::MatchFixedString | Qt::MatchRecursive);
    if (!found.isEmpty() && m_tree->currentItem() != found.first())
        m_tree->setCurrentItem(found.first());
}

const QPixmap& TProjectWindow::TreeImage(int index)
{
    // The pictures are drawn when first asked for: the pictures of the groups
    // and of the search results may never be shown in a run.
    static TTreePictures pictures;
    return pictures.Picture(index);
}

void TProjectWindow::AfficheImageEntete(int index)
{
    QPixmap work(m_image1->size());
    work.fill(m_header->palette().color(QPalette::Window));
    if (!TreeImage(index).isNull()) {
        QPixmap image = TreeImage(index);
        // White is the picture's transparent colour.
        image.setMask(image.createMaskFromColor(Qt::white));
        QPainter painter(&work);
        painter.drawPixmap(0, 0, image);
    }
    m_image1->setPixmap(work);
    m_image1->setProperty("imageIndex", index);
}

int TProjectWindow::NodeImage(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, kImageRole).toInt() : -1;
}

int TProjectWindow::ActiveGroup() const
{
    const QWidget* page = m_nav->currentWidget();
    for (int g = 0; g < kNavGroupCount; ++g)
        if (page && m_groupPages[size_t(g)] == page)
            return g;
    return -1;
}

void TProjectWindow::SetActiveGroup(int group)
{
    if (GroupVisible(group))
        m_nav->setCurrentWidget(m_groupPages[size_t(group)]);
}

bool TProjectWindow::GroupVisible(int group) const
{
    return group >= 0 && group < kNavGroupCount && m_groupVisible[size_t(group)];
}

QWidget* TProjectWindow::GroupControl(int group) const
{
    return group >= 0 && group < kNavGroupCount ? m_groupPages[size_t(group)] : nullptr;
}

void TProjectWindow::SetGroupVisible(int group, bool visible)
{
    if (group < 0 || group >= kNavGroupCount || m_groupVisible[size_t(group)] == visible)
        return;
    m_groupVisible[size_t(group)] = visible;
    RefillNavigationPane();
}

void TProjectWindow::CheckBoxClick()
{
    if (m_tools)
        m_tools->NavigationPaneExit();
}

bool TProjectWindow::IsGroupeReseauElecActive() const { return fer::IsGroupeReseauElecActive(ActiveGroup()); }

void TProjectWindow::RefillNavigationPane()
{
    // The pane holds the shown groups in group order; the active one stays.
    const QSignalBlocker quiet(m_nav);
    const int active = m_group;
    while (m_nav->count() > 0) {
        // The page leaves its scrolling place first: a place that goes later
        // would still size it against the new one.
        QWidget* page = m_nav->widget(0);
        if (auto* scroll = qobject_cast<QScrollArea*>(page && page->parentWidget() ? page->parentWidget()->parentWidget()
                                                                                   : nullptr);
            scroll && scroll->widget() == page)
            scroll->takeWidget();
        m_nav->removeItem(0);
    }
    for (const TNavGroupDef& def : NavGroupDefs()) {
        QWidget* page = m_groupPages[size_t(def.number)];
        if (!m_groupVisible[size_t(def.number)]) {
            // A page out of the pane would otherwise show over it, where it was made.
            if (page)
                page->hide();
            continue;
        }
        const int index = m_nav->addItem(page, def.caption);
        m_nav->setItemToolTip(index, def.hint);
        page->show();

    }
    if (GroupVisible(active))
        m_nav->setCurrentWidget(m_groupPages[size_t(active)]);
    else
        m_group = ActiveGroup();
}

void TProjectWindow::MoveTreePanels(int group)
{
    const TNavGroupDef* def = NavGroupDef(group);
    QWidget* page = GroupControl(group);
    if (!def || !def->withTree || !page || m_treePanels->parentWidget() == page)
        return;
    if (auto* layout = qobject_cast<QVBoxLayout*>(page->layout()))
        layout->insertWidget(0, m_treePanels, 1);
    m_treePanels->show();
}

void TProjectWindow::RequestView(TShowVision view)
{
    if (view == TShowVision::tvNone)
        return;
    if (TMainWindowServices* main = MainWindowServices()) {
        main->DispActiveWorkExecute(*m_child, view);
        return;
    }
    if (IsVueDisponible(view) && m_child->ShowGrid() != view)
        ShowView(view);
}

void TProjectWindow::GroupChanged(int index)
{
    QWidget* page = m_nav->widget(index);
    const int group = page ? page->property("navGroup").toInt() : -1;
    if (group < 0 || group == m_group)
        return;
    TMainWindowServices* main = MainWindowServices();
    if (!GroupChangeAllowed(group, m_group, m_child->DocState(), main && main->GetBusy())) {
        // Refused: the pane goes back to the group in force.
        const QSignalBlocker quiet(m_nav);
        if (GroupVisible(m_group))
            m_nav->setCurrentWidget(m_groupPages[size_t(m_group)]);
        return;
    }
    LeaveGroup(m_group);
    m_group = group;
    // The header names the group (the synoptic by its hint).
    const TNavGroupDef* def = NavGroupDef(group);
    SetEtudeCaption(group == kGroupSynoptic ? def->hint : def->caption);
    if (main)
        main->ShowStatusMessage(QString());
    try {
        EnterGroup(group);
    } catch (const EFerError& e) {
        ShowMessageEx(e.message(), this);
    }
    if (main)
        main->UpdateMenuItems();
}

void TProjectWindow::LeaveGroup(int group)
{
    TMainWindowServices* main = MainWindowServices();
    switch (group) {
    case NBGroupInfos:
        m_projectTree->QuitAllNodes();
        break;
    case NBGroupSynoptique:
        m_synopticPanel->Leave();
        m_panelDoc->show();
        break;
    case NBGroupEtude:
        if (main)
            main->SetRibbonTabVisible(QStringLiteral("dxRibbonFolios"), false);
        break;
    case NBGroupArmoire:
        if (main)
            main->SetRibbonTabVisible(QStringLiteral("dxRibbonMeArmoire"), false);
        break;
    default:
        break;
    }
    if (main && (group == NBGroupEtude || group == NBGroupChemins || group == NBGroupNomenclature ||
                 group == NBGroupArmoire))
        main->ActivateRibbonTab(QStringLiteral("dxRibbonAccueil"));
}

void TProjectWindow::EnterGroup(int group)
{
    TMainWindowServices* main = MainWindowServices();
    const TNavGroupDef* def = NavGroupDef(group);
    if (!def)
        return;
    if (def->withTree)
        MoveTreePanels(group);
    switch (group) {
    case NBGroupInfos:
        m_panelDoc->hide();
        AfficheImageEntete(-1);
        // The node selected shows its panel again; else the first node is selected.
        if (QTreeWidgetItem* node = m_infoTree->currentItem())
            m_projectTree->SelectionChanging(node);
        else if (m_infoTree->topLevelItemCount() > 0)
            m_infoTree->setCurrentItem(m_infoTree->topLevelItem(0));
        m_infoGroup->Enter();
        if (main)
            main->ActivateRibbonTab(QStringLiteral("dxRibbonAccueil"));
        return;
    case NBGroupSynoptique:
        if (main)
            main->ActiveDispSynoptique();
        m_panelDoc->hide();
        m_synopticPanel->Enter();
        AfficheImageEntete(-1);
        if (main)
            main->ActivateRibbonTab(QStringLiteral("dxRibbonLV"));
        return;
    case NBGroupEtude:
        m_panelDoc->show();
        if (!m_tree->currentItem() && m_tree->topLevelItemCount() > 0)
            m_tree->setCurrentItem(m_tree->topLevelItem(0));
        AfficheImageEntete(NodeImage(m_tree->currentItem()));
        // Back from the routes (no study button pressed there): the study view shown last.
        RequestView(ViewOfButton(m_viewButtons->Pressed() != vbNone ? m_viewButtons->Pressed() : m_lastStudyButton));
        return;
    default:
        break;
    }
    m_panelDoc->setVisible(def->showsStudyPanel);
    AfficheImageEntete(def->headerImage);
    RequestView(def->view);
}

void TProjectWindow::AffichageCheminementPropertiesChange()
{
    auto* routes = dynamic_cast<TCheminements*>(WorkView(*m_child, TShowVision::tvChemins));
    if (!routes || !m_affichageCheminement)
        return;
    routes->ShowPage(m_affichageCheminement->checkedId());
}

void TProjectWindow::SetEtudeCaption(const QString& text)
{
    const int textWidth = m_infoButton->fontMetrics().horizontalAdvance(text);
    const int width = CaptionPanelWidth(m_treePanel ? m_treePanel->width() : 0, textWidth);
    m_captionPanel->setFixedWidth(width);
    m_headerCaption->setText(text);
    m_infoButton->setText(text);
}

void TProjectWindow::InitNavBarSaisie()
{
    const auto* board = dynamic_cast<const TUnifTab*>(WorkView(*m_child, TShowVision::tvUnifTab));
    m_viewButtons->SetVariant(vbUnifTab,
                              UnifTabVariant(board && board->FModeFolio, m_child->FOptGen.OptGrids.DisplayImg));
    m_viewButtons->SetVariant(vbUnifGen, UnifGenVariant(m_child->FOptGen.OptGrids.UGEtiquettes));
}

void TProjectWindow::ViewButtonClick(TViewButton button, int menuVariant)
{
    const TShowVision view = ViewOfButton(button);
    if (button == vbUnifGen) {
        const auto* general = dynamic_cast<const TUnifGen*>(WorkView(*m_child, TShowVision::tvUnifGen));
        if (general && general->Updating)
            return;
    }
    m_viewButtons->SetPressed(button);
    const fer::TViewButtonClick click =
        fer::ViewButtonClick(m_child->ShowGrid(), view, m_viewButtons->Variant(button), menuVariant);
    if (click.switchView)
        RequestView(view);
    if (!click.changeVariant)
        return;
    m_viewButtons->SetVariant(button, click.variant, true);
    // The main window's command of the variant, for this window.
    if (TMainWindowServices* main = MainWindowServices())
        main->ExecuteCommandFor(VariantCommand(button, click.variant), *m_child);
}

void TProjectWindow::CheckNavBarDisp()
{
    const auto* board = dynamic_cast<const TUnifTab*>(WorkView(*m_child, TShowVision::tvUnifTab));
    const TNavBarDisp disp = NavBarDispOf(m_child->ShowGrid(), board && board->FModeFolio,
                                          m_child->FOptGen.OptGrids.DisplayImg, m_child->FOptGen.OptGrids.UGEtiquettes);
    if (!disp.changes)
        return;
    // The navigation pane follows a view chosen elsewhere (the ribbon, the
    // menus): its heading names what is shown. Then the ribbon's tabs, which
    // the groups' change leaves on the home tab.
    const TShowVision view = m_child->ShowGrid();
    if (view == TShowVision::tvChemins && m_group == NBGroupEtude)
        SetActiveGroup(NBGroupChemins);
    else if (disp.pressed != vbNone && m_group == NBGroupChemins)
        SetActiveGroup(NBGroupEtude);
    if (TMainWindowServices* main = MainWindowServices()) {
        if (disp.setUpLowVoltage)
            main->ActivedxRibbonLV();
        for (const QString& tab : disp.hiddenTabs)
            main->SetRibbonTabVisible(tab, false);
        for (const QString& tab : disp.shownTabs)
            main->SetRibbonTabVisible(tab, true);
        if (!disp.activeTab.isEmpty())
            main->ActivateRibbonTab(disp.activeTab);
    }
    m_viewButtons->SetPressed(disp.pressed);
    if (disp.pressed != vbNone)
        m_lastStudyButton = disp.pressed;
    if (disp.pressed == vbUnifTab || disp.pressed == vbUnifGen)
        m_viewButtons->SetVariant(disp.pressed, disp.variant);
}

bool TProjectWindow::Open(const QString& fileName)
{
    try {
        const TOpening opening(*this);
        m_child->SetFileName(fileName);
    } catch (const EFerFileExit&) {
        return false;
    } catch (const EFerError& e) {
        if (!e.message().isEmpty())
            ShowMessageEx(e.message(), this);
        return false;
    }
    DocumentOpened();
    return true;
}

void TProjectWindow::DocumentOpened()
{
    setWindowTitle(m_child->Caption());
    // The project tree with new identities, its project node named after the file.
    m_projectTree->BuildProjectTree();
    m_projectTree->SetNodeAffaireCaption(m_child->FileName());
    for (int n = 0; n < TProjectTree::NodeCount; ++n)
        if (QTreeWidgetItem* node = m_projectTree->Node(TProjectTree::TNode(n))) {
            const int image = 13 + n;
            if (image < TTreePictures::kCount)
                node->setIcon(0, QIcon(TreeImage(image)));
        }
    // No enclosure nor bill-of-materials view here: their groups go, the routes' shows.
    SetGroupVisible(NBGroupArmoire, false);
    SetGroupVisible(NBGroupNomenclature, false);
    SetGroupVisible(NBGroupChemins, true);
    InitNavBarSaisie();
    CheckNavBarDisp();
    RefreshSearchGridPickLists(*m_child);
    SetUpStyleSelector(*m_styles, m_child->FActiveStylesKind, [this] {
        const TSourceData* normal = m_child->SourceNormale();
        m_child->EnableStylesPerso(!(normal && normal->FData.NatSource == kSourceBatterie));
    });
    // The tree once, also when the reading asked for it: what the tree's
    // build changes in the project's display settings does not mark a
    // project just read modified (a damaged file stays modified).
    const bool asked = std::exchange(m_treeWaiting, false);
    const bool modified = m_child->AffModified();
    RebuildTreeView();
    if (asked && m_child->FVersInitiale != tv_CorruptFile)
        m_child->SetAffModified(modified);
    // The favourites of the project, in their stored height.
    m_favourites->Initializing = true;
    m_favourites->Favorites().Load(m_child->CfgConnection(), ModelCfgFileName());
    m_favourites->RestoreFavoritesHeight(LoadFavoriteDistHeight());
    m_favourites->Refill();
    m_favourites->Initializing = false;
    // The circuit under the sheet's cursor is the selected one from the start.
    if (m_child->EditServices.AffectSelectorCir)
        m_child->EditServices.AffectSelectorCir(0, 0);
}

void TProjectWindow::SetNodeState(const QString& repere, bool statusOk)
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->data(0, kResultsRole).toBool() || item->text(0).compare(repere, Qt::CaseInsensitive) != 0)
            continue;
        const int image = item->data(0, kImageRole).toInt();
        if (image >= 0 && image < TTreePictures::kCount)
            item->setIcon(0, QIcon(statusOk ? TreeImage(image) : WithStateMark(TreeImage(image))));
        item->setData(0, kStateRole, statusOk ? -1 : 1);
        return;
    }
}

void TProjectWindow::RebuildTreeView()
{
    const TDocState state = m_child->DocState();
    if (state == tsInitialize || state == tsCreateNew)
        return;
    // Asked while the document is read: built once the window is set up.
    if (m_opening) {
        m_treeWaiting = true;
        return;
    }
    RebuildTreeView(m_child->FOldModeTri, m_child->FOldSensTri, true);
}

void TProjectWindow::RebuildTreeView(TTriNodes mode, TTriSens sens, bool selectNewNode)
{
    m_child->FRebuildTreeViewLater = false;
    // The supply the tree starts from.
    const TSourceData* origin = m_child->SrcNormaleActive() ? m_child->SourceNormale() : m_child->SourceSecours();
    m_treeOrigin->setText(QStringLiteral("Toutes les distributions depuis: ") +
                          (origin ? origin->FData.Repere.text() : QString()));
    if (m_child->DocState() != tsOperational)
        return;
    // Nothing that the rebuild sets off marks the project modified.
    m_child->SetDocState(tsInitialize);
    m_child->FOldModeTri = mode;
    m_child->FOldSensTri = sens;
    std::vector<TDistribNode> nodes;
    QString loop;
    try {
        nodes = ComposeDistributionTree(*m_child, mode, sens, loop);
    } catch (...) {
        m_child->SetDocState(tsOperational);
        throw;
    }
    m_child->SetDocState(tsOperational);
    m_child->TreeBuilt();
    const QSignalBlocker quiet(m_tree);
    bool hadResults = false;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        hadResults = hadResults || m_tree->topLevelItem(i)->data(0, kResultsRole).toBool();
    m_tree->clear();
    std::vector<QTreeWidgetItem*> items;
    for (const TDistribNode& n : nodes) {
        auto* item = n.parent < 0 ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(items[size_t(n.parent)]);
        item->setText(0, n.name);
        MarkDistributionNode(*item, n.name);
        const int image = ImageOfRecordType(n.type);
        item->setData(0, kImageRole, image);
        item->setIcon(0, QIcon(n.statusOk ? TreeImage(image) : WithStateMark(TreeImage(image))));
        // A distribution still to calculate carries the state mark.
        item->setData(0, kStateRole, n.statusOk ? -1 : 1);
        items.push_back(item);
    }
    if (hadResults) {
        auto* node = new QTreeWidgetItem(m_tree);
        node->setText(0, QStringLiteral("Résultats de la recherche"));
        node->setData(0, kResultsRole, true);
        m_projectTree->MarkSearchNode(*node);
        node->setData(0, kImageRole, 19);
        node->setIcon(0, QIcon(TreeImage(19)));
    }
    m_tree->expandAll();
    // A loop met stops the tree where it was found; the rebuild then selects nothing.
    if (!loop.isEmpty()) {
        ShowMessageEx(loop, this);
        selectNewNode = false;
    }
    if (selectNewNode) {
        const bool force = m_child->FForceTVChange;
        m_child->FForceTVChange = true;
        // The current distribution's node is selected, else the first.
        const QString current = m_child->FCurDistrib.FName;
        QTreeWidgetItem* selected = items.empty() ? nullptr : items.front();
        for (QTreeWidgetItem* item : items)
            if (!current.isEmpty() && item->text(0).compare(current, Qt::CaseInsensitive) == 0) {
                selected = item;
                break;
            }
        if (selected) {
            m_tree->setCurrentItem(selected);
            ShowDistribution(selected->text(0));
        }
        if (ActiveGroup() == kGroupStudy)
            AfficheImageEntete(NodeImage(selected));
        m_child->FForceTVChange = force;
    }
    // The sort is the project's last one (a change marks the project modified).
    TPreferencesAfr prefs = m_child->FOptGen;
    prefs.OptLastUse.OrdreTriDist = mode;
    prefs.OptLastUse.SensTriDist = sens;
    m_child->SetOptGen(prefs);
    m_treeMenu->Check(mode, sens);
    m_tabs->Sync();
    // The favourites of deleted distributions go; the others take the
    // pictures of their nodes.
    const bool gone = m_favourites->Favorites().KeepOnly([this](const QString& name) {
        return m_child->Tableaux().NoItem(name) > 0 || m_child->KanaPrefs().NoItem(name) > 0;
    });
    m_favourites->Refill();
    if (gone && m_favourites->Favorites().Count() == 0)
        m_favourites->SetFavorisDown(false);
}

void TProjectWindow::ShowDistribution(const QString& distribution)
{
    if (m_child->FCurDistrib.FName.compare(distribution, Qt::CaseInsensitive) == 0 && !distribution.isEmpty())
        return;
    SetCurrentDistribution(*m_child, distribution);
    if (distribution.isEmpty())
        m_child->RafraichitVueActive();
    // The circuit being edited went with the distribution left: the circuit
    // under the sheet's cursor in the new one is the selection.
    m_child->FRecFer.DonEcranCir = TRecCir{};
    if (m_child->EditServices.AffectSelectorCir)
        m_child->EditServices.AffectSelectorCir(0, 0);
}

void TProjectWindow::ShowView(TShowVision view)
{
    // The circuit of the view left is the one the new view goes to.
    const intptr_t circuit = m_child->SendToActiveView(platform::WM_CURRENT_CIRCUIT, 0, 0);
    m_child->SetShowGrid(view);
    m_child->RafraichitVueActive();
    if (circuit > 0)
        m_child->SendToActiveView(platform::WM_MAKE_CIRCUIT_CURRENT, 0, circuit);
}

bool TProjectWindow::TreeDragEvent(QDropEvent* event, bool drop)
{
    const auto* drag = qobject_cast<const TCirsDragObject*>(event->mimeData());
    if (!drag)
        return false;
    QTreeWidgetItem* item = m_tree->itemAt(event->position().toPoint());
    const QString target = item && !item->data(0, kResultsRole).toBool() ? item->text(0) : QString();
    const TSRapide* sheet = TSRapide::SheetOfControl(drag->Control());
    const bool fromThisWindow = sheet && sheet->FCurAffaire == m_child;
    const bool copy = event->modifiers() & Qt::ControlModifier;
    if (target.isEmpty() || !TreeDropAccepted(*m_child, target, *drag, fromThisWindow, copy)) {
        event->ignore();
        return true;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // A window that is not the active one comes to the top, where it is.
    if (TMainWindowServices* main = MainWindowServices(); main && main->ActiveChild() != m_child)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            sub->raise();
            m_tree->viewport()->update();
        }
    // The node rested on is remembered; the timer unfolds it.
    m_dragPos = event->position().toPoint();
    if (!drop && target != m_dragHover) {
        m_dragHover = target;
        m_dragTimer->start();
    }
    if (drop) {
        m_dragTimer->stop();
        m_dragHover.clear();
        TCirArray records;
        for (int i = 0; i < drag->FCircuits.Count(); ++i)
            records.Add(drag->FCircuits.Items(i));
        TreeDropCircuits(*m_child, target, records, copy);
    }
    return true;
}

void TProjectWindow::DragTimerTick()
{
    QTreeWidgetItem* item = m_tree->itemAt(m_dragPos);
    if (!item || item->text(0) != m_dragHover || item->childCount() == 0 || item->isExpanded())
        return;
    const QSignalBlocker quiet(m_tree);
    item->setExpanded(true);
}

bool TProjectWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && WheelOverWindow(watched, static_cast<QWheelEvent*>(event)))
        return true;
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        KeyOverWindow(watched, event))
        return true;
    // A double click on the header's picture maximises the window, or restores it.
    // The mouse over the closed tree panel's button slides the panel in.
    if (event->type() == QEvent::Enter && watched == m_infoButton) {
        if (m_tools)
            m_tools->NavigationPaneMouseEnter();
        return false;
    }
    if (watched == m_image1 && event->type() == QEvent::MouseButtonDblClick) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->isMaximized() ? sub->showNormal() : sub->showMaximized();
        return true;
    }
    if (watched == m_tree->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (TreeDragEvent(static_cast<QDropEvent*>(event), false))
                return true;
            break;
        case QEvent::Drop:
            if (TreeDragEvent(static_cast<QDropEvent*>(event), true))
                return true;
            break;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            const QString tip = TreeNodeHint(m_tree->itemAt(help->pos()));
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, m_tree->viewport());
            return true;
        }
        case QEvent::MouseMove: {
            // With the hints on, the hand over a distribution.
            const TMainWindowServices* main = MainWindowServices();
            if (main && main->BullesAide()) {
                QTreeWidgetItem* item = m_tree->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                const QString name = item ? item->text(0) : QString();
                const bool distribution = !name.isEmpty() && (m_child->Tableaux().NoItem(name) > 0 ||
                                                              m_child->KanaPrefs().NoItem(name) > 0);
                m_tree->viewport()->setCursor(distribution ? Qt::PointingHandCursor : Qt::ArrowCursor);
            }
            break;
        }
        case QEvent::DragLeave:
            // The drag ended away from the tree.
            m_dragTimer->stop();
            m_dragHover.clear();
            break;
        default:
            break;
        }
    }
    if (watched == m_tree && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F6) {
        // Not while a dialog of the program is open, nor on the search results.
        QTreeWidgetItem* item = m_tree->currentItem();
        if (item && !QApplication::activeModalWidget() && !item->data(0, kResultsRole).toBool()) {
            m_tree->editItem(item, 0);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TProjectWindow::closeEvent(QCloseEvent* event)
{
    if (m_child->FormCloseQuery(false) == TCloseAnswer::Close) {
        m_tools->SetClosing();
        {
            // The window's settings go into the user's hive in one write.
            platform::TRegistryBatch settings(JvAppRegistryStorageForms().Root);
            SaveFavoriteDistHeight(m_favourites->FavoritesHeight());
            SaveHostRightPanelFullHeight(m_hostRightPanelFullHeight);
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
                const TMainWindowServices* services = MainWindowServices();
                const int current = sub->isMinimized() ? cwsMinimized : sub->isMaximized() ? cwsMaximized : cwsNormal;
                if (const std::optional<int> state =
                        ChildWindowStateToSave(services && services->ActiveChild() == m_child, current))
                    SaveChildWindowState(*state);
            }
            // A failed write is told by the registry; the window closes all the same.
            settings.Commit();
        }
        event->accept();
        if (TMainWindowServices* services = MainWindowServices())
            services->ChildClosed(this);
    } else
        event->ignore();
}

QMdiSubWindow* OpenProjectWindow(QMdiArea* area, const QString& fileName)
{
    auto* window = new TProjectWindow;
    if (!window->Open(fileName)) {
        window->Document().SetDocState(tsOperational);
        delete window;
        return nullptr;
    }
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setWindowTitle(window->windowTitle());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // A window that the area shows maximised (as its other windows are) keeps the area's size.
    if (!sub->isMaximized())
        sub->resize(kInitialSize);
    // The only project window takes the state the last one closed in.
    RestoreChildWindowState(*sub);
    sub->show();
    return sub;
}

void TProjectWindow::ManageFavouriteStyles()
{
    TStyleDef styles(m_child);
    OrganiserStylesFavoris(this, styles);
    if (TStyleDef* global = TStyleDef::Global())
        global->ResetStylesFavoris();
    if (m_editingBar)
        m_editingBar->ShowSelectedCircuit();
}

} // namespace fer
