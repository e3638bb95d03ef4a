#pragma once
// The main window of Pravelo: a multi-document frame for the project windows.
// It keeps the program's settings (restored at its first showing, saved when
// a close is accepted), its busy and dialog counters, and takes the files of
// the command line and of a second start.
#include "mainwindow/print_choices_kept.h"
#include "document/recovered_documents.h"
#include "mainwindow/batch_compare.h"
#include "mainwindow/busy_state.h"
#include "mainwindow/calculation_boxes.h"
#include "mainwindow/command_rules.h"
#include "mainwindow/command_state.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/custom_toolbars.h"
#include "mainwindow/display_scaling.h"
#include "mainwindow/drawing_module.h"
#include "mainwindow/symbol_editor.h"
#include "mainwindow/key_state_panels.h"
#include "mainwindow/language_menu.h"
#include "protection/fuse_selectivity.h"
#include "mainwindow/status_line_hold.h"
#include "mainwindow/progress_reporter.h"
#include "mainwindow/unattended_log.h"
#include "mainwindow/window_skins.h"
#include "mainwindow/main_settings.h"
#include "mainwindow/theme_gallery.h"
#include "projectwindow/mdi_child.h"
#include "services/aux_controller.h"
#include "services/bulk_operation.h"
#include "services/main_window_services.h"
#include "settings/export_graph_model.h"
#include "platform/gdi/canvas.h"
#include "platform/rtl/string_list.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <optional>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QProcess;
class QProgressBar;
class QDockWidget;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;

namespace platform {
class SqlConnection;
class TRegistryBatch;
}

namespace fer {

class TExportGraphFrm;

class TAutoName;
class TBaseDAO;
class TBlockSchema;
class TClasseConso;
class TMonnaies;
class TFerCables;
class TIconesFileList;
class TRecoveryPanel;
class TSourcesNouvelleAffaire;
class TSelCrbFrm;
class TSymboles;
class TFerCompositePrinterOutExt;
class TFerCompositePrinterOut;
class TPrinterOut;
struct TModeleDoc;
struct TPrintRunLocal;
class TFicConst;
struct TCatalogueFilesRun;
class TPageSetupDialogEx;
class TPageSetupForm;
class TPrintSelectionForm;
class TFormChoixLangue;
class TZoomFrm;
struct TPageSetupProject;
struct TPrintLanguage;
struct TPageSetupResult;
class TMainSettingsStores;
class TGestionNormes;
class TStyleDef;
class TTransfertForm;
struct TOptCalcul;

inline constexpr const char* kApplicationTitle = "Ferlan BT 2026";
// The main window's title and the application title once it is created.
inline constexpr const char* kMainWindowTitle = "Pravelo";

class TMainFerlan5 : public QMainWindow, public TMainWindowServices, public TBulkOperationFlag {
    Q_OBJECT
public:
    explicit TMainFerlan5(QWidget* parent = nullptr);
    ~TMainFerlan5() override;

    QMdiArea* mdiArea() const { return m_mdi; }

    // The program's folders (see TFolders).
    QString GetRepCFG() const;
    QString GetRepBase() const override;
    void GetRepFolios(QString& folder) const;
    void GetModelAfrFileName(QString& path) const;
    // Stored and local forms of file names; DansAfr: the name belongs to the
    // active project, whose folder then comes first.
    QString RelativePath(const QString& fileName, bool dansAfr) const;
    QString AbsolutePath(const QString& fileName, bool dansAfr) const;

    // The settings and their stores.
    TMainSettings& Settings() { return m_settings; }
    TMainSettingsStores& Stores() { return *m_stores; }
    void SetSettingsStoresActive(bool active);

    // Busy and dialog state.
    bool GetBusy() const override { return m_busy.Busy(); }
    void SetBusy(bool busy) override { m_busy.SetBusy(busy); }
    bool GetIsDlgEnCours() const override { return m_busy.IsDlgEnCours(); }
    bool EnableWindows(QObject* sender, bool enable, bool forceExecute);
    // Enables or disables the command surfaces (nothing while busy, printing
    // or being destroyed); enabling recomputes the main menus' states.
    void EnableMenus(bool enable);
    // A run nobody sees or uses (a batch without a screen): the surfaces'
    // widgets keep their states through busy periods.
    void SetSurfacesUnseen(bool unseen) { m_surfacesUnseen = unseen; }
    // ---- command state (main_window_command_state.cpp)
    // What a key does in the main window now.
    TShortCutAction FormShortCut(int key, Qt::KeyboardModifiers modifiers) const;
    // The enabled states of the main menus for the active project.
    TMenuEnabling MainMenusState() const;
    // Applies them (nothing while a dialog or a print runs).
    void UpdateMainMenus();
    // The state of the first open project that is not operational.
    TDocState DocsState() const;
    // A project window closes: the zoom track bar stays enabled while more than one other remains.
    void ChildClosed(QObject* closing) override;
    bool ZoomTrackBarEnabled() const { return m_zoomTrackBarEnabled; }
    // The first status panel is never narrower than 200 pixels at 96 dots per inch.
    void StatusLineResize();
    // The window or the application becomes active: the dialog in progress
    // comes back to the front (when the application is activated) and the
    // command surfaces are enabled again (nothing while printing or closing).
    void FormActivate(bool fromApplication);
    // Brings the dialog in progress back to the front, once events are processed.
    void PostRameneDialogues() override;
    // Immediately (the handler of the posted request).
    void RameneDialogues();
    TBusyState& BusyState() { return m_busy; }
    TMDIChild* ActiveChild() const override;
    // The source selector "BtnCurSrc1" (0 the normal supply, 1 the backup
    // supply); a change shows the active project from that supply.
    int SourceSelectorIndex() const override;
    void SetSourceSelectorIndex(int index) override;

    // Folder changes (preferences dialog) and the start-up checks.
    bool CfgChanged(const QString& cfgPath);
    bool BaseChanged(const QString& basePath);
    QString ChangeRep(const QString& typePath, const QString& actualPath);
    void CheckBaseFolder();
    // Without a folder: the configuration folder, and a missing file stops the
    // program (FatalQuit); with one, only the answer.
    bool CheckRequiredFiles(const QString& folder = QString());
    void CheckSystemFonts();
    // Re-initialises the standards and the language-dependent settings after
    // a change of the configuration folder.
    void ReInitModules();
    // The default standard of new projects: the standards manager's (empty
    // without one); setting it creates the manager when missing.
    QString DefaultNorme() const;
    void SetDefaultNorme(const QString& name);
    // Numeric code of the default standard (0 without a manager).
    int32_t DefaultCodeNorme() const;
    // The default standard uses the special tables of NF C 15-100.
    bool IsNormeUseTabSPEC15100() const;
    TGestionNormes* GestNormes() const { return m_gestNormes.get(); }
    // The global preferences and calculation options of the settings file; false when unread.
    bool GblPreferences(TPreferencesAfr& prefs) const;
    bool GblOptCalc(TOptCalcul& options) const;
    bool GetGblOptCalc(TOptCalcul& options) const override { return GblOptCalc(options); }
    QString GetDefaultNorme() const override { return DefaultNorme(); }
    // The data folder of the outside DWG editor (empty when none).
    QString RepDwgEditorCFG() const;
    // The program's cable catalogue (no project window), for the default
    // cable manufacturer; none until the settings file's preferences are read.
    TFerCables* GblFerCables() const { return m_gblFerCables.get(); }
    // Reads the settings file's default preferences; when read, their cable
    // manufacturer becomes the default one and the program's cable catalogue
    // is made anew for it. False when unread; raises what the catalogue raises.
    bool ReadGblFerCables();
    // The manufacturers' catalogue files of the catalogue and configuration
    // folders: made once at start, refreshed when the catalogue folder changes.
    TFicConst* FichiersConstructeurs() const { return m_fichiersConstructeurs.get(); }
    void CreateFichiersConstructeurs();
    // Scans the folders again (nothing before the files are made).
    void RefreshFichiersConstructeurs();
    bool MDBExclusive() const override { return !m_settings.MDBShared; }
    bool IsModeCompare() const override { return const_cast<TMainFerlan5*>(this)->GetIsModeCompare(); }
    // FCompareVersion: the reference dump at each opening and the "Compare" command.
    bool CompareVersion() const override { return m_settings.CompareVersion; }
    TOptCalcAuto GetCalcAuto() const override { return m_settings.CalcAuto; }
    void SetCalcAuto(const TOptCalcAuto& value) override { m_settings.CalcAuto = value; }
    bool PowerBalance(TProjectDocument& doc) override;
    void PrintSelection(TProjectDocument& doc, const TCirArray& circuits) override;
    // A symbol editor started by the program runs: the library commands wait.
    bool FEditSymbActive = false;
    bool StopCirErrone() const override { return m_settings.CalculAuto_StopCirErrone; }
    void SetMeAIcon(bool toRecalculate) override;
    bool StopCirTermErrone() const override { return m_settings.CalculAuto_StopCirTermErrone; }
    uint32_t ColorSelAmont() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorSelAmont); }
    uint32_t ColorSelAval() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorSelAval); }
    uint32_t ColorSelColler() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorSelColler); }
    uint32_t ColorFaibProb() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorFaibProb); }
    uint32_t ColorFortProb() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorFortProb); }
    uint32_t ColorCoordProt() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorCoordProt); }
    uint32_t ColorLimitation() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorLimitation); }
    uint32_t ColorEtat() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorEtat); }
    uint32_t ColorFEtat() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorFEtat); }
    uint32_t ColorNCfEtat() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorNCFEtat); }
    uint32_t ColorEtatCritique() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorEtatCritique); }
    uint32_t ColorEtatSecurite() const override { return static_cast<uint32_t>(m_settings.PGlobal.ColorEtatSecurite); }
    uint8_t NbMaxCabParalAuto() const override { return m_settings.PGlobal.NbMaxCabParalAuto; }
    int DisplayTheme() const override { return m_settings.CurrentThemeIndex; }
    TThemeColours ThemeColours() const override;
    QString UserName() const override { return m_settings.UserName; }
    QString UserInitials() const override { return m_settings.UserInitials; }

    // A command line (program path first): its files join the pending files
    // (sorted, without duplicates); the /AFR and /FBIM values are kept.
    void ProcessCommandLine(const platform::TStringList& items);
    // Opens the files of a parameter list and runs the /AFR and /FBIM steps.
    void OpenCommandLineFiles(const platform::TStringList& items);
    // Opens a project file or activates it when open; false when it could not
    // be opened now (it then waits among the pending files). Until the
    // project documents open from here, every name waits.
    std::function<bool(const QString& fileName)> OpenOrActivate;
    // The files waiting to be opened (created by the first command line that has some).
    const platform::TStringList* PendingFiles() const { return m_pendingFiles.get(); }
    const QString& PendingTemplate() const { return m_pendingTemplate; }
    const QString& PendingBimFile() const { return m_pendingBim; }
    // The batch comparison mode of the program's command line.
    bool GetIsModeCompare();
    // The program's own command line (set by the entry).
    void SetProgramArguments(const QStringList& arguments) { m_arguments = arguments; }

    bool FerlanInitialized = false;
    bool ErreurSignalee = false;

    // The "Compare" command: the active project's test dump and its comparison
    // (enabled while a project window is active).
    void ActCompareExecute();
    // F8 "&Calcul automatique...": the global calculation of the project, then
    // its on-screen circuit shown again with the calculated values.
    void ActCirCalculExecute(TMDIChild* child);
    void ActCompareUpdate();
    // The commands of the batch comparison run on the active project.
    TBatchCommands BatchCommands();
    // Runs the batch on the opened project and ends the program with its status.
    void runBatch(const platform::TStringList& items);
    // The one line of a run without a user that did not end well: the file and the reason.
    void reportRunEnd(const QString& reason, int status);
    // The project a run without a user works on: the first named on its command line, else the active one.
    QString runFileName() const;
    // The exit status of the batch run (0 until it ends well or not).
    int BatchStatus() const { return m_batchStatus; }

    // The outside selectivity program started from the window (none when not
    // running): it ends with the window, which no longer waits for it.
    void SetBoxSelectivite(QProcess* process);
    QProcess* BoxSelectivite() const;
    void CloseBoxSelectivite();
    void CloseSelectivityProgram() override { CloseBoxSelectivite(); }
    void SetSelectivityProgram(QProcess* process) override { SetBoxSelectivite(process); }

    // Creation.
    int32_t FActivePrinterIndex = -1;
    int32_t FCurUnifGenBaseUGenItemIndex = -1;
    int32_t FCountNewDoc = 1;
    uint8_t BoxInited = 0;
    double CorrectionHiDPI = 1.0;
    QString RepCommon() const { return m_repCommon; }
    QString RepNormes() const { return m_repNormes; }
    const QString& OpenDialogFilter() const { return m_openFilter; }
    const QString& SaveDialogFilter() const { return m_saveFilter; }
    const TFuseSelectivity& FuseSelectivity() const { return m_fuseSel; }
    // The two items of the current-source selector.
    const QStringList& CurSrcItems() const { return m_curSrcItems; }
    void InitCalcBoxes();
    const std::vector<TCalcBox>& CalcBoxes() const { return m_calcBoxes; }
    // The commands, ribbon tabs, toolbars and submenus of the window.
    const TCommandSurfaces& Surfaces() const { return m_surfaces; }
    QAction* Command(const QString& name) const override { return m_surfaces.action(name); }
    bool BullesAide() const override { return m_settings.HintGraphAfr; }
    void SetBullesAide(bool value) override { m_settings.HintGraphAfr = value; }
    bool InfoArmoireVisible() const override { return m_settings.InfoArmoireVisible; }
    bool SelectiviteVisible() const override { return m_settings.SelectiviteVisible; }
    bool CoordinationVisible() const override { return m_settings.CoordinationVisible; }
    // The detailed catalogue list (a slot of the catalogue service) that the
    // catalogue sort commands sort; below 0, every list.
    int FListeATrier = -1;
    bool ControlUGenLabels() const override { return m_settings.ControlUGenLabels; }
    // The next preferences dialog opens without its list of pages.
    bool FHidePrefExplorer = false;
    bool FiltreEtiquette(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                         TJvKprFerDataset* table2, QString& value) const override;
    bool OngletsDistributionVisible() const override { return m_settings.OngletsDistributionVisible; }
    // "Afficher les onglets": the distribution tabs of the project windows
    // shown or hidden, kept in the settings; the target's tab bar follows in
    // the views that have one.
    void ActDispOngletsExecute(TMDIChild* target);
    // Status panels 2 to 4 (Caps Lock, Num Lock, Insert) show the key states again.
    void RefreshKeyPanels();
    TKeyStatePanels& KeyStates() { return m_keyStates; }
    QString StatusPanelText(int panel) const;
    // The drawing module found at creation (empty: none) and its "Module" variant.
    const QString& UtilitaireFerlanDessin() const { return m_drawingModule.path; }
    bool UtilFerlanDessinMod() const { return m_drawingModule.moduleVariant; }
    // Starts the drawing module; false when there is none or it cannot start.
    bool ActDispFerDessExecute();
    // Widths of status panels 2 to 4 (Caps Lock, Num Lock, Insert).
    int StatusPanelWidth(int panel) const;
    void ScaleStatusPanels(int numerator, int denominator);
    // The zoom track bar's sizes from `denominator` to `numerator` dots per
    // inch; buttons that outgrow the status line set CorrectionHiDPI.
    void ScaleZoomTrackBar(int numerator, int denominator);
    // The small and large symbol sizes of the symbol tools.
    TSymbolSizes SymbolSizes;
    // The file-type icons of the file lists.
    std::unique_ptr<TIconesFileList> IconesFileList;
    QStringList FTrackingListeModeles;
    // The folio template problems met by the print run under way, and how many were told.
    QStringList m_templateProblems;
    int m_templateProblemsTold = 0;
    // The undo gallery of the undo command: the names of the active project's
    // undoable actions, newest first, and the undoing of `count` of them
    // (none set: the gallery lists nothing).
    std::function<QStringList(TMDIChild&)> UndoActionNames;
    std::function<void(TMDIChild&, int count)> UndoActions;

    // Status line, hints and progress.
    void SetHint(const QString& hint);
    void ShowStatusMessage(const QString& text) override { SetHint(text); }
    QString DrawingEditor() const override { return m_drawingModule.path; }
    bool CanModifBiblio() const override { return m_settings.CanModifBiblio; }
    QStringList DrawingEditorArguments() const override;
    // The catalogue tool's database password: the options' value
    // "TKRDatabasePassword" when a user gave one, else none.
    QString CatalogueToolPassword() const override;
    // The access code of the catalogue files' maintenance mode: the options'
    // value "CatalogueMaintenanceCode", else the shipped "qorpte". It only
    // guards the shipped read-only catalogues against a slip; it protects nothing.
    QString CatalogueMaintenanceCode() const;
    bool LargeLibrarySymbols() const override { return m_settings.OptGenU.OptAfficheU.TailleSymbBib; }
    void SetLargeLibrarySymbols(bool value) override { m_settings.OptGenU.OptAfficheU.TailleSymbBib = value; }
    bool DraggedLibrarySymbols() const override { return m_settings.OptGenU.OptAfficheU.SymbSelectType; }
    void SetDraggedLibrarySymbols(bool value) override { m_settings.OptGenU.OptAfficheU.SymbSelectType = value; }
    QString DiagramFormat() const override;
    void SetDiagramFormat(const QString& value) override;
    bool DeleteTypicalBlock(int number) override;
    bool RenameTypicalBlock(int number) override;
    void SetTrackZoom(int position) override;
    bool WheelZoomStep(int delta, int queuedSteps) override;
    // "Zoom" (the zoom percentage button): the zoom dialog over the project
    // window's zoom record; on OK the record is the dialog's and the track
    // bar moves to the percentage, which zooms the view shown.
    void ActDispZoomExecute(TMDIChild* child);
    // Tests answer the zoom dialog; none: it is shown.
    std::function<int(TZoomFrm&)> RunZoomDialog;
    // Set while the zoom dialog's choice is applied: the fit chosen stays.
    bool ZoomAffecte() const { return m_zoomAffecte; }
    // Progress of the work of `sender` (a project window, or none); raises
    // ECloseMIChild when the active project window went while events ran.
    void Progress(QObject* sender, int min, const QString& msg, int value, int max);
    // Work that names no project window: shown, no events run, nothing raised.
    void Progress(const QString& text, qint64 max) override { m_progress.Begin(text, max); }
    void ProgressStep(qint64 position) override { m_progress.Step(position); }
    void ProgressEnd() override { m_progress.End(); }
    // The automatic import model runs on a project opened, the automatic
    // export model on a project saved, each without its form.
    void ImportAuto(TProjectDocument& doc) override;
    void ExportAuto(TProjectDocument& doc) override;
    bool ProcessInProgress() const { return m_progress.ProcessInProgress(); }
    bool InPrinting() const { return m_progress.InPrinting; }
    void SetInPrinting(bool printing) { m_progress.InPrinting = printing; }
    QString StatusText() const;
    // The clock the status line's interval is measured on (none: the steady clock).
    void SetStatusClock(std::function<qint64()> now) { m_progress.hooks.now = std::move(now); }
    QProgressBar* ProgressBar() const { return m_progressBar; }
    // The phase-balancing window shows the hints on its own status line while open.
    std::function<bool(const QString& hint)> PhaseBalancingHint;

    // ---- project windows (main_window_documents.cpp)
    // Opens `fileName` in a new project window, or creates a new project for
    // an empty name; null when none was opened (queued, limit, failure).
    TMDIChild* OpenOrCreateDocument(const QString& fileName, bool readOnly, bool asNew);
    // Brings the project window of `fileName` to the front; false when none.
    bool FindOpenDocument(const QString& fileName);
    // The project windows in the frame's creation order.
    QList<TMDIChild*> ProjectWindows() const;
    QMdiSubWindow* SubWindowOf(const TMDIChild* child) const;
    void BringToFront(TMDIChild* child);
    TMDIChild* LastActiveChild() const override { return m_lastActiveChild; }
    bool ActivatingForm() const override { return m_activatingForm; }
    void SetActivatingForm(bool value) override { m_activatingForm = value; }
    void AskOpenFailure(const QString& fileName);
    void SetOpenMultiples(bool value);
    bool OpenMultiples() const { return m_openMultiples; }
    // Inserting a file into a project: accepted, nothing is done.
    bool InsertFile(const QString&, bool) { return true; }
    // Files dropped on the frame (target none) or on a project window.
    bool OpenDroppedFiles(const QStringList& files, TMDIChild* target);
    void ActFileNew1Execute();
    void ActFileNewExecute();
    // "Nouvelle affaire à partir de...": a new project whose supplies are
    // what distributions of project `child` receive.
    void ActSrcNouvelleAffaireAPartirExecute(TMDIChild& child);
    void ActFileOpenExecute();
    void OpenRecentFile(const QString& fileName);
    bool TemplatesAvailable() const;
    // The choices of the Open command and of the template dialog (tests set
    // them; none: the file dialog and "Nouvelle affaire à partir d'un modèle").
    std::function<QStringList(bool& readOnly)> ChooseFilesToOpen;
    std::function<bool(QString& folder, QString& model)> ChooseTemplate;
    // The recent project files, newest first.
    QStringList RecentFiles() const;
    void AddRecentFile(const QString& fileName) override;
    void RemoveRecentFile(const QString& fileName);

    // ---- commands (main_window_commands.cpp)
    // Runs a command for `sender` (a project window) or the active project window.
    void RunCommand(const QString& name, QObject* sender);
    TMDIChild* CommandTarget(const QString& name, QObject* sender) const;
    // The state of a project window as the command rules read it.
    TCommandContext CommandContext(TMDIChild* child) const;
    // Refreshes every command state in one pass (nothing while busy, printing,
    // in a dialog, before the first showing or after the close).
    void UpdateMenuItems() override;
    void ApplyCommandStates(const TCommandContext& context);
    // Whether something is built behind a command: a handler of the main
    // window, a project command hook, or the submenu it opens.
    bool HasCommandHandler(const QString& name) const;
    // Commands of the surfaces with nothing behind them stay off; registering
    // a handler (m_commandHandlers or ProjectCommandHooks) lifts it.
    void DisableUnbuiltCommands();
    // One refresh after the current events (coalesced).
    void ScheduleCommandUpdate();
    // The active project window changed (sender: the project window, or none).
    void ActiveFormChange(QObject* sender);
    // The work of the project commands that later parts of the program provide, by command name.
    QHash<QString, std::function<void(TMDIChild&)>> ProjectCommandHooks;
    // The same for commands that run with or without a project window (the
    // active one, or none).
    QHash<QString, std::function<void(TMDIChild*)>> CommandHooks;
    // The assignment dialog, shown and answered in place of its modal run
    // (tests): true for OK. None: the dialog runs modally.
    std::function<bool(class TAffecterFrm& form)> AffecterFormHook;
    // The same for the rising main assistant.
    std::function<bool(class TColonneForm& form)> ColonneFormHook;
    std::function<bool(class TSaveHistoryFrm& form)> SaveHistoryFormHook;
    // Opens the project's revision indices with a new index of that name; true when confirmed.
    std::function<bool(TMDIChild& child, const QString& name)> RevisionIndexCreator;
    // ---- view commands (main_window_views.cpp)
    // Switches a project window to a work view (by default through the window's
    // own views; unset, no project window has views to show).
    std::function<void(TMDIChild&, TShowVision)> SwitchWorkView;
    // The view switch of the view action `name` for `target` (a project window
    // asking for itself, else the active one); the action is checked when the
    // project window then shows its view.
    void ActDispActiveWorkExecute(const QString& name, TMDIChild* target);
    // A project window asks for view `view` (1 to 6) through its view action.
    void DispActiveWorkExecute(TMDIChild* sender, TShowVision view);
    void DispActiveWorkExecute(TProjectDocument& sender, TShowVision view) override;
    // "Options de calcul..." for `target`; from the circuit sheet, for viewing
    // only when the sheet offers the cable choice (AffChoixCables).
    void ActOutilOptionsExecute(TMDIChild* target, bool fromSheet = false);
    void ShowCalcOptionsFromSheet(TProjectDocument& doc) override;
    // The grid look of the target's sheet or route grid: "Couleur" (colour)
    // or "Noir et blanc"; "Apparence" switches to the other one.
    void ApparenceExecute(TMDIChild* target, bool colour);
    void ActGridAppearenceExecute(TMDIChild* target);
    // ---- tool-window commands (main_window_tool_commands.cpp)
    // The display commands of the project's tool windows and tree panel.
    void ActDispToolWindowExecute(const QString& name, TMDIChild* target);
    void ExecuteCommandFor(const QString& name, TProjectDocument& sender) override;
    bool HideInactiveTools() const override { return m_settings.HideInactiveTools; }
    uint8_t UnifTabDisplayAux() const override { return m_settings.UnifTabDisplayAux; }
    void SetDisplayChecks(bool graphe, bool biblio, bool rapport, bool resultats) override;
    bool ResultsChecked() const override;
    bool LibrariesChecked() const override;
    // Unchecks the view commands.
    void DisableAllDisp();
    // The synoptic is shown: only its command is checked.
    void ActiveDispSynoptique() override;
    // The ribbon's tabs for the project windows' views.
    void SetRibbonTabVisible(const QString& tab, bool visible) override;
    void ActivateRibbonTab(const QString& tab) override;
    // The enclosure, cable-route and folio tabs give way to the low-voltage one.
    void ActivedxRibbonLV() override;
    // The ribbon tab shown (its name; empty without a ribbon).
    QString ActiveRibbonTab() const;
    // The synoptic is left for view `oldDisp`.
    void ActiveOldDisp(TShowVision oldDisp);
    // A grid font chosen for the target's sheet or route grid (`cells`: the
    // cell font, else the header font): shown, and kept in its preferences
    // (at 96 dots per inch). Other views keep their preferences.
    void GridFontExecute(bool cells, TMDIChild* target, const QFont& font);
    // The fonts of the grid of the view just shown become the current ones.
    void UpdateFontCombos(QWidget* grid) override;
    // The view commands' checks follow the view `child` shows (none without a project).
    void CheckViewActions(TMDIChild* child);
    bool ActFileSaveExecute(TMDIChild& child);
    bool ActFileSaveAsExecute(TMDIChild& child, bool asModel = false);
    void ActFileDeleteExecute();
    void SendByMail(TMDIChild& child);
    // A document that Save writes under a new name only.
    static bool NeedsSaveAs(const TMDIChild& child);
    QString ProposedSaveName(const TMDIChild& child) const;
    // The folder the save dialog starts in (`model`: a model is saved).
    QString SaveAsFolder(bool model) const;
    // The choice of the save dialog: `chosen` from `proposed`; false when cancelled.
    std::function<bool(QString& chosen, const QString& proposed, bool overwritePrompt)> ChooseSaveName;
    std::function<QString()> ChooseFileToDelete;
    bool OpenAfterFromSaveAs() const override { return m_openAfterFromSaveAs; }

    // ---- printing, archive and transfer (main_window_print.cpp)
    // The composite printer of dossiers and the page setup dialog of the printing commands.
    TFerCompositePrinterOutExt& FerCompositePrinterOut() const { return *m_compositePrinter; }
    TPageSetupDialogEx& PageSetupDialog() const { return *m_pageSetup; }
    void ActFilePreviewExecute(TMDIChild& child);
    void ActFilePrintExecute(TMDIChild& child);
    void ActFilePageSetupExecute(TMDIChild* child);
    // Ends a failed or cancelled preview; the message of a failure (not a
    // cancel) is shown once the current events have run.
    void ExitPreview(const std::exception& error);
    // The page setup dialog closed by its preview button: the preview of the
    // active project, when its project is still active.
    void PreviewAfterPageSetup();
    void ActFileArchiverExecute(TMDIChild& child);
    void ActFileeTransmitExecute(TMDIChild& child);
    bool Printing() const override { return InPrinting(); }
    // The bulk-operation flag of the renaming tool's passes.
    void SetPrinting(bool printing) override { SetInPrinting(printing); }
    // "Imprimer la sélection" on the circuits a search found: the dialog,
    // shown again after each print or preview until it is closed.
    void PrintSelection(TMDIChild& child, const TCirArray& circuits);
    // Tests answer the dialog; none: it is shown.
    std::function<int(TPrintSelectionForm&)> RunPrintSelectionDialog;
    // Answers the country chooser of a language in its place (a test).
    std::function<int(TFormChoixLangue&)> RunCountryChooser;

    // ---- graphic export (main_window_graph_export.cpp)
    // "Graphique...": the export dialog, then the pages written as metafiles or DXF drawings.
    void ActImpExpGraphExecute(TMDIChild* child);
    // Writes the files of one export of the project; false when it failed or was stopped.
    bool ExportGrf(TMDIChild& child);
    // Appends the export to the project's exchange journal with its status (1 done, 8 failed).
    void AddGraphExportHistory(TMDIChild& child, uint8_t status);
    // The DXF version number of the export options' AutoCAD version.
    static uint8_t DxfFileVersion(uint8_t autocadVers);
    // The folder of an export: its own, else the projects folder or the current one.
    QString GraphExportFolder(const QString& expFolder, const QString& currentFolder) const;
    TExportGraphModel::TInit GraphExportInit(TMDIChild& child);
    // The graphic exports of the project's journal, one line each ("Historique...").
    static QString GraphExportHistoryText(TMDIChild& child);
    // Tests answer the export dialog; none: it is shown.
    std::function<int(TExportGraphFrm&)> RunExportGraphDialog;
    // The dossiers and document models the dialog lists (none: the project's dossier).
    std::function<QVector<TExportDocNode>(TMDIChild&)> ExportGraphDocuments;
    // The folio arrangement kept from one export to the next, and the status of the last export.
    int FExportGraphNbCols = -1;
    uint8_t FLastGraphExportStatus = 0;

    // ---- the print run (main_window_print_run.cpp)
    // Builds the distribution dossiers of a run inside the run's dossier printer.
    void PreparePrinting(TFerCompositePrinterOutExt& run);
    // The print management window on its documents (0) or dossiers (1) page.
    void ShowPrintManagement(TMDIChild* child, int page);
    // Builds and chains the folio printers of one dossier.
    void InitialisePrinting(TFerCompositePrinterOut& dossier);
    // Ends a run: frees its printers and restores the project window.
    void DonePrinting();
    // The displayed numbers and dates follow the regional options or the
    // program's language again (a run writes its pages in the print language).
    void RestoreThreadLocale();
    // The dossier of the distribution at `index` of the list to print (-2 the
    // general part, the global cover alone), with the run's local records.
    void AddDistributionDossier(TFerCompositePrinterOutExt& run, int index, TPrintRunLocal& local);
    // The folio printers of a document model in a dossier, named.
    void AddDocumentPrinters(const TModeleDoc& model, int progress, TFerCompositePrinterOut& dossier);
    // One general diagram of type `typUGen` (1 normal, 3 backup side).
    void AddGeneralDiagramPrinter(TModeleDoc& model, uint8_t typUGen, TFerCompositePrinterOut& dossier);
    // Names the run's printer at `position` after its model and the position,
    // and sets its export prefix.
    void NamePrinter(int position, const TModeleDoc& model);
    // Every distribution of the project, the normal side's tree first, then
    // the backup side's distributions not yet listed (each once, any case).
    static QStringList AllDistributionsToPrint(TMDIChild& child);
    // The page setup dialog's view of a project: its print parameters, its
    // distributions under their supplies, the lists ticked, the languages
    // and dates offered (main_window_page_setup.cpp); and the choices stored back.
    void FillPageSetupProject(TMDIChild& child, TPageSetupProject& project);
    // The print languages of the program database's field labels, the
    // project's print language `current` among them; the running language
    // alone without that database.
    QList<TPrintLanguage> PrintLanguages(int32_t current);
    void StorePageSetupChoices(TMDIChild& child, const TPageSetupResult& result);
    TPageSetupForm& PageSetupForm() const { return *m_pageSetupForm; }
    // Whether a distribution lies on a side (mask 6 normal, 12 backup): an
    // empty reference on every side, an unknown one on none.
    static bool IsOnSourceSide(TMDIChild& child, const QString& reference, int mask);
    // Makes the folio printer of a model for a dossier (tests set it; none:
    // the kind's printer class).
    std::function<TPrinterOut*(const TModeleDoc& model, TFerCompositePrinterOut& dossier)> CreateFolioPrinter;
    // Reads a document model in a language (tests set it; none: the model database).
    std::function<bool(int modelId, int languageId, TModeleDoc& model)> LoadDocModel;
    // The printers of the run, in creation order (the window owns them).
    QVector<QPointer<TPrinterOut>> PrinterOutArray;
    int32_t FirstPrinter = 0;
    // Margins of the dossiers (thousandths of an inch), saved at the end of each run.
    platform::TRect FPrintMargins;
    // Document kinds left out of the run (a graph export's).
    QSet<int> FPrintingFilter;
    QString CurDistBeforPrint;
    // The project window's selected circuit when the run began; the run's
    // changes of distribution clear the selection, DonePrinting puts it back.
    TRecCir CirBeforPrint{};
    bool FIgnorerAlerte = false;
    // Draws the cover page of a dossier that no folio printer fills (tests set
    // it; none: the program's cover).
    std::function<void(platform::TCanvas&, const platform::TRect&, double, TProjectDocument&)> DrawCover;
    // The component name of a printer: the letters, digits and "_" of a
    // model's name ("_" first when empty or starting with a digit), "_" and the number.
    static QString MakePrinterName(const QString& text, int number);
    // The export prefix of a document kind (kind 17 by its route type), empty for the kinds without printer.
    static QString KindPrefix(int modelType, int typeChemin = 0);
    // Whether a document of the kind is printed in the dossier being filled.
    bool IsDocumentKindPrintable(int modelType, const TFerCompositePrinterOut& dossier) const;
    // The preview ended the last print run.
    bool DoPreview = false;
    // The board diagram's folio mode before a run, given back when it is over.
    bool FSModeFolio = false;
    QString NodeBeforePrinting;
    QString FStrInformeErreur;
    bool FPertesJouleActif = false;
    // The general diagram of a project is being rebuilt (no preview then); none set: never.
    std::function<bool(TMDIChild&)> GeneralDiagramUpdating;
    // The choice of the archive's name (tests set it; none: the save dialog).
    std::function<bool(QString& chosen, const QString& proposed)> ChooseArchiveName;
    // The transfer window with the project's files (tests set it; none: the window).
    std::function<void(TMDIChild& child, TTransfertForm& form)> ShowTransfer;

    // ---- the first showing's program-wide objects (main_window_first_init.cpp)
    // Makes them (Reinitialize: after a change of folders, the consumption
    // classes stay); a missing configuration is asked for again.
    void FirstInit(bool reinitialize);
    // While the splash is up: its status line gains a dot and events run.
    void FirstInitTick();
    // False, after the fatal stop, when one of them is missing.
    bool CheckFirstInitObjects();
    // The printing errors met while the document models load; only while they load.
    std::unique_ptr<QStringList> FLogPrinterError;
    // The loads of the document models of circuits and of sources (tests set
    // them; none: the print models' own loads).
    std::function<void(QStringList& errors)> LoadModelDocsForCir;
    std::function<void(QStringList& errors)> LoadModelDocsForSource;
    // Frees them (Completement: the consumption classes too), last the cable catalogue.
    void DestroyFirstInitObjects(bool completement);
    TAutoName* StyleSet() const override { return m_styleSet.get(); }
    QStringList TypicalBlockNames() const override;
    bool AddTypicalBlock(const TCirArray& records) override;
    bool ReadTypicalBlock(int number, TCirArray& records) const override;
    int ChooseTypicalBlock() const override;
    TSymboles* Symboles() const { return m_symboles.get(); }
    TBaseDAO* GblDAO() const { return m_gblDAO; }
    TBlockSchema* BlocksSchema() const { return m_blocksSchema.get(); }
    TClasseConso* ClasseConso() const { return m_classeConso.get(); }
    // The currency list, read while the window is first shown.
    TMonnaies* ListeMonnaies() const { return m_listeMonnaies.get(); }
    // The program's symbol library: <configuration folder>Pravelo.bib.
    QString FDefDBNameBib;
    // The tip of the day (at start-up when the setting asks, and from the help menu).
    void ShowTips();
    // The interface languages of the "Choix de la langue" list (filled once by the first showing).
    void FillLanguageList(const QStringList& available);
    // The entry `index` of that list: the language of the next start.
    void ChangeLanguage(int index);
    const TLanguageMenu& LanguageMenu() const { return m_languageMenu; }
    // The entries "Choix de la langue" offers, each an entry of its submenu
    // (a test gives its own).
    void SetLanguageMenu(const TLanguageMenu& languages);
    int FCurrentLCID = 0;
    int FLCIDErrone = 0;
    // The selectivity program Gradimo (found at start-up beside the program or
    // by its "App Paths" entry; empty when not known): a language change is
    // stored for it too.
    QString FUtilitaireSelectivite;
    // The configured languages' names (the first showing reads the translation database).
    std::function<QStringList()> ConfiguredLanguages;

    // ---- display themes and grid row colours (main_window_display_themes.cpp)
    // The theme box's five themes and the ribbon's gallery over them, the
    // current theme selected.
    void InitThemeAffichage();
    // The theme box's value changed: the current theme follows and every
    // project window refreshes its active view (message 1343).
    void dxThemeAffichageChange();
    QComboBox* ThemeAffichage() const { return m_themeBox; }
    TColorPickerController* ColorPickerController() const { return m_colorPicker.get(); }
    uint32_t OddRowColor() const override { return uint32_t(m_settings.OddRowColor); }
    uint32_t EvenRowColor() const override { return uint32_t(m_settings.EvenRowColor); }
    // "Lignes impaires" / "Lignes paires": the colour kept and the active project's grids repainted.
    void SetOddRowColor(uint32_t colour);
    void SetEvenRowColor(uint32_t colour);
    // Tests: told of each project window the theme change refreshes.
    std::function<void(TMDIChild&)> ThemeRefreshSent;

    // ---- window style and skin (main_window_window_style.cpp)
    // Fits the palette and the side panes to the active window style: once
    // at creation, at the first showing and when the preferences change it.
    void ApplyStyleToPanes();
    // Switches the program to the window style `name` (nothing for an empty
    // name or the active style); a failure is ignored.
    void ChangeActiveSystemStyle(const QString& name);
    // The navigation-pane theme changed: the recovery panel takes its colours.
    void JvNavPaneStyleManager2ThemeChange();
    const TWindowSkin& Skin() const { return m_skin; }
    // The style name the window took from the active style.
    const QString& StyleName() const { return m_styleName; }

    // ---- screen density changes (main_window_dpi.cpp)
    // Before the window moves to a screen of another density: the active
    // project window's state is kept and it is shown normal.
    void FormBeforeMonitorDpiChanged();
    // After: the kept state comes back; for another density the menu and
    // bar fonts, the status panels, the zoom bar and the images are scaled.
    void FormAfterMonitorDpiChanged(int oldDpi, int newDpi);
    // The density the window's fonts and images are scaled for now.
    int CurrentDpi() const { return m_currentDpi; }
    // The size of the main images at `dpi` (16 × 16 at 96, scaled otherwise).
    QSize ScaledMainImageList(int dpi) const;
    // The ribbon's font boxes of the grids' cells and column headers.
    QComboBox* FontBox(bool cells) const { return cells ? m_fontCellBox : m_fontHeaderBox; }
    // The box's drop-down: the font dialog on the box's font; the chosen
    // font applied (through the box's change for another face).
    void FontBoxDropDown(bool cells);
    // Tests: the font dialog of the boxes (returns false when cancelled).
    std::function<bool(QFont&)> PickGridFont;

    // ---- the costing tool's command editor (main_window_cmd_editor.cpp)
    // A change the tool reported for a project: run by the project window of
    // that file (case-insensitive), its active view refreshed; false when no
    // open project is that file or the operation is unknown.
    bool CmdEditorUpdate(const QString& project, const QString& operation, const QString& line);

    // ---- diagram items, side panels and tool windows (main_window_tool_windows.cpp)
    // The terminal items of the current distribution and the symbol options of the active project.
    void UpdateSchematiqueItems() override;
    // The zoom panel and the diagram tool panels for view `showGrid` of the active project.
    void UpdateAdvPanel1(TShowVision showGrid);
    // With the preference on, only the active project shows its floating tool windows.
    void HideNoActiveTools();
    // Every project shows the tool windows it wants.
    void ShowNoActiveTools();
    void PostHideInactiveToolWindows() override;
    // The selectivity-curves window made anew for `curDoc` while its command is checked (none: only closed).
    void RecreateSelCrbFrm(TMDIChild* curDoc);
    TSelCrbFrm* SelCrbFrm() const { return m_selCrbFrm.get(); }
    // Makes the curves window of a project (none set: no window).
    std::function<std::unique_ptr<TSelCrbFrm>(TMDIChild&)> CreateSelCrbFrm;
    // A file handed over by message: inserted into the active project when
    // `wParam` is 1; the reply is 1 then, else 0.
    intptr_t CopyData(uintptr_t wParam, const QString& text);
    QWidget* AdvPanel() const { return m_advPanel; }

public slots:
    // A second start has handed its command line over: take it, empty the
    // block, bring the window to the front and open its files.
    void AppHook();

signals:
    void pendingFilesChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A drag from the recovery list over the frame, not over the panel itself.
    bool recoveryDragOverFrame(const QDropEvent* event) const;
    // Drags and drops on the MDI area's viewport; true when handled.
    bool viewportDropEvent(QObject* watched, QEvent* event);
    void closeEvent(QCloseEvent* event) override;

private:
    void installCommandState();
    void installCompareCommand();
    void uninstallCompareCommand();
    // The data module's field-label database is closed (after the folder search).
    void closeFieldLabels();
    void formCreate();
    void createStatusLine();
    // The composite printer and the page setup dialog, wired to the window.
    void createPrinting();
    void showStatusLine(const TStatusLineState& state);
    void firstShow();
    void deferredStart();
    void retryPendingFiles();
    void queuePendingFile(const QString& fileName);
    void removePendingFile(const QString& fileName);
    void refreshRecentMenu();
    void wireCommands();
    // The view commands of the diagrams and grids (view_commands.cpp).
    void wireViewCommands();
    // The first showing's steps (main_window_first_show.cpp): the report of a
    // failed creation (false: the start ends), and the surfaces and files
    // made ready before the window is initialised.
    bool reportCreationFailure();
    // A failed showing: its message in a box (once, none when empty unless
    // `evenEmpty`), then the window closes and the program ends.
    void endFailedShowing(const QString& message, bool evenEmpty);
    void prepareFirstShowing();
    void loadCurrencies();
    void updateFrameTitle();
    // The active project window is now `now` (none: no project active).
    void activeChildChanged(TMDIChild* now);
    void fatalStop(const QString& text);
    void createStandardsManager();

public:
    // Points the watch of the maker's diagrams folder at it (when set and existing).
    void UpdateFolderMonitor();

private:
    QString activeProjectFolder() const;

    QMdiArea* m_mdi = nullptr;
    QLabel* m_panel0 = nullptr;
    TStatusLineHold m_statusLineHold;
    QLabel* m_panels[3] = {nullptr, nullptr, nullptr};
    TKeyStatePanels m_keyStates;
    TDrawingModule m_drawingModule;
    QString m_boxHTProgram;
    std::vector<TCalcBox> m_calcBoxes;
    void StartCalcBox(const TCalcBox& box);
    void installKeyStates();
    void setUpViewActions();
    void setUpToolWindowCommands();
    // The selectivity-curves window and its command "Courbes de sélectivité".
    void setUpSelectivityCurvesCommand();
    void setUpAboutCommands();
    // The arc-flash study of every board of the active project ("&Risque arc flash").
    void setUpArcFlashCommand();
    void setUpOptionsCommands();
    // "Conversion d'une bibliothèque de symboles...".
    void setUpLibraryConversionCommands();
    void setUpEnclosureCommands();
    void setUpHelpCommands();
    // The outside symbol editor (found once) and the library it edits.
    const TSymbolEditor& SymbolEditor();
    void EditSymbolLibrary(TMDIChild* child);
    TSymbolEditor m_symbolEditor;
    bool m_symbolEditorLooked = false;
    // The composition button's image: 1 "to calculate again", 0 up to date, -1 not set yet.
    int m_meaToRecalculate = -1;
    void ActMaintenanceConvBib16to32Execute();
    void setUpPrefsCommands();
    void setUpFieldCategoriesCommands();
    void setUpDisplayThemeCommands();
    void ActOutilPrefsExecute();
    void ExecutePreferencesAt(int page) override;
    // The preferences of `child` on their prefixes page alone (the renaming
    // tool's "Repères automatiques ..."); true when they changed and were stored.
    bool EditProjectPrefixes(TMDIChild& child, QWidget* owner);
    // What the preferences dialog is built from for `child` (none: the defaults).
    struct TPrefsInputs;
    std::unique_ptr<TPrefsInputs> PrefsInputs(TMDIChild* child);
    void setUpGridLookCommands();
    // A command of no menu of its own, made (running through RunCommand) when absent.
    QAction* commandMadeWhenAbsent(const char* name, const char* caption);
    // The sheet's grid lines and row headers: inverted in the project by the
    // command, else the stored value applied.
    void ActGridSRapideGrilleExecute(TMDIChild* target, bool invert);
    void ActGridSRapideRowHeaderExecute(TMDIChild* target, bool invert);
    // The diagram-mode commands checked as the active project's diagrams are.
    void UpdateUnifTabButtons();
    void UpdateUnifGenButtons();

    // The project tools' commands (main_window_project_tools.cpp).
    void setUpProjectToolCommands();
    void ActCirBlockDelExecute();
    void ActOutilAffecterExecute(TMDIChild* target);
    void ActDistColonneExecute(TMDIChild& child);
    void ActOutilSaveHistoryExecute(TMDIChild& child);
    void setUpCatalogueFilesCommands();
    void ActOutilConstructeursExecute(TMDIChild* target);
    // The catalogue-files dialog of `target` (or of new projects) made, and
    // its choices applied (`ok`) or dropped; the information group's panel
    // embeds the dialog between the two.
    void setUpCatalogueFilesPanel();
    std::unique_ptr<TCatalogueFilesRun> beginCatalogueFiles(TMDIChild* target);
    void endCatalogueFiles(TCatalogueFilesRun& run, TMDIChild* target, bool ok);
    // "Trier par nom de catalogue", "Trier par fabricant", ... (catalogue_sort_commands.cpp).
    void setUpCatalogueSortCommands();
    bool m_senderIsProject = false; // the running command was asked by a project window
    bool m_processingActiveWorks = false; // FProcessingActiveWorks
    bool m_forUpdateControl = false;      // FForUpdateControl: the fonts are set by code
    TMDIChild* m_actionChild = nullptr;   // FActionChild
    QProgressBar* m_progressBar = nullptr;
    TProgressReporter m_progress;
    QTimer m_progressFlush; // shows the progress kept since the last show
    TCommandSurfaces m_surfaces;
    TCustomToolbars m_customBars;
    QHash<QString, QToolBar*> m_customBarWidgets;
    QAction* m_customBarMenuSeparator = nullptr; // the user's bars are listed above it
    TFuseSelectivity m_fuseSel;
    QString m_repCommon;
    QString m_repNormes;
    QString m_openFilter;
    QString m_saveFilter;
    QStringList m_curSrcItems;
    TMainSettings m_settings;
    std::unique_ptr<TMainSettingsStores> m_stores;
    std::unique_ptr<TGestionNormes> m_gestNormes;

public:
    // The program-wide style service over the configuration folder's library.
    std::unique_ptr<TStyleDef> FStyleGbl;
    // Working copies an earlier run left behind (main_window_recovery.cpp):
    // searched once at creation, offered in the recovery panel after the
    // splash is gone.
    void FindRecoveredDocuments();
    bool DocRecup = false;
    bool FTmpVerified = false;
    TRecoveryPanel* RecoveryPanel() const { return m_recoveryPanel; }
    // The user's own tool bars (main_window_custom_toolbars.cpp), kept with
    // the bar layout. Each change is refused (false) when it does not apply.
    const TCustomToolbars& CustomToolbars() const { return m_customBars; }
    QToolBar* CustomToolbar(const QString& name) const;
    QString CreateCustomToolbar();
    bool RenameCustomToolbar(const QString& name, const QString& caption);
    bool DeleteCustomToolbar(const QString& name);
    bool AddCommandToCustomToolbar(const QString& name, const QString& command);
    bool RemoveCommandFromCustomToolbar(const QString& name, const QString& command);
    // Makes the bars stored by CustomToolbars().Encode() in place of the current ones.
    void RestoreCustomToolbars(const QByteArray& stored);
    // Opens the rows' working copies as recovered projects (to be saved under a new name).
    void OpenRecoveredRows(const std::vector<int>& rows);
    // Saves the row's working copy as a project file the user names (never
    // over an existing file); the working folder goes then. True when saved.
    bool SaveRecoveredRowAs(int row);
    // Asks, then deletes the rows' working folders.
    void DeleteRecoveredRows(const std::vector<int>& rows);
    // A drag that the main window takes as the opening of the recovery list's
    // selected rows: one from that list, while nothing prints and the window
    // is not busy; `overPanel` (the drag is over the panel itself) refuses it.
    bool AcceptsRecoveryDrag(const QObject* source, bool overPanel = false) const;
    // The drop of such a drag: the selected rows open once the drop has returned.
    void DropRecoveredRows();
    // The grids' column-header and cell fonts of the default preferences.
    QFont FontEntetesGrilleConf;
    QFont FontCircuitsGrilleConf;

private:
    // Asks for the configuration folder; `changed` when another one was chosen.
    bool findConfigFolder(bool& changed);
    // The style prefix and digit count of the settings file's preferences; false when unread.
    bool readStyleSetPreferences();
    // The grid fonts of the settings file's preferences, scaled for `ppi`.
    void readGridFonts(int ppi);
    void openSymbolLibrary();
    void loadDocumentModels();
    QStringList customBarCommands() const;
    void buildCustomToolbar(const TCustomToolbar& bar);
    void createCustomToolbarCommands();
    void ensurePendingFiles();
    void createAdvPanel();
    void createUndoGallery(int ppi);
    void fillUndoGallery(QMenu* gallery);
    QAction* m_undoSelectionInfo = nullptr;
    // The sections of the project's cable list in "Section Max" (none: emptied).
    void fillSectionCombo(TMDIChild* child);
    QList<QDockWidget*> toolWindowsOf(TMDIChild* child) const;
    void showToolWindows(TMDIChild* child, bool show);
    // After the tool windows changed: the noted project stays in front and the display checks follow it.
    void toolWindowsChanged(TMDIChild* noted);
    void forgetSelCrbFrm();
    // The curves window follows the project that becomes active.
    void selCrbFrmFollows(TMDIChild* child);
    // A project window closing: the curves window showing its project shows nothing.
    void selCrbFrmLetsGo(TMDIChild* child);

    QWidget* m_advPanel = nullptr;
    QWidget* m_panelZoom = nullptr;
    QToolButton* m_zoomButton = nullptr;
    QSlider* m_zoomTrackBar = nullptr;
    QWidget* m_toolsUnifTab = nullptr;
    QWidget* m_toolsUnifGen = nullptr;
    std::unique_ptr<TSelCrbFrm> m_selCrbFrm;

    std::unique_ptr<TAutoName> m_styleSet;
    std::unique_ptr<TSymboles> m_symboles;
    std::unique_ptr<platform::SqlConnection> m_defSymbolesLib;
    TBaseDAO* m_gblDAO = nullptr;
    std::unique_ptr<TBlockSchema> m_blocksSchema;
    std::unique_ptr<TClasseConso> m_classeConso;
    std::unique_ptr<TControleurAuxiliaires> m_controleurAux;
    std::unique_ptr<TMonnaies> m_listeMonnaies;
    int m_firstInitTicks = 0;
    TLanguageMenu m_languageMenu;
    QComboBox* m_themeBox = nullptr;
    TWindowSkin m_skin;
    QString m_styleName;
    bool m_darkApplied = false;
    int m_currentDpi = 96;
    Qt::WindowStates m_saveWindowState;
    QComboBox* m_fontCellBox = nullptr;
    QComboBox* m_fontHeaderBox = nullptr;
    // The density signals of the window's screen, followed from its first showing.
    void watchScreenDensity();
    QMetaObject::Connection m_screenDpiWatch;
    bool m_screenWatched = false;
    // The ribbon's font boxes made over the font commands' buttons.
    void createFontBoxes();
    // The boxes show the two grid fonts' faces (no command runs).
    void showFontBoxNames();
    std::unique_ptr<TColorPickerController> m_colorPicker;
    std::unique_ptr<TFerCables> m_gblFerCables;
    std::unique_ptr<TFicConst> m_fichiersConstructeurs;
    QPointer<QProcess> m_boxSelectivite;
    bool m_folderSearch = false;
    QFileSystemWatcher* m_folderMonitor = nullptr;
    TBusyState m_busy;
    // The grid whose block-selection options a dialog period cleared, and those options.
    QPointer<QWidget> m_dialogGrid;
    uint8_t m_blockOptSet = 0;
    std::unique_ptr<platform::TStringList> m_pendingFiles;
    QTimer m_pendingTimer;
    QString m_pendingTemplate;
    QString m_pendingBim;
    QStringList m_arguments;
    std::unique_ptr<platform::TStringList> m_params;
    bool m_compareChecked = false;
    bool m_isModeCompare = false;
    bool m_inCreate = false;
    // The entries of the project being created from a distribution of another.
    std::shared_ptr<TSourcesNouvelleAffaire> m_newProjectEntries;
    void setUpRecoveryPanel();
    // Starts the timer that shows the recovery panel once the splash is gone
    // (the first showing, and each project window opened); nothing to offer, nothing starts.
    void startRecoveryTimer();
    std::vector<TRecoveredDocument> m_recovered;
    TRecoveryPanel* m_recoveryPanel = nullptr;
    QTimer* m_recoveryTimer = nullptr; // Timer2: shows the panel once the splash is gone
    bool m_shown = false;
    bool m_saved = false;
    // Saves the settings stores as the program closes; a failed write (the
    // old settings file is kept as it was) is told once. `held`, when given,
    // is the batch that holds the close's other settings: it is written here,
    // together with the stores, and its failure told the same way.
    void saveSettingsAtExit(platform::TRegistryBatch* held = nullptr);
    // After the main window accepted its close: the program ends with it.
    void endProgram();
    bool m_settingsFailureTold = false;
    bool m_openMultiples = false;
    bool m_surfacesUnseen = false;
    // While several files open, the windows opened so far wait for the last
    // one, disabled: the disabling waits for the next opening or for the next
    // events, so that the last file's window is never disabled and enabled
    // again at once.
    void holdOpenedWindows();
    void applyOpenedWindowsHold();
    bool m_openedWindowsHold = false;
    bool m_openByMRU = false;
    bool m_activatingForm = false;
    TMDIChild* m_lastActiveChild = nullptr;
    bool m_inUpdateMenu = false;
    bool m_updateScheduled = false;
    bool m_appClosing = false;
    bool m_openAfterFromSaveAs = false;
    TFerCompositePrinterOutExt* m_compositePrinter = nullptr;
    // Started with each print run (the wait window's estimate).
    QElapsedTimer m_runClock;
    std::unique_ptr<TPageSetupDialogEx> m_pageSetup;
    TPageSetupForm* m_pageSetupForm = nullptr;
    // The choices the page setup stored, counted; those its preview replaced
    // until the preview ends.
    int m_pageSetupStores = 0;
    std::optional<TPrintChoicesKept> m_choicesBeforePreview;
    QString m_oldFileName;
    class TWatchDog* m_watchDog = nullptr;
    QHash<QString, std::function<void(TMDIChild*)>> m_commandHandlers;
    QSet<QString> m_unbuiltOff; // commands DisableUnbuiltCommands turned off
    bool m_overtime = false;
    int m_batchStatus = 0; // exit status of a batch comparison run
    TCertify m_batchFileHeader{}; // the version header of the run's file before the run opened it
    QString m_batchRefusal;       // why the run does not open its file (empty: it does)
    QStringList m_importAutoProblems; // what the import at the last opening refused or could not do
    bool m_runEndReported = false; // the line that tells how a run without a user ended is written
    // The reports of a run without a user, into the active project's log.
    TUnattendedLog m_unattendedLog{[this]() -> TProjectDocument* { return ActiveChild(); }};
    bool m_destroying = false;
    bool m_compareVisible = false;
    bool m_zoomTrackBarEnabled = false;
    bool m_zoomAffecte = false;
    QTimer m_compareTimer;
};

// A recent-file entry's text: its ampersands shown as such.
QString RecentEntryText(const QString& fileName);

} // namespace fer
