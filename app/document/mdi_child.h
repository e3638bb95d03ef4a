#pragma once
// The project window and its document: the working copy of the project file,
// the record lists, and the record read/write path that every change takes.
// The record logic is plain member functions, usable without showing the window.
#include "document/afr_list_owner.h"
#include "document/afr_list_items.h"
#include "document/list_libre.h"
#include "records/certify.h"
#include "records/info_afr.h"
#include "records/preferences_afr.h"
// Record services of the project window (mdi_child_header.cpp, mdi_child_circuits.cpp,
// mdi_child_distribs.cpp, mdi_child_moves.cpp, mdi_child_commit.cpp, mdi_child_aval.cpp, mdi_child_services.cpp).
#include "document/cur_distrib.h"
#include "document/edit_services.h"
#include "document/rec_can.h"
#include "document/rec_fer.h"
#include "records/opt_calcul.h"
#include "records/rec_cir.h"
#include "document/project_views.h"
#include "document/source.h"
#include "helpers/cfg_document.h"
#include "records/opt_print_afr.h"
#include "document/working_folder.h"
#include "document/project_updates.h"
#include "platform/files/durable_file.h"

#include <QFile>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

namespace platform {
class SqlConnection;
}

namespace fer {

struct TRecCir;
class TLogDial;
class TUnifTab;
class TCustomFSpread8;
class TWorks;
class TSelCrbFrm;
class TListeCirClasseConso;
class TPrintModuleDatasets;
class TListCircuits;
class TListIndices;
class TListTableaux;
class TListKanaPrefs;
class TListASI;
class TListChemins;
class TFerCables;
class TPuisStd;
class TProjectUndo;
class TSymboles;
class TCAmont;

// Highest circuit number of the circuit list; numbers above address associated circuits.
inline constexpr int kMaxCirNumber = 32766;
inline constexpr int kAssocCirBase = 32767;

enum class TCloseAnswer { Refused, Close };

class TMDIChild : public QWidget, public TAfrListOwner, public TCfgDocument {
    Q_OBJECT
public:
    explicit TMDIChild(QWidget* parent = nullptr);
    ~TMDIChild() override;

    // ---- working copy
    const QString& TmpFileName() const { return FTmpFileName; }
    void SetTmpFileName(const QString& name) { FTmpFileName = name; }
    // Opens the working copy for reading and writing (an existing file only).
    bool OpenAff();
    void FClose();
    bool AffIsOpen() const { return FhTmpFileAfr && FhTmpFileAfr->isOpen(); }
    // The file being saved, already open, that record writes go to while tsStoring.
    void SetFileAfr(QFile* file) { FhFileAfr = file; }

    bool ReadAff(void* rec, int32_t size, int32_t fSeek) override;
    int32_t WriteAff(const void* rec, int32_t size, int32_t fSeek, uint16_t typUndo) override;
    int32_t AfrFileSize() override;
    // For an item undo type: the Nouveau flag of the record's index item, cleared
    // (true when the record has no item yet); false for other undo types.
    bool GetAndClearNouveau(const void* rec, uint16_t typUndo);
    bool IsOlderFileVersion() const;
    int MajTabCirMaj(int posCir, TRecCir& aRec);
    // Rewrites the information record when its counters or standard name changed;
    // true when it was written.
    bool EcritInfosAfr();

    // ---- document state
    TDocState DocState() const override { return FDocState; }
    void SetDocState(TDocState state) { FDocState = state; }
    bool AffModified() const override { return FAffModified; }
    // Changes made while the document is being built or read never mark it modified.
    void SetAffModified(bool value) override
    {
        if (FDocState != tsInitialize)
            FAffModified = value;
    }
    TItemToDel ItemToDel() const override;
    void SetItemToDel(const TItemToDel& item) override;
    void SetUndoRecorder(TUndoRecorder* undo) { FFerUndo = undo; }
    TUndoRecorder* FerUndo() const { return FFerUndo; }

    // ---- messages
    bool InDebug() const override { return FInDebug; }
    void SetInDebug(bool value) { FInDebug = value; }
    // Warnings of checks and calculations: dropped when alerts are ignored, else
    // given to the calculation log when one is attached, else shown.
    bool Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type) override;
    // The calculation log window, when open (not owned).
    void SetLogDial(TLogDial* log) { FLogDial = log; }
    TLogDial* LogDial() const { return FLogDial; }
    bool FIgnorerAlerte = false;
    void ShowMessageEx(const QString& msg) override;

    // ---- lists
    uint8_t PrefixFormat() const override { return FOptGen.OptPrefix.PrefixBase.PrefixFormat; }
    TAfrListItems* CircuitList() override;
    TListLibre* RecLibre() override { return FRecLibre.get(); }
    TListCircuits& Circuits() { return *FCircuits; }
    TListCircuits& CircuitsAsso() { return *FCircuitsAsso; }
    TListTableaux& Tableaux() { return *FTableaux; }
    TListKanaPrefs& KanaPrefs() { return *FKanaPrefs; }
    // The board and trunking lists as record lists, and the questions the
    // circuit list asks of them, for the code that does not know the lists.
    TAfrListItems& TableauxItems();
    TAfrListItems& KanaPrefsItems();
    // `name` is a board (an empty name counts as one) / an LV/LV transformer.
    bool DistribIsTab(const QString& name);
    bool DistribIsTransfo(const QString& name);
    // The boards (kind 6 or 9) or trunkings (kind 7) fed by a renamed circuit take its new name.
    void DistribCirRenamed(uint8_t kind, const QString& oldName, const QString& newName);
    TListChemins& Chemins() { return *FChemins; }
    TListIndices& Indices() { return *FIndices; }
    TListASI& AsiList() { return *FAsiList; }
    TListLibre& ListeLibre() { return *FRecLibre; }
    // The record list of an undo type (a record's or a new record's), none for another type.
    TAfrListItems* ListOfUndoType(uint16_t typUndo) const;

    // Marks the distributions fed from board `repere` for recalculation.
    void RecalcDistribs(const QString& repere, bool isNorm, bool aRecalcCirAlim);

    TCertify FAutentic{};
    TInfoAfr FInfos{};
    TPreferencesAfr FOptGen{};

    // ================= record services of the project window =================
    // -- undoable actions (the journal of project_undo.h, when the project has one)
    void BeginUndo(const QString& name);
    void EndUndo();
    class TProjectUndo* FProjectUndo = nullptr;
    // -- header, information, preferences, options, supplies (mdi_child_header.cpp)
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
    bool EcritSource(bool srcNormale);
    void SetOptGen(const TPreferencesAfr& value);
    // The calculation options; a change of the device files they name reloads
    // those files (ChargeFichiersConstructeur).
    void SetOptCalc(const TOptCalcul& value);
    // Loads the device files the calculation options name into FRecCan.DtaCons
    // and tells which are missing; run on opening and on a change of the names.
    // None set: the files are not loaded.
    std::function<void(TMDIChild& doc)> ChargeFichiersConstructeur;
    void SetOptGenTemp(const TPreferencesAfr& value) { FOptGen = value; }
    void SetOptCalcTemp(const TOptCalcul& value) { FOptCalc = value; }
    // The source dialog as one undoable action ("Saisie source" / "Saisie secours").
    void EditSource(bool srcNormale);
    // A new supply in the empty slot, accepted in its dialog.
    bool CreateSource(bool srcNormale);
    // A supply made from a template project (the project window of a new
    // project opened from another one) or from a BIM exchange: the filling of
    // the supply from those data belongs to the sources and exchange work and
    // comes through the two hooks; none set: the supply is not created.
    bool CreateSourceApartirDe(bool srcNormale);
    bool CreateSourceImportBIM(bool srcNormale);
    std::function<bool(TSource& source, bool normale)> FillSourceFromTemplate;
    std::function<bool(TSource& source, bool normale)> FillSourceFromBim;
    bool FIsNewRec = false;
    // The supply dialog (subsystem 8): shows the supply, true when accepted.
    std::function<bool(TSource& source, bool flag)> ShowSourceDialog;
    int CellToDraw = 0;
    QString MkPrefixCirs(uint8_t cirType, const QString& distribName) const;
    void MajPrefixesCir(const QString& distribName);
    void MajPrefixes();
    TOptCalcul FOptCalc{};
    TTypeDoc FTypDoc = Doc_Afr;
    std::unique_ptr<TSource> FNormale, FSecours;
    bool SecoursExiste() const;
    // Price rate from the file's base currency to the display currency.
    float TauxConv() const;
    // A circuit price held in the display currency, as the working copy stores it.
    float PrixLiaisonStocke(float prix) const;
    bool FPrinting = false; // the main window prints or previews (also asked of the main window)
    bool Printing() const;

    // -- circuits (mdi_child_circuits.cpp)
    bool LitCir(const QString& repCir, TRecCir& rec);
    bool LitCir(int item, TRecCir& rec);
    bool LitCirAss(int item, TRecCir& rec);
    bool LitCirLocal(int row, TRecCir& rec);
    bool EcritCir(const QString& repCir, const TRecCir& rec, const TRecCir* oldRec);
    bool EcritCir(int index, TRecCir rec, bool controlEquilibre, const TRecCir* oldRec);
    bool EcritCirAss(int index, const TRecCir& rec);
    bool EffaceCir(const QString& repCir);
    bool EffaceCir(uint16_t no);
    // Deletes the associated circuits of a circuit (those on its board that name it).
    void EffaceCirAssDe(const TRecCir& recCir);
    // Deletes the circuit linked to `recCir` in the circuit list, else in the associated list.
    void EffacerCircuitLie(const TRecCir& recCir);
    // The circuit being edited in the circuit sheet.
    TRecCir CurrentCir() const { return FRecFer.DonEcranCir; }
    void SetCurrentCir(const TRecCir& rec);
    void SetRecalculerMeA(const QString& repereDist, bool value);
    bool GetRecalculerMeA(const QString& repereDist);
    void BornesCirModifies(const TRecCir& rec, const TRecCir& oldRec);
    void ArmoireCirModifie(const TRecCir& rec, const TRecCir& oldRec);
    // Writes a distribution as a consequence of another write (FModifInterne set meanwhile).
    void EcritTabKanInterne(const QString& reference, const TTRec& rec);
    TRecFer FRecFer;
    bool FModifInterne = false;
    bool NoControleChildAss = false;
    // Keep the GUIDs that written records carry; an undo of a renaming is running.
    bool FConserverRepere = false;
    bool FAnnulerRenommerEncours = false;
    // Marks a distribution, its circuits and what it feeds to recalculate
    // (the callback of the busbar recalculation walk; distrib_recalc.cpp).
    void ARecalDistribution(const QString& distribution, bool normale);
    // Name of the board or busbar trunking fed by circuit `repCir`.
    QString TabSuivCir(const QString& repCir) const;
    // Cable and receiver marks of a circuit (projectwindow/circuit_marks.cpp).
    QString RepCableFromRepCir(const TRecCir& rec) const;
    QString RepReceptFromRepCir(const TRecCir& rec) const;
    void SetRepCable(TRecCir& rec);
    void ClearRepCable(TRecCir& rec);
    // Whether the board is the main board of the normal (backup) supply (main_boards.cpp).
    bool TabIsTGBTN(const QString& board) const;
    bool TabIsTGBTS(const QString& board) const;
    // The main board of the normal (backup) supply, empty when none.
    QString RepereTGBTN() const;
    QString RepereTGBTS() const;

    // ---- distribution tabs and services of the distribution lists
    // (app/projectwindow/distribution_tabs.cpp, distribution_links.cpp; app/editing/distribution_editing.cpp)
    // Captions of the distribution tab strip, in order.
    QStringList TabSet1;
    // 1 adds tab newItem when absent, 2 deletes tab item, 3 renames tab item to
    // newItem; false (no change) for any other action.
    bool MajFSection(const QString& item, const QString& newItem, int typMaj);
    // A tab-strip change posted a deferred refresh that has not run yet.
    bool FDiffereMajCurdistPost = false;
    // The vital status of a distribution, with its required operating time.
    TTypeVital DistributionVitale(const TRecTab& rec, uint8_t& tempsFonct) const;
    TTypeVital DistributionVitale(const TRecKan& rec, uint8_t& tempsFonct) const;
    // A board's GUID changes: UPS records, folios and the hooked tables follow.
    void RemplaceGUIDFromTab(const QString& oldGuid, const QString& newGuid);
    void RemplaceGUIDFolios(const QString& oldGuid, const QString& newGuid);
    std::function<void(const QString& oldGuid, const QString& newGuid)> OnRemplaceGUIDFolios;
    // Enclosure data and arc-flash tables.
    std::function<void(const QString& oldGuid, const QString& newGuid)> OnRemplaceGUIDTables;
    void SetaEquilibrer(bool value) { FaEquilibrer = value; }
    // 28 when the feeder circuit (normal mark, else backup mark) feeds a transformer, else 26.
    uint8_t GetTypeTab(const QString& cirAmontN, const QString& cirAmontS);
    void RenommerDistFav(const QString& oldName, const QString& newName);
    std::function<void(const QString& oldName, const QString& newName)> OnRenommerDistFav;
    // Adds to `list` the busbars that NF C 14-100 allows for the circuit.
    void ListJdbForC14100(QString& list, const TRecCir& rec, QChar separator);
    bool FaEquilibrer = false; // phase balancing to be redone
    bool ProcessingPaste = false;
    // The distribution tree (subsystem 13): rebuilt now, or later while deletions run.
    std::function<void()> RebuildTreeView;
    bool DelNotUpdateTreeView = false;
    bool FRebuildTreeViewLater = false;

    // -- boards, busbar trunkings, UPS, routes, indices (mdi_child_distribs.cpp)
    bool LitTab(int index, TRecTab& rec);
    bool LitKan(int index, TRecKan& rec);
    bool LitTabKan(const QString& reference, TTRec& rec);
    bool LitAsi(int index, TRecASI& rec);
    bool LitAsi(const QString& name, TRecASI& rec);
    bool LitChem(int item, TRecChem& rec);
    bool LitIndice(int item, TRecIndice& rec);
    // False only when the working copy refused the write.
    bool EcritTabPrim(int index, TRecTab rec);
    void EcritTab(int index, TRecTab rec);
    void EcritKan(int index, TRecKan rec);
    void EcritTabKan(const QString& reference, TTRec rec);
    void EcritASIPrim(int index, TRecASI rec);
    void EcritAsi(int index, TRecASI rec);
    bool EcritChem(int item, TRecChem rec);
    bool EcritIndice(int item, TRecIndice rec);
    bool EffaceASI(const QString& guid);
    static bool ArmoireModifie(TTRec& rec, const TTRec& oldRec);
    static bool BornesDistModifies(TTRec& rec, const TTRec& oldRec);
    static void AuxiliairesModifies(TDataAuxiliaire& aux);
    void CtrlChangeTabNonCalule2Calcule(const TRecTab& oldRec, const TRecTab& rec);
    void SetCirAval2Calcule(const QString& repTab);
    void SetCirAval2NonCalcule(const QString& repTab);
    // The distribution fed by a circuit (mdi_child_aval.cpp).
    bool ChargeAval(uint8_t typeRecepteur, const QString& repCir);
    bool LitAval(const QString& reference);
    bool LitAval(int item, uint8_t typeRecepteur);
    void EcritTabAval(int index, const TRecCir& rec, const TRecTab& zOldAval, TRecTab zAval);
    void EcritKanAval(int index, const TRecCir& rec, const TRecKan& zOldAval, TRecKan zAval);
    // Catalogue files and TKR codes of both sides of a board.
    void ResolveBoardCatalogues(TRecTab& rec);
    // Stored panel sizes brought back into the window (after reading the preferences).
    void AjusteOptAffiche();
    // A trace line in the calculation log, when one is open.
    void InDebug(const QString& msg);
    bool DistIsTab(const QString& reference);
    bool DistIsKan(const QString& reference);
    TTRec DonDist{};
    bool FApplykFoist2JdbQ = false;               // offer the diversity factor to the circuits under the busbars
    class TCatalogueFiles* FCatalogues = nullptr; // catalogue-file resolution, none without catalogues

    // -- upstream acceptance and moves (mdi_child_moves.cpp)
    bool Bouclage(const QString& repTab, const QString& repCir, uint8_t modeCir);
    bool AcceptAmont(const TRecCir& recCir, const QString& newAmont, const QString& newJdb, bool informe,
                     bool isNewCir);
    void DeplaceCircuitEtJdb(TRecCir& rec);
    // Commits a circuit edited from FRecFer.OldCur (mdi_child_commit.cpp).
    void EcritCirSais(TRecCir rec, int row, bool veriferTabKan, bool controleIB);
    void RazLCheminAval(const TRecCir& rec);
    void MarqueSymbolesModifies(TRecCir& rec);
    TEditServices EditServices;
    bool FaTrier = false;
    bool bSetCurTab = false;
    int FCompteurBoucle = 0;
    // Non-calculated utility domain of a board (style filters), none: calculated.
    std::function<bool(const QString& repTab)> TabIsC14100;
    // Non-calculated utility domain of a busbar circuit (its style filter), none: calculated.
    std::function<bool(const TRecCir& busbar)> CirIsC14100;

    // -- current distribution and small services (mdi_child_services.cpp)
    TCurDistrib FCurDistrib;
    const TCurDist& CurTabIdx() const { return FCurDistrib.FCurTabIdx; }
    void SetCurTabIdx(const TCurDist& value);
    bool CurTabIdxIsTab() const;
    const std::vector<int32_t>& CirDistrib() const { return FCurDistrib.FPCirDist; }
    int NoCirLoc2Gbl(int item) const;
    bool ChargeCurTab();
    // Upstream data of a circuit (none: of the current distribution), normal and backup.
    bool MajAmont(TRecCir* rec, bool fromSource);
    std::unique_ptr<TCAmont> FAmont, FAmontS;
    void GestRecalcChem(const TRecChem*, const TRecChem*, bool) {}
    // Message 1451: the current distribution is loaded again (active project only).
    void ReloadCurDistrib();
    void FormActivate();
    void FormDeactivate();
    TShowVision ShowGrid() const { return FShowGrid; }
    void SetShowGrid(TShowVision value);
    bool SrcNormaleActive() const;
    bool ResultDialOn() const;
    bool LibraryOn() const;
    void SprFindCirFiltreCol();
    bool FSprFindCir_FilterJdB = false;
    void RafraichitVueActive();
    TShowVision FShowGrid = TShowVision::tvNone;
    bool FHidingLibrary = false;
    // The views and panels of the window (none while it has none).
    TProjectViews Views;
    TUnifTab* UnifTab = nullptr;
    // -- what the work views use of the window (mdi_child_works.cpp)
    // The symbol-library grid and the four find-result grids.
    TCustomFSpread8* FSpreadBiblio = nullptr;
    TCustomFSpread8* FSprFindCir = nullptr;
    TCustomFSpread8* FSprFindDist = nullptr;
    TCustomFSpread8* FSprFindIndice = nullptr;
    TCustomFSpread8* FSprFindBiblio = nullptr;
    bool IsAuxiliaryGrid(const TCustomFSpread8* grid) const;
    // The window's active control: the widget inside the window that has the focus, else none.
    QWidget* ActiveControl() const;
    // The project may not be modified: its modifications are forbidden (the
    // user's choice, its standard missing) or it was opened read-only.
    bool GetModifInterdite() const { return FLectureSeule || FOnlyRead; }
    // The work views by view kind (tvTableur .. tvChemins); none for the other kinds.
    TWorks* FWorks[4] = {nullptr, nullptr, nullptr, nullptr};
    TWorks* ActiveWorkView() const;
    // A message to the active work view; 0 without one.
    intptr_t SendToActiveView(uint32_t msg, intptr_t wParam, intptr_t lParam);
    void PostToActiveView(uint32_t msg, intptr_t wParam, intptr_t lParam);
    TSelCrbFrm* SelCrbFrm = nullptr;
    TListeCirClasseConso* ListeCirClasseConso = nullptr;
    // The window's own consumption-class list (ListeCirClasseConso points at it).
    std::shared_ptr<TListeCirClasseConso> FListeCirClasseConso;
    // The quick-entry grid is to be reloaded (consumption factors changed).
    bool RefreshSpread = false;
    // The project's configuration database (its copies of the cable, standard
    // receiver and consumption class tables), none while not open; not owned.
    platform::SqlConnection* DB_CFG = nullptr;
    // The window's cable catalogue and standard receivers.
    std::shared_ptr<TFerCables> FerCables;
    std::shared_ptr<TPuisStd> PuisStd;
    // The design current of a circuit from its consumption through PuisStd
    // (app/catalogues/puis_std_window.cpp); false without the service.
    bool SetIBPuisStd(TRecCir& rec);
    // Loads the catalogue of the supply being edited into FRecCan.DtaCons2
    // (app/projectwindow/source_catalogue_load.cpp) from the catalogue folder for
    // nature 1 (transformers) or 2 (generator sets).
    void DonAppGen(uint8_t nature, const QString& fichier);
    // The smallest standard section of the project's cables (mm²; 1.5 until
    // they are read), app/catalogues/puis_std_window.cpp.
    float SMinNormeReel() const;
    // The cable catalogue of the project's default manufacturer and the standard
    // receivers of its supplies, on the configuration database (mdi_child_cfg.cpp).
    void CreateCatalogueObjects();
    // The calculation work record of the circuit being calculated.
    TRecCan FRecCan;
    // Recreates the project's cable tables in its configuration database.
    std::function<void()> CheckInfosTableCables;
    TPrintModuleDatasets* PrintDatasets = nullptr;
    // The style base kinds offered for editing (style definitions of the project).
    std::function<std::set<uint8_t>()> GetStyleMasque;
    static QString NettoieNomFichier(const QString& fileName);
    static QString CouleurValeur(uint8_t a, uint8_t b, double value);
    // ================= the project file: opening, reading, saving =================
    // (mdi_child_open.cpp, mdi_child_read.cpp, mdi_child_save.cpp)
    QString FFileName;                 // the project file
    bool FOnlyRead = false;            // opened read-only
    TTypeVers FVersInitiale = tv_None; // origin of the document
    TCertify FOrigineVersion{};        // the header the file had when opened
    QString FIndiceOuverture;          // the general revision index at the last opening or save
    TOptPrintAfr FParamImp{};          // print parameters ("QMI" chunk)
    TWorkingFolder FWork;              // the private working folder and its side files
    bool FStyInclus = false, FCfgInclus = false, FBibInclus = false, FDevInclus = false, FCSFInclus = false;
    bool StreamIdxPresent = false;
    bool FOpenAborted = false;
    bool FSavingFile = false;
    bool SaveBeforeClose = false;
    bool FFlag_REWRITEFILE = false;
    bool FNePasExecuterImport = false; // the automatic import is not run for this opening
    QString FNewNameForRecup; // the name a repaired or very old file must be saved under
    bool FileUpdated = false;
    bool FLectureSeule = false;
    bool SaveHistoryCreate = false;        // the save-history table was created while reading
    bool FVerInitiale52 = false;           // the file came from version 5.2
    bool FBilanBilanCompletAFaire = false; // the complete power balance is due at the end of the opening
    // The standard's calculation references and kind for the record updates of
    // an opening; none set: those of the standards record in FRecCan.DefVar.
    std::function<TStandardRefs()> StandardRefs;
    // The cable-route view's two grids as their rows of tab-separated cells
    // ("EPC": cross-sections, "NTI": routes), and whether each must be recalculated.
    QStringList FGridCoupes, FGridItineraires;
    bool FRecalcCoupes = true, FRecalcItine = true;
    // Captions of the distribution tabs, in order (none: the lists' order).
    std::function<QStringList()> DistribTabCaptions;

    // ---- life cycle (mdi_child_life.cpp)
    QString FOriginalFileName;
    bool FReopen = false;
    bool FFermetureEnCours = false;
    bool TriCirsEncours = false; // circuits are being put in diagram order
    // Opens the named file, or creates a new document "Document<n>" when no such file exists.
    void SetFileName(const QString& value);
    // Sets the name and the caption (" - Modifications non autorisées" / " - Lecture seule").
    void ForceFileName(const QString& value);
    bool ModifInterdite() const;
    bool CreateDocument();
    bool InitCreation();
    bool InitCatalogueData();
    // The close question; appClosing: the program ends (Yes and No only, always closes).
    TCloseAnswer FormCloseQuery(bool appClosing);
    // The name a new project is saved under when the close question is answered Yes.
    std::function<QString()> SaveAsName;
    static int NextNewDocNumber();
    // Loads the localized "Non" and "Oui" that the project windows' lists show (start-up).
    static void LocalsLoaded();
    bool IsNewFile() const { return FVersInitiale == tv_NewDoc || FVersInitiale == tv_CorruptFile; }

    // ---- configuration database of the project (mdi_child_cfg.cpp)
    // The connection to the project's configuration database; made on first use.
    std::unique_ptr<platform::SqlConnection> FCfgDb;
    // The catalogue code's connection to the same database (DB_CFG points at it).
    std::unique_ptr<platform::SqlConnection> FCatalogueCfg;
    QString FDBNameCFG;
    platform::SqlConnection* CfgConnection() override;
    void SetCfgConnection(std::unique_ptr<platform::SqlConnection> connection) override;
    QString GetDBNameCFG() override;
    bool GetIsNewFile() const override { return IsNewFile(); }
    bool GetFileUpdated() const override { return FileUpdated; }
    void SetFileUpdated(bool value) override { FileUpdated = value; }
    bool GetIsModeCompare() const override;
    TTypeDoc GetTypDoc() const override { return FTypDoc; }
    TCertify GetOrigineVersion() const override { return FOrigineVersion; }
    TOptPertesJoule GetOptPertesJoule() const override { return FOptCalc.OptPertesJoule; }
    bool CheckTablePuissanceStd(bool repriseFicStd) override;
    bool CheckTableClasseConso(bool repriseFicStd) override;
    // Opens the configuration database (checked, recovered from the model when
    // unreadable, upgraded, cable tables checked); errors are shown and raised.
    void OpenCfgDatabase();
    bool IsModified() const;
    const QString& FileName() const { return FFileName; }
    // Sets up a private working folder, an empty working copy and a new undo journal.
    bool InitAfr();
    // Opens a project file: archive extraction, opening mode, passwords, reading.
    bool OpenDocument(QString& fileName, bool& readOnly, bool reopen);
    bool ReadFilePrim(const QString& name, bool fileReadOnly);
    // Brings the working copy of an older file to the current layout (after asking).
    bool LectureAffaireV5(const QString& name);
    // A damaged distribution tree: the repair question, then the repair or the
    // deletion; a repaired project is to be saved under a recovery name.
    void AskTreeRepair(const QString& name);
    // The conversion question: 0 cancel, 1 convert a study, 2 convert an
    // as-built project, 3 convert and open read-only; none set: a Yes/No box.
    std::function<int(const QString& question)> AskConversion;
    // Reads the working copy: chunks become side files, records fill the lists.
    void ReadProjectStream();
    void ClearProjectLists();
    void CheckAsiBoards();
    // Saves under `newName` (empty: in place); true on success. A failed chunk
    // saves under the next free name, given back in `newName`.
    bool WriteFile(QString& newName);
    bool BackupTargetFile(const QString& target);
    // Copies the project's outside files into the folder of `newFileName` (never replacing a file there).
    void CopieExternalFile(const QString& newFileName);
    // Before a converted project is saved under a new name: still studied (every
    // circuit to recalculate) or installed (everything locked, then calculated);
    // false when the user cancels (mdi_child_convert_save.cpp).
    bool UpdateAfrBeforeSave();
    // The usage events of a save: the program keeps no usage tracking, so none
    // is sent.
    void SendSaveUsage() {}
    bool FAffaireInstallee = false; // an installed project, calculated on opening and saved under a new name
    // The whole-project calculation; none set: not calculated.
    std::function<void(TMDIChild& doc)> CalculGlobalAffaire;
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
    // The phase balancing of the normal then backup supply (project-wide
    // studies); none set: nothing to balance.
    std::function<bool(TMDIChild& doc)> EquilibrerPhases;
    // Checks the distribution tree: circuits whose distribution is neither a
    // board nor a busbar trunking are damaged; with bErase 1 or 2 they are
    // deleted. True when damaged elements were found.
    bool VerifArbo(uint8_t bErase, bool verifTablesAnnexes);
    // Set-up after loading (projectwindow/project_setup.cpp).
    // Boards without a voltage or a supply content take them from their feeder.
    void VerifTensionsDistrib();
    // The view, the current distribution, the tree and the tabs from the
    // preferences, at the end of an opening or a creation; the modified mark
    // is kept (projectwindow/project_display.cpp).
    void InitAffichageDoc();
    // Distributions and circuits in diagram order (a file read without its
    // index, a network check), then the board last used, else the main board
    // of the normal supply, current.
    void TriToutSuivantSchema();
    // Opens the project's symbol library (unless reconnect) and finds the
    // identifiers of the standard receiver symbols.
    void OpenBiblioAfr(bool reconnect = false);
    // An alternate symbol of the preferences is kept only when the library
    // holds a receiver of kind 10 with a complement of 1 or 3 to 12 under it.
    void CheckAlternateSymbol();
    std::unique_ptr<TSymboles> FSymboles;
    std::unique_ptr<platform::SqlConnection> FSymbolesLib;
    QString FTabSymb[12];
    // Releases the lock, the handles and the working folder.
    void ReleaseTmpFiles();
    // Deletes the private folder of an extracted archive (when the window closes).
    void ReleaseArchiveFolder();
    // Passwords of a protected file: asks for one (masked); false when cancelled.
    // `prompt` never holds the password; none set: a masked input dialog.
    std::function<bool(const QString& prompt, QString& password)> AskPassword;
    // A modification password: 1 the right password was given, 2 read-only, 0 cancel.
    std::function<int(const QString& fileName, const QString& writePassword)> AskWritePassword;
    QString FArchiveFolder; // private folder of an extracted archive
    // The lock on the project file held while it is open.
    platform::TFileLock FFileLock;
    // Settings of a save (the main window's, or set by the caller).
    struct TSaveSettings {
        bool fastSave = true;
        bool incrementalSave = false;
        bool backupOnNewIndice = false;
    } FSaveSettings;
    // ============================================================================

private:
    // Offers the distribution's diversity factor once when asked (FApplykFoist2JdbQ).
    template <typename R>
    void ApplykFoist2JdbQ(const R& rec);
    bool CreateSourceFrom(bool srcNormale, const std::function<bool(TSource&, bool)>& fill);
    int FindIndexItem(const void* rec, uint16_t typUndo, TAfrListItems*& list) const;
    void TraceWrite(const void* rec, int32_t size, int32_t fSeek);

    std::unique_ptr<QFile> FhTmpFileAfr;
    QFile* FhFileAfr = nullptr;
    QString FTmpFileName;
    TDocState FDocState = tsNone;
    TUndoRecorder* FFerUndo = nullptr;
    bool FAffModified = false;
    bool FInDebug = false;
    TLogDial* FLogDial = nullptr;

    std::unique_ptr<TListCircuits> FCircuits, FCircuitsAsso;
    std::unique_ptr<TListTableaux> FTableaux;
    std::unique_ptr<TListKanaPrefs> FKanaPrefs;
    std::unique_ptr<TListChemins> FChemins;
    std::unique_ptr<TListIndices> FIndices;
    std::unique_ptr<TListASI> FAsiList;
    std::unique_ptr<TListLibre> FRecLibre;
    std::unique_ptr<TProjectUndo> FOwnedUndo;
    // Chunk writers of a save (to the file being saved).
    void EcritParamImp(QFile& f);
    void EcritResultsChem(QFile& f, int fileType);
    void EcritSideFile(QFile& f, const QString& fileName, int tag, const QString& missing);
    void EcritCfg(QFile& f, bool fast);
    void EcritCsF(QFile& f);
    void EcritIndexAff(QFile& f);
    bool CopyWorkingFile(QFile& target, bool fast, QString& error);
    bool ReopenFrom(const QString& fileName);
    bool LockProjectFile();
};

} // namespace fer
