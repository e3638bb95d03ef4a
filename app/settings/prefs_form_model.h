#pragma once
// The preferences dialog's record and rules, without widgets: the project's
// preferences (or the defaults of new projects), the user's preferences and
// the calculation options' route view, the main window's own settings the
// dialog shows, what counts as a change, which rows are enabled or offered,
// the sub-dialogs' cancel restoring the record, and what OK hands back.
#include "records/opt_calcul.h"
#include "records/preferences_afr.h"
#include "settings/user_preferences.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace fer {

// The dialog's record: the project preferences, the user's, the calculation options.
struct TPreferencesGlobal {
    TPreferencesAfr PreferencesAfr{};
    TPreferencesU PreferencesU;
    TOptCalcul PreferencesCalc{};
};

// The nine folders of the folders page, by their tag.
enum class TPrefsFolder : int {
    Base = 0,
    Cfg = 1,
    Folios = 2,
    Labels = 3,
    Afr = 4,
    SchFerlan = 5,
    SchUser = 6,
    UserDocs = 7,
    UserBO = 8,
};
inline constexpr int kPrefsFolderCount = 9;

// Settings of the main window that the dialog shows and hands back.
struct TPrefsMainValues {
    QString UserName, UserInitials;
    bool UseRepAfr = false;
    bool IncrementialSave = false;
    bool BackupOnNewIndice = true;
    bool TipOfDay = false;
    bool HideInactiveTools = true;
    bool ColorCirSpread = true;
    bool ColorCirUnifTab = true;
    bool AutoCalcAvecRapport = false;
    bool AutoCalcValiderAlertes = false;
    bool ShrinkUnifGen = false;
    TGlobalData Colours;
    QString Folders[kPrefsFolderCount];
    QString DefaultNorme;
    QString DefaultIndice;
    // The window style ("Style des fenêtres") and the styles offered.
    QString SystemStyle;
    QStringList SystemStyleNames;
};

// What the dialog is opened on.
struct TPrefsContext {
    bool hasProject = false;
    bool readOnly = false;       // the project may not be modified
    bool foldersOnly = false;    // the start-up's folders-only mode
    int32_t codeNorme = 0;       // the project's standard (else the default standard)
    bool costingToolAvailable = true;
    bool contactsDatabaseAvailable = true;
    int dpi = 96;
    QString projectFileName;
};

// The page captions, in page order ("Choix appareillage" is never shown).
const QStringList& PrefsPageCaptions();
// The pages shown: every page but "Choix appareillage"; only "Répertoires" in folders-only mode.
QList<int> PrefsVisiblePages(bool foldersOnly);
inline constexpr int kPrefsPageUnifTab = 4;
inline constexpr int kPrefsPagePrefixes = 7;
inline constexpr int kPrefsPagePrint = 8;
inline constexpr int kPrefsPageChxApps = 11;
inline constexpr int kPrefsPageDefValues = 12;
inline constexpr int kPrefsPageFolders = 13;

// "Le répertoire '%s' n'est pas valide.\rChoisissez un autre répertoire pour %s"
// with the folder and what the folder holds.
QString RefusedFolderMessage(TPrefsFolder tag, const QString& folder);

// The installation methods a standard offers as the default-values page
// lists them: each code, and for a code not hidden (bit i of `hidden`, items
// above 63 never hidden) that has a description line, the code padded to 4
// characters followed by its description.
QStringList InstallationMethodItems(const QStringList& methods, const QStringList& descriptions, uint64_t hidden);

// Whether the critical and safety colour row is shown for a standard's code:
// 104, 107, 110, 119, 120, 121 and 228 to 233.
bool CriticalColoursShown(int32_t codeNorme);

// The `PositionBorne` values hidden for a `PositionBornier` (bit v for value v),
// and the value a `PositionBorne` becomes under it.
uint32_t HiddenTerminalPositions(uint8_t positionBornier);
uint8_t TerminalPositionUnder(uint8_t positionBornier, uint8_t positionBorne);

class TPrefsFormModel {
public:
    TPrefsFormModel(const TPrefsContext& context, const TPreferencesGlobal& rec, const TPrefsMainValues& main);

    const TPrefsContext& Context() const { return FContext; }
    const TPreferencesGlobal& Rec() const { return FRec; }
    TPreferencesGlobal& EditRec() { return FRec; }
    const TPrefsMainValues& Main() const { return FMain; }
    TPrefsMainValues& EditMain() { return FMain; }

    // ---- life cycle
    // Filling: the label width and font heights taken to the screen, the
    // contact drawing reset when the costing tool is missing.
    void FirstInit();
    // Shown: from now on every change counts.
    void MarkInitialized();
    bool Initialized() const { return FInitialized; }
    void Close() { FInitialized = false; }

    // ---- change tracking
    void MarkModified();
    void MarkColoursChanged();
    void MarkUnifGenChanged();
    void MarkRouteViewChanged();
    bool Modified() const { return FModified; }
    bool CirColorsChanged() const { return FCirColorsChanged; }
    bool ParamsUnifGenModified() const { return FParamsUnifGenModified; }
    bool ParamsClacModified() const { return FParamsClacModified; }
    bool PathCfgModified() const { return FPathCfgModified; }
    bool CirColorSpreadChanged() const { return FCirColorSpreadChanged; }
    bool CirColorUnifTabChanged() const { return FCirColorUnifTabChanged; }

    // ---- frame
    bool DefaultOptsVisible() const;
    bool DefaultOptsInitiallyChecked() const { return !FContext.hasProject; }
    bool OkEnabled() const { return !FContext.readOnly; }
    bool SharingEnabled() const { return FContext.hasProject; }
    bool BaseAndCfgFoldersEnabled() const { return !FContext.hasProject; }
    // "Préférences" with " [file]" for a project.
    QString Caption() const;

    // ---- enabled states
    bool BackupRadiosEnabled() const { return FMain.IncrementialSave; }
    bool UnifSymbOptionsEnabled() const { return FRec.PreferencesAfr.OptGrids.UnifShowSymbText; }
    // The `DrawContacts` values offered: only 0 without the contacts' catalogue.
    int DrawContactsChoices() const;
    bool AvecNiveauxEnabled() const { return FRec.PreferencesCalc.OptChemin.Vue3D == 1; }
    bool RouteLevelsEnabled() const { return !FRec.PreferencesCalc.OptChemin.VueComplete; }
    bool CablePrefixEnabled() const { return !FRec.PreferencesAfr.OptPrefix.PrefixEquip.CableIdentiqueCir; }
    bool ReceptPrefixEnabled() const { return !FRec.PreferencesAfr.OptPrefix.PrefixEquip.ReceptIdentiqueCir; }
    bool BusbarPrefixEnabled() const { return !FRec.PreferencesAfr.OptPrefix.PrefixBase.JdbIdentiqueCir; }

    // ---- route view heights
    // The heights the fields accept (0..0 without a project).
    void SetRouteHeightRange(int16_t low, int16_t high);
    int16_t RouteHeightLow() const { return FRouteLow; }
    int16_t RouteHeightHigh() const { return FRouteHigh; }
    // "···": the lowest and highest heights.
    void FullRouteHeights();
    // Leaving the lower (upper) field: the other follows when they cross.
    void LeaveVueNivInf(int16_t value);
    void LeaveVueNivSup(int16_t value);

    // ---- automatic marks
    // A terminal-block position chosen: the terminal position follows it.
    void SetPositionBornier(uint8_t value);
    uint32_t HiddenPositionBorne() const
    {
        return HiddenTerminalPositions(FRec.PreferencesAfr.OptGrids.PositionBornier);
    }
    // The advanced prefixes, the marking method and the terminal options are
    // edited on the record itself; a sub-dialog opened takes a snapshot, and
    // is closed either keeping its edits (OK with a change) or restoring it.
    void BeginSubDialog();
    void EndSubDialog(bool okWithChange);
    // The marking method dialog: the method is put back on Cancel.
    void BeginMarkingMethod();
    void EndMarkingMethod(bool ok);
    // "Méthode actuellement utilisée :", a line break and the method's text.
    QString MarkingMethodCaption(const QStringList& methods) const;

    // ---- passwords
    void EditReadPW(const QString& value);
    void EditWritePW(const QString& value);
    bool ReadPWEdited() const { return FPWLectChange; }
    bool WritePWEdited() const { return FPWEcritChange; }
    void ClearReadPW();
    void ClearWritePW();

    // ---- OK
    // The dialog's OK steps that need no window, in order: the floating
    // windows, the label width back to 96 dpi, the colour-box flags. `floatingShown`
    // is the box "Afficher les fenêtres flotantes des affaires inactives".
    void Accept(bool floatingShown);
    // The default standard and revision index for the settings, when "Options
    // par défaut" is checked or no project is open; `specialTables` tells the
    // chosen standard uses the special tables (else `TypePEMin` returns to 0).
    void AcceptDefaultStandard(bool defaultOptsChecked, uint8_t normalSourceNature, bool specialTables,
                               QString& defaultNorme, QString& defaultIndice);
    // A folder edited by the folders page; `typed` texts holding "..." are
    // shortened displays and not taken. True when the folder changed.
    bool LeaveFolder(TPrefsFolder tag, const QString& typed);
    // A browsed folder: none, the same folder in another letter case, or one
    // refused by `valid` (the configuration and database folders) changes
    // nothing; `refusal` then receives the error for a refused one. The
    // configuration folder is kept with a trailing separator. True when taken.
    bool BrowseFolder(TPrefsFolder tag, const QString& chosen, const std::function<bool(TPrefsFolder, const QString&)>& valid,
                      QString& refusal);
    void SetPathCfgModified(bool v) { FPathCfgModified = v; }
    void SetModified(bool v) { FModified = v; }
    void SetColourBoxes(bool spread, bool unifTab)
    {
        FSpreadBox = spread;
        FUnifTabBox = unifTab;
    }

private:
    TPrefsContext FContext;
    TPreferencesGlobal FRec;
    TPrefsMainValues FMain;
    TPreferencesGlobal FSnapshot;
    TMethodeNommage FMethode = TMethodeNommage::mnRangCir;
    bool FSpreadBox = true, FUnifTabBox = true;
    int16_t FRouteLow = 0, FRouteHigh = 0;
    bool FInitialized = false;
    bool FModified = false;
    bool FCirColorsChanged = false;
    bool FParamsUnifGenModified = false;
    bool FParamsClacModified = false;
    bool FPathCfgModified = false;
    bool FPWLectChange = false, FPWEcritChange = false;
    bool FCirColorSpreadChanged = false, FCirColorUnifTabChanged = false;
    bool FResetDrawContacts = false;
};

} // namespace fer
