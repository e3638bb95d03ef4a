#pragma once
// The project window: the project document with its record lists, its record
// read/write services, its file (opening, reading, saving) and its views.
// The record logic is plain member functions, usable without showing the window.
#include "records/opt_export_graph.h"
#include "document/project_document.h"
#include "platform/files/file_view.h"
#include "projectwindow/project_log_merge.h"
#include "sources/source.h"

#include <optional>
#include <QFile>
#include <QWidget>
#include <functional>
#include <future>
#include <memory>
#include <vector>
#include <utility>

class QMenu;

namespace fer {

class TSymboles;
struct TIdx;
class TCirArray;
class TSymbolLineHost;
class TBaseDAO;
class TWorkingCopyFill;
class TWorkingCopyAhead;
struct TSavedFile;
class TLogBesideWrite;
class TSynoptiqueFrm;
class TListeBorniers;

// The kinds of lines of the index listing.
enum class TIndexListingKind { Circuit, Associated, Board, Trunking };
// One line of the index listing: number, kind and position, then the links,
// texts padded or cut to their width (busbars of associated circuits to 6).
QString IndexListingLine(int number, const TIdx& idx, TIndexListingKind kind);

class TMDIChild : public TProjectDocument {
    Q_OBJECT
public:
    explicit TMDIChild(QObject* parent = nullptr);
    ~TMDIChild() override;
    using TProjectDocument::InDebug;
    // Opens the working copy for reading and writing (an existing file only).
    bool OpenAff();
    void FClose();

    bool ReadAff(void* rec, int32_t size, int32_t fSeek) override;
    int32_t WriteAff(const void* rec, int32_t size, int32_t fSeek, uint16_t typUndo) override;
    // Counts a write that changes what lies upstream of circuits.
    void NoteUpstreamWrite(const void* rec, int32_t size, int32_t fSeek, uint16_t typUndo);
    int32_t AfrFileSize() override;
    // For an item undo type: the Nouveau flag of the record's index item, cleared
    // (true when the record has no item yet); false for other undo types.
    bool GetAndClearNouveau(const void* rec, uint16_t typUndo);
    bool IsOlderFileVersion() const;
    int MajTabCirMaj(int posCir, TRecCir& aRec);
    // Rewrites the information record when its counters or standard name changed;
    // true when it was written.
    bool EcritInfosAfr();
    TItemToDel ItemToDel() const override;
    void SetItemToDel(const TItemToDel& item) override;
    bool Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type) override;
    void ShowMessageEx(const QString& msg) override;
    TAfrListItems* CircuitList() override;
    TListCircuits& Circuits() override { return *FCircuits; }
    TListCircuits& CircuitsAsso() override { return *FCircuitsAsso; }
    TListTableaux& Tableaux() override { return *FTableaux; }
    TListKanaPrefs& KanaPrefs() override { return *FKanaPrefs; }
    TAfrListItems& TableauxItems() override;
    TAfrListItems& KanaPrefsItems() override;
    bool DistribIsTab(const QString& name) override;
    bool DistribIsTransfo(const QString& name) override;
    void DistribCirRenamed(uint8_t kind, const QString& oldName, const QString& newName) override;
    TListChemins& Chemins() override { return *FChemins; }
    TListIndices& Indices() { return *FIndices; }
    // The terminal blocks of the current distribution (projectwindow/terminal_blocks.cpp).
    TListeBorniers& GestionBorniers();
    // The terminal-block list of the current distribution rebuilt.
    void CompterBornier();
    // The dialog "Borniers" on the current distribution; its changes logged,
    // then the last used distribution made current again.
    void GereBorniers();
    // The log section of the dialog's changes and the reload of the
    // distribution; nothing without a change.
    void ReportBornierChanges(const QStringList& changes);
    // Whether a circuit of distribution `tableau` leaves through a terminal
    // block: the distribution allows every section (no maximum), or its
    // maximum is at least each of the phase, neutral and PE sections; false
    // for an unknown distribution. The length plays no part.
    bool SortieBornier(const QString& tableau, float spe, float sn, float sph, int32_t longueur) override;
    // The current distribution's terminals mark set back to up to date when it
    // asks for a recalculation and no circuit of it (its feeder with an
    // incoming block, its power circuits, its associated circuits) leaves
    // through a terminal block; the record is then written back.
    void VerifBornesModifiees();
    TListASI& AsiList() { return *FAsiList; }
    TAfrListItems* ListOfUndoType(uint16_t typUndo) const override;
    void RecalcDistribs(const QString& repere, bool isNorm, bool aRecalcCirAlim) override;
    void BeginUndo(const QString& name) override;
    void EndUndo() override;
    bool LitVersion();
    bool LitVersion(const QString& fileName);
    static void LitVersionEx(const QString& fileName, TCertify& header);
    bool EcritVersion();
    bool LitInfosAfr();
    bool MajInfosAfr();
    bool EcritInfosAfrProp();
    bool LitPref();
    bool EcritPref();
    bool LitConfig();
    bool EcritConfig();
    bool LitSource(bool srcNormale);
    bool EcritSource(bool srcNormale) override;
    void SetOptGen(const TPreferencesAfr& value) override;
    void SetOptCalc(const TOptCalcul& value) override;
    void SetOptCalcCir(TRecCir& rec, bool isToUpdate, bool avertir) override;
    // The power figures take the display format of the project's balance unit;
    // with `conversionUnites` every displayed power of the project is first
    // recomputed in that unit.
    void DisplayFormatPuissanceChange(bool conversionUnites);
    // The source dialog as one undoable action ("Saisie source" / "Saisie secours").
    void EditSource(bool srcNormale) override;
    // A new supply in the empty slot, accepted in its dialog.
    bool CreateSource(bool srcNormale);
    // A supply made from a template project (the project window of a new
    // project opened from another one) or from a BIM exchange: the filling of
    // the supply from those data belongs to the sources and exchange work and
    // comes through the two hooks; none set: the supply is not created.
    bool CreateSourceApartirDe(bool srcNormale);
    bool CreateSourceImportBIM(bool srcNormale);
    QString MkPrefixCirs(uint8_t cirType, const QString& distribName) const;
    void MajPrefixesCir(const QString& distribName);
    void MajPrefixes();
    bool SecoursExiste() const override;
    // Price rate from the file's base currency to the display currency.
    float TauxConv() const;
    // A circuit price held in the display currency, as the working copy stores it.
    float PrixLiaisonStocke(float prix) const;
    bool Printing() const;
    bool LitCir(const QString& repCir, TRecCir& rec) override;
    bool LitCir(int item, TRecCir& rec) override;
    bool LitCirAss(int item, TRecCir& rec) override;
    bool LitCirLocal(int row, TRecCir& rec);
    bool EcritCir(const QString& repCir, const TRecCir& rec, const TRecCir* oldRec) override;
    bool EcritCir(int index, TRecCir rec, bool controlEquilibre, const TRecCir* oldRec) override;
    bool EcritCirAss(int index, const TRecCir& rec) override;
    bool EffaceCir(const QString& repCir) override;
    bool EffaceCir(uint16_t no) override;
    bool EffaceCir(uint16_t no, bool setCurTab, bool toutEffacer, bool forceDel, bool inDragDrop) override;
    bool EffaceCirRecord(uint16_t no) override;
    bool EffacerCircuitLieAsk(const TRecCir& recCir) override;
    // Deletes the associated circuits of a circuit (those on its board that name it).
    void EffaceCirAssDe(const TRecCir& recCir);
    // Deletes the circuit linked to `recCir` in the circuit list, else in the associated list.
    void EffacerCircuitLie(const TRecCir& recCir);
    void SetCurrentCir(const TRecCir& rec);
    void SetRecalculerMeA(const QString& repereDist, bool value);
    bool GetRecalculerMeA(const QString& repereDist);
    // The board of a written circuit, read once for the marks below (and
    // again after one of them writes it).
    struct TCircuitBoardRead {
        std::optional<TTRec> Rec;
        bool Found = false;
    };
    void BornesCirModifies(const TRecCir& rec, const TRecCir& oldRec, TCircuitBoardRead& board);
    void ArmoireCirModifie(const TRecCir& rec, const TRecCir& oldRec, TCircuitBoardRead& board);
    void EcritTabKanInterne(const QString& reference, const TTRec& rec) override;
    QString TabSuivCir(const QString& repCir) const override;
    // Cable and receiver marks of a circuit (projectwindow/circuit_marks.cpp).
    QString RepCableFromRepCir(const TRecCir& rec) const;
    QString RepReceptFromRepCir(const TRecCir& rec) const override;
    void SetRepCable(TRecCir& rec) override;
    void ClearRepCable(TRecCir& rec);
    bool TabIsTGBTN(const QString& board) const override;
    bool TabIsTGBTS(const QString& board) const override;
    QString RepereTGBTN() const override;
    QString RepereTGBTS() const override;
    bool MajFSection(const QString& item, const QString& newItem, int typMaj) override;
    // The distribution tree's window tells each build: the refresh posted by
    // a burst of tab changes is left out when the tree was built after the
    // burst's last change.
    void TreeBuilt() { ++FTreeBuilds; }
    int TreeBuilds() const { return FTreeBuilds; }
    bool TreeBuiltSinceTabChange() const { return FTreeBuilds != FTabsChangedAt; }
    TTypeVital DistributionVitale(const TRecTab& rec, uint8_t& tempsFonct) const override;
    TTypeVital DistributionVitale(const TRecKan& rec, uint8_t& tempsFonct) const override;
    uint8_t ReseauVitalOk(const TRecCir& rec, QString& faulty) override;
    uint32_t GetCirColor(const TRecCir& rec, uint8_t state, int theme = -1) const override;
    void RemplaceGUIDFromTab(const QString& oldGuid, const QString& newGuid) override;
    void RemplaceGUIDFolios(const QString& oldGuid, const QString& newGuid) override;
    void ListJdbForC14100(QString& list, const TRecCir& rec, QChar separator) override;
    bool LitTab(int index, TRecTab& rec) override;
    bool LitKan(int index, TRecKan& rec);
    bool LitTabKan(const QString& reference, TTRec& rec) override;
    bool LitAsi(int index, TRecASI& rec) override;
    bool LitAsi(const QString& name, TRecASI& rec) override;
    bool LitChem(int item, TRecChem& rec);
    bool LitIndice(int item, TRecIndice& rec);
    // False only when the working copy refused the write.
    bool EcritTabPrim(int index, TRecTab rec);
    void EcritTab(int index, TRecTab rec);
    void EcritKan(int index, TRecKan rec) override;
    void EcritTabKan(const QString& reference, TTRec rec) override;
    void EcritASIPrim(int index, TRecASI rec);
    void EcritAsi(int index, TRecASI rec);
    bool EcritChem(int item, TRecChem rec);
    bool EcritIndice(int item, TRecIndice rec);
    bool EffaceASI(const QString& guid) override;
    static bool ArmoireModifie(TTRec& rec, const TTRec& oldRec);
    static bool BornesDistModifies(TTRec& rec, const TTRec& oldRec);
    void CtrlChangeTabNonCalule2Calcule(const TRecTab& oldRec, const TRecTab& rec);
    void SetCirAval2Calcule(const QString& repTab);
    void SetCirAval2NonCalcule(const QString& repTab);
    // The distribution fed by a circuit (mdi_child_aval.cpp).
    bool ChargeAval(uint8_t typeRecepteur, const QString& repCir) override;
    bool LitAval(const QString& reference) override;
    bool LitAval(int item, uint8_t typeRecepteur);
    void EcritTabAval(int index, const TRecCir& rec, const TRecTab& zOldAval, TRecTab zAval) override;
    void EcritKanAval(int index, const TRecCir& rec, const TRecKan& zOldAval, TRecKan zAval) override;
    void ResolveBoardCatalogues(TRecTab& rec) override;
    // Stored panel sizes brought back into the window (after reading the preferences).
    void AjusteOptAffiche();
    void InDebug(const QString& msg) override;
    bool DistIsTab(const QString& reference);
    bool DistIsKan(const QString& reference);

    bool Bouclage(const QString& repTab, const QString& repCir, uint8_t modeCir);
    bool AcceptAmont(const TRecCir& recCir, const QString& newAmont, const QString& newJdb, bool informe,
                     bool isNewCir);
    void DeplaceCircuitEtJdb(TRecCir& rec);
    // Commits a circuit edited from FRecFer.OldCur (mdi_child_commit.cpp).
    void EcritCirSais(TRecCir rec, int row, bool veriferTabKan, bool controleIB);
    void RazLCheminAval(const TRecCir& rec);
    void MarqueSymbolesModifies(TRecCir& rec);
    void SetCurTabIdx(const TCurDist& value) override;
    bool CurTabIdxIsTab() const;
    bool ChargeCurTab() override;
    // Upstream data of a circuit (none: of the current distribution), normal and backup.
    bool MajAmont(TRecCir* rec, bool fromSource) override;
    TSource* Source(bool normale) const override { return normale ? FNormale.get() : FSecours.get(); }
    // The calculation's questions and log (projectwindow/calc_services.cpp).
    void AfficherEtatCir(const TRecCir& rec) override;
    void LogLine(const QString& ref, const QString& msg, TMsgDlgType type) override;
    bool BeginLog(const QString& title, bool initial) override;
    void EndLog(bool avecRapport) override;
    bool StartLog(const QString& title) override;
    bool StopLog() override;
    // The project's calculation command: the global calculation in its dialog
    // (silent in the batch comparison mode), then the tab strip repainted.
    void CalculerAffaire();
    // Message 1386: calculates the circuits numbered in `numbers` (element 0
    // their count) one by one as one undoable action; the elements of the
    // circuits not calculated become 0. False when nothing ran.
    bool CalculerCircuits(std::vector<int32_t>& numbers);
    // The cable designation a circuit shows (the stored text).
    QString FormeCable(const TRecCir& rec) const { return rec.DataResult.Cable.text(); }
    intptr_t SendDocActive(uint32_t msg, intptr_t wParam, intptr_t lParam) override
    {
        return SendToActiveView(msg, wParam, lParam);
    }
    void MajDistribTV() override
    {
        if (RebuildTreeView)
            RebuildTreeView();
    }
    // The distribution tree's node of `repere` shows whether it is calculated.
    void CheckNodeStateIndex(const QString& repere, bool statusOk) override
    {
        if (SetTreeNodeState)
            SetTreeNodeState(repere, statusOk);
    }
    std::function<void(const QString& repere, bool statusOk)> SetTreeNodeState;
    // The frame follows a name forced on the document (its project node).
    std::function<void(const QString& fileName)> FileNameForced;
    std::unique_ptr<TCAmont> FAmont, FAmontS;
    std::unique_ptr<TSource> FNormale, FSecours;
    TSourceData* SourceNormale() const override;
    TSourceData* SourceSecours() const override;
    TCAmont* Amont() const override { return FAmont.get(); }
    TCAmont* AmontS() const override { return FAmontS.get(); }
    void EchangeAmonts() override { std::swap(FAmont, FAmontS); }
    // Message 1451: the current distribution is loaded again (active project only).
    void ReloadCurDistrib();
    void FormActivate();
    void FormDeactivate();
    void SetShowGrid(TShowVision value);
    bool SrcNormaleActive() const;
    bool ResultDialOn() const;
    bool LibraryOn() const;
    void SprFindCirFiltreCol();
    void RafraichitVueActive();
    bool IsAuxiliaryGrid(const TCustomFSpread8* grid) const override;
    QWidget* ActiveControl() const override;
    TWorks* ActiveWorkView() const;
    // The family of styles the library lists (the style selector's value, 0 to 4).
    uint8_t FActiveStylesKind = 0;
    // The distributions ticked for printing, on the normal and the backup
    // side (references), and the number of the first printed page.
    QStringList ListDistToPrint, ListDistToPrintSecours;
    int32_t FPrintStartPageNum = 1;
    // The print parameters as printing, the dossiers and the page set-up read
    // them: at the first read after they were written, the language, document
    // and dossier they name are brought back to ones the configuration
    // database still holds (a database error propagates and the next read
    // checks again). Without an open configuration database they are read as
    // they stand.
    TOptPrintAfr GetParamImp();
    void SetParamImp(const TOptPrintAfr& value);
    // The graph export's parameters (the print parameters at first), their
    // print part checked the same way at every read, a language no longer
    // listed taking the first one.
    TOptExportGraph GetParamExpGraph();
    void SetParamExpGraph(const TOptExportGraph& value);
    // The distribution tree's last sort mode and direction.
    TTriNodes FOldModeTri = TTriNodes::tnSchema;
    TTriSens FOldSensTri = TTriSens::tsAscending;
    // Set while the file name is set: the trees' selection changes are
    // processed without a user's action.
    bool FForceTVChange = false;
    bool FParamImpControled = false;
    std::optional<TOptExportGraph> FParamExpGraph;
    // No circuit cell clicked in the general diagram yet.
    bool FAucunClic = false;
    // The sub-menu "Blocs de circuits" of the new-circuit menus, one entry per
    // typical block (its number as the entry's data); owned by the document,
    // never by the menu that shows it, and made only when a window shows the
    // document (projectwindow/block_menu.cpp).
    std::unique_ptr<QMenu> MenuBlocs;
    void CreateMenuBlocs();
    // An entry of MenuBlocs (nothing without the menu): choosing it inserts
    // typical block number `blocIndex` through InsertSchType (disabled without it).
    void AddMenuItemBloc(const QString& caption, const QString& hint, int blocIndex);
    std::function<void(int blocIndex)> InsertSchType;
    // The library window's symbol grid: a symbol chosen there goes to the
    // board diagram's active cell when the board diagram is shown, else nowhere.
    void SymbSelectCell(const QString& guid);
    // A drag from the library window (its palette, pads, thumbnails) ended:
    // the view shown ends its hover (projectwindow/mdi_child_symbol_drags.cpp).
    void SymbEndDrag();
    // Fills a view's new-circuit menu with the visible styles (each entry's
    // data its 0-based index in the style list, `menuItemClick` its handler),
    // grouped by receiver kind with MenuBlocs moved in when the style chooser
    // groups its list (projectwindow/new_circuit_menu.cpp).
    void ComposeNouveauCircuit(QMenu& menuItem, const std::function<void(int tag)>& menuItemClick);
    // The style chooser lists the styles grouped by receiver kind.
    bool FChoixStyleGrouping = true;
    // Brings a typical block's records into line with the project before the
    // views insert it (projectwindow/block_preparation.h).
    void UpdateBlocCirBeforePaste(TCirArray& cirArray);
    // The caption of the editing bar's style selector (empty without the bar).
    std::function<QString()> GetSelectorStyle;
    // The editing bar shows the selected circuit (FRecFer.DonEcranCir); none without the bar.
    std::function<void()> ShowSelectedCircuit;
    // The editing bar (none without it): shows a circuit record in the results
    // window and the bar (flags as the selection gives them), enables or greys
    // the bar, appends the selected circuit's busbar to the availability label,
    // shows the revision indices.
    std::function<void(int flags, const TRecCir& rec)> AffectSelCir;
    std::function<void(bool enable)> DoEnable;
    std::function<void(const TRecCir& rec, const QString& nomTab)> MaJPDispo;
    std::function<void(const TRecCir& rec)> ShowRevisionIndex;
    // The style-kind selector is enabled (false: "Styles de base" chosen and greyed).
    std::function<void(bool value)> EnableStylesPerso;
    // Set while the selection is being cleared: the editing bar is not enabled.
    bool FDoNotEnable = false;
    // Set while a switch of the supply view refreshes the views.
    bool FInChangeCurrentSource = false;
    // The header band turns orange for a negative balance (the window's
    // stored option "EnhanceNegativePowerBalanceColor", off by default).
    bool FEnhanceNegativePowerBalanceColor = false;
    // The synoptic of the window, none until first shown (the frame owns it),
    // and the stored widths of the study list's columns.
    TSynoptiqueFrm* FLSynoptiqueFrm = nullptr;
    // The project tree's panel is shown as a pop-up.
    bool FArbrePresent = false;
    std::vector<int> ListViewEtudeWidth;
    // Redraws the synoptic chart when it is shown.
    void DessineOrgChart()
    {
        if (Views.DessineOrgChart)
            Views.DessineOrgChart();
    }
    // Suspends (true) or resumes the drawing of the three circuit grids (sheet,
    // board diagram, general diagram); an undo brackets its replay with it.
    void BloqueMajGrilles(bool freeze);
    // The style base kinds masked for the selected circuit at the last refill.
    std::set<uint8_t> FStylesInterdits;
    // The working copy's mapped bytes that record reads use while the view is
    // open (the opening's updates, the recalculation marks' walks); nothing
    // may shorten the file while it is open.
    platform::TFileView& RecordView() { return FRecordView; }
    void BeginRecordReads() override;
    void EndRecordReads() override;
    // A message to the active work view; 0 without one.
    intptr_t SendToActiveView(uint32_t msg, intptr_t wParam, intptr_t lParam);
    void PostToActiveView(uint32_t msg, intptr_t wParam, intptr_t lParam);
    void DonAppGen(uint8_t nature, const QString& fichier) override;
    // The cable catalogue of the project's default manufacturer and the standard
    // receivers of its supplies, on the configuration database (mdi_child_cfg.cpp).
    void CreateCatalogueObjects();
    // Opens the named file, or creates a new document "Document<n>" when no such file exists.
    void SetFileName(const QString& value);
    // The window's default name: its file name.
    QString GetDefaultName() const { return FFileName; }
    // Sets the name and the caption (" - Modifications non autorisées" / " - Lecture seule").
    void ForceFileName(const QString& value);
    bool ModifInterdite() const override;
    bool CreateDocument();
    bool InitCreation();
    bool InitCatalogueData();
    // The close question; appClosing: the program ends (Yes and No only, always closes).
    TCloseAnswer FormCloseQuery(bool appClosing);
    static int NextNewDocNumber();
    platform::SqlConnection* CfgConnection() override;
    void SetCfgConnection(std::unique_ptr<platform::SqlConnection> connection) override;
    QString GetDBNameCFG() override;
    bool GetIsModeCompare() const override;
    bool CheckTablePuissanceStd(bool repriseFicStd) override;
    bool CheckTableClasseConso(bool repriseFicStd) override;
    // Opens the configuration database (checked, recovered from the model when
    // unreadable, upgraded, cable tables checked); errors are shown and raised.
    void OpenCfgDatabase();
    bool IsModified() const;
    // Edits a work view holds that the project has not taken yet (a cell being
    // typed in the sheet, a changed row not left); committed before a save or
    // the closing question (false when one was refused and stays pending).
    bool HasPendingEdits() const;
    bool CommitPendingEdits();
    // Sets up a private working folder, an empty working copy and a new undo journal.
    bool InitAfr();
    // Opens a project file: archive extraction, opening mode, passwords, reading.
    bool OpenDocument(QString& fileName, bool& readOnly, bool reopen);
    bool ReadFilePrim(const QString& name, bool fileReadOnly);
    // After a reading: circuits naming a style the project does not know take
    // their kind's built-in style, and the project is marked modified.
    void CheckCircuitStyleNames();
    // A file of the 16-bit era: after its own question ("Oui"/"Non"), its
    // working copy rewritten as a 5.1 project, which counts as converted
    // (FileUpdated); false when the user says no or the conversion fails.
    bool LectureAffairev4(const QString& name);
    // Brings the working copy of an older file to the current layout (after asking).
    bool LectureAffaireV5(const QString& name);
    // The conversion question (study, as built, read-only), asked once per
    // opening; false when the user cancels. `installee` the answer "as built";
    // not asked for a working copy already converted, which is as built.
    bool AskHowToConvert(const QString& name, bool& installee);
    // The working folder's styles of a project of the 16-bit era: its side
    // file, else the configuration's (the user is told).
    void PrepareOlderStyles(const QString& name);
    // The project's calculation log (its ".rap") copied into the working
    // folder, which the log window then reads and writes. A log file that
    // cannot be read whole and replaced is left as it is (told once): the
    // saves then write no log over it (FLogKeptAside).
    void TakeProjectLog(const QString& name);
    // A damaged distribution tree: the repair question, then the repair or the
    // deletion; a repaired project is to be saved under a recovery name.
    void AskTreeRepair(const QString& name);
    void ControleRepRecept(bool busbars);
    // Reads the working copy: chunks become side files, records fill the lists.
    // Given a project file of the current version, reads that file instead and
    // fills the working copy with its fixed part and records meanwhile. Given
    // `keepFill`, that copy may still run on return: it goes there, and the
    // window's record accesses keep waiting for it (or reading the file's own
    // records, see FSourceView) until its owner ends it.
    void ReadProjectStream(const QString& projectFile = QString(),
                           std::unique_ptr<TWorkingCopyFill>* keepFill = nullptr);
    void ClearProjectLists();
    void CheckAsiBoards();
    // What the last reading repaired or refused in the record area, one line
    // per record ("C3" + tab + what was done) and the counts that differed
    // from the file's counters; empty when the records were whole.
    const QStringList& RecordRepairs() const { return FRecordRepairs; }
    // Of those lines, what the reading lost (a record it could not keep, a part
    // of the file it could not read); empty when the repair lost nothing.
    const QStringList& RecordLosses() const { return FRecordLosses; }
    // Saves under `newName` (empty: in place); true on success. A failed chunk
    // saves under the next free name, given back in `newName`. The calculation
    // log is written beside the file before the file is replaced: a log that
    // cannot be written fails the save, the file left as it was.
    bool WriteFile(QString& newName);
    // Writes the calculation log of the working folder beside `projectFile`
    // (its side file ".rap"); why it could not, in French (empty: written,
    // or nothing to write, or the log left as it was at the opening). Its
    // folder is flushed by the caller that renames its own file there next
    // (the save's project) when `folderSync` says so.
    QString WriteProjectLogBeside(const QString& projectFile,
                                  platform::TFolderSync folderSync = platform::TFolderSync::Now);
    // The same in a save's two steps: the new content made ready beside
    // `projectFile` in `write` (not ready: nothing to write), flushed with
    // the project's new file, then renamed over the log.
    QString PrepareProjectLogBeside(const QString& projectFile, TLogBesideWrite& write);
    QString CommitProjectLogBeside(const QString& projectFile, TLogBesideWrite& write,
                                   platform::TFolderSync folderSync);
    // The log file the opening left as it was, and why (empty: none).
    const QString& LogKeptAside() const { return FLogKeptAside; }
    const QString& LogKeptAsideWhy() const { return FLogKeptAsideWhy; }
    // Why the last save failed, when another name could succeed: the file is
    // open read-only or cannot be written, its folder is gone, or the disk
    // refused the writing (full, failing). None after a success.
    enum class TSaveFailure { None, ReadOnly, FolderGone, WriteFailed };
    TSaveFailure LastSaveFailure() const { return FLastSaveFailure; }
    // The user answered the failure's message by asking to save under another
    // name (taken once).
    bool TakeSaveAsWanted() { return std::exchange(FSaveAsWanted, false); }
    // Commits the pending panel of the project-information tree.
    void SaveChangesInNode();
    // The save's steps (WriteFile makes the main window busy around them);
    // `refreshDiagram` tells whether the general diagram follows the outcome.
    bool WriteFileSteps(QString& newName, bool& refreshDiagram);
    // The circuit grid's and the route list's column widths into the preferences.
    void StoreColumnWidths();
    bool BackupTargetFile(const QString& target);
    // Before a converted project is saved under a new name: still studied (every
    // circuit to recalculate) or installed (everything locked, then calculated);
    // false when the user cancels (mdi_child_convert_save.cpp).
    bool UpdateAfrBeforeSave();
    // Appends a row of the save history (a TSaveType value) when the project keeps one.
    void SaveHistory(int saveType);
    // Writes a copy of the project (working copy and chunks) as `target`, the
    // document and its file left as they are; false when the copy failed.
    bool WriteProjectCopy(const QString& target);
    // Project-level commands of the window (projectwindow/project_commands.cpp).
    // Zips a copy of the project with its side files into `aFile`, or, without
    // one, beside the copy; the archive's name, empty when the copy failed.
    QString ZipAFR(const QString& aFile);
    // Balances the phases of the project; the modified flag is kept.
    void EquilAffaire();
    // The structure check (projectwindow/tree_check.cpp, passes in
    // tree_repair.*): bErase 0 analyses in a log section of its own and
    // corrects plain field values, 1 repairs (what lost its upstream hangs on
    // "[RECUP]"), 2 deletes the damaged items, writing into the log as it is.
    // True when something was found to repair. No events run meanwhile.
    bool VerifArbo(uint8_t bErase, bool verifTablesAnnexes);
    // With `silence` (an import, inside its own undo step) damaged items are
    // deleted unasked; else the analysis, the repair question, the answer.
    bool CheckArbo(bool silence);
    // The check at the opening, read only: circuits whose distribution is
    // neither a board nor a busbar trunking, each logged; true when one is found.
    bool OpeningTreeDamaged();
    // The repair question: 100 repair, 101 delete, 2 none.
    int RepairQuestion(const QString& name);
    // The warnings collected during a check.
    QStringList ListeAvertissement;
    // The position of circuit `repereCir`'s busbar return in the associated
    // list (a kind-12 circuit on `tabAmont` naming it), 0 when none.
    int RemonteeJdbOf(const QString& tabAmont, const QString& repereCir);
    // Every busbar circuit has its return: made again when it names another busbar, created when missing.
    void CtrlRemonteeJdb();
    // The receiver reference of busbar circuits is their busbar, of feeders their distribution.
    void ControleRepRecept_JdbAval();
    void ControleRepRecept_RepAval();
    // Each label field of the general diagram once, at its first place.
    void ControleEtiquetteUnifGen();
    // Writes the whole record index into the calculation log as aligned
    // columns (projectwindow/index_listing.cpp).
    void ListIndex();
    // Set-up after loading (projectwindow/project_setup.cpp).
    // Boards without a voltage or a supply content take them from their feeder.
    void VerifTensionsDistrib();
    // The view, the current distribution, the tree and the tabs from the
    // preferences, at the end of an opening or a creation; the modified mark
    // is kept (projectwindow/project_display.cpp).
    void InitAffichageDoc();
    // The window's menu items that follow the main window: help bubbles,
    // library exports and the folio item.
    void MirrorMainWindowMenuItems();
    // Saves a repaired or very old project under FNewNameForRecup and reads it
    // again from there; FLoadAborted when either fails (project_rewrite.cpp).
    void RewriteRecupFile();
    // Distributions and circuits in diagram order (a file read without its
    // index, a network check), then the board last used, else the main board
    // of the normal supply, current.
    void TriToutSuivantSchema();
    // Opens the project's symbol library (unless reconnect) and finds the
    // identifiers of the standard receiver symbols.
    // True when the library's database could be connected.
    bool OpenBiblioAfr(bool reconnect = false);
    // A library that cannot be connected is replaced by the configuration
    // folder's, said in the log; the project then counts as damaged.
    void RecoverSymbolLibrary();
    // An alternate symbol of the preferences is kept only when the library
    // holds a receiver of kind 10 with a complement of 1 or 3 to 12 under it.
    void CheckAlternateSymbol();
    // The library node of the tree and, when it is shown, its grid follow the
    // project's library again (projectwindow/symbol_library_panel.cpp).
    void UpdateBiblio();
    std::unique_ptr<TSymboles> FSymboles;
    // The project's symbol-line builder and what it asks of the project.
    std::unique_ptr<TSymbolLineHost> FSymbolHost;
    std::unique_ptr<TBaseDAO> m_DAO;
    TSymboles* Bibliot() const override { return FSymboles.get(); }
    TBaseDAO* Dao() const override { return m_DAO.get(); }
    // Releases the lock, the handles and the working folder.
    void ReleaseTmpFiles();
    // Deletes the private folder of an extracted archive (when the window closes).
    void ReleaseArchiveFolder();

private:
    void LogEscapedError(const QString& message);
    // Offers the distribution's diversity factor once when asked (FApplykFoist2JdbQ).
    template <typename R>
    void ApplykFoist2JdbQ(const R& rec);
    bool CreateSourceFrom(bool srcNormale, const std::function<bool(TSource&, bool)>& fill);
    int FindIndexItem(const void* rec, uint16_t typUndo, TAfrListItems*& list) const;
    void TraceWrite(const void* rec, int32_t size, int32_t fSeek);

    // Builds of the distribution tree, and their count at the last tab change.
    int FTreeBuilds = 0;
    int FTabsChangedAt = 0;

    std::unique_ptr<TListCircuits> FCircuits, FCircuitsAsso;
    std::unique_ptr<TListTableaux> FTableaux;
    std::unique_ptr<TListKanaPrefs> FKanaPrefs;
    std::unique_ptr<TListChemins> FChemins;
    std::unique_ptr<TListIndices> FIndices;
    std::unique_ptr<TListeBorniers> FGestionBorniers;
    std::unique_ptr<TListASI> FAsiList;
    std::unique_ptr<TProjectUndo> FOwnedUndo;
    // The working copy's bytes while the opening's updates or a calculation
    // read every record.
    platform::TFileView FRecordView;
    int FRecordReads = 0;           // open BeginRecordReads
    bool FRecordReadsView = false;  // the view is theirs
    // An opening's reading and its style check share one view of the working
    // copy, and the copy may still be filled until the check ends (TOpeningView).
    class TOpeningView;
    TOpeningView* FOpening = nullptr;
    // While the working copy is being filled (during a reading), only its
    // fixed part is there: an access to the rest waits for the copy.
    TWorkingCopyFill* FWorkingCopyFill = nullptr;
    // While a save's output (TSaveOutput) copies the working copy ahead of its
    // balancing and header writes, each write to the working copy is noted.
    TWorkingCopyAhead* FWorkingCopyAhead = nullptr;
    // The project file an opening reads as it is, while its working copy is
    // still being filled: until the copy is waited for, nothing has written
    // the copy's record area, and its records are read from the file.
    platform::TFileView FSourceView;
    void AwaitWorkingCopy(int64_t offset, int64_t size);
    // Chunk writers of a save (to the file being saved).
    void EcritParamImp(QFile& f);
    void EcritResultsChem(QFile& f, int fileType);
    void EcritSideFile(QFile& f, const QString& fileName, int tag, const QString& missing);
    void EcritCfg(QFile& f, bool fast);
    // A compacting save compacts the configuration database on a thread of its
    // own while the records are copied; EcritCfg takes the result.
    void StartCfgCompaction();
    std::future<QByteArray> FCompactedCfg;
    void EcritCsF(QFile& f);
    void EcritIndexAff(QFile& f);
    // The chunks after the records, in the file's order, each written through
    // `chunk` with its error code; `beforeCfg` runs just before the
    // configuration chunk; the index only in a fast save.
    struct TChunkCodes {
        int params, routes, bib, sty, cfg, csf, index;
    };
    using TChunkStep = std::function<void(int code, const std::function<void()>& write)>;
    void WriteChunks(QFile& f, bool fast, const TChunkCodes& codes, const TChunkStep& chunk,
                     const std::function<void()>& beforeCfg = {});
    // A compacting copy sets *unchanged when the records went out exactly as
    // the working copy holds them (nothing freed, dropped or moved). A copy
    // started `ahead` into this target is finished first, and the bytes it
    // put there are kept where they go out unchanged. `written` gets the
    // fixed part that went out and, compacting, the records at their new
    // offsets, for the new file to be read back against them.
    bool CopyWorkingFile(QFile& target, bool fast, QString& error, bool* unchanged = nullptr,
                         TWorkingCopyAhead* ahead = nullptr, TSavedFile* written = nullptr);
    bool ReopenFrom(const QString& fileName);
    bool LockProjectFile();
    QStringList FRecordRepairs;
    QStringList FRecordLosses;
    TSaveFailure FLastSaveFailure = TSaveFailure::None;
    bool FSaveAsWanted = false;
    QString FLogKeptAside;
    QString FLogKeptAsideWhy;
    // The log beside the project as the opening (or the last save) left it.
    TTakenLog FLogTaken;
    int FCopyErrno = 0; // the system error of the last failed copy of the working copy
    // Tells a failed save: the file, the reason, what became of the file.
    void ReportSaveFailure(const QString& target, const QString& reason, TSaveFailure failure, bool existed);
    // A repair line that tells a loss: in both lists.
    void RecordLoss(const QString& line);
    // Tells what the reading repaired: into the log, and once in a message.
    void ReportRecordRepairs(const QString& name);
};

} // namespace fer
