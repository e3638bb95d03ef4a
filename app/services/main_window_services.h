#pragma once
// What a project window asks of the main window: its folders and product
// label, its busy and dialog state, and the controls that follow the active
// project (distribution and source selectors, display actions, enclosure
// button). The main window installs its implementation; while none is
// installed, MainWindowServices() is null and the project windows go without.
#include "records/opt_calc_auto.h"
#include "records/preferences_afr.h"

#include <QString>
#include <cstdint>
#include <QStringList>

class QAction;
class QObject;
class QProcess;
class QWidget;

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;
class TAutoName;
class TCirArray;
class TProjectDocument;
struct TOptCalcul;

// The main window's defaults for new board diagram pictures: their place (x in
// percent of a column, y in percent of the ten symbol rows), their scales
// (both the X one for a picture that keeps its proportions) and whether every
// picture keeps its proportions.
struct TImageDefaultValues {
    int16_t x0 = 5;
    int16_t y0 = 5;
    float xCoef = 12.5f;
    float yCoef = 12.5f;
    bool proportional = false;
};

// The colours of the display themes other than the calculation state's
// (Windows colour references 0x00BBGGRR).
struct TThemeColours {
    uint32_t ColorForc = 0x808080, ColorIN = 0x4080FF, ColorCC = 0x00FFFF, ColorCI = 0x00FF00, ColorDU = 0x49B662,
             ColorProtNC = 0xFAAA05, Color1NC = 0xFFFF00, ColorNcalc = 0xFFA6FF, ColorConfNC = 0;
    uint32_t ColorForcOp = 0x808080, ColorInOp = 0x4080FF, ColorCcOp = 0x00FFFF, ColorCiOp = 0x00FF00,
             ColorDuOp = 0x49B662, ColorMiniOp = 0xFF0000, Color1Op = 0xFFFF00, ColorNcalcOp = 0xFFA6FF,
             ColorNconfOp = 0xFF00FF;
    uint32_t ColorIKTHTotalOp = 0x008000, ColorIKTHPartialOp = 0x4B9EE3, ColorIKTHNullOp = 0x0000FF;
    uint32_t ColorDifferentialTotalOp = 0x008000, ColorDifferentialPartialOp = 0x4B9EE3,
             ColorDifferentialNullOp = 0x0000FF, ColorDifferentialNotCalculatedOp = 0xFF0000,
             ColorDifferentialNotapplicableOp = 0;
};

class TMainWindowServices {
public:
    virtual ~TMainWindowServices() = default;

    // The product label of the running program (project file header).
    virtual QString ProductLabel() const;
    // The base folder (key BASE), ending with a separator: catalogue files live there.
    virtual QString GetRepBase() const;
    // The program-wide calculation options; false when there are none.
    virtual bool GetGblOptCalc(TOptCalcul& options) const { return false; }
    // The standard of new projects.
    virtual QString GetDefaultNorme() const { return QStringLiteral("C1510002"); }

    // A print or a preview is under way.
    virtual bool Printing() const { return false; }
    // Closes the standard print preview window when it is open.
    virtual void ClosePrintPreview() {}
    // The nesting busy counter.
    virtual bool GetBusy() const { return false; }
    virtual void SetBusy(bool) {}
    // A dialog of the main window is under way.
    virtual bool GetIsDlgEnCours() const { return false; }
    // A zoom action of the views is under way.
    virtual bool ZoomEnCours() const { return false; }
    // The zoom track bar shows a view's zoom (its position: the percentage up to
    // 100, then 100 + a third of what lies above), without applying it back.
    virtual void SetTrackZoom(int position) { (void)position; }
    // Ctrl and the wheel over a project window: the zoom track bar moves by one
    // step plus `queuedSteps` (down for a delta of 0 or less); false when the
    // track bar is not shown (the wheel then does its usual work).
    virtual bool WheelZoomStep(int delta, int queuedSteps) { (void)delta, (void)queuedSteps; return false; }
    // Message 1444 (posted): the open dialogs come back to the front.
    virtual void PostRameneDialogues() {}
    // Message 1479 (posted): the tool windows that need an active project are hidden.
    virtual void PostHideInactiveToolWindows() {}

    // The project window that was active last, and the active one.
    virtual TProjectDocument* LastActiveChild() const { return nullptr; }
    virtual TProjectDocument* ActiveChild() const { return nullptr; }
    // Set while the main window activates a project window itself.
    virtual bool ActivatingForm() const { return false; }
    virtual void SetActivatingForm(bool) {}

    // The distribution selector: its items and its value.
    virtual void SetDistribSelector(const QStringList& items, const QString& current) { (void)items, (void)current; }
    // The source selector (item 0 normal supply, 1 backup supply).
    virtual int SourceSelectorIndex() const { return 0; }
    virtual void SetSourceSelectorIndex(int) {}
    // The font lists follow the grid of the view.
    virtual void UpdateFontCombos(QWidget*) {}
    virtual void UpdateSchematiqueItems() {}
    // Activates view `view` for the project window.
    virtual void DispActiveWorkExecute(TProjectDocument&, TShowVision) {}
    // The ribbon: a tab shown or hidden, a tab made active (a tab the window
    // lacks is skipped); the low-voltage tab made active when the enclosure,
    // cable-route or folio tab is; the display commands left for the synoptic.
    virtual void SetRibbonTabVisible(const QString& tab, bool visible) { (void)tab, (void)visible; }
    virtual void ActivateRibbonTab(const QString& tab) { (void)tab; }
    virtual void ActivedxRibbonLV() {}
    virtual void ActiveDispSynoptique() {}
    // The calculation options asked for by the circuit sheet's options button
    // (shown for viewing only when the sheet offers the cable choice).
    virtual void ShowCalcOptionsFromSheet(TProjectDocument& doc) { (void)doc; }
    // The checks of the graph, libraries, calculation report and results actions.
    virtual void SetDisplayChecks(bool graphe, bool biblio, bool rapport, bool resultats)
    {
        (void)graphe, (void)biblio, (void)rapport, (void)resultats;
    }
    // The selectivity program started from a circuit sheet: the instance
    // still running is ended before another starts, and the one started is
    // kept (it does not outlive the main window).
    virtual void CloseSelectivityProgram() {}
    virtual void SetSelectivityProgram(QProcess* process) { (void)process; }
    virtual bool ResultsChecked() const { return false; }
    virtual bool LibrariesChecked() const { return false; }
    // The main window shows the distribution tabs of the project windows.
    virtual bool OngletsDistributionVisible() const { return true; }
    // Set while a Save As writes a project (its reopening sets up less).
    virtual bool OpenAfterFromSaveAs() const { return false; }
    // The help-bubbles setting, read and set.
    virtual bool BullesAide() const { return false; }
    virtual void SetBullesAide(bool) {}
    // The enclosure-composition button shows its to-recalculate image.
    virtual void SetMeAIcon(bool) {}
    virtual void UpdateMenuItems() {}
    // The program's configuration databases are opened exclusively (setting MDBExclusive).
    virtual bool MDBExclusive() const { return false; }
    // The batch comparison mode runs.
    virtual bool IsModeCompare() const { return false; }
    // The choice lists' switches: the calculation log is written around their simulations,
    // and a second switch of the calculation messages (cleared while several candidates are
    // simulated).
    virtual bool CalcLogSwitch() const { return m_calcLogSwitch; }
    virtual void SetCalcLogSwitch(bool on) { m_calcLogSwitch = on; }
    virtual bool CalcMessagesSwitch() const { return m_calcMessagesSwitch; }
    virtual void SetCalcMessagesSwitch(bool on) { m_calcMessagesSwitch = on; }
    // A supply changed in its dialog is offered its calculation (option), and
    // calculated without asking while a calculation runs (counter above 0).
    virtual bool CalculAutoSource() const { return true; }
    virtual int CalculsEnCours() const { return 0; }
    // The options of the global calculation, kept for the life of the main
    // window (scope, run mode, report, alerts, balances).
    virtual TOptCalcAuto GetCalcAuto() const { return m_calcAuto; }
    virtual void SetCalcAuto(const TOptCalcAuto& value) { m_calcAuto = value; }
    // The power balance of a project in its window, as its own command runs
    // it (one undo step, undone when the window is not kept); true when the
    // user kept the result. Without a main window there is no balance.
    virtual bool PowerBalance(TProjectDocument& doc) { return false; }
    // "Imprimer la sélection" on `circuits`, the records of a search's results.
    virtual void PrintSelection(TProjectDocument& doc, const TCirArray& circuits) { (void)doc, (void)circuits; }
    // Stop the global calculation on an erroneous distribution circuit / terminal circuit.
    virtual bool StopCirErrone() const { return true; }
    virtual bool StopCirTermErrone() const { return true; }
    // Nesting requests of the tool windows on the active project window; false
    // when a work view refuses a request on that is not forced (the caller
    // undoes only a request that returned true).
    virtual bool EnableWindows(QObject* sender, bool on, bool force)
    {
        (void)sender, (void)on, (void)force;
        return true;
    }
    // The global calculation dialog exists.
    virtual void SetCalcGlobalExists(bool value) { m_calcGlobalExists = value; }
    virtual bool CalcGlobalExists() const { return m_calcGlobalExists; }
    // The version-comparison option (record dumps on opening and saving).
    virtual bool CompareVersion() const { return false; }
    // The board form shows its enclosure page ("Spécifications").
    virtual bool InfoArmoireVisible() const { return true; }
    // The selectivity curves and the cable/protection coordination curves are
    // offered (settings "CourbesSelVisible" and "CourbesCoordVisible").
    virtual bool SelectiviteVisible() const { return true; }
    virtual bool CoordinationVisible() const { return true; }
    // The user option that fills a new project's study office from the defaults.
    virtual bool ChpsEtude() const { return true; }
    // The general diagram's labels begin with the fields that tell each
    // object's state, and their values go through the folios' field filters.
    virtual bool ControlUGenLabels() const { return false; }
    // A value of those labels through the folios' field filters (the record
    // loaded in `table`): true when `value` is then the field's text.
    virtual bool FiltreEtiquette(TProjectDocument*, TJvKprFerDataset&, platform::TField&, TJvKprFerDataset*,
                                 QString&) const
    {
        return false;
    }
    // The program is ending (every project window closes).
    virtual bool AppClosing() const { return false; }
    // The curve colours of the preferences (colour words, blue in the high byte).
    virtual uint32_t ColorSelAmont() const { return 0x800000; }
    virtual uint32_t ColorSelAval() const { return 0x008000; }
    virtual uint32_t ColorSelColler() const { return 0x808000; }
    virtual uint32_t ColorFaibProb() const { return 0x00C0C0; }
    virtual uint32_t ColorFortProb() const { return 0x0000FF; }
    virtual uint32_t ColorCoordProt() const { return 0x800000; }
    virtual uint32_t ColorLimitation() const { return 0x808080; }
    // The calculation-state colours: calculated, to recalculate or in error,
    // non-compliant, and the calculated vital circuits (critical, safety).
    virtual uint32_t ColorEtat() const { return 0x000000; }
    virtual uint32_t ColorFEtat() const { return 0x0000FF; }
    virtual uint32_t ColorNCfEtat() const { return 0xFF00FF; }
    virtual uint32_t ColorEtatCritique() const { return 0x000000; }
    virtual uint32_t ColorEtatSecurite() const { return 0x000000; }
    // The diagrams colour their symbols by the circuits' state; the option
    // word's bit 0 colours the columns by the calculation state.
    virtual bool ColorCirUnifTab() const { return true; }
    virtual bool ColourByCalculationState() const { return true; }
    // The index of the display colour theme (0 the default one).
    virtual int DisplayTheme() const { return 0; }
    virtual TThemeColours ThemeColours() const { return {}; }
    // The background colours of the odd and even rows of the grids (0x00BBGGRR).
    virtual uint32_t OddRowColor() const { return 0xF7ECE4; }
    virtual uint32_t EvenRowColor() const { return 0xFFFFFF; }
    // The preferred largest number of conductors in parallel (0: not set).
    virtual uint8_t NbMaxCabParalAuto() const { return 0; }
    // The user's name and initials (save history).
    virtual QString UserName() const { return {}; }
    virtual QString UserInitials() const { return {}; }
    // A short message in the status line (a value refused or changed as it was typed).
    virtual void ShowStatusMessage(const QString& text) { (void)text; }
    // Progress of a long operation: a text over `max` steps, the position, the end.
    virtual void Progress(const QString& text, qint64 max) { (void)text, (void)max; }
    virtual void ProgressStep(qint64 position) { (void)position; }
    virtual void ProgressEnd() {}
    // The dialog being shown, owner of the choice lists (none when no dialog runs).
    virtual QWidget* DlgEnCours() const { return nullptr; }
    // A project window closes (its frame or document as `closing`).
    virtual void ChildClosed(QObject* closing) { (void)closing; }
    // The automatic import model runs, without its form, on a project just opened or created.
    virtual void ImportAuto(TProjectDocument& doc) { (void)doc; }
    // The automatic export model runs, without its form, on a project just saved.
    virtual void ExportAuto(TProjectDocument& doc) { (void)doc; }
    // A project file joins the recent files.
    virtual void AddRecentFile(const QString& fileName) { (void)fileName; }
    // The main window's command of that name; none when it has no such command.
    virtual QAction* Command(const QString& name) const { (void)name; return nullptr; }
    // Runs the main window's command `name` on behalf of a project window (the
    // project window is its sender); nothing without such a command.
    virtual void ExecuteCommandFor(const QString& name, TProjectDocument& sender) { (void)name, (void)sender; }
    // Floating tool windows of inactive projects are hidden (setting HideInactiveTools).
    virtual bool HideInactiveTools() const { return true; }
    // The preferences dialog opened on page `page`; the page it is closed on
    // is not remembered for the next opening.
    virtual void ExecutePreferencesAt(int page) { (void)page; }
    // The names of the typical circuit blocks of the typical-block file.
    virtual QStringList TypicalBlockNames() const { return {}; }
    // Appends the records as a new typical block (its name asked); false when none was made.
    virtual bool AddTypicalBlock(const TCirArray& records) { (void)records; return false; }
    // The records of typical block `number` (1-based); false when there is none.
    virtual bool ReadTypicalBlock(int number, TCirArray& records) const { (void)number, (void)records; return false; }
    // The user picks a typical block: its number, -1 when none.
    virtual int ChooseTypicalBlock() const { return -1; }
    // The register of the style names of the program's style library; none before it is made.
    virtual TAutoName* StyleSet() const { return nullptr; }
    // The classification of the project's symbols may be changed in the library grid.
    virtual bool CanModifBiblio() const { return false; }
    // The drawing editor (empty when none is installed) and the arguments it starts with.
    virtual QString DrawingEditor() const { return {}; }
    virtual QStringList DrawingEditorArguments() const { return {}; }
    // The library window's symbols: large ones (else small) and taken by a
    // drag (else by a click), from the user's preferences.
    virtual bool LargeLibrarySymbols() const { return m_largeLibrarySymbols; }
    virtual void SetLargeLibrarySymbols(bool value) { m_largeLibrarySymbols = value; }
    virtual bool DraggedLibrarySymbols() const { return m_draggedLibrarySymbols; }
    virtual void SetDraggedLibrarySymbols(bool value) { m_draggedLibrarySymbols = value; }
    // The kind of the standard-diagram files: "AutoCAD Files" or "Windows Metafile".
    virtual QString DiagramFormat() const { return m_diagramFormat; }
    virtual void SetDiagramFormat(const QString& value) { m_diagramFormat = value; }
    // Removes / renames (its name asked) typical block `number` (1-based) of
    // the block file; true when the file changed.
    virtual bool DeleteTypicalBlock(int number) { (void)number; return false; }
    virtual bool RenameTypicalBlock(int number) { (void)number; return false; }
    // The outside catalogue tool's major version (0: its link is not set up)
    // and the password of its databases: the setting a user gave, else none
    // (never shown, logged or written back; no password is built in).
    virtual uint8_t GetTKRVersion() const { return 0; }
    virtual QString CatalogueToolPassword() const { return QString(); }
    // The outside catalogue tool's configurators (its equipment choice and
    // its auxiliary-contact drawings), which the program does not have.
    virtual bool ConfigurateursDisponibles() const { return false; }
    // How the board diagram writes a device's auxiliaries as text
    // (setting "UnifTabDisplayAux"): 0 one a line, 1 parted by no-break
    // spaces, 2 parted by blanks.
    virtual uint8_t UnifTabDisplayAux() const { return 0; }
    // The place and scales new board diagram pictures take; the properties dialog may set them.
    virtual TImageDefaultValues ImageDefaults() const { return m_imageDefaults; }
    virtual void SetImageDefaults(const TImageDefaultValues& value) { m_imageDefaults = value; }

private:
    bool m_calcLogSwitch = false;
    bool m_calcMessagesSwitch = true;
    TOptCalcAuto m_calcAuto{{0}, TCalcAutoArret::caa_SurErreur, {1}, {0}, {1}, {1}, {1}};
    bool m_calcGlobalExists = false;
    TImageDefaultValues m_imageDefaults;
    bool m_largeLibrarySymbols = false;
    bool m_draggedLibrarySymbols = true;
    QString m_diagramFormat = QStringLiteral("AutoCAD Files");
};

// The main window's services; null while no main window exists.
TMainWindowServices* MainWindowServices();
void SetMainWindowServices(TMainWindowServices* services);

// Installs `services` for the life of the scope, then none.
class TMainWindowServicesScope {
public:
    explicit TMainWindowServicesScope(TMainWindowServices* services) { SetMainWindowServices(services); }
    ~TMainWindowServicesScope() { SetMainWindowServices(nullptr); }
    TMainWindowServicesScope(const TMainWindowServicesScope&) = delete;
    TMainWindowServicesScope& operator=(const TMainWindowServicesScope&) = delete;
};

} // namespace fer
