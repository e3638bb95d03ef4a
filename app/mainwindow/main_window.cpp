#include "mainwindow/converter_hooks.h"
#include "mainwindow/main_window.h"
#include "mainwindow/batch_conversion_note.h"

#include "mainwindow/exchange_commands.h"
#include "mainwindow/editing_commands.h"
#include "mainwindow/study_commands.h"

#include "projectwindow/search_panel.h"
#include "projectwindow/project_window.h"

#include "catalogues/cmd_editor_link.h"
#include "circuitsheet/gradimo_launch.h"
#include "catalogues/fer_cables.h"
#include "catalogues/print_module.h"
#include "catalogues/classe_conso.h"
#include "document/auto_names.h"
#include "symbols/symbols.h"
#include "mainwindow/block_schema.h"
#include "curves/sel_crb_frm.h"
#include "platform/windows/screen_fit.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error_text.h"
#include "mainwindow/data_folders.h"
#include "catalogues/fic_const.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/network_check.h"
#include "document/project_window_routines.h"
#include "helpers/busy_cursor.h"
#include "helpers/cir_predicates.h"
#include "helpers/common_utils.h"
#include "folios/fer_composite_printer.h"
#include "print/framework/print_dialogs.h"
#include "helpers/data_file_faults.h"
#include "helpers/fer_exceptions.h"
#include "helpers/help_topics.h"
#include "helpers/instance_check.h"
#include "helpers/message_dialogs.h"
#include "helpers/quiet_repaint.h"
#include "helpers/program_identity.h"
#include "helpers/timing_log.h"
#include "mainwindow/batch_compare.h"
#include "mainwindow/batch_paths.h"
#include "platform/dialogs/unattended.h"
#include "services/goto_preference.h"
#include "services/save_info_preference.h"
#include "services/selectivity_curves_display.h"
#include "services/recent_lists.h"
#include "services/catalogue_file_service.h"
#include "services/creation_stages.h"
#include "mainwindow/data_folder_change.h"
#include "mainwindow/dialog_filters.h"
#include "mainwindow/diagram_items.h"
#include "mainwindow/display_scaling.h"
#include "mainwindow/file_type_icons.h"
#include "mainwindow/hint_wrap.h"
#include "mainwindow/menu_setup.h"
#include "mainwindow/popup_combo.h"
#include "records/opt_calcul.h"
#include "records/fixed_part.h"
#include "mainwindow/command_line.h"
#include "projectwindow/log_dial.h"
#include "mainwindow/dwg_editor_folder.h"
#include "document/settings_file.h"
#include "services/standards_lists.h"
#include "services/fatal_quit.h"
#include "services/folders.h"
#include "settings/language_table.h"
#include "settings/currencies.h"
#include "mainwindow/languages.h"
#include "catalogues/print_languages.h"
#include "sources/hv_box_exchange.h"
#include "sources/source_hv_tools.h"
#include "mainwindow/main_settings_stores.h"
#include "symbols/base_dao.h"
#include "circuits/style_service.h"
#include "mainwindow/program_modules.h"
#include "mainwindow/splash_box.h"
#include "mainwindow/startup_configuration.h"
#include "mainwindow/system_fonts.h"
#include "mainwindow/thread_locale.h"
#include "helpers/number_helpers.h"
#include "mainwindow/typical_block_index.h"
#include "services/watch_dog.h"
#include "platform/paths/install_layout.h"
#include "platform/rtl/format_settings.h"
#include "platform/paths/stored_path.h"
#include "platform/registry/registry.h"
#include "platform/files/path_kind.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QToolBar>
#include <QPointer>
#include <QToolTip>
#include <QWidgetAction>
#include <functional>
#include <optional>
#include <vector>

namespace fer {

Q_LOGGING_CATEGORY(lcInstance, "fer.instance")

namespace {

const QString kPlacement = QStringLiteral("MainWindow.Placement");
const QString kBarLayout = QStringLiteral("Layout");
const QString kCustomBars = QStringLiteral("CustomBars");
const QString kFirstInitStatusText = QStringLiteral("Initialisation des objets de Pravelo");

// What the user is told when the session's settings could not be written:
// the file and the cause, and that the file is kept only where there is one.
QString SettingsNotSavedText()
{
    const QString file = platform::registryHiveFile(platform::HKEY::HKEY_CURRENT_USER);
    const QString why = platform::RegistryWriteFailure();
    QString text = QStringLiteral("Les réglages n'ont pas pu être enregistrés dans %1").arg(QDir::toNativeSeparators(file));
    if (!why.isEmpty())
        text += QStringLiteral(" (%1)").arg(why);
    text += platform::LookAtPath(file).IsRegular() ? QStringLiteral(". Le fichier est conservé tel qu'il était : ")
                                                   : QStringLiteral(" : ");
    return text + QStringLiteral("les modifications de réglages de cette session sont perdues.");
}

// A tool bar that goes hands each widget it holds back as a window of its own
// (the widget and its whole tree re-parented and hidden) before the widget
// goes with its action: the ribbon's host would do so with the whole ribbon.
// The window's bars' widgets go first here, the bars still whole. The bars
// are taken from the innermost out (a group bar inside the ribbon before the
// ribbon's host), so no bar is deleted under the loop; an action that outlives
// the window keeps its widget. What went is forgotten by the surfaces.
void ReleaseBarWidgets(QWidget& window, TCommandSurfaces& surfaces)
{
    // What the surfaces name, watched while the widgets go.
    QHash<QString, QPointer<QToolBar>> named;
    for (auto it = surfaces.toolbars.cbegin(); it != surfaces.toolbars.cend(); ++it)
        named.insert(it.key(), it.value());
    std::vector<std::function<void()>> forgetGone;
    const auto watch = [&forgetGone](auto*& held) {
        forgetGone.push_back([&held, alive = QPointer<QObject>(held)] {
            if (!alive)
                held = nullptr;
        });
    };
    watch(surfaces.ribbon);
    watch(surfaces.quickAccess);
    watch(surfaces.curSrc);
    watch(surfaces.curDist);
    watch(surfaces.layerCombo);
    watch(surfaces.typeBornes);
    watch(surfaces.sectionMax);
    watch(surfaces.ugenBase);
    watch(surfaces.ugenZoom);

    const QList<QToolBar*> bars = window.findChildren<QToolBar*>();
    for (auto bar = bars.crbegin(); bar != bars.crend(); ++bar)
        for (QAction* action : (*bar)->actions()) {
            auto* widgetAction = qobject_cast<QWidgetAction*>(action);
            const auto* owner = widgetAction ? qobject_cast<const QWidget*>(widgetAction->parent()) : nullptr;
            if (owner && (owner == &window || window.isAncestorOf(owner)))
                delete widgetAction->defaultWidget();
        }

    for (auto it = surfaces.toolbars.begin(); it != surfaces.toolbars.end();)
        it = named.value(it.key()) ? std::next(it) : surfaces.toolbars.erase(it);
    for (const auto& forget : forgetGone)
        forget();
}

} // namespace

TMainFerlan5::TMainFerlan5(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setObjectName(QStringLiteral("MainFerlan5"));
    if (platform::Unattended::active())
        m_unattendedLog.Install();
    m_mdi = new QMdiArea(this);
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(m_mdi);
    resize(1200, 800);
    createStatusLine();
    createAdvPanel();
    createPrinting();
    // The forms' recent-values lists are kept with the settings.
    SetRecentListsStore({[this](const QString& name) { return m_settings.RecentLists.value(name); },
                         [this](const QString& name, const QStringList& items) {
                             m_settings.RecentLists[name] = items;
                         }});
    // Going to a circuit opens its sheet as the user's preferences say.
    SetAtteindrePreferenceStore({[this] { return m_settings.OptGenU.OptAfficheU.AtteindreOpenDlg; },
                                 [this](bool value) { m_settings.OptGenU.OptAfficheU.AtteindreOpenDlg = value; }});
    // A save asks for the project's information as the user's preferences say.
    SetAskInfosPreferenceStore({[this] { return m_settings.OptGenU.OptEnregU.AskInfos; },
                                [this](bool value) { m_settings.OptGenU.OptEnregU.AskInfos = value; }});
    // The selectivity curves show as the command "Courbes de sélectivité" says.
    SetSelectivityCurvesShownQuery([this] {
        const QAction* show = Command(QStringLiteral("ActDispSelectivite"));
        return show != nullptr && show->isChecked();
    });
    // Option set-up: the style lists offer the kinds 1 to 10.
    AllowedStyleKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Files are opened in project windows of the MDI area.
    // A name that is no file waits among the pending files.
    // The opening queues the files it cannot open now and reports its own failures.
    OpenOrActivate = [this](const QString& fileName) {
        try {
            OpenOrCreateDocument(fileName, false, false);
        } catch (const std::exception&) {
            // reported by the opening
        }
        return true;
    };
    // The stores over the registry of the current user, named after the language.
    TSettingsHooks hooks;
    hooks.changeRep = [this](const QString& key, const QString& stored) { return ChangeRep(key, stored); };
    hooks.locateProjects = [](const QString& stored) {
        QString folder = stored;
        return StartupUi().chooseDataFolder && StartupUi().chooseDataFolder(QStringLiteral("AFR"), folder) ? folder
                                                                                                           : QString();
    };
    hooks.afterLanguageRestore = [this] {
        // Every value of the language key exists from now on.
        m_stores->Langue().SaveValues();
        if (!m_gestNormes)
            createStandardsManager();
        CheckRequiredFiles();
        CheckSystemFonts();
    };
    hooks.restorePlacement = [this](platform::TRegistry& reg) {
        if (reg.ValueExists(kPlacement)) {
            restoreGeometry(reg.ReadBinaryData(kPlacement));
            // A place saved on a larger screen, or on one since gone, comes
            // back onto a screen (a run nobody sees keeps the place it read).
            if (!IsUnwatchedRun(QCoreApplication::arguments(), QGuiApplication::platformName()))
                platform::KeepWindowOnScreens(*this);
        }
        platform::TRegistry bars(platform::HKEY::HKEY_CURRENT_USER);
        if (!bars.OpenKeyReadOnly(VersionRegKey() + QStringLiteral("\\Express Bar")))
            return;
        // The user's bars exist before the layout that places them.
        if (bars.ValueExists(kCustomBars))
            RestoreCustomToolbars(bars.ReadBinaryData(kCustomBars));
        if (bars.ValueExists(kBarLayout))
            restoreState(bars.ReadBinaryData(kBarLayout));
    };
    hooks.savePlacement = [this](platform::TRegistry& reg) {
        reg.WriteBinaryData(kPlacement, saveGeometry());
        platform::TRegistry bars(platform::HKEY::HKEY_CURRENT_USER);
        if (bars.OpenKey(VersionRegKey() + QStringLiteral("\\Express Bar"), true)) {
            bars.WriteBinaryData(kCustomBars, m_customBars.Encode());
            bars.WriteBinaryData(kBarLayout, saveState());
        }
    };
    m_settings.PartnerEdition =
        !EditionCode.isEmpty() && EditionCode.compare(QLatin1String("ORVO"), Qt::CaseInsensitive);
    m_stores = std::make_unique<TMainSettingsStores>(m_settings, Folders(), VersionRegKey(), ProductKey,
                                                     AppLanguage.toUpper(), std::move(hooks));

    // Busy and dialog periods act on the command surfaces and the active project.
    m_busy.hooks.enableMenus = [this](bool enable) { EnableMenus(enable); };
    m_busy.hooks.hasActiveChild = [this] { return ActiveChild() != nullptr; };
    m_busy.hooks.viewRefusesDialogs = [this] {
        const TMDIChild* child = ActiveChild();
        return child &&
               (child->ShowGrid() == TShowVision::tvArmoire || child->ShowGrid() == TShowVision::tvNomenclature);
    };
    m_busy.hooks.terminating = [] { return QCoreApplication::closingDown(); };

    m_pendingTimer.setInterval(8000);
    connect(&m_pendingTimer, &QTimer::timeout, this, &TMainFerlan5::retryPendingFiles);
    m_compareTimer.setSingleShot(true);
    m_compareTimer.setInterval(300000);
    connect(&m_compareTimer, &QTimer::timeout, this, [this] {
        m_overtime = true;
        QCoreApplication::exit(bsOvertime);
    });
    FCurrentLCID = LanguageIDFromExt(AppLanguage);
    SetFatalQuitWindowStep([this](const QString& text) { fatalStop(text); });
    SetMainWindowServices(this);
    InstallConverterHooks();
    formCreate();
    installCommandState();
    installCompareCommand();
}

void TMainFerlan5::createStatusLine()
{
    QStatusBar* line = statusBar();
    line->setObjectName(QStringLiteral("StatusLine"));
    line->setSizeGripEnabled(true);
    m_panel0 = new QLabel(line);
    m_panel0->setObjectName(QStringLiteral("StatusPanel0"));
    m_panel0->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->addWidget(m_panel0, 1);
    m_progressBar = new QProgressBar(line);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setTextVisible(false);
    m_progressBar->setMaximumWidth(200);
    m_progressBar->hide();
    line->addWidget(m_progressBar);
    static const int widths[3] = {40, 40, 34};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(line);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 2));
        m_panels[i]->setAlignment(Qt::AlignCenter);
        m_panels[i]->setFixedWidth(widths[i]);
        line->addPermanentWidget(m_panels[i]);
    }
    installKeyStates();

    m_progress.hooks.previewActive = [] { return false; };
    m_progress.hooks.activeChild = [this]() -> QObject* { return ActiveChild(); };
    m_progress.hooks.statusVisible = [this] { return statusBar()->isVisible() || !isVisible(); };
    m_progress.hooks.hasTree = [](QObject*) { return true; };
    m_progress.hooks.blocksPumping = [](QObject*) { return false; };
    m_progress.hooks.viewGone = [](QObject*) { return false; };
    m_progress.hooks.pump = [] { QCoreApplication::processEvents(); };
    m_progress.hooks.show = [this](const TStatusLineState& state) { showStatusLine(state); };
    m_progressFlush.setSingleShot(true);
    connect(&m_progressFlush, &QTimer::timeout, this, [this] { m_progress.Flush(); });
    m_progress.hooks.later = [this](int ms) {
        if (!m_progressFlush.isActive())
            m_progressFlush.start(ms);
    };
}

void TMainFerlan5::formCreate()
{
    // Creation never fails: a failing stage leaves its code for the first showing.
    const qreal dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    const int ppi = qRound(dpi);
    FActivePrinterIndex = -1;
    const QString program = Folders().ProgramFolder();
    m_repCommon = program + QStringLiteral("Common/");
    m_repNormes = program + QStringLiteral("Common/Normes/");
    setAcceptDrops(true);
    m_mdi->setAcceptDrops(true);
    m_mdi->viewport()->setAcceptDrops(true);
    m_mdi->viewport()->installEventFilter(this);
    FCurUnifGenBaseUGenItemIndex = -1;
    // Hints: panel 0 of the status line (SetHint), and hint windows wrapped at a fifth of the screen.
    InstallHintWrapping(this);
    const auto splash = [](const QString& text) { TSplashBox::SetStatus(text); };

    std::vector<TCreationStage> first;
    // The skin and the panes of the active window style.
    first.push_back({QString(), 1002, true, [this] { ApplyStyleToPanes(); }});
    // Working copies left by an earlier run.
    first.push_back({QString(), 1003, true, [this] { FindRecoveredDocuments(); }});
    first.push_back({QString(), 1004, true, [] {
                         platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
                         if (!reg.OpenKey(VersionRegKey(), true))
                             throw EFerError(QStringLiteral("registry"));
                         reg.CloseKey();
                         if (!reg.OpenKey(VersionRegKey() + QStringLiteral("\\Express Bar"), true))
                             throw EFerError(QStringLiteral("registry"));
                         reg.CloseKey();
                     }});
    if (RunCreationStages(first, splash)) {
        splash(QStringLiteral("Initialisation des menus et modules"));
        m_openFilter = QtDialogFilter(kOpenProjectFilter);
        m_saveFilter = QtDialogFilter(kSaveProjectFilter);
        FillFuseSelectivityTables(m_fuseSel);
        SetApplicationTitle(QString::fromUtf8(kMainWindowTitle));
        setWindowTitle(QString::fromUtf8(kMainWindowTitle));
        // A run nobody sees lays out a ribbon page only if it shows.
        const bool unwatched = IsUnwatchedRun(QCoreApplication::arguments(), QGuiApplication::platformName());
        SetSurfacesUnseen(unwatched);
        m_surfaces.imagesWhenAsked = unwatched;
        BuildCommandSurfaces(*this, m_surfaces, unwatched ? TRibbonPagesBuild::WhenShown : TRibbonPagesBuild::AtOnce);
        createCustomToolbarCommands();
        wireCommands();
        InstallEditingCommands(*this);
        InstallStudyCommands(*this);
        InstallTypicalBlockIndex();
        setUpViewActions();
        setUpToolWindowCommands();
        setUpSelectivityCurvesCommand();
        setUpAboutCommands();
        setUpArcFlashCommand();
        setUpOptionsCommands();
        setUpLibraryConversionCommands();
        setUpEnclosureCommands();
        setUpHelpCommands();
        setUpPrefsCommands();
        setUpFieldCategoriesCommands();
        setUpDisplayThemeCommands();
        setUpGridLookCommands();
        setUpCatalogueFilesCommands();
        setUpCatalogueFilesPanel();
        setUpCatalogueSortCommands();
        setUpProjectToolCommands();
        SetUpExchangeCommands(*this);
        // The project window's search panel and maintenance checks.
        ProjectCommandHooks.insert(QStringLiteral("ActCirFind"), [](TMDIChild& child) { ToggleSearchPanel(child, 0); });
        ProjectCommandHooks.insert(QStringLiteral("ActDistFind"), [](TMDIChild& child) { ToggleSearchPanel(child, 2); });
        ProjectCommandHooks.insert(QStringLiteral("ActMaintenanceVerifArbo"), [](TMDIChild& child) {
            if (child.GetModifInterdite())
                return;
            child.BeginUndo(QStringLiteral("Vérification de l'arborescence"));
            struct TStep {
                TMDIChild& c;
                ~TStep() { c.EndUndo(); }
            } step{child};
            if (child.CheckArbo(false))
                child.RafraichitVueActive();
        });
        ProjectCommandHooks.insert(QStringLiteral("ActMaintenanceIndexList"), [](TMDIChild& child) { child.ListIndex(); });
        // The busbars' upstream returns, then the receiver marks of the circuits
        // feeding busbars, then of those feeding transformers and UPS units.
        ProjectCommandHooks.insert(QStringLiteral("ActMaintenanceVerifJdb"), [](TMDIChild& child) {
            if (child.GetModifInterdite())
                return;
            child.BeginUndo(QStringLiteral("Vérification des jeux de barres"));
            struct TStep {
                TMDIChild& c;
                ~TStep() { c.EndUndo(); }
            } step{child};
            child.CtrlRemonteeJdb();
            child.ControleRepRecept_JdbAval();
            child.ControleRepRecept_RepAval();
            child.RafraichitVueActive();
        });
        // The network types set again from a monitored-power supply, records written in one step.
        ProjectCommandHooks.insert(QStringLiteral("ActMaintenanceVerifReseau"), [](TMDIChild& child) {
            if (child.GetModifInterdite())
                return;
            child.BeginUndo(QStringLiteral("Vérification réseau C14100"));
            struct TStep {
                TMDIChild& c;
                ~TStep() { c.EndUndo(); }
            } step{child};
            if (VerificationReseau(child, false))
                child.RafraichitVueActive();
        });
        std::vector<TCreationStage> rest;
        rest.push_back({QString(), 1008, true, [this] { InitCalcBoxes(); }});
        rest.push_back({QStringLiteral("Initialisation des menus"), 1100, false, [this] {
                            TMenuSetupInputs in;
                            in.boxInited = BoxInited;
                            // Without a print system the PDF output is the default printer.
                            in.hasDefaultPrinter = true;
                            in.exportLumetVisible = m_settings.ExportLumetVisible;
                            std::function<void(const QString&)> trace;
                            if (TraceLevel > 0)
                                trace = [file = StartupTraceFile()](const QString& line) {
                                    WriteTraceLine(file, line, true);
                                };
                            const TMenuSetupResult result = InitMenus(in, {}, trace);
                            ApplyMenuSetup(m_surfaces, result);
                            if (QToolBar* boxes = m_surfaces.toolbars.value(QStringLiteral("dxBarBox")))
                                boxes->setVisible(BoxInited > 0);
                            if (result.printerWarning)
                                MessageDlgEx(kNoPrinterWarning, mtWarning, btn(mbOK), 0);
                        }});
        rest.push_back({QStringLiteral("Initialisation des modules"), 1200, false, [this] {
                            // The drawing module; its command shows only when an installation registered it.
                            m_drawingModule = FindDrawingModule();
                            // The HV box program, offered to the supply dialog when registered.
                            m_boxHTProgram = CheminUtilitaireBoxHT();
                            // The selectivity program, whose language follows the program's.
                            FUtilitaireSelectivite = GradimoProgram();
                            SourceHVToolsOf = [this] {
                                return TSourceHVTools{m_settings.ImportFerlanHT, m_settings.BoxCableHT, m_boxHTProgram,
                                                      LanguageNameFromID(InterfaceLanguageKey())};
                            };
                            m_surfaces.setVisible(QStringLiteral("ActDispFerDess"), !UtilitaireFerlanDessin().isEmpty());
                            if (QAction* a = Command(QStringLiteral("ActDispFerDess")))
                                a->setEnabled(!UtilitaireFerlanDessin().isEmpty());
                            if (QToolBar* env = m_surfaces.toolbars.value(QStringLiteral("dxBarWhorkspace")))
                                env->hide();
                        }});
        // The program-wide style service reads the library of the configuration
        // folder once the stores have restored it (first showing).
        rest.push_back({QStringLiteral("Initialisation des styles de circuits"), 1300, false, [] {}});
        rest.push_back({QStringLiteral("Initialisation des sources"), 1400, false, [] {}});
        rest.push_back({QStringLiteral("Initialisation des schémas"), 1500, false, [] {}});
        rest.push_back({QStringLiteral("Initialisation des protections tableaux"), 1600, false, [] {}});
        rest.push_back({QStringLiteral("Initialisation des protections circuits"), 1700, false, [] {}});
        rest.push_back({QStringLiteral("Initialisation des outils de sélection"), 1800, false, [] {}});
        rest.push_back({QString(), 0, false, [this] {
                            m_curSrcItems = QStringLiteral("Source Normale\tSource Secours").split(QLatin1Char('\t'));
                            if (m_surfaces.curSrc) {
                                const QSignalBlocker quiet(m_surfaces.curSrc);
                                m_surfaces.curSrc->clear();
                                m_surfaces.curSrc->addItems(m_curSrcItems);
                            }
                        }});
        if (RunCreationStages(rest, splash))
            FCountNewDoc = 1;
        splash(QString());
    }
    // Display scaling.
    CorrectionHiDPI = 1.0;
    ScaleZoomTrackBar(ppi, 96);
    ScaleStatusPanels(ppi, 96);
    if (ppi != 96 && CorrectionHiDPI != 1.0)
        SymbolSizes = ScaledSymbolSizes(SymbolSizes, CorrectionHiDPI);
    createUndoGallery(ppi);
    // The command images at the screen's density.
    m_currentDpi = ppi;
    SetCommandImageDpi(m_surfaces, ppi);
    IconesFileList = std::make_unique<TIconesFileList>();
    FTrackingListeModeles.clear();
}

void TMainFerlan5::ScaleZoomTrackBar(int numerator, int denominator)
{
    if (numerator == denominator || !m_zoomTrackBar || !m_zoomButton)
        return;
    TZoomTrackBarSizes sizes;
    sizes.buttonSize = m_zoomButton->sizeHint().height();
    sizes.thumbWidth = m_zoomTrackBar->sizeHint().height();
    const double correction = fer::ScaleZoomTrackBar(sizes, statusBar()->sizeHint().height(), numerator, denominator);
    if (correction != 1.0)
        CorrectionHiDPI = correction;
    m_zoomButton->setFixedHeight(sizes.buttonSize);
    m_zoomTrackBar->setFixedHeight(qMax(sizes.thumbWidth, sizes.thumbSize));
}

void TMainFerlan5::createUndoGallery(int ppi)
{
    QAction* undo = Command(QStringLiteral("ActEditUndo"));
    if (!undo)
        return;
    const TUndoGalleryMetrics metrics = UndoGalleryMetrics(QFontMetrics(font()), ppi);
    auto* gallery = new QMenu(this);
    gallery->setObjectName(QStringLiteral("rgiUndo"));
    gallery->setMinimumWidth(metrics.itemWidth);
    m_undoSelectionInfo = new QAction(UndoSelectionText(0), gallery);
    m_undoSelectionInfo->setObjectName(QStringLiteral("bsSelectionInfo"));
    m_undoSelectionInfo->setEnabled(false);
    connect(gallery, &QMenu::aboutToShow, this, [this, gallery] { fillUndoGallery(gallery); });
    // The gallery drops from the undo buttons only: on the action itself it
    // would turn Edition's "Annuler" into a submenu that a click opens
    // instead of undoing.
    for (QToolButton* button : findChildren<QToolButton*>())
        if (button->defaultAction() == undo) {
            button->setMenu(gallery);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
}

void TMainFerlan5::fillUndoGallery(QMenu* gallery)
{
    gallery->clear();
    m_undoSelectionInfo->setText(UndoSelectionText(0));
    gallery->addAction(m_undoSelectionInfo);
    TMDIChild* child = ActiveChild();
    if (!child || !UndoActionNames)
        return;
    const QStringList names = UndoActionNames(*child);
    for (int i = 0; i < names.size(); ++i) {
        QAction* item = gallery->addAction(names.at(i));
        connect(item, &QAction::hovered, this, [this, i] { m_undoSelectionInfo->setText(UndoSelectionText(i + 1)); });
        connect(item, &QAction::triggered, this, [this, i] {
            TMDIChild* target = ActiveChild();
            if (target && UndoActions && !GetBusy())
                UndoActions(*target, i + 1);
        });
    }
}

int TMainFerlan5::StatusPanelWidth(int panel) const
{
    return panel >= 2 && panel <= 4 && m_panels[panel - 2] ? m_panels[panel - 2]->width() : 0;
}

void TMainFerlan5::ScaleStatusPanels(int numerator, int denominator)
{
    if (numerator == denominator || denominator == 0)
        return;
    for (QLabel* panel : m_panels)
        if (panel)
            panel->setFixedWidth(static_cast<int>(static_cast<qint64>(panel->width()) * numerator / denominator));
}

void TMainFerlan5::SetHint(const QString& hint)
{
    if (PhaseBalancingHint && PhaseBalancingHint(hint))
        return;
    if (statusBar()->isVisible() || !isVisible())
        m_panel0->setText(hint);
}

QString TMainFerlan5::StatusText() const { return m_panel0 ? m_panel0->text() : QString(); }

void TMainFerlan5::Progress(QObject* sender, int min, const QString& msg, int value, int max)
{
    m_progress.Progress(sender, min, msg, value, max);
}

void TMainFerlan5::showStatusLine(const TStatusLineState& state)
{
    // A work's steps are shown in place on the line laid out with its bar.
    const bool steady = state.barVisible && m_progressBar->isVisible();
    m_statusLineHold.Before(*statusBar(), steady);
    m_panel0->setText(state.panel0);
    m_panel0->setAlignment((state.panel0Left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    {
        const TQuietRepaint quiet(*m_progressBar);
        m_progressBar->setRange(state.barMin, state.barMax > state.barMin ? state.barMax : state.barMin + 1);
        m_progressBar->setValue(qBound(m_progressBar->minimum(), state.barValue, m_progressBar->maximum()));
    }
    m_progressBar->setVisible(state.barVisible);
    m_statusLineHold.After(*statusBar(), steady);
    // Painted with the next events, with whatever else changed meanwhile.
    statusBar()->update();
}

bool TMainFerlan5::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StatusTip: SetHint(static_cast<QStatusTipEvent*>(event)->tip()); return true;
    default: break;
    }
    return QMainWindow::event(event);
}

TMainFerlan5::~TMainFerlan5()
{
    m_destroying = true;
    SetCmdEditorListener({});
    SetAtteindrePreferenceStore({});
    SetAskInfosPreferenceStore({});
    SetSelectivityCurvesShownQuery({});
    SourceHVToolsOf = nullptr;
    if (ProgramCatalogueFiles() == m_fichiersConstructeurs.get())
        SetProgramCatalogueFiles(nullptr);
    if (ControleurAuxiliaires() == m_controleurAux.get())
        SetControleurAuxiliaires(nullptr);
    if (platform::Unattended::active())
        m_unattendedLog.Uninstall();
    // The project windows go with the frame: nothing reacts to their going.
    m_appClosing = true;
    if (m_mdi) {
        disconnect(m_mdi, nullptr, this, nullptr);
        m_mdi->viewport()->removeEventFilter(this);
    }
    // The project windows go now, while this window is whole: what runs as
    // they go (their own handlers, the hooks they call) never meets a
    // half-destroyed main window.
    for (QMdiSubWindow* sub : findChildren<QMdiSubWindow*>()) {
        disconnect(sub, nullptr, this, nullptr);
        delete sub;
    }
    CloseBoxSelectivite();
    forgetSelCrbFrm();
    uninstallCompareCommand();
    SetFatalQuitWindowStep({});
    // A store that has not saved by now saves as the window goes.
    if (m_shown && !m_saved && !FatalQuitInProgress)
        saveSettingsAtExit();
    SetRecentListsStore({});
    if (MainWindowServices() == this) {
        SetMainWindowServices(nullptr);
        UninstallConverterHooks();
    }
    if (GlobalWatchDog() == m_watchDog)
        SetGlobalWatchDog(nullptr);
    TWatchDog::Enabled = {};
    TWatchDog::TimeoutSetting = {};
    m_pendingTimer.stop();
    m_pendingFiles.reset();
    if (TBaseDAO::Main().FStyleGbl == FStyleGbl.get())
        TBaseDAO::Main().FStyleGbl = nullptr;
    DestroyFirstInitObjects(true);
    if (TimingLog)
        TimingLog->Fermer_fichier(true);
    // The scratch file of the selectivity checks in the program's temporary folder.
    const QString temp = GetTempPathForAfr();
    if (!temp.isEmpty())
        QFile::remove(QDir::fromNativeSeparators(temp) + QStringLiteral("CRCE_IKT"));
    ReleaseBarWidgets(*this, m_surfaces);
}

QString TMainFerlan5::GetRepCFG() const { return Folders().GetRepCFG(); }

QString TMainFerlan5::GetRepBase() const { return Folders().GetRepBase(); }

void TMainFerlan5::GetRepFolios(QString& folder) const { Folders().GetRepFolios(folder); }

void TMainFerlan5::GetModelAfrFileName(QString& path) const { Folders().GetModelAfrFileName(path); }

TMDIChild* TMainFerlan5::ActiveChild() const
{
    const QMdiSubWindow* sub = m_mdi ? m_mdi->activeSubWindow() : nullptr;
    if (!sub || !sub->widget())
        return nullptr;
    // A project window frame holds its document.
    return sub->widget()->findChild<TMDIChild*>(QString(), Qt::FindDirectChildrenOnly);
}

QString TMainFerlan5::activeProjectFolder() const
{
    const TMDIChild* child = ActiveChild();
    if (!child)
        return {};
    const QString file = child->TmpFileName();
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath() + QLatin1Char('/');
}

QString TMainFerlan5::RelativePath(const QString& fileName, bool dansAfr) const
{
    return Folders().RelativePath(fileName, dansAfr ? activeProjectFolder() : QString());
}

QString TMainFerlan5::AbsolutePath(const QString& fileName, bool dansAfr) const
{
    return Folders().AbsolutePath(fileName, dansAfr ? activeProjectFolder() : QString());
}

void TMainFerlan5::SetSettingsStoresActive(bool active) { m_stores->SetSettingsStoresActive(active); }

bool TMainFerlan5::EnableWindows(QObject* sender, bool enable, bool forceExecute)
{
    return m_busy.EnableWindows(sender, enable, forceExecute);
}

// ---- folders ----

QString TMainFerlan5::ChangeRep(const QString& typePath, const QString& actualPath)
{
    return ChangeDataFolder(typePath, actualPath);
}

bool TMainFerlan5::CfgChanged(const QString& cfgPath)
{
    const QString previous = Folders().RepCFG();
    if (cfgPath.isEmpty())
        return false;
    try {
        QCoreApplication::processEvents();
        Folders().SetRepCFG(cfgPath);
        ReInitModules();
        SyncDataModuleFolders(MDBExclusive());
        ReadGblFerCables();
        Folders().SetRepDoc(QDir::cleanPath(Folders().RepCFG() + QStringLiteral("../Documents")) + QLatin1Char('/'));
        return true;
    } catch (const std::exception& e) {
        Folders().SetRepCFG(previous);
        SyncDataModuleFolders(MDBExclusive());
        if (!previous.isEmpty()) {
            try {
                ReInitModules();
                ReadGblFerCables();
            } catch (const std::exception&) {
                // the message below tells the failure
            }
        }
        ShowMessageEx(QStringLiteral("%1 (Code: %2)\n%3")
                          .arg(QStringLiteral("Erreur à l'exécution de Pravelo"))
                          .arg(1011)
                          .arg(QString::fromUtf8(e.what())));
        return false;
    }
}

bool TMainFerlan5::BaseChanged(const QString& basePath)
{
    if (basePath.isEmpty() || basePath == Folders().RepBase() ||
        platform::findPathIgnoringCase(QDir(basePath).filePath(QStringLiteral("PraveloDB.inf"))).isEmpty())
        return false;
    Folders().SetRepBase(basePath);
    SyncDataModuleFolders(MDBExclusive());
    // The catalogue files of the new folder (the first showing's folder search
    // leaves them to the creation that follows it).
    if (!m_folderSearch)
        RefreshFichiersConstructeurs();
    return true;
}

void TMainFerlan5::CheckBaseFolder()
{
    const QString base = Folders().RepBase();
    if (QFileInfo(base).isDir() && !platform::findPathIgnoringCase(base + QStringLiteral("PraveloDB.inf")).isEmpty())
        return;
    QApplication::beep();
    MessageDlgEx(QStringLiteral("Le dossier \"%1\" n'a pas été trouvé ou n'est pas valide\rVeuillez choisir un autre "
                                "dossier")
                     .arg(base),
                 mtWarning, btn(mbOK), 0);
    // The preferences dialog (its folders page) is not built yet: the folder chooser stands in.
    m_folderSearch = true;
    try {
        QString folder = base;
        if (StartupUi().chooseDataFolder && StartupUi().chooseDataFolder(QStringLiteral("BASE"), folder))
            BaseChanged(folder);
    } catch (...) {
        m_folderSearch = false;
        closeFieldLabels();
        throw;
    }
    m_folderSearch = false;
    closeFieldLabels();
}

bool TMainFerlan5::CheckRequiredFiles(const QString& folder)
{
    const QString checked = folder.isEmpty() ? Folders().RepCFG() : folder;
    const int code = FirstMissingRequiredFile(checked);
    if (code == 0)
        return true;
    if (!folder.isEmpty())
        return false;
    // Those that stand there but cannot be read are named with what they are;
    // a folder that cannot be read, with what stands in its place.
    const QStringList unreadable = UnreadableRequiredFiles(checked);
    const QStringList missing = AbsentRequiredFiles(checked);
    QStringList parts;
    if (const QString folderWhy = FolderPathRefusal(checked); !folderWhy.isEmpty())
        parts << QStringLiteral("Le dossier de configuration ne peut pas être lu (%1).").arg(folderWhy);
    if (!missing.isEmpty())
        parts << QStringLiteral("Certains fichiers indispensables au bon fonctionnement de Pravelo n'ont pas été trouvés "
                                "dans %1 :\r%2.")
                     .arg(QDir::toNativeSeparators(checked), missing.join(QStringLiteral(", ")));
    if (!unreadable.isEmpty())
        parts << QStringLiteral("Certains fichiers indispensables au bon fonctionnement de Pravelo ne peuvent pas être "
                                "lus dans %1 :\r%2.")
                     .arg(QDir::toNativeSeparators(checked), unreadable.join(QStringLiteral(", ")));
    FatalQuit(QStringLiteral("%1 (Code: %2)\n%3\rImpossible de poursuivre.")
                  .arg(QStringLiteral("Erreur au chargement de Pravelo"))
                  .arg(code)
                  .arg(parts.join(QStringLiteral("\r"))));
}

void TMainFerlan5::CheckSystemFonts()
{
    // The drawing fonts resolve through the font configuration: a family
    // without its own files takes the configured substitute. Only a system
    // without any font lacks them.
    if (!SystemFontsPresent())
        MessageDlgEx(QStringLiteral("Certaines fontes du système sont absentes.\rDes anomalies d'affichage peuvent "
                                    "apparaître."),
                     mtWarning, btn(mbOK), 0);
}

void TMainFerlan5::ReInitModules()
{
    // 1. The language values in force are written; the store follows the current language.
    m_stores->Langue().SaveValues();
    m_stores->SetLanguage(AppLanguage);
    m_stores->Langue().SetActive(true);
    // 2. A new standards manager for the new configuration folder keeps the default standard.
    const QString keep = m_gestNormes ? m_gestNormes->DefaultNorme() : QStringLiteral("C1510002");
    m_gestNormes.reset();
    m_settings.DefaultNorme = keep;
    createStandardsManager();
    // 4. The language values and the Options values are read again.
    m_stores->Langue().RestoreValues();
    m_stores->Options().RestoreValues();
    if (m_gestNormes)
        m_gestNormes->SetDefaultNorme(m_settings.DefaultNorme);
    UpdateFolderMonitor();
}

void TMainFerlan5::createStandardsManager()
{
    m_gestNormes = std::make_unique<TGestionNormes>(TGestionNormes::DefaultFileName());
    m_gestNormes->SetDefaultNorme(m_settings.DefaultNorme);
}

QString TMainFerlan5::DefaultNorme() const { return m_gestNormes ? m_gestNormes->DefaultNorme() : QString(); }

void TMainFerlan5::SetDefaultNorme(const QString& name)
{
    m_settings.DefaultNorme = name;
    if (!m_gestNormes)
        createStandardsManager();
    m_gestNormes->SetDefaultNorme(name);
}

int32_t TMainFerlan5::DefaultCodeNorme() const { return m_gestNormes ? m_gestNormes->GetCodeNorme() : 0; }

bool TMainFerlan5::IsNormeUseTabSPEC15100() const { return fer::IsNormeUseTabSPEC15100(DefaultCodeNorme()); }

bool TMainFerlan5::GblPreferences(TPreferencesAfr& prefs) const
{
    TSettingsFile file(TSettingsFile::DefaultFileName());
    return file.LoadWPA(static_cast<int32_t>(fixedpart::kPreferencesOffset), sizeof prefs, &prefs);
}

bool TMainFerlan5::GblOptCalc(TOptCalcul& options) const
{
    TSettingsFile file(TSettingsFile::DefaultFileName());
    return file.LoadWPA(static_cast<int32_t>(fixedpart::kOptCalculOffset), sizeof options, &options);
}

QString TMainFerlan5::RepDwgEditorCFG() const { return DwgEditorDataFolder(AppLanguage); }

void TMainFerlan5::UpdateFolderMonitor()
{
    if (!m_folderMonitor) {
        m_folderMonitor = new QFileSystemWatcher(this);
        // The symbol tool windows of the open projects follow the folder once they exist.
    }
    if (!m_folderMonitor->directories().isEmpty())
        m_folderMonitor->removePaths(m_folderMonitor->directories());
    const QString folder = Folders().RepSchFer();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        m_folderMonitor->addPath(folder);
}

// ---- showing, command line, closing ----

void TMainFerlan5::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    try {
        firstShow();
    } catch (const EFerFileSilence&) {
        // a fatal stop: the window is closing
    } catch (const EFerAbortLaunch& e) {
        endFailedShowing(e.message(), false);
    } catch (const EOpenFer& e) {
        endFailedShowing(e.message(), true);
    } catch (const EOpenFerReinstall& e) {
        endFailedShowing(e.message(), true);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
        // Nobody can close a window whose start failed: the run ends.
        if (platform::Unattended::active())
            endFailedShowing(QString(), false);
    }
}

void TMainFerlan5::firstShow()
{
    // The stores restore before the window's own show handler.
    m_stores->RestoreAll();
    if (FatalQuitInProgress)
        return;
    // The window style stored: the program takes it and its skin.
    ChangeActiveSystemStyle(m_settings.FSystemStyle);
    ApplyStyleToPanes();
    watchScreenDensity();
    // The enclosure sheet's command shows as its stored option says.
    m_surfaces.setVisible(QStringLiteral("ActDistFicheFabArmoire"), m_settings.InfoArmoireVisible);
    // A failed creation stage is told once and ends the start.
    if (!reportCreationFailure())
        return;
    // The program's databases, from the folders just restored.
    TSplashBox::SetStatus(QStringLiteral("Initialisation de la base de données"));
    try {
        OpenProgramDatabases(MDBExclusive(), AppLanguage);
    } catch (const platform::ESqlError& e) {
        // A damaged database of the program is named in French, never in the engine's words.
        StartupCode = 1011;
        FatalQuit(OpenDatabasesFailureMessage(platform::SqlErrorUserText(e)));
    } catch (const std::exception& e) {
        StartupCode = 1011;
        FatalQuit(OpenDatabasesFailureMessage(QString::fromStdString(e.what())));
    }
    // The interface languages; a failure is told and the start goes on.
    TSplashBox::SetStatus(QStringLiteral("Initialisation des langages"));
    try {
        FillLanguageList(GetLanguesDisponibles());
    } catch (const std::exception& e) {
        ShowMessageEx(QStringLiteral("%1: %2").arg(QStringLiteral("Languages List"), QString::fromUtf8(e.what())));
    }
    InitThemeAffichage();
    TSplashBox::SetStatus(QStringLiteral("Vérification des dossiers spécifiques"));
    UpdateFolderMonitor();
    CheckBaseFolder();
    TSplashBox::SetStatus(kFirstInitStatusText);
    FirstInit(false);
    loadCurrencies();
    // Displayed numbers and dates follow the regional options or the program's language.
    TSplashBox::SetStatus(QStringLiteral("Initialisation des langues"));
    platform::SetThreadLocale(ProgramThreadLocale(m_settings.RespectCurOptRegionales, FCurrentLCID));
    // The numbers the windows show read as the program's language writes them
    // (its printed pages' separator), unless the regional options are asked for.
    const QString languageSeparator = LocaleOfLanguageID(FCurrentLCID, QLocale()).decimalPoint();
    SetShownDecimalSeparator(m_settings.RespectCurOptRegionales || languageSeparator.isEmpty()
                                 ? QChar()
                                 : languageSeparator.at(0));
    // The window and what it already holds (the project windows' panels, their
    // number boxes) were made before: they take that locale too, as every
    // window made from now on does.
    setLocale(QLocale());
    // The program's cable catalogue for the settings file's default manufacturer.
    ReadGblFerCables();
    // "Initialisation aide & remarques": the help topics named after the program.
    TSplashBox::SetStatus(QStringLiteral("Initialisation aide & remarques"));
    LoadHelpTopics(this, GetRepCFG() + QStringLiteral("Pravelo.txt"));
    // The splash goes behind the window and closes at its timer's next tick.
    TSplashBox::SetSplashEnd();
    if (m_settings.ShowTips)
        ShowTips();
    if (!CheckFirstInitObjects())
        return;
    prepareFirstShowing();
    FerlanInitialized = true;
    // The program's watchdog of network walks.
    TWatchDog::Enabled = [this] { return m_settings.WatchDog; };
    TWatchDog::TimeoutSetting = [this] { return m_settings.WatchDogTimeout; };
    if (!m_watchDog) {
        m_watchDog = new TWatchDog(QStringLiteral("Erreur dans la structure du réseau"), -1, this);
        SetGlobalWatchDog(m_watchDog);
    }
    UpdateMenuItems();
    QTimer::singleShot(0, this, &TMainFerlan5::deferredStart);
}

void TMainFerlan5::loadCurrencies()
{
    TSplashBox::SetStatus(QStringLiteral("Initialisation des monnaies"));
    m_listeMonnaies = std::make_unique<TMonnaies>();
    // A damaged currency file is told; the start goes on with the currencies read before the damage.
    try {
        m_listeMonnaies->LoadFromFile(TMonnaies::DefaultFileName());
    } catch (const platform::EConvertError& e) {
        ShowMessageEx(QStringLiteral("Fichier des monnaies endommagé : %1").arg(e.message()));
    }
}

bool TMainFerlan5::GetIsModeCompare()
{
    if (m_compareChecked)
        return m_isModeCompare;
    m_compareChecked = true;
    m_isModeCompare = false;
    if (m_arguments.size() > 1) {
        m_params = std::make_unique<platform::TStringList>(m_arguments);
        m_isModeCompare = fer::IsModeCompare(*m_params);
    }
    return m_isModeCompare;
}

void TMainFerlan5::deferredStart()
{
    if (m_arguments.size() <= 1 || m_inCreate) {
        // Without a command line the files that came early are released.
        if (m_pendingFiles && m_pendingFiles->Count() > 0)
            m_pendingTimer.start();
        return;
    }
    bool compare = false;
    const platform::TStringList items(m_arguments);
    try {
        compare = GetIsModeCompare();
        if (compare) {
            // What stands at the paths the run reads and writes, looked at
            // before anything opens one of them; then the version the file is
            // in before the run opens (and may convert) it.
            m_batchRefusal = BatchPathRefusal(runFileName());
            if (m_batchRefusal.isEmpty())
                TMDIChild::LitVersionEx(runFileName(), m_batchFileHeader);
            m_overtime = false;
            if (QString::compare(SwitchValue(items, QStringLiteral("/NOTIMELIMIT")), QLatin1String("Y"),
                                 Qt::CaseInsensitive) != 0)
                m_compareTimer.start();
        }
        TSplashBox::FreeSplash();
        if (m_batchRefusal.isEmpty())
            ProcessCommandLine(items);
    } catch (...) {
        // failures of the command line's processing are swallowed
    }
    // A batch run always ends the program, also when the opening failed.
    if (compare) {
        runBatch(items);
        return;
    }
    if (m_pendingFiles && m_pendingFiles->Count() > 0)
        m_pendingTimer.start();
}

void TMainFerlan5::runBatch(const platform::TStringList& items)
{
    TBatchCommands commands = BatchCommands();
    // The run's problems go into the project's log as they are met.
    commands.report = [this](const QString& reason) {
        if (TMDIChild* child = ActiveChild())
            if (TLogDial* log = child->LogDial())
                log->AddLogLine(TLogDial::WarningLine(QString(), QStringLiteral("Traitement par lots : ") + reason),
                                mtError);
    };
    // What the opening reported goes into the project's log.
    m_unattendedLog.Flush();
    TBatchOutcome outcome;
    BeginBusyCursor();
    try {
        RunBatchCompare(items, commands, [this] { return m_overtime; }, &outcome);
    } catch (...) {
        outcome.status = bsFailed;
        outcome.reason = QStringLiteral("arrêt du traitement");
        if (commands.quit)
            commands.quit();
    }
    EndBusyCursor();
    m_batchStatus = outcome.status;
    // A project converted over its file says so, and names where its original is.
    if (const QString file = runFileName(); !file.isEmpty())
        if (const QString note = BatchConversionNote(file, m_batchFileHeader); !note.isEmpty())
            platform::Unattended::line(QStringLiteral("%1 : %2").arg(file, note));
    if (outcome.status == bsDone)
        return;
    QString reason = outcome.reason;
    if (outcome.status == bsNotOpened && !m_batchRefusal.isEmpty()) {
        reason += QStringLiteral(" : ") + m_batchRefusal;
    } else if (outcome.status == bsNotOpened) {
        // What the boxes of the opening said about the file, first first
        // (a full disk, then the opening given up).
        const QString name = QFileInfo(runFileName()).fileName();
        QStringList told;
        for (const QString& t : platform::Unattended::texts())
            if (!name.isEmpty() && t.contains(name) && !told.contains(t))
                told << t;
        // A data file of the program refused on the way names itself.
        for (const QString& t : DataFileFaults())
            if (!told.contains(t))
                told << t;
        if (told.isEmpty() && !platform::Unattended::lastText().isEmpty())
            told << platform::Unattended::lastText();
        if (!told.isEmpty())
            reason += QStringLiteral(" : ") + told.join(QStringLiteral(" ; "));
    }
    reportRunEnd(reason, outcome.status);
}

QString TMainFerlan5::runFileName() const
{
    // The file the run was given (a damaged one is renamed "Document1" in its window).
    const QString given = ParseCommandLine(platform::TStringList(m_arguments), platform::programFilePath()).files.value(0);
    if (!given.isEmpty())
        return given;
    if (const TMDIChild* child = ActiveChild(); child && !child->FileName().isEmpty())
        return child->FileName();
    return given;
}

void TMainFerlan5::reportRunEnd(const QString& reason, int status)
{
    // One line names the file and the reason.
    m_runEndReported = true;
    const QString file = runFileName();
    // The file's name once: a reason that starts with it loses it.
    QString why = reason;
    for (const QString& prefix : {file + QStringLiteral(": "), file + QStringLiteral(" : ")})
        for (const QString& joint : {QStringLiteral(" : "), QStringLiteral(" ; ")})
            why.replace(joint + prefix, joint);
    platform::Unattended::line(file.isEmpty() ? QStringLiteral("%1 (code %2)").arg(why).arg(status)
                                              : QStringLiteral("%1 : %2 (code %3)").arg(file, why).arg(status));
}

void TMainFerlan5::ProcessCommandLine(const platform::TStringList& items) { OpenCommandLineFiles(items); }

void TMainFerlan5::OpenCommandLineFiles(const platform::TStringList& items)
{
    m_inCreate = true;
    BeginBusyCursor();
    SetOpenMultiples(true);
    const TCommandLine line = ParseCommandLine(items, platform::programFilePath());
    try {
        for (const QString& f : line.files)
            qCInfo(lcInstance).noquote() << "Opening file:" << f;
        for (const QString& f : line.files) {
            if (OpenOrActivate && OpenOrActivate(f))
                continue;
            queuePendingFile(f);
            qCInfo(lcInstance).noquote() << "Pending file:" << f;
        }
    } catch (...) {
        SetOpenMultiples(false);
        EndBusyCursor();
        m_inCreate = false;
        throw;
    }
    SetOpenMultiples(false);
    EndBusyCursor();
    m_inCreate = false;
    // "/AFR": the project of the BIM import, opened when it exists.
    m_pendingTemplate = line.templateFile;
    if (!m_pendingTemplate.isEmpty() && QFileInfo::exists(m_pendingTemplate) && OpenOrActivate)
        OpenOrActivate(m_pendingTemplate);
    // "/FBIM": the BIM import of that file on the project opened, its file box read-only.
    m_pendingBim = line.bimFile;
    if (!m_pendingBim.isEmpty() && QFileInfo::exists(m_pendingBim))
        QTimer::singleShot(0, this, [this] { RunCommand(QStringLiteral("ActImpFBim"), nullptr); });
    if (!line.files.isEmpty() || !line.templateFile.isEmpty() || !line.bimFile.isEmpty())
        emit pendingFilesChanged();
}

void TMainFerlan5::AppHook()
{
    platform::TStringList list;
    GetInstanceCmdLine(&list);
    ClearInstanceCmdLine();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (list.Count() > 1) {
        try {
            OpenCommandLineFiles(list);
        } catch (...) {
            // nothing crosses the event loop
        }
        if (m_pendingFiles && m_pendingFiles->Count() > 0 && m_shown)
            m_pendingTimer.start();
    }
}

void TMainFerlan5::closeEvent(QCloseEvent* event)
{
    const bool pending = m_pendingFiles && m_pendingFiles->Count() > 0 && OpenOrActivate;
    const bool allowed = FatalQuitInProgress || (!GetBusy() && !GetIsDlgEnCours() && !pending);
    if (!allowed) {
        if (pending)
            m_pendingTimer.start();
        event->ignore();
        return;
    }
    // Where no dialog waits for an answer, the settings the project windows
    // write as they close and the program's own go to the user's hive in one
    // write: its lock is then never held while somebody reads a question.
    std::optional<platform::TRegistryBatch> closeWrites;
    if (!FatalQuitInProgress && platform::Unattended::active())
        closeWrites.emplace(platform::HKEY::HKEY_CURRENT_USER);
    // Each project window asks its own close question; one refusal keeps the program open.
    if (!FatalQuitInProgress && m_mdi) {
        m_mdi->closeAllSubWindows();
        if (!ProjectWindows().isEmpty()) {
            // What the windows that did close wrote is kept.
            if (closeWrites)
                closeWrites->Commit();
            event->ignore();
            return;
        }
    }
    // No project window is left to follow the diagrams folder. Its watch is
    // let go now: the system frees a removed watch in the background, so the
    // monitor's going with the window no longer waits for that release.
    if (m_folderMonitor && !m_folderMonitor->directories().isEmpty())
        m_folderMonitor->removePaths(m_folderMonitor->directories());
    // The program's symbol library is let go; no menu refresh runs from now on.
    if (m_defSymbolesLib)
        m_defSymbolesLib->close();
    m_appClosing = true;
    SetSettingsStoresActive(!FatalQuitInProgress);
    if (m_shown && !FatalQuitInProgress)
        saveSettingsAtExit(closeWrites ? &*closeWrites : nullptr);
    else if (closeWrites)
        closeWrites->Commit();
    event->accept();
    endProgram();
}

void TMainFerlan5::endProgram()
{
    // The program ends with its main window: a later start no longer hands
    // its files to this process, and the program's other windows (the
    // comparison window, the curves) close with it, so that the main window
    // is the last one and its close ends the run.
    CloseInstanceCheck();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isWindow() && !w->inherits("fer::TMDIChild") && w->isVisible())
            w->close();
}

void TMainFerlan5::saveSettingsAtExit(platform::TRegistryBatch* held)
{
    bool ok = false;
    try {
        ok = m_stores->SaveAll();
        if (held)
            ok = held->Commit() && ok;
        // A run without a user writes here what it kept of the user's hive since its start.
        ok = platform::TRegistryRunScope::Flush() && ok;
    } catch (...) {
        // a failed write throws nothing across the event loop
    }
    // Tried once: the window's going does not try (and tell) again.
    m_saved = true;
    if (ok || m_settingsFailureTold)
        return;
    m_settingsFailureTold = true;
    MessageDlgEx(SettingsNotSavedText(), mtWarning, btn(mbOK), 0);
}

void TMainFerlan5::fatalStop(const QString& text)
{
    if (platform::Unattended::active())
        reportRunEnd(QStringLiteral("arrêt de Pravelo : ") + (text.size() > 1 ? text : platform::Unattended::lastText()), 1);
    SetSettingsStoresActive(false);
    for (int i = 0; i < m_stores->Count(); ++i)
        m_stores->Store(i).SetActive(false);
    TSplashBox::FreeSplash();
    if (text.size() > 1)
        MessageDlgEx(text, mtWarning, btn(mbOK), 0);
    if (FerlanInitialized)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && !w->inherits("fer::TMDIChild"))
                w->close();
    ErreurSignalee = true;
    QTimer::singleShot(0, this, &QWidget::close);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace fer
